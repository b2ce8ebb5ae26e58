// Characters the text editor reads as its own, and lines far longer than a view lays out:
// loaded into the games view and the accessories editor, shown, and saved again with no
// edit, the files stay byte for byte as they were; an edit elsewhere keeps them whole.

#include "tests/gui/ListsHarness.h"

#include <QTextBlock>
#include <QTextDocument>

using namespace lists;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

} // namespace

class TestKeptCharacters : public ListsHarness
{
    Q_OBJECT

    // One line of each list holding the text, in a UTF-8 file with a byte-order mark.
    static void characterRows()
    {
        QTest::addColumn<bool>("games"); // the games view, or else the accessories editor
        QTest::addColumn<QString>("inside");
        const std::array<std::pair<const char*, QString>, 13> cases{{
            {"line separator U+2028", QStringLiteral("\u2028")},
            {"paragraph separator U+2029", QStringLiteral("\u2029")},
            {"frame start U+FDD0", QStringLiteral("\uFDD0")},
            {"frame end U+FDD1", QStringLiteral("\uFDD1")},
            {"object replacement U+FFFC", QStringLiteral("\uFFFC")},
            {"two line separators", QStringLiteral("\u2028\u2028")},
            {"all of them", QStringLiteral("\u2028a\u2029b\uFDD0c\uFDD1d\uFFFC")},
            {"byte-order mark inside U+FEFF", QStringLiteral("\uFEFF")},
            {"zero-width space U+200B", QStringLiteral("\u200B")},
            {"no-break space and a note", QStringLiteral("\u00A0\u041F")},
            {"replacement character U+FFFD", QStringLiteral("\uFFFD")},
            {"ellipsis U+22EF", QStringLiteral("\u22EF\u2028\u22EF")},
            {"outside the basic plane", QStringLiteral("\U0001F3AE\u2029")},
        }};
        for (bool games : {true, false}) {
            for (const auto& [name, inside] : cases)
                QTest::addRow("%s: %s", games ? "games" : "accessories", name) << games << inside;
        }
    }

    // Saves the view with no edit, or with a line typed at its end.
    void save(bool games, const QString& typed = {})
    {
        if (games) {
            if (!typed.isEmpty())
                typeAtEndOfView(typed);
            click(cmdSaveChanges);
        } else {
            if (!typed.isEmpty())
                typeAtEndOf(txtAccessories, typed);
            click(cmdSaveAccessories);
        }
        QCOMPARE(seenTexts(), QStringList());
    }

private Q_SLOTS:
    void specialCharactersSurvive_data() { characterRows(); }

    void specialCharactersSurvive()
    {
        QFETCH(bool, games);
        QFETCH(QString, inside);
        const QString line = QStringLiteral("\u2022 Halo") + inside +
                             QStringLiteral("2 | November 9, 2004 | Disc Only");
        const QByteArray stored = Bom + utf8(line + QStringLiteral("\r\n"));
        const ConsoleProfile& p = ProfileOf(ConsoleId::Xbox360);
        const QString path = dataFile(games ? p.listFile : p.accessoriesFile);
        openWith(ConsoleId::Xbox360, {{games ? p.listFile : p.accessoriesFile, stored}});
        if (QTest::currentTestFailed())
            return;

        // Shown on one line, with the condition coloured in the games view.
        QTextDocument* document = games ? rtbGames->document() : txtAccessories->document();
        QCOMPARE(document->blockCount(), 2);
        if (games)
            QCOMPARE(txtTotal->text(), QStringLiteral("Total Games 1"));

        save(games);
        QCOMPARE(readBytes(path), stored);
        // Twice in a row, after the view was reloaded from the file.
        save(games);
        QCOMPARE(readBytes(path), stored);

        // An edit elsewhere keeps the line as it is.
        save(games, QStringLiteral("\u2022 Zoo Tycoon\n"));
        QVERIFY2(readBytes(path).contains(utf8(line + QStringLiteral("\r\n"))),
                 readBytes(path).toHex().constData());
    }

    // Lines of hundreds of thousands of characters: the view shows each cut with a mark, the
    // file keeps them whole through saves and adds.
    void veryLongLinesStayWhole_data()
    {
        QTest::addColumn<bool>("games");
        QTest::newRow("games") << true;
        QTest::newRow("accessories") << false;
    }

    void veryLongLinesStayWhole()
    {
        QFETCH(bool, games);
        QByteArray stored;
        for (char c : {'A', 'B', 'C'})
            stored += "\x95 " + QByteArray(300000, c) + " | Disc Only\r\n";
        stored += "\x95 Short | May 1, 2005\r\n";
        const ConsoleProfile& p = ProfileOf(ConsoleId::XboxOne);
        const QString path = dataFile(games ? p.listFile : p.accessoriesFile);
        openWith(ConsoleId::XboxOne, {{games ? p.listFile : p.accessoriesFile, stored}});
        if (QTest::currentTestFailed())
            return;

        QTextDocument* document = games ? rtbGames->document() : txtAccessories->document();
        QCOMPARE(document->blockCount(), 5);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            QVERIFY(block.length() <= 4002);
        QVERIFY(document->begin().text().endsWith(QChar(0x22EF)));

        save(games);
        QCOMPARE(readBytes(path), stored);
        save(games, QStringLiteral("\u2022 Zoo Tycoon\n"));
        const QByteArray after = readBytes(path);
        QCOMPARE(after.size(), stored.size() + 14);
        for (char c : {'A', 'B', 'C'})
            QVERIFY(
                after.contains(QByteArray("\x95 " + QByteArray(300000, c) + " | Disc Only\r\n")));
    }
};

KESTROVA_GUI_TEST_MAIN(TestKeptCharacters)
#include "tst_keptcharacters.moc"

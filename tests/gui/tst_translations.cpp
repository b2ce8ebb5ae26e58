// The shipped translations: each one complete, the translated window with no text cut off
// in its control, and the files on disk the same in every language.

#include "app/console/ConsolePage.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/Translations.h"
#include "core/CollectionList.h"
#include "core/ConsoleProfile.h"
#include "core/DataFolder.h"
#include "core/ReleaseFacts.h"
#include "core/UiLanguage.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>

#include <memory>

using namespace kestrova;

namespace {

const QStringList Shipped{QStringLiteral("de"), QStringLiteral("es")};

// One message of a translation source: its text and what it is translated to.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
};

QList<Message> messagesOf(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            current = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            current.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            current.type = xml.attributes().value(QStringLiteral("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    return messages;
}

// The %1-style placeholders of a text, %L1 counted as %1.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("%L?(\\d+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : mark.globalMatch(text))
        found << m.captured(1);
    return found;
}

QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (QString line : text.split(u'\n')) {
        // The kept CR of a CR LF and the blanks at a line's end take no room on screen.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

QString describe(const QWidget* w, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName(),
             text)
        .arg(needed)
        .arg(room);
}

// Every text of the window that does not fit its control and is not elided on purpose
// (an elided text shows whole in its control's tooltip).
QStringList cutOffTexts(const QWidget* window)
{
    QStringList cut;
    const auto check = [&cut](const QWidget* w, const QString& text, int needed, int room) {
        if (text.trimmed().isEmpty() || needed <= room)
            return;
        if (plain(w->toolTip()).contains(text.trimmed()))
            return;
        cut << describe(w, text, needed, room);
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue; // measured once its tab is in front
        const QFontMetrics fm(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->pixmap().isNull() && label->movie() == nullptr) {
                const QString text = plain(label->text());
                if (label->wordWrap())
                    check(w, text, label->heightForWidth(label->contentsRect().width()),
                          label->contentsRect().height());
                else
                    check(w, text, widestLine(fm, text), label->contentsRect().width());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (const auto* tool = qobject_cast<const QToolButton*>(w);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue; // its text is its tooltip
            QString text = button->text();
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            int room = button->contentsRect().width();
            if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
                const bool box = qobject_cast<const QCheckBox*>(w) != nullptr;
                room -= w->style()->pixelMetric(box ? QStyle::PM_IndicatorWidth
                                                    : QStyle::PM_ExclusiveIndicatorWidth,
                                                nullptr, w) +
                        w->style()->pixelMetric(box ? QStyle::PM_CheckBoxLabelSpacing
                                                    : QStyle::PM_RadioButtonLabelSpacing,
                                                nullptr, w);
            }
            check(w, text, widestLine(fm, text), room);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            check(w, group->title(), fm.horizontalAdvance(group->title()), group->width());
        } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
            const QFontMetrics tabFont(bar->font());
            for (int i = 0; i < bar->count(); ++i) {
                const QString text = bar->tabText(i);
                if (text.trimmed().isEmpty() || bar->tabRect(i).width() <= 1)
                    continue;
                const int needed = tabFont.horizontalAdvance(text.trimmed());
                if (needed > bar->tabRect(i).width() &&
                    !bar->tabToolTip(i).contains(text.trimmed()))
                    cut << describe(w, text, needed, bar->tabRect(i).width());
                // A tab the bar has to scroll to is not shown whole either.
                const QRect shown = bar->tabRect(i);
                if (shown.left() < 0 || shown.right() >= bar->width())
                    cut << describe(w, text, shown.right() + 1, bar->width());
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            if (combo->isEditable())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int i = 0; i < combo->count(); ++i)
                check(w, combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)), room);
        }
    }
    return cut;
}

// The fixture's three games, one of them with a condition and a note: a list as it lies
// on disk, in Windows-1252 with CR LF.
QByteArray fixtureList()
{
    return QByteArray("\x95 Fable | September 14, 2004 | * Sealed *\r\n"
                      "\x95 Halo 2 | November 9, 2004 | first print | Disc & Manual\r\n"
                      "zeta custom game | Disc Only\r\n");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    // A window on a fresh data folder holding the fixture as every console's list, made
    // after the language was chosen (as main() does), with the console's page in front.
    ConsolePage* openIn(const QString& language, ConsoleId id)
    {
        m_window.reset();
        installTranslations(language);
        QDir(DataFolder()).removeRecursively();
        if (!QDir().mkpath(DataFolder()))
            return nullptr;
        for (ConsoleId c : {ConsoleId::Xbox, ConsoleId::Xbox360, ConsoleId::XboxOne}) {
            QFile file(listFilePath(c));
            if (!file.open(QIODevice::WriteOnly) || file.write(fixtureList()) < 0)
                return nullptr;
            QFile wishlist(QDir(DataFolder()).filePath(ProfileOf(c).wishlistFile));
            if (!wishlist.open(QIODevice::WriteOnly) ||
                wishlist.write("\x95 Jade Empire | April 12, 2005\r\n") < 0)
                return nullptr;
        }
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        auto* page = m_window->findChild<ConsolePage*>(u"page_" + consoleKey(id));
        if (auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("SSTab1")); tabs && page)
            tabs->setCurrentWidget(page);
        return page;
    }

    // What the console's list file holds after the user pressed Save Changes, and what
    // a CSV export of the page wrote, in the given language.
    std::pair<QByteArray, QByteArray> saveAndExport(const QString& language, ConsoleId id)
    {
        ConsolePage* page = openIn(language, id);
        if (!page)
            return {};
        auto* save = page->findChild<QPushButton*>(QStringLiteral("cmdSaveChanges"));
        if (!save)
            return {};
        guitest::bringToFront(save);
        QTest::mouseClick(save, Qt::LeftButton);
        const QString csv = QDir(DataFolder()).filePath(QStringLiteral("export.csv"));
        testsupport::testDesktop().setSaveFileHandler(
            [csv](QWidget*, const SaveFileRequest& request) {
                // The CSV filter, whatever it is called in this language.
                return SaveFileChoice{csv, request.filters.value(2)};
            });
        auto* exportButton = page->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        if (exportButton) {
            guitest::bringToFront(exportButton);
            QTest::mouseClick(exportButton, Qt::LeftButton);
        }
        testsupport::testDesktop().setSaveFileHandler({});
        return {testsupport::readBytes(listFilePath(id)), testsupport::readBytes(csv)};
    }

private Q_SLOTS:
    void cleanup()
    {
        m_window.reset();
        installTranslations(QStringLiteral("en"));
    }

    void shippedTranslations_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Shipped)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Each translation is compiled in and is found the way main() looks for it.
    void shippedTranslations()
    {
        QFETCH(QString, language);
        QVERIFY(kestrova::shippedTranslations().contains(language));
        QVERIFY(installTranslations(language));
        QCOMPARE(uiLocaleIsTranslated(), true);
        QVERIFY(QCoreApplication::translate("kestrova::GamesPanel", "Save Changes") !=
                QStringLiteral("Save Changes"));
    }

    void complete_data() { shippedTranslations_data(); }

    // Every message has a finished translation that keeps the source's placeholders, and
    // the shown copies of the fixed texts are found under their English text.
    void complete()
    {
        QFETCH(QString, language);
        const QList<Message> messages =
            messagesOf(QStringLiteral(":/sources/kestrova_%1.ts").arg(language));
        QVERIFY(messages.size() > 300);
        QStringList faults;
        for (const Message& m : messages) {
            if (!m.type.isEmpty() || m.translation.isEmpty())
                faults << QStringLiteral("%1: \"%2\" is %3")
                              .arg(m.context, m.source,
                                   m.type.isEmpty() ? QStringLiteral("empty") : m.type);
            else if (!placeholders(m.translation).contains(placeholders(m.source)))
                faults << QStringLiteral("%1: \"%2\" loses a placeholder in \"%3\"")
                              .arg(m.context, m.source, m.translation);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void nothingCutOff_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ConsoleId>("console");
        for (const QString& language : QStringList{QStringLiteral("en")} + Shipped) {
            for (ConsoleId id : {ConsoleId::Xbox, ConsoleId::Xbox360, ConsoleId::XboxOne})
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(consoleKey(id)))
                    << language << id;
        }
    }

    // Measured control by control, on every tab of the console's page and of the window.
    void nothingCutOff()
    {
        QFETCH(QString, language);
        QFETCH(ConsoleId, console);
        QVERIFY(openIn(language, console));
        QStringList cut;
        // Each tab of every tab widget brought to the front once, so that its page is laid
        // out as the user sees it.
        for (QTabWidget* tabs : m_window->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                guitest::bringToFront(tabs->widget(i));
                for (const QString& c : cutOffTexts(m_window.get()))
                    if (!cut.contains(c))
                        cut << c;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void storedFilesDoNotChange_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ConsoleId>("console");
        for (const QString& language : Shipped) {
            for (ConsoleId id : {ConsoleId::Xbox, ConsoleId::Xbox360})
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(consoleKey(id)))
                    << language << id;
        }
    }

    // A list written in one language is loaded and saved back byte for byte in another,
    // and its export has the English header and status words.
    void storedFilesDoNotChange()
    {
        QFETCH(QString, language);
        QFETCH(ConsoleId, console);
        const auto [savedInEnglish, exportedInEnglish] =
            saveAndExport(QStringLiteral("en"), console);
        QCOMPARE(savedInEnglish, fixtureList());
        QVERIFY(exportedInEnglish.contains("Console,Title,Release Date,Note,Condition,Status"));
        QVERIFY(exportedInEnglish.contains("Disc & Manual,Owned"));
        QVERIFY(exportedInEnglish.contains("Wanted"));
        const auto [saved, exported] = saveAndExport(language, console);
        QVERIFY(uiLocaleIsTranslated());
        QCOMPARE(saved, fixtureList());
        QCOMPARE(exported, exportedInEnglish);
    }

    void datesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("released");
        QTest::newRow("de") << "de"
                            << " Mo.  14.12.2026  14:05:09"
                            << " In den USA erschienen am 15.11.2001 ";
        QTest::newRow("es") << "es"
                            << " lun.  14/12/2026  14:05:09"
                            << " Salió en EE. UU. el 15/11/2001 ";
    }

    // The clock and the release fact in the language's own forms.
    void datesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, clock);
        QFETCH(QString, released);
        QVERIFY(installTranslations(language));
        const QDateTime now(QDate(2026, 12, 14), QTime(14, 5, 9));
        QCOMPARE(translatedClockText(now), clock);
        const QString fact =
            CalcDiff2Dates(parseLaunchMoment(ProfileOf(ConsoleId::Xbox).launchDateTime), now,
                           ProfileOf(ConsoleId::Xbox));
        QVERIFY2(fact.endsWith(released), qPrintable(fact));
    }
};

KESTROVA_GUI_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"

/*
 * Tests the main window. Each test rebuilds the data folder from fixture files, builds a
 * MainWindow on the scripted test desktop and calls load() before it looks at pages, totals, load
 * problems or files on disk. The cases cover sorting and totals, a list that cannot be read, a
 * missing data folder, a reload that must reset every control without leaving objects behind, and
 * a close from the window system as against one the program starts itself.
 */
#include "app/console/ConsolePage.h"
#include "app/shell/MainWindow.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest/qtestspontaneevent.h>

using namespace kestrova;
using namespace testsupport;

// Lets ConsoleId serve as the type of a QTest data column in viewsListsAndTotals_data.
Q_DECLARE_METATYPE(kestrova::ConsoleId)

namespace {

QString fixture(const QString& name)
{
    // Fixtures come from the folder named by KESTROVA_TEST_DATA, under its startup subfolder, and
    // keep the same file names they get in the data folder.
    return qEnvironmentVariable("KESTROVA_TEST_DATA") + "/startup/" + name;
}

// A fresh data folder for each test, filled from the fixtures named.
void freshDataFolder(const QStringList& fixtures)
{
    // Removing the folder first means no file left by an earlier test can change what load()
    // finds.
    QDir(DataFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(DataFolder()));
    for (const QString& name : fixtures)
        QVERIFY(QFile::copy(fixture(name), dataFilePath(name)));
}

QWidget* pageOf(MainWindow& w, ConsoleId id)
{
    // Pages are found by object name, "page_" followed by consoleKey of the id.
    return w.findChild<QWidget*>("page_" + consoleKey(id));
}

// A close request as the window system delivers it (close box, Alt+F4).
struct UserCloseEvent : QCloseEvent
{
    // Marking the event spontaneous makes it look as if it came from the window system, so the
    // window can tell it apart from a call to close().
    UserCloseEvent() { QSpontaneKeyEvent::setSpontaneous(this); }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The view text is the file as written, while sorted is the collection the page keeps. The
    // blank line in the Xbox row is kept as an empty entry, which sorts first, and "a game" sorts
    // before "B Game", so its total is 4. The trailing newline in the Xbox360 row adds no entry.
    void viewsListsAndTotals_data()
    {
        QTest::addColumn<ConsoleId>("id");
        QTest::addColumn<QString>("viewText");
        QTest::addColumn<QStringList>("sorted");

        QTest::newRow("Xbox") << ConsoleId::Xbox << QString("B Game | Disc Only\na game\n\nC Game")
                              << QStringList{"", "a game", "B Game | Disc Only", "C Game"};
        QTest::newRow("Xbox360")
            << ConsoleId::Xbox360
            << QStringLiteral("\u2022 Halo 3 | September 25, 2007 | * Complete *\n"
                              "\u2022 Gears of War | November 7, 2006\n")
            << QStringList{QStringLiteral("\u2022 Gears of War | November 7, 2006"),
                           QStringLiteral("\u2022 Halo 3 | September 25, 2007 | * Complete *")};
        QTest::newRow("XboxOne (missing file)") << ConsoleId::XboxOne << QString() << QStringList();
    }

    void viewsListsAndTotals()
    {
        QFETCH(ConsoleId, id);
        QFETCH(QString, viewText);
        QFETCH(QStringList, sorted);

        // Only two fixtures are copied, so the XboxOne list starts out missing.
        freshDataFolder({"XBOX.txt", "XBOX360.txt"});
        // These bytes are read before load() so the test can show that loading rewrote nothing.
        const QByteArray xboxBefore = readBytes(dataFilePath("XBOX.txt"));
        MainWindow w(testsupport::testDesktop(), DataFolder());
        w.load();
        QVERIFY(w.loadProblems().isEmpty());
        QCOMPARE(w.findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);

        QWidget* page = pageOf(w, id);
        QVERIFY(page);
        // The view shows the file as it is, in file order.
        QCOMPARE(page->findChild<QTextEdit*>("rtbGames")->toPlainText(), viewText);
        QCOMPARE(w.page(id)->collection().entries(), sorted);
        // The total counts every entry, the empty one included.
        QCOMPARE(page->findChild<QLineEdit*>("txtTotal")->text(),
                 QStringLiteral("Total Games %1").arg(sorted.size()));
        // Loading writes nothing back; the missing file was created empty.
        QCOMPARE(readBytes(dataFilePath("XBOX.txt")), xboxBefore);
        QVERIFY(QFileInfo(dataFilePath("XBOXONE.txt")).isFile());
        QVERIFY(QFileInfo(dataFilePath("XBOXONEstuff.txt")).isFile());
    }

    void unreadableListIsReportedAndKept()
    {
        freshDataFolder({"XBOX360.txt"});
        // A directory named like the list cannot be read as a file, so the load has to report it.
        QVERIFY(QDir().mkpath(dataFilePath("XBOX.txt")));
        MainWindow w(testsupport::testDesktop(), DataFolder());
        w.load();
        // Exactly one problem is expected: the Xbox360 page still loads its 2 entries, while the
        // Xbox page shows 0 and the directory stays in place.
        QCOMPARE(w.loadProblems().size(), 1);
        QVERIFY(w.loadProblems().first().contains("XBOX.txt"));
        QVERIFY(QFileInfo(dataFilePath("XBOX.txt")).isDir());
        QCOMPARE(pageOf(w, ConsoleId::Xbox)->findChild<QLineEdit*>("txtTotal")->text(),
                 QStringLiteral("Total Games 0"));
        QCOMPARE(pageOf(w, ConsoleId::Xbox360)->findChild<QLineEdit*>("txtTotal")->text(),
                 QStringLiteral("Total Games 2"));
    }

    void missingDataFolderIsCreated()
    {
        QDir(DataFolder()).removeRecursively();
        MainWindow w(testsupport::testDesktop(), DataFolder());
        w.load();
        QVERIFY(w.loadProblems().isEmpty());
        // Starting from no folder at all, the load creates it and leaves six files in it.
        QCOMPARE(QDir(DataFolder()).entryList(QDir::Files).size(), 6);
        for (ConsoleId id : AllConsoles)
            QCOMPARE(pageOf(w, id)->findChild<QLineEdit*>("txtTotal")->text(),
                     QStringLiteral("Total Games 0"));
    }

    // A reload shows the files as they are now, with every control back at its start, and
    // costs nothing that stays: fifty reloads leave as many objects as one.
    void reloadStartsAfreshFromTheFiles()
    {
        freshDataFolder({"XBOX.txt", "XBOX360.txt"});
        MainWindow w(testsupport::testDesktop(), DataFolder());
        w.load();
        w.show();
        ConsolePage* xbox = w.page(ConsoleId::Xbox);
        auto* tabs = w.findChild<QTabWidget*>("SSTab1");
        auto* notes = xbox->findChild<QLineEdit*>("txtNotes");
        auto* preset = xbox->findChild<QComboBox*>("cboPreset");
        tabs->setCurrentWidget(xbox);
        notes->setText("typed");
        preset->setCurrentIndex(3);
        xbox->findChild<QCheckBox*>("chkCondition2")->setChecked(true);
        auto* views = xbox->findChild<QTabWidget*>("tabView");
        views->setCurrentIndex(0);
        auto* games = xbox->findChild<QTextEdit*>("rtbGames");
        // The window must be active for the Ctrl+F shortcut and the typed text to reach the view.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        games->setFocus();
        QTest::keyClick(games, Qt::Key_F, Qt::ControlModifier);
        auto* findBar = games->findChild<QWidget*>("findBar");
        QVERIFY(findBar && findBar->isVisible());
        // Ctrl+F moved focus into the find bar, so the typed "e" goes to its field and marks
        // matches as extra selections.
        QTest::keyClicks(QApplication::focusWidget(), "e");
        QVERIFY(!games->extraSelections().isEmpty());
        views->setCurrentIndex(1);
        // The preset count is recorded so the test can show that a reload does not add the presets
        // a second time.
        const int presetCount = preset->count();

        // The Xbox360 list is replaced with the Xbox fixture, so only a fresh read can give the
        // two pages equal entries and a total of 4.
        QFile::remove(dataFilePath("XBOX360.txt"));
        QVERIFY(QFile::copy(fixture("XBOX.txt"), dataFilePath("XBOX360.txt")));
        w.reload();

        QVERIFY(w.loadProblems().isEmpty());
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(notes->text(), QString());
        // After the reload no preset is chosen, and the edit text shows only the bullet prefix.
        QCOMPARE(preset->currentIndex(), -1);
        QCOMPARE(preset->currentText(), QStringLiteral("\u2022 "));
        QCOMPARE(preset->count(), presetCount);
        QVERIFY(!xbox->findChild<QCheckBox*>("chkCondition2")->isChecked());
        QCOMPARE(views->currentIndex(), 0);
        QVERIFY(findBar->isHidden());
        QCOMPARE(findBar->findChild<QLineEdit*>("txtFind")->text(), QString());
        QVERIFY(games->extraSelections().isEmpty());
        QCOMPARE(w.page(ConsoleId::Xbox360)->collection().entries(),
                 w.page(ConsoleId::Xbox)->collection().entries());
        QCOMPARE(pageOf(w, ConsoleId::Xbox360)->findChild<QLineEdit*>("txtTotal")->text(),
                 QStringLiteral("Total Games 4"));

        // The count after one reload is the baseline. Fifty more reloads must not leave it higher.
        const qsizetype objects = w.findChildren<QObject*>().size();
        for (int i = 0; i < 50; ++i)
            w.reload();
        // Objects released with deleteLater stay children until deferred deletes are processed, so
        // they are flushed before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype after = w.findChildren<QObject*>().size();
        QVERIFY2(after <= objects,
                 qPrintable(QStringLiteral("%1 objects, then %2").arg(objects).arg(after)));
        QCOMPARE(preset->count(), presetCount);
    }

    void userCloseTakesOtherWindowsAlong()
    {
        // With no fixtures, every list starts missing, which is enough for this test.
        freshDataFolder({});
        MainWindow w(testsupport::testDesktop(), DataFolder());
        w.load();
        w.show();
        QWidget other;
        other.show();

        // A close the program starts leaves other windows alone.
        w.close();
        QVERIFY(other.isVisible());

        w.show();
        UserCloseEvent close;
        // sendEvent would mark it as the program's own; notify delivers it as it is.
        qApp->notify(&w, &close);
        // Only a close from the user hides the other open window as well.
        QVERIFY(close.isAccepted());
        QVERIFY(!other.isVisible());
    }
};

// The macro supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
KESTROVA_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

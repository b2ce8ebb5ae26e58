/*
 * GUI tests for the preset drop-downs and box-art pictures on the console pages, driven through a
 * real main window. Each test gets a fresh window from init: built, loaded and shown before the
 * test body runs, then destroyed in cleanup. The tests check that the drop-down rows match the
 * catalogue file, that a launch title keeps its trailing TAB when picked, how a cover is shown,
 * placeholder or scaled, and that a missing catalogue still leaves the custom row. The helpers
 * find page widgets by object name.
 */
#include "app/console/ConsolePage.h"
#include "app/shell/MainWindow.h"
#include "catalogue/Catalogue.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ConsoleRows.h"
#include "tests/support/ScriptedDesktop.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace kestrova;

namespace {

QComboBox* presetOf(MainWindow& w, ConsoleId id)
{
    return w.page(id)->findChild<QComboBox*>("cboPreset");
}

QLabel* boxArtOf(MainWindow& w, ConsoleId id)
{
    return w.page(id)->findChild<QLabel*>("picBoxArt");
}

// Returns -1 when the file cannot be opened, so the count comparison then fails instead of
// matching. Only lines ending in '\n' are counted.
int lineCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(f.readAll().count('\n'));
}

// Picks an item as a user does: the drop-down has focus and the arrow keys move it.
void pickWithArrowKeys(QComboBox* box, int index)
{
    box->setFocus();
    // Starting one row above and pressing Down makes the selection come from a key press, as a
    // user's would. Callers check that the row is past 0 first.
    box->setCurrentIndex(index - 1);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

QImage shownPicture(QLabel* label)
{
    // Converting to RGB32 makes comparisons ignore alpha and pixel-format differences between the
    // label's pixmap and a loaded image.
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void dropDownsHoldTheCatalogue_data() { testsupport::addConsoleRows(); }

    void dropDownsHoldTheCatalogue()
    {
        QFETCH(ConsoleId, id);
        QComboBox* box = presetOf(*m_window, id);
        const Catalogue& rows = m_window->page(id)->catalogue();
        QCOMPARE(box->count(), lineCount(catalogueFilePath(id, AppFolder())));
        QCOMPARE(int(rows.size()), box->count());
        QVERIFY(box->isEditable());
        // No row is selected, yet the edit text already holds the bullet-and-space start text.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QStringLiteral("\u2022 "));
        QCOMPARE(box->itemText(0), QStringLiteral("\u2022 Custom | Company | Release Date"));
        for (int k = 0; k < box->count(); ++k)
            QCOMPARE(box->itemText(k), rows[std::size_t(k)].text);
    }

    void launchTitleKeepsItsTab()
    {
        QComboBox* box = presetOf(*m_window, ConsoleId::XboxOne);
        const int k = box->findText(
            QStringLiteral("\u2022 Battlefield 4 | November 19, 2013 - LAUNCH TITLE\t"));
        // The row must be past 0 so pickWithArrowKeys can start from the row above it.
        QVERIFY(k > 0);
        pickWithArrowKeys(box, k);
        QVERIFY(box->currentText().endsWith(u'\t'));
    }

    void selectionShowsTheCoverOrThePlaceholder()
    {
        const ConsoleId id = ConsoleId::Xbox;
        QComboBox* box = presetOf(*m_window, id);
        QLabel* art = boxArtOf(*m_window, id);
        // The Xbox tab is brought forward so the label is shown at its laid-out size, which the
        // expected cover size below is derived from.
        m_window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(ProfileOf(id).pageTabIndex);

        const int halo = box->findText(QStringLiteral("\u2022 Halo | November 15, 2001"));
        QVERIFY(halo > 0);
        const QString cover = m_window->page(id)->catalogue()[std::size_t(halo)].boxArt;
        QCOMPARE(cover, QStringLiteral("Halo - Combat Evolved (USA).png"));

        // No cover is shipped: the placeholder shows and the tooltip names the file.
        const QString coverPath = AppFolder() + ProfileOf(id).boxArtFolder + cover;
        // With the cover file gone, the placeholder must be shown instead.
        QFile::remove(coverPath);
        pickWithArrowKeys(box, halo);
        const QImage placeholder(AppFolder() + ProfileOf(id).boxArtPlaceholder);
        QCOMPARE(shownPicture(art), placeholder.convertToFormat(QImage::Format_RGB32));
        QVERIFY(art->toolTip().contains(cover));

        // A cover that fits shows at its own size, transparency on white; a larger one is
        // drawn down to the box, proportions kept.
        for (const QSize size : {QSize(60, 80), QSize(180, 240)}) {
            // The top half is red and the bottom half transparent: pixel (10,10) must show red,
            // and a pixel 5 px above the bottom must show white where the transparency is drawn.
            QImage made(size, QImage::Format_ARGB32);
            made.fill(Qt::transparent);
            for (int y = 0; y < size.height() / 2; ++y)
                for (int x = 0; x < size.width(); ++x)
                    made.setPixel(x, y, qRgb(200, 30, 40));
            QVERIFY(made.save(coverPath));
            // Stepping away and back changes the selection, so the cover that was just saved is
            // read again. It is deleted straight after, which shows the picture was already
            // loaded.
            pickWithArrowKeys(box, halo - 1);
            pickWithArrowKeys(box, halo);
            QFile::remove(coverPath);
            // Example: on a 120x150 label, 60x80 fits and stays 60x80, while 180x240 scales by
            // 150/240 to 112x150.
            const QSize expected = size.width() <= art->width() && size.height() <= art->height()
                                       ? size
                                       : size.scaled(art->size(), Qt::KeepAspectRatio);
            QCOMPARE(art->pixmap().size(), expected);
            const QImage shown = shownPicture(art);
            QCOMPARE(QColor(shown.pixel(10, 10)), QColor(200, 30, 40));
            QCOMPARE(QColor(shown.pixel(10, expected.height() - 5)), QColor(Qt::white));
            QVERIFY(art->toolTip().isEmpty());
        }
        const QImage shown = shownPicture(art);

        // Typing changes the text only; the picture stays.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), "My own game");
        QCOMPARE(box->currentText(), QStringLiteral("My own game"));
        QCOMPARE(shownPicture(art), shown);

        // Row 0 shows the placeholder.
        pickWithArrowKeys(box, 1);
        // From row 1, Up reaches row 0, the custom row.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(shownPicture(art), placeholder.convertToFormat(QImage::Format_RGB32));
    }

    // A missing catalogue file still gives the custom row, and the user is told once.
    void missingCatalogueOffersRowZero()
    {
        // The shared window is dropped before the catalogue is moved, so only this test's own
        // window loads without it. The scope guard puts the file back even when a check returns
        // early.
        m_window.reset();
        const QString path = catalogueFilePath(ConsoleId::Xbox360, AppFolder());
        const QString aside = path + ".aside";
        QVERIFY(QFile::rename(path, aside));
        auto restore = qScopeGuard([&] { QFile::rename(aside, path); });

        MainWindow w(testsupport::testDesktop(), DataFolder());

        w.load();
        // Exactly one problem is reported, and it names the missing file.
        QCOMPARE(w.loadProblems().size(), 1);
        QVERIFY(w.loadProblems().first().contains("xbox360.txt"));
        QCOMPARE(presetOf(w, ConsoleId::Xbox360)->count(), 1);
        QCOMPARE(presetOf(w, ConsoleId::Xbox360)->itemText(0),
                 QStringLiteral("\u2022 Custom | Company | Release Date"));
        // The other consoles still load their full catalogues.
        QVERIFY(presetOf(w, ConsoleId::Xbox)->count() > 1);
    }
};

KESTROVA_GUI_TEST_MAIN(TestPresets)
#include "tst_presets.moc"

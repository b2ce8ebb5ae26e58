// The designed look under a dark desktop theme with its own fonts: the theme's palette,
// style and fonts are in place before the program prepares itself, as a desktop gives them.
#include "app/desktop/MessageBoxes.h"
#include "app/look/Look.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "core/DataFolder.h"
#include "tests/gui/GuiTestMain.h"
#include "tests/support/ScriptedDesktop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <map>
#include <memory>

using namespace kestrova;

namespace {

// The same eight roles are set in all three colour groups, so inactive and disabled widgets get
// the dark colours too; every other role keeps QPalette's defaults.
QPalette darkPalette()
{
    QPalette dark;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        dark.setColor(group, QPalette::Base, QColor(0x18, 0x18, 0x18));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
        dark.setColor(group, QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
        dark.setColor(group, QPalette::Button, QColor(0x2A, 0x2A, 0x2A));
        dark.setColor(group, QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(group, QPalette::Highlight, QColor(0x30, 0x60, 0xA0));
    }
    return dark;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QColor c)
{
    // Each channel is linearised from 0–255 sRGB before weighting: 255 gives 1.0 and 0 gives 0, so
    // white has luminance 1 and black 0.
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The order of the two colours does not matter, because the lighter one always goes on top: white
// on black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background is the commonest colour of the area; the text, the colour that stands out
// most from it.
double textContrast(const QImage& image, const QRect& area, QColor* background = nullptr)
{
    // Every exact pixel value is counted; QRect's bottom() and right() are inclusive, so the loops
    // cover the whole area.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    // On a tie the lowest RGB value wins, since std::map iterates in ascending key order and only
    // a strictly larger count replaces the leader. An empty area leaves commonest at 0 and the
    // result at 1.0.
    QRgb commonest = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most)
            most = n, commonest = rgb;
    // Starting at 1.0, the ratio of a colour with itself, means an area of one colour scores 1 and
    // fails the 4.5 check. Every colour present can raise the result, even a single anti-aliased
    // pixel.
    double best = 1.0;
    for (const auto& [rgb, n] : counts)
        best = std::max(best, contrast(QColor(commonest), QColor(rgb)));
    if (background)
        *background = QColor(commonest);
    return best;
}

// The widget as it is drawn now: its text readable on its background (WCAG's 4.5:1 for
// body text), and that background the designed light one, not the theme's dark.
void verifyReadableOnLight(QWidget* drawn)
{
    // Pending events are handled first so that text set just before this call has been painted
    // when the widget is grabbed.
    QCoreApplication::processEvents();
    const QImage image = drawn->grab().toImage();
    QColor background;
    // The 3-pixel inset on each side keeps the widget's edges out of the counts.
    const double ratio = textContrast(image, image.rect().adjusted(3, 3, -3, -3), &background);
    QVERIFY2(ratio >= 4.5,
             qPrintable(QStringLiteral("contrast %1 on %2").arg(ratio).arg(background.name())));
    // Lightness runs from 0 to 255; the dark palette's Base of 0x18 and Window of 0x20 fall far
    // below 150.
    QVERIFY2(background.lightness() > 150, qPrintable(background.name()));
}

} // namespace

// One MainWindow serves every test function: it is built in initTestCase and destroyed in
// cleanupTestCase. The printer is a member so that it outlives the QPrintDialog that points at it,
// and each print-dialog row replaces it.
class TestTheme : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QPrinter> printer;

private Q_SLOTS:
    // The data folder is emptied first so that the window loads from nothing. The window is loaded
    // before it is shown, and the test waits for it to be exposed so that later grabs see a
    // painted window.
    void initTestCase()
    {
        QDir(DataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder()));
        m_window = std::make_unique<MainWindow>(testsupport::testDesktop(), DataFolder());
        m_window->load();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window is destroyed here, while the QApplication made in main still exists.
    void cleanupTestCase() { m_window.reset(); }

    // The designed palette, not the theme's, whatever the theme set for single classes.
    void designedPalette_data()
    {
        // The role is stored as an int column. Each row is named after its enum key through
        // QMetaEnum, for example "Window".
        QTest::addColumn<int>("role");
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                          QPalette::Button, QPalette::ButtonText})
            QTest::newRow(QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role)) << int(role);
    }

    void designedPalette()
    {
        QFETCH(int, role);
        const auto r = QPalette::ColorRole(role);
        const QColor designed = kestrova::designedPalette().color(r);
        // Light, whatever the theme.
        QVERIFY(designed.lightness() > 150 || r == QPalette::WindowText || r == QPalette::Text ||
                r == QPalette::ButtonText);
        QCOMPARE(QApplication::palette().color(r), designed);
        auto* add = m_window->findChild<QWidget*>("page_xbox")->findChild<QWidget*>("cmdAdd");
        // QApplication::palette(widget) returns the class-specific palette, so this fails if the
        // "QPushButton" palette set in main is still in force.
        QCOMPARE(QApplication::palette(add).color(r), designed);
    }

    // Captions and the views' text read as well as on the light palette: at least 4.5 to 1,
    // on the designed background.
    void readableText_data()
    {
        // Rows with an empty text column are grabbed as they are, showing their own caption or
        // items.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        for (const char* page : {"page_xbox", "page_xbox360", "page_xboxone"}) {
            for (const char* button : {"cmdAdd", "cmdSaveChanges", "cmdSaveAccessories", "cmdPrint",
                                       "cmdSave", "cmdCreateBackup", "chkRestore"})
                QTest::addRow("%s %s", page, button) << page << button << QString();
            QTest::addRow("%s rtbGames", page) << page << "rtbGames"
                                               << "Halo 2 - Disc Only";
            QTest::addRow("%s txtAccessories", page) << page << "txtAccessories"
                                                     << "Controller S, black";
            QTest::addRow("%s txtNotes", page) << page << "txtNotes"
                                               << "Mint";
            QTest::addRow("%s cboPreset", page) << page << "cboPreset"
                                                << "Halo 2";
            // The condition legend, and My Stats' list of the games not yet owned.
            QTest::addRow("%s imgLegend", page) << page << "imgLegend" << QString();
            QTest::addRow("%s lstNotOwned", page) << page << "lstNotOwned" << QString();
        }
        // These two rows look up their control under tabHome rather than under a console page.
        QTest::addRow("home cmdHome") << "tabHome"
                                      << "cmdHome" << QString();
        QTest::addRow("home cmdStop") << "tabHome"
                                      << "cmdStop" << QString();
    }

    // For text edits the text is filled in and the viewport is grabbed, because the viewport is
    // what draws the Base colour. A list must have rows, since an empty one would show only
    // background and score 1. Any other kind of widget is grabbed as a whole.
    void readableText()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QString, text);
        auto* w = m_window->findChild<QWidget*>(page)->findChild<QWidget*>(control);
        QVERIFY(w);
        guitest::bringToFront(w);
        QWidget* drawn = w;
        if (auto* edit = qobject_cast<QTextEdit*>(w)) {
            edit->setPlainText(text);
            drawn = edit->viewport();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            plain->setPlainText(text);
            drawn = plain->viewport();
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setEditText(text);
        } else if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
            QVERIFY(list->model()->rowCount() > 0);
            drawn = list->viewport();
        }
        verifyReadableOnLight(drawn);
    }

    // The dialogs the program opens draw on the designed light palette too.
    void readableDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("message box") << "message box";
        QTest::newRow("question") << "question";
        QTest::newRow("save dialog") << "save dialog";
        QTest::newRow("print dialog") << "print dialog";
    }

    // A message box is measured on its label, and the file dialog on its file-name edit once that
    // holds text. The print dialog has no chosen child, so the whole dialog is grabbed; the same
    // happens if a findChild lookup returns null.
    void readableDialogs()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> shown;
        QWidget* drawn = nullptr;
        if (dialog == "message box" || dialog == "question") {
            auto box = std::make_unique<QMessageBox>(
                dialog == "question" ? QMessageBox::Question : QMessageBox::Warning, appTitle(),
                QStringLiteral("The games list could not be saved."),
                dialog == "question"
                    ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                    : QMessageBox::Ok,
                m_window.get());
            drawn = box->findChild<QLabel*>("qt_msgbox_label");
            shown = std::move(box);
        } else if (dialog == "save dialog") {
            auto files = std::make_unique<QFileDialog>(m_window.get(), QStringLiteral("Save"),
                                                       QDir::tempPath());
            // Without the native dialog the dialog is built from Qt widgets, so its fileNameEdit
            // child exists and can be grabbed.
            files->setOption(QFileDialog::DontUseNativeDialog);
            files->setAcceptMode(QFileDialog::AcceptSave);
            drawn = files->findChild<QLineEdit*>("fileNameEdit");
            shown = std::move(files);
        } else {
            printer = std::make_unique<QPrinter>();
            // The printer is set to PDF output rather than to a system printer.
            printer->setOutputFormat(QPrinter::PdfFormat);
            shown = std::make_unique<QPrintDialog>(printer.get(), m_window.get());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        if (auto* line = qobject_cast<QLineEdit*>(drawn))
            line->setText(QStringLiteral("XBOX.txt"));
        if (!drawn)
            drawn = shown.get();
        verifyReadableOnLight(drawn);
        // QVERIFY2 inside the helper returns only from the helper, so a failure there has to be
        // checked here. The unique_ptr still destroys the dialog on this early return.
        if (QTest::currentTestFailed())
            return;
        // The dialog's own face is the designed light one.
        QVERIFY2(shown->palette().color(QPalette::Window).lightness() > 150,
                 qPrintable(shown->palette().color(QPalette::Window).name()));
        shown->close();
    }

    // The desktop's fonts do not reach the designed controls.
    void designedFonts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        // Expected values come from the design's ControlFont and ReadoutFont, not from literals,
        // so the test follows the design.
        QTest::newRow("cmdAdd") << "cmdAdd" << ControlFont.family.toString() << ControlFont.points;
        QTest::newRow("txtNotes") << "txtNotes" << ControlFont.family.toString()
                                  << ControlFont.points;
        QTest::newRow("cboPreset")
            << "cboPreset" << ControlFont.family.toString() << ControlFont.points;
        QTest::newRow("txtTotal") << "txtTotal" << ReadoutFont.family.toString()
                                  << ReadoutFont.points;
    }

    void designedFonts()
    {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        auto* w = m_window->findChild<QWidget*>("page_xbox")->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(w->font().family(), family);
        // The exact family and point size are compared against the desktop's DejaVu Serif 14 set
        // in main.
        QCOMPARE(w->font().pointSizeF(), points);
    }
};

// The order matters. The XDG variables point data and configuration into a temporary folder before
// QApplication reads them. The desktop's style, palettes and fonts are then set before
// prepareApplication, which has to override them. The temporary folder is removed when main
// returns.
int main(int argc, char** argv)
{
    kestrova::prepareProcess();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication app(argc, argv);
    // What a dark desktop theme with its own fonts has set by now.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(darkPalette());
    // This class-specific palette is the kind of per-class setting that designedPalette checks on
    // cmdAdd.
    QApplication::setPalette(darkPalette(), "QPushButton");
    const QFont desktop(QStringLiteral("DejaVu Serif"), 14);
    QApplication::setFont(desktop);
    // These per-class fonts, along with the application-wide one, are what designedFonts expects
    // the program to replace.
    QApplication::setFont(desktop, "QPushButton");
    QApplication::setFont(desktop, "QLineEdit");
    // This runs after the theme settings, as it would under a desktop that applies its theme at
    // start-up.
    kestrova::prepareApplication();
    TestTheme tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_theme.moc"

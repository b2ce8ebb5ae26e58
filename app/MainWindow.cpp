#include "MainWindow.h"

#include "AboutTab.h"
#include "Catalogue.h"
#include "ConsolePage.h"
#include "DataFolder.h"
#include "FeedbackAnimation.h"
#include "HomeTab.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace kestrova {

namespace {

constexpr int ClientWidthTw = 13440;
constexpr int ClientHeightTw = 7275;
constexpr int TabStripHeightTw = 7297;

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    buildWindow();
    runLoadStep();
}

void MainWindow::buildWindow()
{
    setWindowTitle(QStringLiteral("Kestrova v1.1"));
    setWindowIcon(QIcon(QStringLiteral(":/ui/icon.png")));
    // Fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    QFont base(QStringLiteral("Tahoma"));
    base.setPointSizeF(8.25);
    setFont(base);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);
    setFixedSize(twips(this, ClientWidthTw), twips(this, ClientHeightTw));

    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    QFont tabFont(QStringLiteral("Arial Narrow"));
    tabFont.setPointSizeF(9.75);
    tabFont.setBold(true);
    SSTab1->tabBar()->setFont(tabFont);
    // The home tab's strip starts right under the captions.
    setCaptionRowHeight(SSTab1, 285);
    SSTab1->setGeometry(0, 0, twips(this, ClientWidthTw), twips(this, TabStripHeightTw));

    m_home = new HomeTab(SSTab1);
    SSTab1->addTab(m_home, QStringLiteral("Kestrova"));
    for (ConsoleId id : AllConsoles) {
        auto* page = new ConsolePage(id, SSTab1);
        m_pages[static_cast<std::size_t>(id)] = page;
        SSTab1->insertTab(ProfileOf(id).pageTabIndex, page, ProfileOf(id).pageCaption);
    }
    m_about = new AboutTab(SSTab1);
    SSTab1->addTab(m_about, QStringLiteral("About / Help"));
    SSTab1->setCurrentIndex(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    std::array<FeedbackAnimation::PageControls, 3> controls;
    for (ConsoleId id : AllConsoles)
        controls[static_cast<std::size_t>(id)] = page(id)->feedbackControls();
    m_feedback =
        new FeedbackAnimation(Timer1, controls, AppFolder() + QStringLiteral("/button.wav"), this);
    for (ConsolePage* p : m_pages)
        connect(p, &ConsolePage::feedbackRequested, m_feedback, &FeedbackAnimation::start);
}

void MainWindow::runLoadStep()
{
    // 1. The data folder, with any missing list or accessories file created empty.
    m_loadProblems << PrepareDataFolder().problems;
    for (ConsoleId id : AllConsoles)
        page(id)->useDataFolder(DataFolder());
    // 2. Centre the window.
    centreOnScreen();
    // 3. The clock timer runs from the load step on.
    Timer2->start(100);
    // 4. Facts.
    for (ConsoleId id : AllConsoles)
        page(id)->setUpFacts();
    // 5. The games views show their files in file order.
    for (ConsoleId id : AllConsoles) {
        if (QString problem = page(id)->loadGamesViewFromFile(); !problem.isEmpty())
            m_loadProblems << problem;
    }
    // 7. The preset lists. A missing or damaged catalogue still offers the custom row.
    for (ConsoleId id : AllConsoles) {
        const CatalogueLoad catalogue = LoadCatalogue(id);
        if (!catalogue.ok())
            m_loadProblems << catalogue.problem;
        page(id)->FillPresetList(catalogue.rows);
    }
    // 8. The sorted collection lists. A file that could not be read is reported once,
    // here or with the view above, and is left as it is on disk.
    for (ConsoleId id : AllConsoles) {
        if (QString problem = page(id)->loadCollectionList(); !problem.isEmpty())
            m_loadProblems << problem;
    }
    // 9. Totals.
    for (ConsoleId id : AllConsoles)
        page(id)->updateGameTotal();
    // 10. Colour the views; each ends with its caret at the start.
    for (ConsoleId id : AllConsoles)
        page(id)->colourCollectionView();
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_centredWithFrame) {
        m_centredWithFrame = true;
        QTimer::singleShot(0, this, [this] { centreOnceFramed(20); });
    }
}

void MainWindow::centreOnceFramed(int triesLeft)
{
    // Before the first show the window has no frame, so the load step centres the client
    // area alone. The window manager adds the frame a moment after the window is mapped;
    // once its size is known, the whole window is centred again. Without a window manager
    // the frame never comes and the first centring stands.
    if (frameGeometry().size() != geometry().size()) {
        centreOnScreen();
        return;
    }
    if (triesLeft > 0)
        QTimer::singleShot(50, this, [this, triesLeft] { centreOnceFramed(triesLeft - 1); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The user's close takes every other window of the program with it; a close the
    // program starts itself (the rebuild after a restore) leaves them alone.
    if (event->spontaneous()) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible())
                w->close();
        }
    }
    QMainWindow::closeEvent(event);
}

} // namespace kestrova

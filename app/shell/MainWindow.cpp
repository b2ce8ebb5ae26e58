#include "app/shell/MainWindow.h"

#include "core/ShownProfileText.h"

#include "app/console/ConsolePage.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/Links.h"
#include "app/look/GrowingClient.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "app/look/Twips.h"
#include "app/shell/Application.h"
#include "app/shell/UnsavedLists.h"
#include "app/tabs/AboutTab.h"
#include "app/tabs/HomeTab.h"
#include "app/Version.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "core/WindowSettings.h"
#include "dashboard/ClockAndFacts.h"
#include "dashboard/FeedbackAnimation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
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

MainWindow::MainWindow(DesktopServices& desktop, const QString& dataFolder, QWidget* parent)
    : QMainWindow(parent), m_desktop(desktop), m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    buildWindow();
}

void MainWindow::buildWindow()
{
    setWindowTitle(QStringLiteral("Kestrova v" KESTROVA_VERSION_SHORT));
    setWindowIcon(windowIconOnce());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    setFont(fontOf(ControlFont));

    QWidget* client = makeClientArea();

    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->tabBar()->setFont(fontOf(MainTabFont));
    // The home tab's strip starts right under the captions.
    setCaptionRowHeight(SSTab1, 285);
    SSTab1->setGeometry(0, 0, twips(this, ClientWidthTw), twips(this, TabStripHeightTw));
    new GrowingClient(client, SSTab1, designedClientSize(),
                      QSize(twips(this, ClientWidthTw), twips(this, TabStripHeightTw)));

    // Each tab's page is made where the tab control keeps it.
    QWidget* pages = tabPageHolder(SSTab1);
    m_home = new HomeTab(m_desktop, m_dataFolder, pages);
    SSTab1->addTab(m_home, QStringLiteral("Kestrova"));
    for (ConsoleId id : AllConsoles) {
        auto* page = new ConsolePage(id, m_desktop, pages);
        m_pages[static_cast<std::size_t>(id)] = page;
        linkResources(m_desktop, page, id);
        SSTab1->insertTab(ProfileOf(id).pageTabIndex, page, ProfileOf(id).pageCaption);
    }
    m_about = new AboutTab(m_desktop, pages);
    SSTab1->addTab(m_about, tr("About / Help"));
    SSTab1->setCurrentIndex(0);

    std::array<QProgressBar*, 3> bars;
    for (ConsoleId id : AllConsoles)
        bars[static_cast<std::size_t>(id)] = page(id)->feedbackBar();
    m_feedback = new FeedbackAnimation(bars, AppFolder() + QStringLiteral("/button.wav"), this);
    for (ConsolePage* p : m_pages) {
        connect(p, &ConsolePage::feedbackRequested, m_feedback, &FeedbackAnimation::start);
        connect(m_feedback, &FeedbackAnimation::runEnded, p, &ConsolePage::restButtons);
        connect(p, &ConsolePage::backupRestored, this, &MainWindow::rebuildAfterRestore);
        // The rebuild throws away every page's views: unsaved text is asked about first.
        p->setRebuildCheck([this, p] {
            return settleUnsavedLists(m_desktop, this, m_pages, ViewsDiscarded::RestoreRebuilds, p);
        });
    }

    std::array<ClockAndFacts::Fact, 3> facts;
    for (ConsoleId id : AllConsoles)
        facts[static_cast<std::size_t>(id)] = {
            page(id)->findChild<QLabel*>(QStringLiteral("lblFact1")), &ProfileOf(id)};
    m_clock = new ClockAndFacts(m_home->clockLabel(), facts, this);
    restoreWindowSettings();
}

QSize MainWindow::designedClientSize() const
{
    return {twips(this, ClientWidthTw), twips(this, ClientHeightTw)};
}

QWidget* MainWindow::makeClientArea()
{
    // The client area keeps at least its designed size: a smaller window (a small screen)
    // scrolls it, a larger one grows the controls that take the extra room.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(GrowingClient::makeScrollArea(this, client, designedClientSize()));
    resize(designedClientSize());
    return client;
}

void MainWindow::restoreWindowSettings()
{
    // A missing or damaged file leaves the designed size.
    const std::optional<WindowSettings> kept = WindowSettings::read(WindowSettings::defaultPath());
    if (!kept)
        return;
    resize(kept->size);
    if (kept->maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::saveWindowSettings() const
{
    // Not being able to keep the size costs the user nothing but the size: no message.
    const QSize normal = isMaximized() ? normalGeometry().size() : size();
    WindowSettings{normal.isValid() ? normal : size(), isMaximized()}.write(
        WindowSettings::defaultPath());
}

void MainWindow::fitIntoScreen()
{
    // On a screen smaller than the window, the window (its frame too, once it has one)
    // fits the screen's free area so that its title bar and close box stay in reach.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || isMaximized() || isFullScreen())
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = area.size() - frame;
    if (width() > room.width() || height() > room.height())
        resize(qMin(width(), room.width()), qMin(height(), room.height()));
}

void MainWindow::loadPages(ConsolePage::LoadStep step)
{
    for (ConsoleId id : AllConsoles) {
        const QString problem = page(id)->load(step, m_dataFolder);
        if (!problem.isEmpty())
            m_loadProblems << problem;
    }
}

void MainWindow::load()
{
    using Step = ConsolePage::LoadStep;
    m_loadProblems.clear();
    // 1. The data folder, with any missing list or accessories file created empty.
    m_loadProblems << prepareDataFolder(m_dataFolder).problems;
    // 2. Centre the window. One on screen already (a reload) stays where the user has put
    // it, as large as it is.
    if (!isVisible())
        centreOnScreen();
    // 3. The clock; a reload restarts the one Timer2.
    m_clock->start();
    // 4. Facts.
    loadPages(Step::Facts);
    // 5. The games views show their files in file order.
    loadPages(Step::GamesView);
    // 6. The accessories editors.
    loadAccessories(accessoriesLoadOrder(std::nullopt));
    // 7. The preset lists.
    loadPages(Step::PresetList);
    // 8. The sorted collection lists. A file that could not be read is reported once,
    // here or with the view above, and is left as it is on disk.
    loadPages(Step::CollectionList);
    // 9. Totals.
    loadPages(Step::GameTotal);
    // 10. Colour the views; each ends with its caret at the start.
    loadPages(Step::Colours);
    // 11. Copies a sync client left beside the lists are named, once in a run.
    loadPages(Step::ConflictCopies);
}

void MainWindow::loadAccessories(const std::array<ConsoleId, 3>& order)
{
    for (ConsoleId id : order) {
        const QString problem = page(id)->load(ConsolePage::LoadStep::Accessories, m_dataFolder);
        if (!problem.isEmpty())
            m_loadProblems << problem;
    }
}

void MainWindow::rebuildAfterRestore(ConsoleId id)
{
    const QPointer<QWidget> focused = focusWidget();
    reload();
    SSTab1->setCurrentIndex(ProfileOf(id).pageTabIndex);
    keepFocusOn(focused);
    m_desktop.showMessage(this, {QMessageBox::Information, appTitle(),
                                 shownProfileText(ProfileOf(id).restoredMessage), QMessageBox::Ok});
    // The editors once more, the restoring page's last; a file read again gives the same
    // text, and a problem the rebuild found is reported once.
    loadAccessories(accessoriesLoadOrder(id));
    m_loadProblems.removeDuplicates();
    if (!m_loadProblems.isEmpty())
        m_desktop.showMessage(this, {QMessageBox::Warning, appTitle(),
                                     m_loadProblems.join(QStringLiteral("\n\n")), QMessageBox::Ok});
}

void MainWindow::reload()
{
    m_feedback->stop();
    for (ConsolePage* p : m_pages)
        p->resetToStart();
    m_home->resetToStart();
    m_about->resetToStart();
    SSTab1->setCurrentIndex(0);
    load();
}

void MainWindow::keepFocusOn(QWidget* focused)
{
    // Only on the page in front. Where the rebuild has turned a panel back to its first tab
    // and so hidden the widget, that panel's row of tabs takes the focus: the nearest place
    // to it that shows.
    QWidget* page = SSTab1->currentWidget();
    if (!focused || !page || !page->isAncestorOf(focused))
        return;
    QWidget* target = focused;
    for (QWidget* w = focused; w != page; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0 && tabs->currentWidget() != w)
            target = tabs->tabBar();
    }
    if (target->isVisible() && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    fitIntoScreen();
    if (isMaximized() || isFullScreen())
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    // Centred, but never with the title bar outside the screen's free area.
    const QRect free = screen->availableGeometry();
    move(qMax(free.left(), area.x() + (area.width() - outer.width()) / 2),
         qMax(free.top(), area.y() + (area.height() - outer.height()) / 2));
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
    // Text typed into a view and not yet saved is not thrown away without a word.
    if (!settleUnsavedLists(m_desktop, this, m_pages, ViewsDiscarded::WindowCloses)) {
        event->ignore();
        return;
    }
    // The user's close takes every other window of the program with it; a close the
    // program starts itself (the rebuild after a restore) leaves them alone.
    if (event->spontaneous()) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible())
                w->close();
        }
    }
    saveWindowSettings();
    QMainWindow::closeEvent(event);
}

} // namespace kestrova

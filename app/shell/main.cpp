#include "app/desktop/DesktopServices.h"
#include "app/shell/Application.h"
#include "app/shell/CommandLine.h"
#include "app/shell/MainWindow.h"
#include "app/shell/RunningInstance.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/Translations.h"
#include "app/shell/WindowReport.h"
#include "core/AppFolder.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/StagedCopy.h"
#include "core/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace kestrova;

namespace {

// Asks or tells the user about a lock this start does not hold. False: do not start.
// folderProblem: why the data folder could not be created, which is then the cause to name.
bool mayStart(DesktopServices& desktop, InstanceLock& lock, const QString& folder,
              const QString& folderProblem)
{
    const auto alreadyRunning = [&desktop, &folder] {
        // The running copy brings its window to the front; the message is for when it
        // cannot be reached. A copy started at the same moment may not listen yet: it is
        // given a few seconds.
        if (RunningInstance::askToRaise(folder, 3000, 8000))
            return false;
        desktop.showMessage(nullptr, {QMessageBox::Information, appTitle(),
                                      QCoreApplication::translate("kestrova::Startup",
                                                                  "Kestrova is already running."),
                                      QMessageBox::Ok});
        return false;
    };
    if (lock.state() == InstanceLock::State::Unproven) {
        const InstanceLock::Owner& owner = lock.owner();
        const QString question =
            //: %1: the computer's name; %2: the process number; %3: when the lock was taken
            QCoreApplication::translate(
                "kestrova::Startup",
                "Your lists are locked by Kestrova on the computer \"%1\" (process %2), "
                "since %3.\n\nKestrova cannot check from here whether that copy is still "
                "running. If it is, two copies would overwrite each other's changes.\n\n"
                "Take over the lock and start Kestrova?")
                .arg(owner.hostName)
                .arg(owner.pid)
                .arg(QLocale().toString(owner.since.toLocalTime(), QLocale::LongFormat));
        if (desktop.showMessage(nullptr, {QMessageBox::Warning, appTitle(), question,
                                          QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
            return false;
        lock.takeOver();
    }
    // Still unproven after a take-over: the lock changed hands while the user chose.
    if (lock.state() == InstanceLock::State::HeldElsewhere ||
        lock.state() == InstanceLock::State::Unproven)
        return alreadyRunning();
    if (lock.state() == InstanceLock::State::Failed) {
        // Without a lock the local socket still keeps a second copy from starting.
        if (RunningInstance::askToRaise(folder, 1000))
            return false;
        desktop.showMessage(
            nullptr,
            {QMessageBox::Warning, appTitle(),
             (folderProblem.isEmpty() ? QString() : folderProblem + QStringLiteral("\n\n")) +
                 lock.problem() +
                 QCoreApplication::translate("kestrova::Startup",
                                             "\n\nKestrova cannot rule out that a second copy is "
                                             "working on the same lists, and saving may fail."),
             QMessageBox::Ok});
    }
    return true;
}

// A window brought to the front at another start's request, out of the task bar if need be.
void bringToFront(QWidget* w)
{
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

// Once the main window shows: the report a script asked for, and what the load step could
// not read.
void afterMainWindowShown(DesktopServices& desktop, MainWindow& window, const QString& report)
{
    if (!report.isEmpty())
        QTimer::singleShot(0, &window, [&window, report] { writeWindowReport(window, report); });
    // After the step that showed the window has ended (the splash's last tick), not inside it.
    if (!window.loadProblems().isEmpty()) {
        QTimer::singleShot(0, &window, [&desktop, &window] {
            desktop.showMessage(&window, {QMessageBox::Warning, appTitle(),
                                          window.loadProblems().join(QStringLiteral("\n\n")),
                                          QMessageBox::Ok});
        });
    }
}

QStringList rawArguments(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace

int main(int argc, char* argv[])
{
    // Help and version need no screen: answered before the application object wants one.
    if (const CommandLine early = parseCommandLine(rawArguments(argc, argv));
        early.action == CommandLine::Action::ShowHelp ||
        early.action == CommandLine::Action::ShowVersion) {
        const QString text =
            early.action == CommandLine::Action::ShowHelp ? helpText() : versionText() + u'\n';
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    prepareProcess();
    QApplication app(argc, argv);
    prepareApplication();

    const CommandLine options = parseCommandLine(QApplication::arguments());
    if (options.action == CommandLine::Action::Fail) {
        std::fputs(qPrintable(options.message + u'\n' + helpHint() + u'\n'), stderr);
        return 2;
    }
    // The language before any widget is made: --lang, else the environment's, else English.
    const QString language =
        chooseUiLanguage(options.language, LocaleEnvironment::fromProcess(), shippedTranslations());
    if (!installTranslations(language))
        std::fputs(qPrintable(QStringLiteral("The %1 translation could not be read; Kestrova "
                                             "speaks English.\n")
                                  .arg(language)),
                   stderr);

    // The one place the data folder is worked out; everything below is handed it.
    const QString folder = DataFolder();
    SystemDesktop desktop;
    const QString folderProblem = folder.isEmpty() ? QString() : createDataFolder(folder);
    InstanceLock lock(folder);
    if (!mayStart(desktop, lock, folder, folderProblem))
        return 0;

    // The main window outlives the splash, so it is held here. "Hide" creates and loads it
    // the first time, as the splash's load step asks.
    std::unique_ptr<MainWindow> window;
    // Whichever of the splash and the main window the user sees comes to the front. The
    // socket listens at once, so that a copy started a moment later finds it.
    QPointer<SplashWindow> splash;
    std::unique_ptr<RunningInstance> running;
    if (lock.state() != InstanceLock::State::HeldElsewhere) {
        running = std::make_unique<RunningInstance>(folder, [&window, &splash] {
            if (SplashWindow* shown = splash.data(); shown != nullptr && shown->isVisible())
                bringToFront(shown);
            else if (MainWindow* main = window.get(); main != nullptr && !main->isHidden())
                bringToFront(main);
        });
    }

    if (lock.state() == InstanceLock::State::Acquired) {
        // A backup or restore cut short between its renames is finished first: its staged
        // files are among the left-overs.
        const QStringList finished = finishInterruptedCopies(interruptedCopiesRecord(folder));
        if (!finished.isEmpty())
            desktop.showMessage(nullptr, {QMessageBox::Information, appTitle(),
                                          finished.join(QStringLiteral("\n\n")), QMessageBox::Ok});
        const DataFolderReport left = removeLeftoverTemporaries(folder);
        if (!left.problems.isEmpty())
            desktop.showMessage(nullptr,
                                {QMessageBox::Warning, appTitle(),
                                 left.problems.join(QStringLiteral("\n\n")), QMessageBox::Ok});
        if (!left.notes.isEmpty())
            desktop.showMessage(nullptr,
                                {QMessageBox::Information, appTitle(),
                                 left.notes.join(QStringLiteral("\n\n")), QMessageBox::Ok});
    }

    const auto hideMainWindow = [&window, &desktop, &folder] {
        if (!window) {
            window = std::make_unique<MainWindow>(desktop, folder);
            window->load();
        }
        window->hide();
    };
    const auto showMainWindow = [&window, &hideMainWindow, &desktop, &options] {
        if (!window)
            hideMainWindow();
        window->show();
        afterMainWindowShown(desktop, *window, options.reportFile);
    };

    if (!options.splash) {
        showMainWindow();
        return app.exec();
    }
    splash =
        new SplashWindow(hideMainWindow, showMainWindow, AppFolder() + QStringLiteral("/xbox.mp3"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->load();
    splash->showCentred();
    return app.exec();
}

/*
 * Starts the program: prepares the process before the QApplication exists and the application
 * after it, creates the data folder, and ends quietly with a notice if another run already holds
 * that folder's lock. Otherwise it builds, loads and shows the main window, then reports any load
 * problems in one warning before the event loop runs.
 */
#include "Application.h"
#include "ConsolePage.h"
#include "DataFolder.h"
#include "InstanceLock.h"
#include "MainWindow.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

using namespace kestrova;

int main(int argc, char* argv[])
{
    prepareProcess();
    QApplication app(argc, argv);
    prepareApplication();

    const QString folder = DataFolder();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    InstanceLock lock(folder);
    if (lock.state() == InstanceLock::State::HeldElsewhere) {
        showMessage(nullptr, {QMessageBox::Information, appTitle(),
                              QStringLiteral("Kestrova is already running."), QMessageBox::Ok});
        return 0;
    }

    MainWindow window;
    window.load();
    window.show();
    // End-to-end tests ask what the window shows once it is up.
    if (const QString report = qEnvironmentVariable("KESTROVA_E2E_REPORT"); !report.isEmpty()) {
        // A zero-delay timer fires only once the event loop is running, after the window has
        // shown. It writes the title, then one line per console page that has a txtTotal field.
        QTimer::singleShot(0, &window, [&window, report] {
            QFile out(report);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
                return;
            out.write(window.windowTitle().toUtf8() + '\n');
            for (ConsoleId id : AllConsoles) {
                if (const auto* total = window.page(id)->findChild<QLineEdit*>("txtTotal"))
                    out.write(total->text().toUtf8() + '\n');
            }
        });
    }
    if (!window.loadProblems().isEmpty()) {
        showMessage(&window, {QMessageBox::Warning, appTitle(),
                              window.loadProblems().join(QStringLiteral("\n\n")), QMessageBox::Ok});
    }
    return app.exec();
}

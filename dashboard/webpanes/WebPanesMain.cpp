// kestrova-webpanes: the About tab's web panes, in a process of their own. Kestrova starts
// it when the tab first shows and embeds the windows it makes; starting the web engine in
// Kestrova itself would hold up its window for most of a second. It talks with Kestrova on
// its standard input and output (WebPaneProtocol.h) and ends when Kestrova closes its input
// or ends.

#include "dashboard/webpanes/WebPaneProtocol.h"
#include "dashboard/webpanes/WebPaneServer.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

using namespace kestrova;

namespace {

// Writes all of `data` to `fd`, through interruptions.
bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (::isatty(STDIN_FILENO)) {
        std::fputs("kestrova-webpanes shows Kestrova's About tab's pages; Kestrova starts it "
                   "itself.\n",
                   stderr);
        return 2;
    }
#ifdef Q_OS_LINUX
    // Ends with the program even when it could not say so.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        return 0;
#endif
    // The answers have the standard output to themselves: whatever else writes there (the
    // engine's own messages) goes to the error output.
    const int answers = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (answers < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 1;
    // A program that has gone while an answer is written ends this one quietly.
    std::signal(SIGPIPE, SIG_IGN);
    // The engine draws through Qt's shared OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The engine keeps its cache and storage under the program's name, as it did when it
    // ran in the program.
    QApplication::setApplicationName(QStringLiteral("Kestrova"));

    // The folder or site of the pages it may be asked to open, from the program.
    const QStringList arguments = QApplication::arguments();
    const qsizetype siteAt = arguments.indexOf(QStringLiteral("--site"));
    const QUrl site = siteAt > 0 && siteAt + 1 < arguments.size()
                          ? QUrl(arguments[siteAt + 1], QUrl::StrictMode)
                          : QUrl();
    WebPaneServer server(
        [answers](const QByteArray& line) {
            if (!writeAll(answers, line))
                QCoreApplication::quit();
        },
        site, qEnvironmentVariable(webpanes::TestScriptsVariable) == u"1");

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[65536];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            return;
        if (n <= 0) {
            // The program has closed its side, or is gone.
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            server.handleLine(line);
        }
        if (pending.size() > webpanes::MaxLine) {
            qWarning("kestrova-webpanes: an overlong line was left aside");
            pending.clear();
        }
    });
    return app.exec();
}

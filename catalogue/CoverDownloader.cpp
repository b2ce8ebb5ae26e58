/*
 * Downloads cover pictures for a list of jobs into the user's data folder. start settles jobs that
 * have no name or whose file already exists, and queues the rest. startNext keeps up to
 * MaxParallel requests and stores in flight on the window's thread, and onFinished sorts out each
 * reply. A good answer goes to a single low-priority worker that prepares and writes the picture,
 * then hands the outcome back through the mutex-guarded Handover and a queued call to takeResults.
 * m_ended gates all of this: once it is set (at the natural end, by cancel or by the destructor),
 * no request starts and finished is not emitted again.
 */
#include "catalogue/CoverDownloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace kestrova {

namespace {

// Only the name "localhost" in any case, or a literal loopback address, counts: QHostAddress is
// null for any other host name, so that name is never resolved.
bool isThisComputer(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// HTTPS is usable for any host; plain HTTP only for this computer. A URL with no host is never
// usable.
bool isUsableBase(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https" || (url.scheme() == u"http" && isThisComputer(url));
}

// Network-level errors map to fixed kinds that shownFailureKind can translate. Any other error
// reports the HTTP status if there is one (a 500 answer gives "HTTP 500"), else Qt's own error
// string. A 404 never reaches here, because onFinished handles it first.
QString reasonOf(QNetworkReply* reply)
{
    switch (reply->error()) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return QStringLiteral("no network");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("no answer in time");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("no secure connection");
    default:
        break;
    }
    if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        status != 0)
        return QStringLiteral("HTTP %1").arg(status);
    return reply->errorString();
}

// Marks a reply this code aborted on purpose and holds the reason. onFinished reads it before the
// reply's own error, which after an abort would be OperationCanceledError and read as "no answer
// in time".
constexpr char RefusedProperty[] = "kestrovaRefused";

} // namespace

// The environment variable, when set, replaces the built-in address. An address that is not usable
// gives an empty QUrl, and the reason goes to problem only when the caller passed one.
QUrl coverBaseAddress(QString* problem)
{
    const QString configured = qEnvironmentVariableIsSet("KESTROVA_COVERS_URL")
                                   ? qEnvironmentVariable("KESTROVA_COVERS_URL")
                                   : QStringLiteral(KESTROVA_COVERS_BASE_URL);
    const QUrl url(configured, QUrl::StrictMode);
    if (isUsableBase(url))
        return url;
    if (problem)
        *problem =
            QCoreApplication::translate("kestrova::CoverDownloader",
                                        "The covers' address \"%1\" is not an HTTPS address, so no "
                                        "cover is downloaded from it.")
                .arg(configured);
    return {};
}

namespace {

// A failure's kind ("not a picture", "HTTP 404") as the summary shows it, in the window's
// language; the kinds themselves stay what the code compares.
QString shownFailureKind(const QString& kind)
{
    // Never read at run time: QT_TRANSLATE_NOOP only marks the fixed kinds for the translation
    // tools, so the translate call below finds them by their English text.
    [[maybe_unused]] static constexpr const char* Known[] = {
        QT_TRANSLATE_NOOP("kestrova::CoverDownloader", "no network"),
        QT_TRANSLATE_NOOP("kestrova::CoverDownloader", "no answer in time"),
        QT_TRANSLATE_NOOP("kestrova::CoverDownloader", "no secure connection"),
        QT_TRANSLATE_NOOP("kestrova::CoverDownloader", "redirected to a non-HTTPS address"),
        QT_TRANSLATE_NOOP("kestrova::CoverDownloader", "not a picture")};
    // "larger than N MB" carries a number, so it is matched apart from the others and translated
    // with the number as an argument.
    static const QRegularExpression larger(QStringLiteral("^larger than (\\d+) MB$"));
    if (const QRegularExpressionMatch m = larger.match(kind); m.hasMatch())
        return QCoreApplication::translate("kestrova::CoverDownloader", "larger than %1 MB")
            .arg(m.captured(1));
    // A kind with no translation, such as Qt's error string or a file message, comes back as its
    // own text.
    return QCoreApplication::translate("kestrova::CoverDownloader", kind.toUtf8().constData());
}

} // namespace

QString CoverSummary::text() const
{
    QStringList parts;
    // Example: 3 downloaded, 1 not found, and failures "A: not a picture" and "B: no network" give
    // "Downloaded 3 covers; 1 not found; 2 failed (no network, not a picture)."
    parts << (downloaded == 1
                  ? QCoreApplication::translate("kestrova::CoverDownloader", "Downloaded 1 cover")
                  : QCoreApplication::translate("kestrova::CoverDownloader", "Downloaded %1 covers")
                        .arg(downloaded));
    if (notFound > 0)
        parts << QCoreApplication::translate("kestrova::CoverDownloader", "%1 not found")
                     .arg(notFound);
    if (kept > 0)
        parts << QCoreApplication::translate("kestrova::CoverDownloader", "%1 already there")
                     .arg(kept);
    if (noName > 0)
        parts << QCoreApplication::translate("kestrova::CoverDownloader", "%1 without a cover name")
                     .arg(noName);
    if (failed > 0) {
        QStringList kinds;
        for (const QString& line : failures) {
            // Takes the text after the last ": ", so a title that contains ": " does not leak into
            // the kind; repeated kinds are listed once.
            const QString kind = shownFailureKind(line.section(QStringLiteral(": "), -1));
            if (!kinds.contains(kind))
                kinds << kind;
        }
        kinds.sort(Qt::CaseInsensitive);
        parts << QCoreApplication::translate("kestrova::CoverDownloader", "%1 failed (%2)")
                     .arg(failed)
                     .arg(kinds.join(QStringLiteral(", ")));
    }
    QString text = parts.join(QStringLiteral("; ")) + u'.';
    if (cancelled)
        text +=
            QCoreApplication::translate("kestrova::CoverDownloader", " Cancelled before the end.");
    return text;
}

// One worker outcome. An outcome that was not handled is dropped without being counted; picture
// tells a bad answer apart from a failed write.
struct CoverDownloader::Stored
{
    CoverJob job;
    bool handled = false; // false: stopped before the answer was looked at
    bool picture = false; // the answer was a picture
    StoreResult result;
};

// Each worker task holds its own shared pointer to this. done is touched only under the mutex,
// while stopped is atomic so a worker can read it without the lock.
struct CoverDownloader::Handover
{
    QMutex mutex;
    std::deque<Stored> done;
    std::atomic<bool> stopped = false;
};

CoverDownloader::CoverDownloader(ConsoleId console, QString dataFolder, QUrl base, QObject* parent)
    : QObject(parent), m_console(console), m_dataFolder(std::move(dataFolder)),
      m_base(std::move(base)), m_network(new QNetworkAccessManager(this)),
      m_handover(std::make_shared<Handover>())
{
    // One worker below the window's priority: the window's thread keeps a core to itself.
    m_workers.setMaxThreadCount(1);
    m_workers.setThreadPriority(QThread::LowPriority);
}

// m_ended is set first, so replies aborted now return early from onFinished instead of counting
// and starting more. stopped makes pending worker tasks skip their work, and the wait keeps any
// task from outliving the downloader. No finished is emitted here.
CoverDownloader::~CoverDownloader()
{
    m_ended = true;
    m_handover->stopped = true;
    abortRunning();
    m_workers.waitForDone();
}

void CoverDownloader::start(const std::vector<CoverJob>& jobs)
{
    // m_total counts every job, the settled ones included, so progress can reach the total. Jobs
    // settled here raise m_done without a progress signal.
    m_total = static_cast<int>(jobs.size());
    for (const CoverJob& job : jobs) {
        const QString path = userCoverPath(m_console, m_dataFolder, job.coverName);
        if (path.isEmpty() || !coverAddress(m_base, m_console, job.coverName).isValid()) {
            ++m_summary.noName;
            ++m_done;
        } else if (QFileInfo::exists(path)) {
            ++m_summary.kept;
            ++m_done;
        } else {
            m_queue.push_back(job);
        }
    }
    // Called even with an empty queue, so a list that is all settled ends, and emits finished, at
    // once.
    startNext();
}

void CoverDownloader::startNext()
{
    if (m_ended)
        return;
    std::erase_if(m_running, [](const QPointer<QNetworkReply>& r) { return r.isNull(); });
    // An answer being stored holds its place: the answers waiting for the workers stay few.
    while (static_cast<int>(m_running.size()) + m_storing < MaxParallel && !m_queue.empty()) {
        const CoverJob job = m_queue.front();
        m_queue.pop_front();
        QNetworkRequest request(coverAddress(m_base, m_console, job.coverName));
        request.setTransferTimeout(m_timeoutMs);
        // With this policy Qt holds each redirect until redirectAllowed is emitted, so the lambda
        // below decides every hop.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        QNetworkReply* reply = m_network->get(request);
        m_running.emplace_back(reply);
        // A redirect may lead only to HTTPS, or back to the same local server.
        connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl& target) {
            const bool sameLocal = m_base.scheme() == u"http" && target.scheme() == u"http" &&
                                   target.host() == m_base.host() && target.port() == m_base.port();
            if (target.scheme() == u"https" || sameLocal) {
                Q_EMIT reply->redirectAllowed();
            } else {
                reply->setProperty(RefusedProperty,
                                   QStringLiteral("redirected to a non-HTTPS address"));
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            // The property check keeps the first abort reason from being overwritten; the byte
            // limit is shown in whole MB.
            if (received > MaxCoverBytes && !reply->property(RefusedProperty).isValid()) {
                reply->setProperty(
                    RefusedProperty,
                    QStringLiteral("larger than %1 MB").arg(MaxCoverBytes / (1024 * 1024)));
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this,
                [this, reply, job] { onFinished(reply, job); });
    }
    // !m_ended keeps finished from being emitted a second time once cancel has already ended the
    // run.
    if (m_running.empty() && m_queue.empty() && m_storing == 0 && !m_ended) {
        m_ended = true;
        Q_EMIT finished(m_summary);
    }
}

void CoverDownloader::onFinished(QNetworkReply* reply, const CoverJob& job)
{
    // The reply is freed even on the early return, so replies that finish after the end do not
    // pile up.
    reply->deleteLater();
    if (m_ended)
        return;
    std::erase_if(m_running, [reply](const QPointer<QNetworkReply>& r) { return r == reply; });
    if (const QVariant refused = reply->property(RefusedProperty); refused.isValid()) {
        fail(job, refused.toString());
    } else if (reply->error() == QNetworkReply::ContentNotFoundError) {
        ++m_summary.notFound;
        step(job);
    } else if (reply->error() != QNetworkReply::NoError) {
        fail(job, reasonOf(reply));
    } else {
        storeInBackground(job, reply->readAll());
    }
    startNext();
}

void CoverDownloader::storeInBackground(const CoverJob& job, QByteArray bytes)
{
    // Counted before the task starts, so startNext neither overfills the slots nor declares the
    // end while this store is pending.
    ++m_storing;
    const QString path = userCoverPath(m_console, m_dataFolder, job.coverName);
    m_workers.start([handover = m_handover, self = QPointer<CoverDownloader>(this), job, path,
                     bytes = std::move(bytes)] {
        // The outcome is pushed even when stopped, so each increment of m_storing is matched by
        // one entry in done and one decrement in takeResults.
        Stored outcome{job, false, false, {}};
        if (!handover->stopped) {
            outcome.handled = true;
            const PreparedCover cover = prepareCover(bytes);
            outcome.picture = cover.ok();
            // Once stopped, nothing more is written; a write under way completes whole.
            if (cover.ok() && !handover->stopped)
                outcome.result = storeCover(path, cover, true);
        }
        {
            const QMutexLocker lock(&handover->mutex);
            handover->done.push_back(std::move(outcome));
        }
        // The downloader waits for its workers before it goes, so it is still there.
        if (CoverDownloader* target = self.data())
            QMetaObject::invokeMethod(
                target,
                [self] {
                    // Checked again on the window's thread, where the call actually runs.
                    if (self)
                        self->takeResults(true);
                },
                Qt::QueuedConnection);
    });
}

// In report mode the loop stops as soon as m_ended is set, leaving what remains for cancel's
// silent drain. Each entry is taken under the lock but accounted outside it, so signals never fire
// with the mutex held.
void CoverDownloader::takeResults(bool report)
{
    // One at a time: a progress step may lead to cancel(), which takes the rest.
    while (!(report && m_ended)) {
        std::optional<Stored> next;
        {
            const QMutexLocker lock(&m_handover->mutex);
            if (m_handover->done.empty())
                break;
            next = std::move(m_handover->done.front());
            m_handover->done.pop_front();
        }
        --m_storing;
        account(*next, report);
    }
    if (report)
        startNext();
}

void CoverDownloader::account(const Stored& stored, bool report)
{
    // In report mode each result sends a progress signal; during cancel only m_done grows.
    const auto count = [this, report, &stored](int& counter, const QString& failure) {
        ++counter;
        if (!failure.isEmpty())
            m_summary.failures << stored.job.title + QStringLiteral(": ") + failure;
        if (report)
            step(stored.job);
        else
            ++m_done;
    };
    if (!stored.handled)
        return; // cancelled before it was looked at: nothing was written
    if (!stored.picture)
        count(m_summary.failed, QStringLiteral("not a picture"));
    else if (!stored.result.file.ok())
        count(m_summary.failed, stored.result.file.message);
    else if (stored.result.stored)
        count(m_summary.downloaded, {});
    else
        count(m_summary.kept, {});
}

// Used for failures found on the window's thread: the reason is recorded and the job counts as one
// step.
void CoverDownloader::fail(const CoverJob& job, const QString& reason)
{
    ++m_summary.failed;
    m_summary.failures << job.title + QStringLiteral(": ") + reason;
    step(job);
}

void CoverDownloader::step(const CoverJob& job)
{
    ++m_done;
    Q_EMIT progress(m_done, m_total, job.title);
}

void CoverDownloader::abortRunning()
{
    // Taken out first: an abort finishes its reply at once, which may change the list.
    const std::vector<QPointer<QNetworkReply>> running = std::exchange(m_running, {});
    for (const QPointer<QNetworkReply>& pointer : running) {
        // A reply that has already been deleted leaves a null pointer and is skipped.
        if (QNetworkReply* reply = pointer.data(); reply != nullptr)
            reply->abort();
    }
}

void CoverDownloader::cancel()
{
    if (m_ended)
        return;
    // m_ended comes first, so replies aborted next return early from onFinished and any late
    // queued takeResults does nothing. Waiting blocks the window's thread until a write under way
    // is done, and takeResults(false) then counts what was stored without progress signals.
    m_ended = true;
    m_queue.clear();
    abortRunning();
    // The pictures being written are finished and counted: the summary names every file.
    m_handover->stopped = true;
    m_workers.waitForDone();
    takeResults(false);
    m_summary.cancelled = true;
    Q_EMIT finished(m_summary);
}

} // namespace kestrova

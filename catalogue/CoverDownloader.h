#pragma once

// Fetches covers from the public thumbnail set in the background: a few requests at a
// time, each with a time limit, every answer checked and scaled before it is written, and
// a picture already in the user's folder never replaced. The requests run on the calling
// thread's event loop; checking, scaling and writing a picture (tens of milliseconds each)
// run on worker threads, so that the window's loop is never held up by them.

#include "catalogue/CoverStore.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <QThreadPool>

#include <deque>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace kestrova {

// The address of the thumbnail set: KESTROVA_COVERS_URL when set, otherwise the address the
// build was configured with. Only an HTTPS address is used, or plain HTTP to this computer
// (a local copy of the set); anything else gives an invalid address, and problem says why.
QUrl coverBaseAddress(QString* problem = nullptr);

struct CoverJob
{
    QString title;     // as the progress names it
    QString coverName; // the catalogue's picture name; empty: the row has none
};

struct CoverSummary
{
    int downloaded = 0;
    int notFound = 0; // the set has no such picture (HTTP 404)
    int noName = 0;   // rows without a picture name, or a console the set lacks
    int kept = 0;     // a picture was already in the user's folder
    int failed = 0;   // everything else; failures names the kinds
    bool cancelled = false;
    QStringList failures; // one line each: "<title>: <reason>"

    // "Downloaded 212 covers; 31 not found; 3 failed (no network)."
    QString text() const;
};

class CoverDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxParallel = 4;
    static constexpr int TimeoutMs = 20000;

    CoverDownloader(ConsoleId console, QString dataFolder, QUrl base, QObject* parent = nullptr);
    ~CoverDownloader() override;

    // Starts the jobs; finished() comes once all have ended or cancel() was called.
    void start(const std::vector<CoverJob>& jobs);
    // Stops at once: no new request or write starts; a picture being written is finished
    // (and counted), so no file is ever left half-written.
    void cancel();

    const CoverSummary& summary() const { return m_summary; }
    int total() const { return m_total; }
    int done() const { return m_done; }

    // For tests: the time limit of one request.
    void setTimeout(int ms) { m_timeoutMs = ms; }

Q_SIGNALS:
    void progress(int done, int total, const QString& title);
    void finished(const kestrova::CoverSummary& summary);

private:
    struct Stored;   // what a worker did with one answer
    struct Handover; // the workers' results, waiting for the loop
    void startNext();
    void storeInBackground(const CoverJob& job, QByteArray bytes);
    // Takes the workers' results into the summary; report: with a progress step each.
    void takeResults(bool report);
    void account(const Stored& stored, bool report);
    void abortRunning();
    void onFinished(QNetworkReply* reply, const CoverJob& job);
    void fail(const CoverJob& job, const QString& reason);
    void step(const CoverJob& job);

    ConsoleId m_console;
    QString m_dataFolder;
    QUrl m_base;
    QNetworkAccessManager* m_network;
    std::deque<CoverJob> m_queue;
    std::vector<QPointer<QNetworkReply>> m_running;
    CoverSummary m_summary;
    int m_total = 0;
    int m_done = 0;
    int m_timeoutMs = TimeoutMs;
    int m_storing = 0; // answers handed to the workers and not yet taken back
    bool m_ended = false;
    std::shared_ptr<Handover> m_handover;
    QThreadPool m_workers;
};

} // namespace kestrova

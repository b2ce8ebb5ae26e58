#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/CoverDownloader.h"
#include "core/ConsoleProfile.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProgressDialog;
class QWidget;

namespace kestrova {

class DesktopServices;

// The covers of a console page: downloading them from the public thumbnail set in the
// background with a progress dialog, and a picture of the user's own stored for a row or
// removed again. Every question and message goes through the page's desktop services; the
// work itself is done by the headless covers code (OwnCovers, CoverDownloader).
class CoverActions : public QObject
{
    Q_OBJECT
public:
    CoverActions(QWidget* page, ConsoleId id, DesktopServices& desktop);
    ~CoverActions() override;

    // What the page knows when the user asks: its catalogue, the row the picker stands on
    // (coverRowFor, -1 for none), the lines of its list and the data folder.
    struct PageState
    {
        const Catalogue* catalogue = nullptr;
        int position = -1;
        QStringList lines;
        QString dataFolder;
    };

    // Offers the row's cover or those of every game of the list without one, and starts
    // the download the user chose. While one runs, its dialog is brought to the front.
    void download(const PageState& state);
    void chooseCover(const PageState& state);
    void takeFile(const PageState& state, const QString& path);
    void takeImage(const PageState& state, const QImage& image);
    void removeCover(const PageState& state);

    // Whether the row has a cover of the user's own (what "Remove My Cover" removes).
    bool hasOwnCover(const PageState& state) const;

    bool downloading() const { return m_downloader != nullptr; }
    // Ends a running download without a message (the page is being rebuilt).
    void cancelQuietly();

    // For tests and the benchmark: the time limit of one request.
    void setRequestTimeout(int ms) { m_timeoutMs = ms; }

Q_SIGNALS:
    // Covers changed on disk: the box art of the row (or, for -1, of whatever row is
    // picked) is to be shown again.
    void coversChanged(int position);

private:
    void startDownload(const std::vector<CoverJob>& jobs, const QString& dataFolder);
    void showProgress(int done, int total, const QString& title);
    void downloadFinished(const CoverSummary& summary);
    void store(const PageState& state, const PreparedCover& cover);
    void tell(const QString& text, bool warning);

    QWidget* m_page;
    ConsoleId m_id;
    DesktopServices& m_desktop;
    QPointer<CoverDownloader> m_downloader;
    QPointer<QProgressDialog> m_progress;
    int m_timeoutMs = CoverDownloader::TimeoutMs;
    bool m_quiet = false;
};

} // namespace kestrova

/*
 * Runs a console page's cover commands: it asks the user through the desktop services, then hands
 * the work to the covers code, either a background download by a CoverDownloader with a non-modal
 * progress dialog, or storing or removing a picture of the user's own for the picked row.
 * m_downloader and m_progress are guarded pointers set together by startDownload and cleared
 * together by downloadFinished, so while m_downloader is set, download only brings its dialog
 * forward. The single-cover actions first pass canHoldCover, and each change on disk emits
 * coversChanged so the page redraws its box art. While m_quiet is set, downloadFinished shows no
 * summary.
 */
#include "app/console/CoverActions.h"

#include "app/desktop/DesktopServices.h"
#include "catalogue/OwnCovers.h"
#include "core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QWidget>

namespace kestrova {

namespace {

// What a failure's reason means for the user, in a sentence.
QString explanationOf(const QString& reason)
{
    // Reasons are matched as exact strings; a reason matched by no test is shown as it stands.
    if (reason == u"no network")
        return QCoreApplication::translate(
            "kestrova::CoverActions",
            "No connection could be made to the thumbnail server: check that "
            "this computer is online, then try again.");
    if (reason == u"no answer in time")
        return QCoreApplication::translate("kestrova::CoverActions",
                                           "The thumbnail server did not answer in time.");
    if (reason == u"no secure connection")
        return QCoreApplication::translate(
            "kestrova::CoverActions",
            "No secure connection could be made to the thumbnail server.");
    if (reason == u"redirected to a non-HTTPS address")
        return QCoreApplication::translate(
            "kestrova::CoverActions",
            "The server sent Kestrova on to an address that is not secure "
            "(not HTTPS); nothing was fetched from there.");
    if (reason == u"not a picture")
        return QCoreApplication::translate(
            "kestrova::CoverActions",
            "The server answered with something that is not a PNG or JPEG "
            "picture.");
    // The reason itself carries the size wording and is inserted whole after "a file".
    if (reason.startsWith(u"larger than"))
        return QCoreApplication::translate("kestrova::CoverActions",
                                           "The server answered with a file %1.")
            .arg(reason);
    // For example "HTTP 404" is shown as "The server answered with an error (HTTP 404)."
    if (reason.startsWith(u"HTTP "))
        return QCoreApplication::translate("kestrova::CoverActions",
                                           "The server answered with an error (%1).")
            .arg(reason);
    return reason;
}

// At most this many failing games are named in the summary; the rest are only counted.
constexpr int MaxFailuresNamed = 10;

} // namespace

// The page is the QObject parent, so these actions die with it; the desktop services are held by
// reference and must outlive this object.
CoverActions::CoverActions(QWidget* page, ConsoleId id, DesktopServices& desktop)
    : QObject(page), m_page(page), m_id(id), m_desktop(desktop)
{}

CoverActions::~CoverActions()
{
    // Set before the deletes, so any downloadFinished reached during teardown returns before
    // showing a summary.
    m_quiet = true;
    // data() is null once the object is gone, and deleting null does nothing.
    delete m_downloader.data();
    delete m_progress.data();
}

void CoverActions::tell(const QString& text, bool warning)
{
    m_desktop.showMessage(m_page, {warning ? QMessageBox::Warning : QMessageBox::Information,
                                   appTitle(), text, QMessageBox::Ok});
}

bool CoverActions::hasOwnCover(const PageState& state) const
{
    // An empty path means the row has no place for a cover of its own; only an existing regular
    // file counts.
    const QString path = ownCoverPath(m_id, *state.catalogue, state.position, state.dataFolder);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void CoverActions::download(const PageState& state)
{
    // A second request while one runs builds no new job list.
    if (m_downloader) {
        if (m_progress) {
            m_progress->show();
            m_progress->raise();
            m_progress->activateWindow();
        }
        return;
    }
    // A console without a thumbnail system name has nothing to download, so the user is pointed to
    // the own-picture commands instead.
    if (thumbnailSystem(m_id).isEmpty()) {
        //: %1: the console ("XBOX ONE")
        tell(tr("The public thumbnail set has no %1 covers. Drop a picture on the "
                "box art, or choose one with \"Choose Cover\u2026\" in its menu.")
                 .arg(ProfileOf(m_id).pageCaption),
             false);
        return;
    }
    if (state.dataFolder.isEmpty()) {
        tell(tr("Kestrova has no data folder to keep covers in."), true);
        return;
    }
    QString problem;
    const QUrl base = coverBaseAddress(&problem);
    // coverBaseAddress writes its reason into problem when the address is invalid, and that reason
    // is shown.
    if (!base.isValid()) {
        tell(problem, true);
        return;
    }

    // Built even with no row picked, but used only when position is above zero.
    const CoverJob selected = coverJobFor(*state.catalogue, state.position);
    const std::vector<CoverJob> missing =
        missingCoverJobs(m_id, *state.catalogue, state.lines, AppFolder(), state.dataFolder);
    // For example position -1 with every list game covered ends here, while position 5 with none
    // missing offers only "This Game".
    if (state.position <= 0 && missing.empty()) {
        tell(tr("Every catalogue game in your list shows a cover already. To "
                "download the cover of another game, pick it from the list first."),
             false);
        return;
    }

    QString text = tr("Kestrova downloads covers from the public libretro thumbnail "
                      "set (%1) into your data folder; a picture you put there "
                      "yourself is never replaced.\n\n")
                       .arg(base.host());
    // Starts with Cancel alone; Yes and YesToAll are added only for the choices that apply.
    MessageRequest question{QMessageBox::Question, tr("Download Covers"), {}, QMessageBox::Cancel};
    if (state.position > 0) {
        text += tr("This game: %1\n").arg(selected.title);
        question.buttons |= QMessageBox::Yes;
        question.buttonTexts.append(qMakePair(QMessageBox::Yes, tr("This Game")));
    }
    if (!missing.empty()) {
        text += tr("Games in your list without a cover: %1\n").arg(missing.size());
        question.buttons |= QMessageBox::YesToAll;
        question.buttonTexts.append(
            qMakePair(QMessageBox::YesToAll, tr("All Without a Cover (%1)").arg(missing.size())));
    }
    question.text = text + tr("\nWhich covers should be downloaded?");
    const QMessageBox::StandardButton answer = m_desktop.showMessage(m_page, question);
    // Each answer is checked against the same condition that added its button, so an answer whose
    // button was not offered starts nothing.
    if (answer == QMessageBox::Yes && state.position > 0)
        startDownload({selected}, state.dataFolder);
    else if (answer == QMessageBox::YesToAll && !missing.empty())
        startDownload(missing, state.dataFolder);
}

void CoverActions::startDownload(const std::vector<CoverJob>& jobs, const QString& dataFolder)
{
    // coverBaseAddress is asked again without a problem pointer; download has already checked that
    // it is valid.
    m_downloader = new CoverDownloader(m_id, dataFolder, coverBaseAddress(), this);
    m_downloader->setTimeout(m_timeoutMs);

    m_progress = new QProgressDialog(m_page);
    m_progress->setObjectName(QStringLiteral("dlgCoverProgress"));
    m_progress->setWindowTitle(tr("Download Covers"));
    m_progress->setAccessibleName(tr("Download Covers"));
    // The window stays usable while the covers come in; the dialog only reports.
    m_progress->setWindowModality(Qt::NonModal);
    // With auto close and reset off, the dialog keeps its last value until downloadFinished
    // removes it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // Zero delay shows the dialog at once, even for a single job.
    m_progress->setMinimumDuration(0);
    // For example 12 jobs give the range 0 to 12; showProgress later sets the maximum to the
    // downloader's own total.
    m_progress->setRange(0, static_cast<int>(jobs.size()));
    m_progress->setValue(0);
    m_progress->setCancelButtonText(tr("Cancel"));
    m_progress->setLabelText(tr("Downloading covers: 0 of %1").arg(static_cast<int>(jobs.size())));
    m_progress->show();

    // Cancel only asks the downloader to stop; the download still ends through its finished
    // signal, which reaches downloadFinished.
    connect(m_progress, &QProgressDialog::canceled, m_downloader.data(), &CoverDownloader::cancel);
    connect(m_downloader.data(), &CoverDownloader::progress, this, &CoverActions::showProgress);
    connect(m_downloader.data(), &CoverDownloader::finished, this, &CoverActions::downloadFinished);
    m_downloader->start(jobs);
}

void CoverActions::showProgress(int done, int total, const QString& title)
{
    // The dialog may already be gone, for example after downloadFinished.
    if (!m_progress)
        return;
    m_progress->setMaximum(total);
    m_progress->setValue(done);
    m_progress->setLabelText(
        //: %1: covers done; %2: all covers; %3: the game downloaded now
        tr("Downloading covers: %1 of %2\n%3").arg(done).arg(total).arg(title));
}

void CoverActions::downloadFinished(const CoverSummary& summary)
{
    if (m_progress) {
        // Hidden, not closed: closing a progress dialog reports a cancel.
        m_progress->disconnect(this);
        if (m_downloader)
            m_progress->disconnect(m_downloader.data());
        m_progress->hide();
        // deleteLater because this runs inside the downloader's finished signal, and deleting a
        // sender during its own signal is not allowed in Qt.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    if (m_downloader) {
        m_downloader->disconnect(this);
        m_downloader->deleteLater();
        m_downloader = nullptr;
    }
    // -1 redraws whatever row is picked, since any number of covers may have changed; it is sent
    // even when quiet.
    Q_EMIT coversChanged(-1);
    if (m_quiet)
        return;

    QString text = summary.text();
    if (summary.failed > 0) {
        QStringList reasons;
        for (const QString& line : summary.failures) {
            // Each failure line ends in ": reason", and section -1 takes the text after the last
            // separator: "Halo: HTTP 404" gives "HTTP 404"; an explanation already listed is not
            // repeated.
            const QString explained = explanationOf(line.section(QStringLiteral(": "), -1));
            if (!reasons.contains(explained))
                reasons << explained;
        }
        text += u"\n\n" + reasons.join(u'\n') +
                tr("\nNothing was written for these games; their placeholder stays.");
        // For example 13 failures name the first 10 and add "and 3 more".
        QStringList named = summary.failures.mid(0, MaxFailuresNamed);
        if (summary.failures.size() > MaxFailuresNamed)
            named << tr("and %1 more").arg(summary.failures.size() - MaxFailuresNamed);
        text += u"\n\n" + named.join(u'\n');
    }
    m_desktop.showMessage(m_page,
                          {summary.failed > 0 ? QMessageBox::Warning : QMessageBox::Information,
                           tr("Download Covers"), text, QMessageBox::Ok});
}

void CoverActions::cancelQuietly()
{
    if (!m_downloader)
        return;
    // Set only around the cancel and cleared after it, so the next download reports normally.
    m_quiet = true;
    m_downloader->cancel();
    m_quiet = false;
}

void CoverActions::store(const PageState& state, const PreparedCover& cover)
{
    // cover.problem tells why the picture could not be prepared.
    if (!cover.ok()) {
        tell(cover.problem, true);
        return;
    }
    const FileResult stored =
        storeOwnCover(m_id, *state.catalogue, state.position, state.dataFolder, cover);
    if (!stored) {
        tell(stored.message, true);
        return;
    }
    // Only the row whose cover was stored is redrawn.
    Q_EMIT coversChanged(state.position);
}

namespace {

// Precondition of every single-cover action: a catalogue row (position above zero) and a data
// folder. On failure it writes the reason into problem, which must not be null.
bool canHoldCover(const CoverActions::PageState& state, QString* problem)
{
    if (state.position <= 0) {
        *problem = coverNeedsCatalogueGameText();
        return false;
    }
    if (state.dataFolder.isEmpty()) {
        *problem = QCoreApplication::translate("kestrova::CoverActions",
                                               "Kestrova has no data folder to keep covers in.");
        return false;
    }
    return true;
}

} // namespace

void CoverActions::chooseCover(const PageState& state)
{
    // The problem is shown as information, not as a warning.
    if (QString problem; !canHoldCover(state, &problem)) {
        tell(problem, false);
        return;
    }
    // The file dialog opens in the Pictures folder when it exists, otherwise in the home folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = m_desktop.chooseOpenFile(
        //: The file dialog's title; %1: the game
        m_page, {tr("Choose Cover - %1").arg(coverJobFor(*state.catalogue, state.position).title),
                 QFileInfo(pictures).isDir() ? pictures : QDir::homePath(),
                 {tr("Pictures (*.png *.jpg *.jpeg)"), tr("All Files (*)")}});
    if (path.isEmpty())
        return;
    store(state, prepareCoverFile(path));
}

void CoverActions::takeFile(const PageState& state, const QString& path)
{
    if (QString problem; !canHoldCover(state, &problem)) {
        tell(problem, false);
        return;
    }
    store(state, prepareCoverFile(path));
}

void CoverActions::takeImage(const PageState& state, const QImage& image)
{
    if (QString problem; !canHoldCover(state, &problem)) {
        tell(problem, false);
        return;
    }
    store(state, prepareCover(image));
}

void CoverActions::removeCover(const PageState& state)
{
    if (QString problem; !canHoldCover(state, &problem)) {
        tell(problem, false);
        return;
    }
    const QString title = coverJobFor(*state.catalogue, state.position).title;
    // Checked before asking, so the user is never asked to remove a file that is not there.
    if (!hasOwnCover(state)) {
        tell(tr("There is no cover of your own for %1.").arg(title), false);
        return;
    }
    const QString path = ownCoverPath(m_id, *state.catalogue, state.position, state.dataFolder);
    MessageRequest question{
        QMessageBox::Warning, appTitle(),
        //: %1: the game; %2: the picture's file name
        tr("Remove your cover of %1?\n\nThe picture \"%2\" is deleted from your data "
           "folder, and the placeholder shows again.")
            .arg(title, QDir::toNativeSeparators(path)),
        QMessageBox::Ok | QMessageBox::Cancel};
    question.buttonTexts.append(qMakePair(QMessageBox::Ok, tr("Remove")));
    if (m_desktop.showMessage(m_page, question) != QMessageBox::Ok)
        return;
    // A file that is already missing counts as removed: the placeholder shows either way, so the
    // row is still redrawn.
    if (const FileResult removed =
            removeOwnCover(m_id, *state.catalogue, state.position, state.dataFolder);
        !removed.ok() && !removed.isMissing()) {
        tell(removed.message, true);
        return;
    }
    Q_EMIT coversChanged(state.position);
}

} // namespace kestrova

#include "app/tabs/AboutTab.h"

#include "app/desktop/Links.h"
#include "app/desktop/WebEngineStart.h"
#include "app/look/FixedTexts.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "app/look/ShownFixedTexts.h"
#include "app/look/Twips.h"
#include "app/look/WhenShown.h"
#include "core/WebAddresses.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

namespace kestrova {

namespace {

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The caption's font would pass on to the frame's contents; each of them sets its own.
    frame->setFont(fontOf(FrameTitleFont));
    frame->setStyleSheet(u"QGroupBox#" + frame->objectName() + u"::title { color: " +
                         styleColour(CaptionGreen) + u"; }");
    placeByName(frame);
    return frame;
}

QUrl startAddress(const char* pane)
{
    return web::makerPage(qstrcmp(pane, "webVideo") == 0 ? web::VideoGuideFile
                                                         : web::UpdateNoticeFile);
}

// In place of a pane the engine cannot show: why, and the page's address to open in the
// browser. The link opens the fixed address, whatever the text says.
QLabel* makePaneNote(DesktopServices& desktop, QWidget* parent, const char* name,
                     const QString& why, const QUrl& address)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name) + QStringLiteral("Note"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setTextFormat(Qt::RichText);
    note->setText(
        QCoreApplication::translate("kestrova::AboutTab",
                                    "%1 Read the page in your browser: <a href=\"%2\">%3</a>")
            .arg(why.toHtmlEscaped(), QString::fromLatin1(address.toEncoded()),
                 address.toString().toHtmlEscaped()));
    note->setTextInteractionFlags(Qt::TextBrowserInteraction);
    note->setOpenExternalLinks(false);
    QObject::connect(note, &QLabel::linkActivated, note,
                     [&desktop, note, address] { openLink(desktop, note->window(), address); });
    return note;
}

} // namespace

AboutTab::AboutTab(DesktopServices& desktop, QWidget* parent) : QWidget(parent), m_desktop(desktop)
{
    setObjectName(QStringLiteral("tabAbout"));
    QWidget* about = tabOriginPanel(this);
    const QFont textFont = font();

    fraAbout = makeFrame(about, "fraAbout", tr("About"));
    txtAbout = new QTextEdit(fraAbout);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    {
        QFont f = fontOf(AboutTextFont);
        f.setFamilies({AboutTextFont.family.toString(), QStringLiteral("Microsoft Sans Serif"),
                       textFont.family()});
        txtAbout->setFont(f);
    }
    txtAbout->setReadOnly(true);
    txtAbout->setLineWrapMode(QTextEdit::WidgetWidth);
    txtAbout->document()->setDocumentMargin(2);
    setRoleColour(txtAbout, QPalette::Base, colourOf(ControlGrey));
    txtAbout->setPlainText(fixed::widgetText(fixed::shownAboutText()));
    txtAbout->setAccessibleName(tr("About"));
    placeByName(txtAbout);

    fraVideo = makeFrame(about, "fraVideo", tr("Video"));
    fraUpdate = makeFrame(about, "fraUpdate", tr("Update Notifier"));
    m_panes[0].frame = fraVideo;
    m_panes[0].name = "webVideo";
    m_panes[1].frame = fraUpdate;
    m_panes[1].name = "webUpdate";

    fraDonate = makeFrame(about, "fraDonate", tr("Donate"));
    txtDonate =
        makeHelpText(fraDonate, "txtDonate", fixed::shownText(fixed::DonateText), ConsoleId::Xbox);
    txtDonate->setFont(textFont);
    txtDonate->setAccessibleName(tr("Donate"));

    imgDonate = new QLabel(fraDonate);
    imgDonate->setObjectName(QStringLiteral("imgDonate"));
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->setToolTip(tr("Click to Donate!"));
    imgDonate->setAccessibleName(tr("Donate"));
    placeByName(imgDonate);
    showPictureWhenShown(imgDonate, QStringLiteral(":/ui/donate.png"));
    linkControl(m_desktop, imgDonate, linkAddress(imgDonate->objectName()));
}

AboutTab::~AboutTab()
{
    // The helper ends before the panes that embed its windows go.
    if (m_helper)
        m_helper->stop();
    // The notes go with the frames, after this object: nothing is reported then.
    for (Pane& pane : m_panes) {
        if (pane.loading)
            disconnect(pane.loading, nullptr, this, nullptr);
    }
}

void AboutTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tab draws first, a note in each pane; the helper starts right after.
    if (!m_panesStarted) {
        showLoadingNotes();
        QTimer::singleShot(0, this, &AboutTab::startPanes);
    }
}

void AboutTab::showLoadingNotes()
{
    for (Pane& pane : m_panes) {
        if (pane.loading || pane.shown)
            continue;
        pane.loading = new QLabel(tr("Loading\u2026"), pane.frame);
        pane.loading->setObjectName(QString::fromLatin1(pane.name) + QStringLiteral("Loading"));
        pane.loading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeAs(pane.loading, QString::fromLatin1(pane.name));
        pane.loading->show();
        // The note goes when the pane's first page is there (or the note that replaces
        // the pane): only that first page counts.
        connect(pane.loading, &QObject::destroyed, this, [this, p = &pane] {
            p->loading = nullptr;
            paneDone();
        });
    }
}

void AboutTab::startPanes()
{
    if (m_panesStarted)
        return;
    m_panesStarted = true;
    m_panesPending = 2;
    showLoadingNotes();
    QString why = webEngineBlocker();
    if (why.isEmpty())
        why = webPaneEmbedProblem();
    if (!why.isEmpty()) {
        showPaneNotes(why);
        return;
    }
    // Queued behind what the tab's first show has asked for, its paint among it: the notes
    // reach the screen before the helper starts.
    QTimer::singleShot(0, this, &AboutTab::startHelper);
}

void AboutTab::startHelper()
{
    // The web engine starts in a process of its own, which takes it most of a second; the
    // window goes on meanwhile, and embeds each pane's window when it comes.
    m_helper = new WebPaneHelper(this);
    QString why;
    if (!m_helper->start(&why)) {
        showPaneNotes(why);
        return;
    }
    connect(m_helper, &WebPaneHelper::ended, this, &AboutTab::showPaneNotes);
    Q_EMIT startStepDone(QStringLiteral("helper"));
    for (Pane& pane : m_panes)
        makePane(pane);
}

void AboutTab::showPaneNotes(const QString& why)
{
    for (Pane& pane : m_panes) {
        // A pane whose helper has gone shows nothing any more: the note takes its place.
        if (qobject_cast<WebPane*>(pane.shown)) {
            delete pane.shown;
            pane.shown = nullptr;
        }
        if (pane.shown)
            continue;
        pane.shown = makePaneNote(m_desktop, pane.frame, pane.name, why, startAddress(pane.name));
        placeAs(pane.shown, QString::fromLatin1(pane.name));
        pane.shown->show();
        if (pane.loading)
            pane.loading->deleteLater();
    }
    Q_EMIT startStepDone(QStringLiteral("notes"));
}

void AboutTab::makePane(Pane& pane)
{
    const QString name = QString::fromLatin1(pane.name);
    // The pane stands in the place of the note, which shows until the helper's window is
    // embedded over it; the helper's window says "Loading…" itself until its first page.
    auto* webPane = new WebPane(*m_helper, pane.frame, name);
    // The page itself is read in the helper's own window; a screen reader names the pane
    // by its frame.
    webPane->setAccessibleName(pane.frame->title());
    pane.shown = webPane;
    placeAs(webPane, name);
    webPane->show();
    webPane->start(startAddress(pane.name));
    connect(webPane, &WebPane::windowShown, this, [this, name] { Q_EMIT startStepDone(name); });
    connect(webPane, &WebPane::loadFinished, pane.loading, &QObject::deleteLater);
    connect(
        webPane, &WebPane::embedFailed, this,
        [this] {
            m_helper->stop();
            showPaneNotes(tr("Kestrova could not show its web view in its window."));
        },
        Qt::QueuedConnection);
}

void AboutTab::paneDone()
{
    if (m_panesPending > 0 && --m_panesPending == 0)
        Q_EMIT panesShown();
}

WebPane* AboutTab::webPane(const QString& name) const
{
    for (const Pane& pane : m_panes) {
        if (name == QLatin1String(pane.name))
            return qobject_cast<WebPane*>(pane.shown);
    }
    return nullptr;
}

void AboutTab::resetToStart()
{
    // Only panes already made: those still to come open their start pages anyway.
    for (const Pane& pane : m_panes) {
        if (auto* webPane = qobject_cast<WebPane*>(pane.shown))
            webPane->open(startAddress(pane.name));
    }
}

} // namespace kestrova

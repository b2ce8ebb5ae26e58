#include "app/tabs/AboutTab.h"

#include "app/desktop/Links.h"
#include "app/desktop/WebEngineStart.h"
#include "app/look/FixedTexts.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "app/look/Twips.h"
#include "core/WebAddresses.h"
#include "dashboard/webpanes/WebPaneFactory.h"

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
    return web::MakerPage(qstrcmp(pane, "webVideo") == 0 ? web::VideoGuideFile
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
    note->setText(QStringLiteral("%1 Read the page in your browser: <a href=\"%2\">%3</a>")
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

    fraAbout = makeFrame(about, "fraAbout", QStringLiteral("About"));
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
    txtAbout->setPlainText(fixed::widgetText(fixed::AboutText()));
    txtAbout->setAccessibleName(QStringLiteral("About"));
    placeByName(txtAbout);

    fraVideo = makeFrame(about, "fraVideo", QStringLiteral("Video"));
    fraUpdate = makeFrame(about, "fraUpdate", QStringLiteral("Update Notifier"));

    fraDonate = makeFrame(about, "fraDonate", QStringLiteral("Donate"));
    txtDonate = makeHelpText(fraDonate, "txtDonate", fixed::DonateText, ConsoleId::Xbox);
    txtDonate->setFont(textFont);
    txtDonate->setAccessibleName(QStringLiteral("Donate"));

    imgDonate = new QLabel(fraDonate);
    imgDonate->setObjectName(QStringLiteral("imgDonate"));
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->setToolTip(QStringLiteral("Click to Donate!"));
    imgDonate->setAccessibleName(QStringLiteral("Donate"));
    placeByName(imgDonate);
    showPicture(imgDonate, QStringLiteral(":/ui/donate.png"));
    linkControl(m_desktop, imgDonate, LinkAddress(imgDonate->objectName()));
}

void AboutTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tab draws first; the engine starts right after.
    if (!m_panesStarted)
        QTimer::singleShot(0, this, &AboutTab::startPanes);
}

void AboutTab::startPanes()
{
    if (m_panesStarted)
        return;
    m_panesStarted = true;
    m_panesPending = 2;
    webVideo = makePane(fraVideo, "webVideo", startAddress("webVideo"));
    webUpdate = makePane(fraUpdate, "webUpdate", startAddress("webUpdate"));
}

QWidget* AboutTab::makePane(QGroupBox* frame, const char* name, const QUrl& start)
{
    QString why = webEngineBlocker();
    WebPaneFactory* factory = why.isEmpty() ? webPaneFactory(&why) : nullptr;
    QWidget* pane = nullptr;
    if (factory) {
        pane = factory->createPane(frame, QString::fromLatin1(name), start);
        connect(pane, SIGNAL(loadFinished(bool)), this, SLOT(firstPageDone()));
    } else {
        pane = makePaneNote(m_desktop, frame, name, why, start);
        QTimer::singleShot(0, this, [this] { paneDone(); });
    }
    // A note stands where the pane would.
    const QRect place = placeOf(QString::fromLatin1(name)).value_or(QRect());
    placeTw(pane, place.x(), place.y(), place.width(), place.height());
    pane->show();
    return pane;
}

void AboutTab::firstPageDone()
{
    // Only a pane's first page counts.
    disconnect(sender(), SIGNAL(loadFinished(bool)), this, SLOT(firstPageDone()));
    paneDone();
}

void AboutTab::paneDone()
{
    if (m_panesPending > 0 && --m_panesPending == 0)
        Q_EMIT panesShown();
}

void AboutTab::resetToStart()
{
    if (!m_panesStarted)
        return;
    WebPaneFactory* factory = webPaneFactory();
    for (auto [pane, name] : {std::pair{webVideo, "webVideo"}, std::pair{webUpdate, "webUpdate"}}) {
        if (factory && pane && pane->objectName() == QLatin1String(name))
            factory->reopen(pane, startAddress(name));
    }
}

} // namespace kestrova

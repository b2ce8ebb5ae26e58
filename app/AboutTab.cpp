/*
 * Builds the About tab: four captioned frames on the tab's origin panel, holding a read-only about
 * text, two web panes, and a donate text with a clickable picture. Each control gets its object
 * name before `placeByName` places it, since that helper works from the name. The web panes are
 * created empty, with no context menu; nothing in this file loads a page into them.
 */
#include "AboutTab.h"

#include "FixedTexts.h"
#include "Look.h"
#include "PanelParts.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QWebEngineView>

namespace kestrova {

namespace {

// Creates a captioned frame under `parent`. The frame is named first because both the style sheet
// selector and `placeByName` read that name.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The caption's font would pass on to the frame's contents; each of them sets its own.
    frame->setFont(fontOf(FrameTitleFont));
    // The `#name::title` selector colours only this frame's own caption. Group boxes nested inside
    // the frame keep the default colour.
    frame->setStyleSheet(u"QGroupBox#" + frame->objectName() + u"::title { color: " +
                         styleColour(CaptionGreen) + u"; }");
    placeByName(frame);
    return frame;
}

// An empty web view with its context menu turned off, named and then placed like the frames.
QWebEngineView* makeWebPane(QWidget* parent, const char* name)
{
    auto* view = new QWebEngineView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    placeByName(view);
    return view;
}

} // namespace

AboutTab::AboutTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabAbout"));
    QWidget* about = tabOriginPanel(this);
    // The tab's font is captured before any child is styled. It serves as the last fallback family
    // for the about text and as the donate text's font.
    const QFont textFont = font();

    fraAbout = makeFrame(about, "fraAbout", QStringLiteral("About"));
    txtAbout = new QTextEdit(fraAbout);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    {
        QFont f = fontOf(AboutTextFont);
        // Qt tries these families in order: the about-text family first, then Microsoft Sans
        // Serif, then whatever family the tab itself uses.
        f.setFamilies({AboutTextFont.family.toString(), QStringLiteral("Microsoft Sans Serif"),
                       textFont.family()});
        txtAbout->setFont(f);
    }
    txtAbout->setReadOnly(true);
    txtAbout->setLineWrapMode(QTextEdit::WidgetWidth);
    // A 2-pixel inner margin keeps the about text just off the control's edge.
    txtAbout->document()->setDocumentMargin(2);
    setRoleColour(txtAbout, QPalette::Base, colourOf(ControlGrey));
    txtAbout->setPlainText(fixed::widgetText(fixed::AboutText()));
    placeByName(txtAbout);

    fraVideo = makeFrame(about, "fraVideo", QStringLiteral("Video"));
    webVideo = makeWebPane(fraVideo, "webVideo");

    fraUpdate = makeFrame(about, "fraUpdate", QStringLiteral("Update Notifier"));
    webUpdate = makeWebPane(fraUpdate, "webUpdate");

    fraDonate = makeFrame(about, "fraDonate", QStringLiteral("Donate"));
    txtDonate = makeHelpText(fraDonate, "txtDonate", fixed::DonateText, ConsoleId::Xbox);
    // Resets the donate text to the tab's font after `makeHelpText` has built the control.
    txtDonate->setFont(textFont);

    imgDonate = new QLabel(fraDonate);
    imgDonate->setObjectName(QStringLiteral("imgDonate"));
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->setToolTip(QStringLiteral("Click to Donate!"));
    placeByName(imgDonate);
    // The picture comes from the Qt resource file, not from disk.
    showPicture(imgDonate, QStringLiteral(":/ui/donate.png"));
}

} // namespace kestrova

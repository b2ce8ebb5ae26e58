#include "AboutTab.h"

#include "FixedTexts.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QWebEngineView>

namespace kestrova {

namespace {

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The caption's font would pass on to the frame's contents; each of them sets its own.
    frame->setFont(layoutFont(QStringLiteral("Arial Narrow"), 9, true));
    frame->setStyleSheet(u"QGroupBox#" + frame->objectName() + u"::title { color: #008000; }");
    placeTw(frame, left, top, width, height);
    return frame;
}

QWebEngineView* makeWebPane(QWidget* parent, const char* name)
{
    auto* view = new QWebEngineView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}

} // namespace

AboutTab::AboutTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabAbout"));
    QWidget* about = tabOriginPanel(this);
    const QFont textFont = font();

    fraAbout = makeFrame(about, "fraAbout", QStringLiteral("About"), 120, 480, 5055, 5415);
    txtAbout = new QTextEdit(fraAbout);
    txtAbout->setObjectName(QStringLiteral("txtAbout"));
    {
        QFont f = layoutFont(QStringLiteral("MS Sans Serif"), 8.25);
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                       textFont.family()});
        txtAbout->setFont(f);
    }
    txtAbout->setReadOnly(true);
    txtAbout->setLineWrapMode(QTextEdit::WidgetWidth);
    txtAbout->document()->setDocumentMargin(2);
    {
        QPalette pal = txtAbout->palette();
        pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        txtAbout->setPalette(pal);
    }
    txtAbout->setPlainText(fixed::widgetText(fixed::AboutText()));
    placeTw(txtAbout, 120, 240, 4815, 5055);

    fraVideo = makeFrame(about, "fraVideo", QStringLiteral("Video"), 5280, 480, 8055, 5415);
    webVideo = makeWebPane(fraVideo, "webVideo");
    placeTw(webVideo, 120, 240, 7815, 5055);

    fraUpdate =
        makeFrame(about, "fraUpdate", QStringLiteral("Update Notifier"), 120, 6000, 5055, 1095);
    webUpdate = makeWebPane(fraUpdate, "webUpdate");
    placeTw(webUpdate, 120, 240, 4815, 735);

    fraDonate = makeFrame(about, "fraDonate", QStringLiteral("Donate"), 5280, 6000, 8055, 1095);
    txtDonate = new QTextEdit(fraDonate);
    txtDonate->setObjectName(QStringLiteral("txtDonate"));
    txtDonate->setFont(textFont);
    txtDonate->setReadOnly(true);
    txtDonate->setFrameShape(QFrame::NoFrame);
    txtDonate->setFocusPolicy(Qt::NoFocus);
    txtDonate->setContextMenuPolicy(Qt::NoContextMenu);
    txtDonate->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDonate->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDonate->document()->setDocumentMargin(1);
    {
        QPalette pal = txtDonate->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        txtDonate->setPalette(pal);
    }
    txtDonate->setPlainText(fixed::widgetText(fixed::DonateText));
    placeTw(txtDonate, 120, 240, 6135, 735);

    imgDonate = new QLabel(fraDonate);
    imgDonate->setObjectName(QStringLiteral("imgDonate"));
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->setToolTip(QStringLiteral("Click to Donate!"));
    placeTw(imgDonate, 6240, 160, 1755, 870);
    showPicture(imgDonate, QStringLiteral(":/ui/donate.png"));
}

} // namespace kestrova

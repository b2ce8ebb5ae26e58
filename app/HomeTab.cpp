#include "HomeTab.h"

#include "ButtonLook.h"
#include "Look.h"
#include "Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrova {

namespace {

QPushButton* makeStripButton(QWidget* parent, const char* name, const QString& caption,
                             Rgb background)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::TabFocus);
    SetButtonBackground(button, background);
    placeByName(button);
    return button;
}

} // namespace

HomeTab::HomeTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabHome"));
    QWidget* home = tabOriginPanel(this);

    // Made first so that it lies beneath the strip.
    imgBackground = new QLabel(home);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    placeByName(imgBackground);
    showPicture(imgBackground, QStringLiteral(":/ui/home.png"), Qt::AlignLeft | Qt::AlignTop);

    chkloop = makeStripButton(home, "chkloop", QStringLiteral("Loop"), ControlGrey);
    chkloop->setCheckable(true);

    cboMusic = new QComboBox(home);
    cboMusic->setObjectName(QStringLiteral("cboMusic"));
    cboMusic->setEditable(false);
    // Shown until a track is picked; the list itself stays a list of tracks only.
    cboMusic->setPlaceholderText(QStringLiteral("XBOX Media Player"));
    // A flat grey box like the buttons beside it, not the style's shaded button.
    const QString strip = styleColour(StripGrey);
    cboMusic->setStyleSheet(u"QComboBox#cboMusic { background-color: " + strip +
                            u"; color: black; border: 1px solid #808080; padding: 0px 2px; }"
                            u"QComboBox#cboMusic QAbstractItemView { background-color: " +
                            strip + u"; color: black; selection-background-color: #808080; }");
    setRoleColour(cboMusic, QPalette::PlaceholderText, Qt::black);
    placeByName(cboMusic);

    cmdVolumeDown = makeStripButton(home, "cmdVolumeDown", QStringLiteral("-"), StripGrey);
    cmdVolumeDown->setFont(fontOf(VolumeDownFont));

    cmdMute = makeStripButton(home, "cmdMute", QStringLiteral("Mute"), StripGrey);

    cmdStop = makeStripButton(home, "cmdStop", QStringLiteral("Stop"), StripGrey);

    cmdVolumeUp = makeStripButton(home, "cmdVolumeUp", QStringLiteral("+"), StripGrey);
    cmdVolumeUp->setFont(fontOf(VolumeUpFont));

    txtTextEQ = new QLineEdit(home);
    txtTextEQ->setObjectName(QStringLiteral("txtTextEQ"));
    txtTextEQ->setFrame(false);
    txtTextEQ->setReadOnly(true);
    txtTextEQ->setFocusPolicy(Qt::NoFocus);
    // Under the application's style sheet a line edit without a frame draws no base of its
    // own; a rule of its own draws the black box.
    txtTextEQ->setStyleSheet(QStringLiteral(
        "QLineEdit#txtTextEQ { background-color: black; color: white; border: none; }"));
    setRoleColour(txtTextEQ, QPalette::Base, Qt::black);
    setRoleColour(txtTextEQ, QPalette::Text, Qt::white);
    placeByName(txtTextEQ);

    cmdHome = makeStripButton(home, "cmdHome", QStringLiteral("Kestrova Home"), StripGrey);

    lblClock = new QLabel(QStringLiteral(" Clock"), home);
    lblClock->setObjectName(QStringLiteral("lblClock"));
    lblClock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblClock->setLineWidth(1);
    lblClock->setAlignment(Qt::AlignCenter);
    lblClock->setTextFormat(Qt::PlainText);
    lblClock->setFont(fontOf(ReadoutFont));
    lblClock->setAutoFillBackground(true);
    setRoleColour(lblClock, QPalette::Window, colourOf(StripGrey));
    setRoleColour(lblClock, QPalette::WindowText, Qt::black);
    placeByName(lblClock);

    // The grey rule under the strip runs across the whole tab.
    Line5 = new QFrame(home);
    Line5->setObjectName(QStringLiteral("Line5"));
    Line5->setFrameShape(QFrame::NoFrame);
    Line5->setAutoFillBackground(true);
    setRoleColour(Line5, QPalette::Window, colourOf(StripGrey));
    Line5->setGeometry(0, twips(home, 625), twips(home, 13440), 2);
}

} // namespace kestrova

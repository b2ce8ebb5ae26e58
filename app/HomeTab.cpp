/*
 * Builds the home tab's strip of music controls, clock label and background picture at fixed
 * positions, and wires the strip to a MusicPlayer when built with KESTROVA_MEDIA. Choosing a track
 * from the list plays it, shows that track's picture and hides the EQ text; Stop brings back the
 * stopped picture and the text. resetToStart returns the controls to how the constructor left
 * them. The event filter keeps typed letters from picking a track.
 */
#include "HomeTab.h"

#include "DataFolder.h"
#include "Links.h"
#include "MusicPlayer.h"
#include "Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrova {

namespace {

// Strip buttons take focus from the Tab key only, so clicking one leaves the keyboard focus where
// it was.
QPushButton* makeStripButton(QWidget* parent, const char* name, const QString& caption,
                             const QString& background)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::TabFocus);
    setGraphicalButton(button, background);
    return button;
}

} // namespace

// An empty folder falls back to AppFolder(); the track pictures and the stopped picture are looked
// up under m_appFolder.
HomeTab::HomeTab(QWidget* parent, const QString& appFolder)
    : QWidget(parent), m_appFolder(appFolder.isEmpty() ? AppFolder() : appFolder)
{
    setObjectName(QStringLiteral("tabHome"));
    QWidget* home = tabOriginPanel(this);
    const QString strip = QStringLiteral("#B0B0B0");

    // Made first so that it lies beneath the strip.
    imgBackground = new QLabel(home);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    placeTw(imgBackground, -15, 315, 13500, 7050);
    showPicture(imgBackground, QStringLiteral(":/ui/home.png"), Qt::AlignLeft | Qt::AlignTop);

    chkloop = makeStripButton(home, "chkloop", QStringLiteral("Loop"), QStringLiteral("#C0C0C0"));
    chkloop->setCheckable(true);
    placeTw(chkloop, 10, 320, 800, 325);

    cboMusic = new QComboBox(home);
    cboMusic->setObjectName(QStringLiteral("cboMusic"));
    cboMusic->setEditable(false);
    for (const MusicTrack& track : MusicTracks())
        cboMusic->addItem(track.itemText);
    // Index -1 selects no track, so the placeholder shows at start and again after resetToStart.
    cboMusic->setCurrentIndex(-1);
    // Typing would jump to a track by its first letters; only the mouse and the arrow
    // keys choose one.
    cboMusic->installEventFilter(this);
    // Shown until a track is picked; the list itself stays a list of tracks only.
    cboMusic->setPlaceholderText(QStringLiteral("XBOX Media Player"));
    // A flat grey box like the buttons beside it, not the style's shaded button.
    cboMusic->setStyleSheet(QStringLiteral(
        "QComboBox#cboMusic { background-color: #B0B0B0; color: black; border: 1px solid "
        "#808080; padding: 0px 2px; }"
        "QComboBox#cboMusic QAbstractItemView { background-color: #B0B0B0; color: black; "
        "selection-background-color: #808080; }"));
    {
        // Black placeholder text, to match the black item text set by the style sheet.
        QPalette pal = cboMusic->palette();
        pal.setColor(QPalette::PlaceholderText, Qt::black);
        cboMusic->setPalette(pal);
    }
    placeTw(cboMusic, 800, 320, 1960, 315);

    cmdVolumeDown = makeStripButton(home, "cmdVolumeDown", QStringLiteral("-"), strip);
    cmdVolumeDown->setFont(layoutFont(QStringLiteral("Tahoma"), 9, true));
    placeTw(cmdVolumeDown, 2760, 320, 510, 325);

    cmdMute = makeStripButton(home, "cmdMute", QStringLiteral("Mute"), strip);
    placeTw(cmdMute, 3240, 320, 800, 325);

    cmdStop = makeStripButton(home, "cmdStop", QStringLiteral("Stop"), strip);
    placeTw(cmdStop, 3970, 320, 810, 325);

    cmdVolumeUp = makeStripButton(home, "cmdVolumeUp", QStringLiteral("+"), strip);
    cmdVolumeUp->setFont(layoutFont(QStringLiteral("Tahoma"), 8.25, true));
    placeTw(cmdVolumeUp, 4760, 320, 520, 325);

    txtTextEQ = new QLineEdit(home);
    txtTextEQ->setObjectName(QStringLiteral("txtTextEQ"));
    txtTextEQ->setFrame(false);
    txtTextEQ->setReadOnly(true);
    // Read-only and never focused: it only displays.
    txtTextEQ->setFocusPolicy(Qt::NoFocus);
    {
        QPalette pal = txtTextEQ->palette();
        pal.setColor(QPalette::Base, Qt::black);
        pal.setColor(QPalette::Text, Qt::white);
        txtTextEQ->setPalette(pal);
    }
    placeTw(txtTextEQ, 5280, 320, 2895, 325);

    cmdHome = makeStripButton(home, "cmdHome", QStringLiteral("Kestrova Home"), strip);
    placeTw(cmdHome, 8140, 320, 2400, 325);

    lblClock = new QLabel(QStringLiteral(" Clock"), home);
    lblClock->setObjectName(QStringLiteral("lblClock"));
    lblClock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblClock->setLineWidth(1);
    lblClock->setAlignment(Qt::AlignCenter);
    lblClock->setTextFormat(Qt::PlainText);
    lblClock->setFont(layoutFont(QStringLiteral("Tahoma"), 9));
    lblClock->setAutoFillBackground(true);
    {
        QPalette pal = lblClock->palette();
        pal.setColor(QPalette::Window, QColor(0xB0, 0xB0, 0xB0));
        pal.setColor(QPalette::WindowText, Qt::black);
        lblClock->setPalette(pal);
    }
    placeTw(lblClock, 10545, 315, 2895, 315);

    // The grey rule under the strip runs across the whole tab.
    Line5 = new QFrame(home);
    Line5->setObjectName(QStringLiteral("Line5"));
    Line5->setFrameShape(QFrame::NoFrame);
    Line5->setAutoFillBackground(true);
    {
        QPalette pal = Line5->palette();
        pal.setColor(QPalette::Window, QColor(0xB0, 0xB0, 0xB0));
        Line5->setPalette(pal);
    }
    // Always two pixels high; only its top and its width go through twips.
    Line5->setGeometry(0, twips(home, 625), twips(home, 13440), 2);

    linkControl(cmdHome, LinkAddress(cmdHome->objectName()));
#ifdef KESTROVA_MEDIA
    m_music = new MusicPlayer(m_appFolder, this);
    connectPlayer();
#endif
}

void HomeTab::connectPlayer()
{
    // activated fires only on the user's choice, so the setCurrentIndex call in resetToStart does
    // not start a track.
    connect(cboMusic, &QComboBox::activated, this, &HomeTab::chooseTrack);
    connect(cmdVolumeDown, &QPushButton::clicked, this,
            [this] { m_music->stepVolume(-MusicPlayer::VolumeStep); });
    connect(cmdVolumeUp, &QPushButton::clicked, this,
            [this] { m_music->stepVolume(MusicPlayer::VolumeStep); });
    // The caption is read back from the player after the toggle, so it follows the state the
    // player reports.
    connect(cmdMute, &QPushButton::clicked, this, [this] {
        // The caption names what the next click does.
        m_music->setMuted(!m_music->isMuted());
        cmdMute->setText(m_music->isMuted() ? QStringLiteral("UnMute") : QStringLiteral("Mute"));
    });
    connect(cmdStop, &QPushButton::clicked, this, &HomeTab::stopMusic);
    // chkloop is checkable, so clicked passes its new checked state: true means loop.
    connect(chkloop, &QPushButton::clicked, this, [this](bool down) {
        m_music->setLooping(down);
        chkloop->setText(down ? QStringLiteral("UnLoop") : QStringLiteral("Loop"));
    });
}

void HomeTab::chooseTrack(int row)
{
    // When play fails, the picture and the EQ text stay as they were.
    if (!m_music->play(row))
        return;
    // Rows match MusicTracks() order because the list was filled from it in that order, so row 2
    // picks the third track's picture.
    showBackground(m_appFolder + MusicTracks()[std::size_t(row)].pictureFile);
    txtTextEQ->hide();
}

void HomeTab::stopMusic()
{
    m_music->stop();
    showBackground(m_appFolder + StoppedPicture());
    // The EQ text is shown whenever no track is playing.
    txtTextEQ->show();
}

// The file is read once here to test it and again by showPicture.
void HomeTab::showBackground(const QString& path)
{
    // A picture that cannot be read leaves the one shown before.
    if (QPixmap(path).isNull())
        return;
    showPicture(imgBackground, path, Qt::AlignLeft | Qt::AlignTop);
}

// setChecked does not emit clicked, so the Loop caption is set here by hand. The start picture is
// shown directly, without the readability check in showBackground.
void HomeTab::resetToStart()
{
    if (m_music)
        m_music->reset();
    cboMusic->setCurrentIndex(-1);
    cmdMute->setText(QStringLiteral("Mute"));
    chkloop->setChecked(false);
    chkloop->setText(QStringLiteral("Loop"));
    txtTextEQ->show();
    showPicture(imgBackground, QStringLiteral(":/ui/home.png"), Qt::AlignLeft | Qt::AlignTop);
}

bool HomeTab::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the combo are examined; every other event goes to the base filter.
    if (watched == cboMusic && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A printable, non-space key such as 'm' is swallowed, since returning true ends the
        // event. Arrows, Enter and Escape carry no printable text and get through.
        const QString text = key->text();
        // The space bar still opens the list.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrova

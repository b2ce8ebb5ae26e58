#include "app/tabs/HomeTab.h"

#include "app/desktop/Links.h"
#include "app/look/ButtonLook.h"
#include "app/look/Look.h"
#include "app/look/Twips.h"
#include "core/AppFolder.h"
#include "dashboard/MusicPlayer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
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
    setButtonBackground(button, background);
    placeByName(button);
    return button;
}

} // namespace

HomeTab::HomeTab(DesktopServices& desktop, const QString& dataFolder, QWidget* parent,
                 const QString& appFolder)
    : QWidget(parent), m_appFolder(appFolder.isEmpty() ? AppFolder() : appFolder)
{
    setObjectName(QStringLiteral("tabHome"));
    QWidget* home = tabOriginPanel(this);

    // Made first so that it lies beneath the strip.
    imgBackground = new QLabel(home);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    placeByName(imgBackground);
    showArtwork(QStringLiteral(":/ui/home.png"));
    imgBackground->setAccessibleName(QStringLiteral("Kestrova"));
    imgBackground->installEventFilter(this);

    chkloop = makeStripButton(home, "chkloop", tr("Loop"), ControlGrey);
    chkloop->setCheckable(true);

    cboMusic = new QComboBox(home);
    cboMusic->setObjectName(QStringLiteral("cboMusic"));
    cboMusic->setEditable(false);
    for (const MusicTrack& track : musicTracks())
        cboMusic->addItem(track.itemText);
    cboMusic->setCurrentIndex(-1);
    // Typing would jump to a track by its first letters; only the mouse and the arrow
    // keys choose one.
    cboMusic->installEventFilter(this);
    // Shown until a track is picked; the list itself stays a list of tracks only.
    cboMusic->setPlaceholderText(tr("XBOX Media Player"));
    // A flat grey box like the buttons beside it, not the style's shaded button.
    const QString strip = styleColour(StripGrey);
    cboMusic->setStyleSheet(u"QComboBox#cboMusic { background-color: " + strip +
                            u"; color: black; border: 1px solid #808080; padding: 0px 2px; }"
                            u"QComboBox#cboMusic:focus { border: 1px dotted black; }"
                            u"QComboBox#cboMusic QAbstractItemView { background-color: " +
                            strip + u"; color: black; selection-background-color: #808080; }");
    setRoleColour(cboMusic, QPalette::PlaceholderText, Qt::black);
    cboMusic->setAccessibleName(tr("Music"));
    cboMusic->view()->setAccessibleName(tr("Music"));
    placeByName(cboMusic);

    cmdVolumeDown = makeStripButton(home, "cmdVolumeDown", QStringLiteral("-"), StripGrey);
    cmdVolumeDown->setFont(fontOf(VolumeDownFont));
    cmdVolumeDown->setAccessibleName(tr("Volume down"));

    cmdMute = makeStripButton(home, "cmdMute", tr("Mute"), StripGrey);

    cmdStop = makeStripButton(home, "cmdStop", tr("Stop"), StripGrey);

    cmdVolumeUp = makeStripButton(home, "cmdVolumeUp", QStringLiteral("+"), StripGrey);
    cmdVolumeUp->setFont(fontOf(VolumeUpFont));
    cmdVolumeUp->setAccessibleName(tr("Volume up"));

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
    txtTextEQ->setAccessibleName(tr("Equalizer"));
    placeByName(txtTextEQ);

    cmdHome = makeStripButton(home, "cmdHome", tr("Kestrova Home"), StripGrey);

    lblClock = new QLabel(tr(" Clock"), home);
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

    linkControl(desktop, cmdHome, linkAddress(cmdHome->objectName()));
#ifdef KESTROVA_MEDIA
    m_music = new MusicPlayer(m_appFolder, this, dataFolder);
    connectPlayer();
#else
    Q_UNUSED(dataFolder)
#endif
}

void HomeTab::connectPlayer()
{
    connect(cboMusic, &QComboBox::activated, this, &HomeTab::chooseTrack);
    connect(cmdVolumeDown, &QPushButton::clicked, this,
            [this] { m_music->stepVolume(-MusicPlayer::VolumeStep); });
    connect(cmdVolumeUp, &QPushButton::clicked, this,
            [this] { m_music->stepVolume(MusicPlayer::VolumeStep); });
    connect(cmdMute, &QPushButton::clicked, this, [this] {
        // The caption names what the next click does.
        m_music->setMuted(!m_music->isMuted());
        cmdMute->setText(m_music->isMuted() ? tr("UnMute") : tr("Mute"));
    });
    connect(cmdStop, &QPushButton::clicked, this, &HomeTab::stopMusic);
    connect(chkloop, &QPushButton::clicked, this, [this](bool down) {
        m_music->setLooping(down);
        chkloop->setText(down ? tr("UnLoop") : tr("Loop"));
    });
}

void HomeTab::chooseTrack(int row)
{
    if (!m_music->play(row))
        return;
    showBackground(m_appFolder + musicTracks()[std::size_t(row)].pictureFile);
    txtTextEQ->hide();
}

void HomeTab::stopMusic()
{
    m_music->stop();
    showBackground(m_appFolder + stoppedPicture());
    txtTextEQ->show();
}

void HomeTab::showBackground(const QString& path)
{
    // A picture that cannot be read leaves the one shown before.
    if (QPixmap(path).isNull())
        return;
    showArtwork(path);
}

void HomeTab::resetToStart()
{
    if (m_music)
        m_music->reset();
    cboMusic->setCurrentIndex(-1);
    cmdMute->setText(tr("Mute"));
    chkloop->setChecked(false);
    chkloop->setText(tr("Loop"));
    txtTextEQ->show();
    showArtwork(QStringLiteral(":/ui/home.png"));
}

void HomeTab::showArtwork(const QString& path)
{
    // At the designed size the picture shows as drawn; in a larger window it shows larger,
    // whole, in the middle of the tab.
    m_artwork = path;
    const QSize room = imgBackground->size();
    const QWidget* ref = imgBackground->parentWidget();
    const QRect designed = *placeOf(imgBackground->objectName());
    if (room.width() <= twips(ref, designed.width()) &&
        room.height() <= twips(ref, designed.height())) {
        showPicture(imgBackground, path, Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    imgBackground->setAlignment(Qt::AlignCenter);
    imgBackground->setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool HomeTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgBackground && event->type() == QEvent::Resize && Line5) {
        // The grey rule under the strip runs across the whole tab.
        Line5->resize(imgBackground->parentWidget()->width(), Line5->height());
        if (!m_artwork.isEmpty())
            showArtwork(m_artwork);
    }
    if (watched == cboMusic && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // The space bar still opens the list.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrova

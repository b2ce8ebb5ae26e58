#pragma once

#include <QObject>

class QAction;
class QImage;
class QLabel;
class QMenu;
class QMimeData;
class QPoint;

namespace kestrova {

// The box art's own cover actions: its context menu ("Download Covers…", "Choose Cover…",
// "Remove My Cover") and a picture dropped on it (an image file, or image data dragged
// from another program). It tells what the user asked for; the page does the work.
class BoxArtCovers : public QObject
{
    Q_OBJECT
public:
    explicit BoxArtCovers(QLabel* picBoxArt);

    // Whether "Remove My Cover" is offered: set while the menu opens.
    void offerRemoval(bool offered);

    QMenu* menu() const { return m_menu; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void downloadRequested();
    void chooseRequested();
    void removeRequested();
    // The menu is about to open: offerRemoval is wanted now.
    void menuOpening();
    // A picture was dropped: a local file, or the image itself (then path is empty).
    void fileDropped(const QString& path);
    void imageDropped(const QImage& image);

private:
    // The local picture file a drag carries, or empty.
    static QString droppedFile(const QMimeData* data);
    static bool carriesPicture(const QMimeData* data);
    void openMenu(const QPoint& at);

    QLabel* m_box;
    QMenu* m_menu;
    QAction* m_download;
    QAction* m_choose;
    QAction* m_remove;
};

} // namespace kestrova

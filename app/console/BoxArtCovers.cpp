/*
 * Turns the box art label into a drop target and a context-menu source, and reports what the user
 * asked for only through signals. The filter installed on the label accepts a drag that carries a
 * local file or image data. On a drop, a local file is preferred and reported as fileDropped;
 * otherwise the image data goes out as imageDropped. Opening the menu emits menuOpening first, so
 * a listener can call offerRemoval before the menu shows.
 */
#include "app/console/BoxArtCovers.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace kestrova {

// Because they are parented to the label, this object and its menu are deleted along with it.
BoxArtCovers::BoxArtCovers(QLabel* picBoxArt) : QObject(picBoxArt), m_box(picBoxArt)
{
    m_menu = new QMenu(picBoxArt);
    m_menu->setObjectName(QStringLiteral("mnuBoxArt"));
    m_download = m_menu->addAction(tr("Download Covers\u2026"));
    m_download->setObjectName(QStringLiteral("mnuDownloadCovers"));
    m_choose = m_menu->addAction(tr("Choose Cover\u2026"));
    m_choose->setObjectName(QStringLiteral("mnuChooseCover"));
    m_remove = m_menu->addAction(tr("Remove My Cover"));
    m_remove->setObjectName(QStringLiteral("mnuRemoveCover"));

    connect(m_download, &QAction::triggered, this, &BoxArtCovers::downloadRequested);
    connect(m_choose, &QAction::triggered, this, &BoxArtCovers::chooseRequested);
    connect(m_remove, &QAction::triggered, this, &BoxArtCovers::removeRequested);

    // With CustomContextMenu, the label emits customContextMenuRequested with a point in its own
    // coordinates, which openMenu maps to the screen.
    m_box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_box, &QWidget::customContextMenuRequested, this, &BoxArtCovers::openMenu);
    m_box->setAcceptDrops(true);
    m_box->installEventFilter(this);
    m_box->setWhatsThis(tr("Drop a picture here, or right-click for covers."));
}

void BoxArtCovers::offerRemoval(bool offered)
{
    m_remove->setEnabled(offered);
}

void BoxArtCovers::openMenu(const QPoint& at)
{
    Q_EMIT menuOpening();
    // Not exec(): the window's event loop goes on while the menu is open.
    m_menu->popup(m_box->mapToGlobal(at));
}

QString BoxArtCovers::droppedFile(const QMimeData* data)
{
    if (!data->hasUrls())
        return {};
    // The first local URL wins; remote URLs are skipped, and a drag with no local URL gives an
    // empty path.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

bool BoxArtCovers::carriesPicture(const QMimeData* data)
{
    return !droppedFile(data).isEmpty() || data->hasImage();
}

bool BoxArtCovers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (carriesPicture(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Returning true keeps the label's own drag handling out, whether the drag was accepted or
        // ignored.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        // A file is read as it is (its bytes are checked); image data only when no file
        // came with it.
        if (const QString path = droppedFile(data); !path.isEmpty()) {
            drop->acceptProposedAction();
            Q_EMIT fileDropped(path);
        } else if (data->hasImage()) {
            drop->acceptProposedAction();
            Q_EMIT imageDropped(qvariant_cast<QImage>(data->imageData()));
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace kestrova

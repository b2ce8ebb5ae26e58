#pragma once

#include "app/look/WindowGeometry.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cmath>

namespace kestrova {

// The window is laid out in twips (1/1440 inch): 15 twips are one pixel at 96 dpi, and
// the pixel size follows the screen's logical DPI.
inline double twipsPerPixel(const QWidget* w)
{
    const double dpi = w ? w->logicalDpiX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

inline int twips(const QWidget* w, int t)
{
    return static_cast<int>(std::lround(t / twipsPerPixel(w)));
}

// Places a child at a place given in twips relative to its parent.
inline void placeTw(QWidget* child, int left, int top, int width, int height)
{
    const QWidget* ref = child->parentWidget() ? child->parentWidget() : child;
    child->setGeometry(twips(ref, left), twips(ref, top), twips(ref, width), twips(ref, height));
}

// Places a child that sizes itself to its content at a point given in twips.
inline void moveTw(QWidget* child, int left, int top)
{
    const QWidget* ref = child->parentWidget() ? child->parentWidget() : child;
    child->move(twips(ref, left), twips(ref, top));
    child->adjustSize();
}

// Places a control where the window's table of places (WindowGeometry.h) puts the control
// of its objectName on the console's page; one that sizes itself is only moved there, so
// give it its content first.
inline void placeByName(QWidget* control, ConsoleId id = ConsoleId::Xbox)
{
    const std::optional<QRect> place = placeOf(control->objectName(), id);
    Q_ASSERT_X(place, "placeByName", "a control without a place");
    if (!place)
        return;
    if (place->size().isNull())
        moveTw(control, place->x(), place->y());
    else
        placeTw(control, place->x(), place->y(), place->width(), place->height());
}

namespace detail {

// Keeps a panel's origin on the top-left corner of the tab control that shows the page.
// The page itself only starts below (or above) the row of captions, and where that row
// ends is up to the style; it is known once the tab control has laid itself out, which
// happens when it shows.
class TabOriginFollower : public QObject
{
public:
    TabOriginFollower(QWidget* page, QWidget* panel) : QObject(page), m_page(page), m_panel(panel)
    {
        page->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
            follow();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        QWidget* control = nullptr;
        for (QWidget* w = m_page->parentWidget(); w && !control; w = w->parentWidget())
            control = qobject_cast<QTabWidget*>(w);
        if (!control) {
            m_panel->setGeometry(QRect(QPoint(0, 0), m_page->size()));
            return;
        }
        const QPoint offset = m_page->mapTo(control, QPoint(0, 0));
        m_panel->setGeometry(QRect(-offset, control->size()));
    }

    QWidget* m_page;
    QWidget* m_panel;
};

} // namespace detail

// Places inside a tab control are given relative to the tab control's own top-left corner,
// its row of captions included. This gives a tab page a transparent panel whose origin is
// that corner; the page's controls are made children of the panel and placed with placeTw.
inline QWidget* tabOriginPanel(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(page->objectName().isEmpty() ? QStringLiteral("tabOrigin")
                                                      : page->objectName() + u"_origin");
    new detail::TabOriginFollower(page, panel);
    return panel;
}

// Sets the height of a tab control's row of captions, keeping the style's look of the
// tabs. The layout gives each tab control's row a fixed room above the first controls of
// its pages, which the style's own row, sized to the caption font, may overrun.
inline void setCaptionRowHeight(QTabWidget* tabs, int heightTw)
{
    tabs->tabBar()->setStyleSheet(u"QTabBar::tab { height: " +
                                  QString::number(twips(tabs, heightTw)) + u"px; }");
}

// Shows a picture in a label at its own size; a picture larger than the label is
// scaled down to fit, keeping its shape. A picture that cannot be read leaves the label
// empty.
inline void showPicture(QLabel* label, const QString& path,
                        Qt::Alignment alignment = Qt::AlignCenter)
{
    label->setAlignment(alignment);
    QPixmap picture(path);
    if (picture.isNull()) {
        label->clear();
        return;
    }
    const QSize room = label->contentsRect().size();
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(picture);
}

} // namespace kestrova

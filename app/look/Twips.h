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

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>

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

// The window's size beyond its designed one, which the controls that grow share out
// (WindowGeometry.h); nothing while the window has its designed size.
inline constexpr char ExtraSizeProperty[] = "kestrovaExtraSize";
inline constexpr char PlaceNameProperty[] = "kestrovaPlace";
inline constexpr char PlaceConsoleProperty[] = "kestrovaPlaceConsole";

inline QSize extraSizeOf(const QWidget* control)
{
    const QWidget* top = control->window();
    return top ? top->property(ExtraSizeProperty).toSize() : QSize();
}

// Places a control where the window's table of places puts the control called `name` on
// the console's page, grown by the window's extra size; one that sizes itself is only moved
// there, so give it its content first. The control keeps the name, so that it follows the
// window when that is resized.
inline void placeAs(QWidget* control, QStringView name, ConsoleId id = ConsoleId::Xbox)
{
    const std::optional<QRect> place = placeOf(name, id);
    Q_ASSERT_X(place, "placeAs", "a control without a place");
    if (!place)
        return;
    control->setProperty(PlaceNameProperty, name.toString());
    control->setProperty(PlaceConsoleProperty, static_cast<int>(id));
    if (place->size().isNull()) {
        moveTw(control, place->x(), place->y());
        return;
    }
    const QWidget* ref = control->parentWidget() ? control->parentWidget() : control;
    const QRect designed(twips(ref, place->x()), twips(ref, place->y()), twips(ref, place->width()),
                         twips(ref, place->height()));
    control->setGeometry(grownPlace(name, designed, extraSizeOf(control)));
}

// Places a control where the table puts the control of its objectName; see placeAs.
inline void placeByName(QWidget* control, ConsoleId id = ConsoleId::Xbox)
{
    placeAs(control, control->objectName(), id);
}

// Gives the window of `root` its extra size and moves every control below `root` that
// grows with it to its grown place.
inline void growPlacedControls(QWidget* root, QSize extra)
{
    if (QWidget* top = root->window())
        top->setProperty(ExtraSizeProperty, extra);
    const QList<QWidget*> controls = root->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QVariant name = control->property(PlaceNameProperty);
        if (!name.isValid())
            continue;
        const QString placeName = name.toString();
        const bool grows =
            std::any_of(std::begin(ControlGrowths), std::end(ControlGrowths),
                        [&](const ControlGrowth& row) { return row.name == placeName; });
        if (grows)
            placeAs(control, placeName,
                    static_cast<ConsoleId>(control->property(PlaceConsoleProperty).toInt()));
    }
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
// empty. showPictureIn fits it into the room given rather than the label's.
inline void showPictureIn(QLabel* label, const QString& path, QSize room)
{
    QPixmap picture(path);
    if (picture.isNull()) {
        label->clear();
        return;
    }
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(picture);
}

inline void showPicture(QLabel* label, const QString& path,
                        Qt::Alignment alignment = Qt::AlignCenter)
{
    label->setAlignment(alignment);
    showPictureIn(label, path, label->contentsRect().size());
}

} // namespace kestrova

/*
 * Puts off work on a widget until the widget's first Show event. One program-wide watcher keeps at
 * most one waiting job per widget in a hash and installs itself as that widget's event filter.
 * When the widget shows, the watcher takes the job out and runs it. A destroyed widget's entry is
 * removed through a connection made when the widget starts waiting.
 */
#include "app/look/WhenShown.h"

#include "app/look/Twips.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QWidget>

namespace kestrova {

namespace {

// Watches every widget with work waiting; one for the program, so that waiting adds no
// object to the window.
class WhenShown : public QObject
{
public:
    static WhenShown& instance()
    {
        // Created once with no parent and never deleted, so it lasts as long as the program.
        static auto* const one = new WhenShown;
        return *one;
    }

    void wait(QWidget* widget, std::function<void()> work)
    {
        drop(widget);
        // Removes the entry if the widget is destroyed before it shows, so the hash keeps no key
        // for a widget that is gone.
        const QMetaObject::Connection gone = connect(widget, &QObject::destroyed, this,
                                                     [this, widget] { m_waiting.remove(widget); });
        m_waiting.insert(widget, {std::move(work), gone});
        widget->installEventFilter(this);
    }

    void drop(QWidget* widget)
    {
        const auto found = m_waiting.constFind(widget);
        if (found == m_waiting.cend())
            return;
        disconnect(found->gone);
        m_waiting.erase(found);
        widget->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_waiting.contains(watched)) {
            // Taken out before it runs: work that waits anew for the widget is kept.
            const std::function<void()> work = m_waiting.value(watched).work;
            drop(static_cast<QWidget*>(watched));
            work();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Waiting
    {
        std::function<void()> work;
        QMetaObject::Connection gone;
    };
    QHash<QObject*, Waiting> m_waiting;
};

} // namespace

void dropWhenShown(QWidget* widget)
{
    WhenShown::instance().drop(widget);
}

void doWhenShown(QWidget* widget, std::function<void()> work)
{
    // A widget that is already visible gets no Show event to wait for, so the work runs now and
    // any job still waiting for it is dropped.
    if (widget->isVisible()) {
        dropWhenShown(widget);
        work();
        return;
    }
    WhenShown::instance().wait(widget, std::move(work));
}

void showPictureWhenShown(QLabel* label, const QString& path, Qt::Alignment alignment)
{
    label->setAlignment(alignment);
    // The room is measured now, at the label's placed size; later resizes do not change how the
    // picture is fitted.
    const QSize room = label->contentsRect().size();
    doWhenShown(label, [label, path, room] { showPictureIn(label, path, room); });
}

} // namespace kestrova

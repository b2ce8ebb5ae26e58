#include "app/desktop/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace kestrova {

namespace {

class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (const QString name = comboBox()->accessibleName(); !name.isEmpty())
                return name;
            return value();
        case QAccessible::Value:
            return value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = comboBox()->isEditable();
        s.expandable = true;
        return s;
    }

    // The list of choices and, when the box is editable, its text field, in the order of
    // Qt's own interface: a screen reader reads and edits the typed text through the field.
    int childCount() const override
    {
        return (comboBox()->view() ? 1 : 0) + (comboBox()->lineEdit() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override
    {
        QObject* children[] = {comboBox()->view(), comboBox()->lineEdit()};
        int seen = 0;
        for (QObject* c : children) {
            if (c && seen++ == index)
                return QAccessible::queryAccessibleInterface(c);
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const QObject* children[] = {comboBox()->view(), comboBox()->lineEdit()};
        int seen = 0;
        for (const QObject* c : children) {
            if (!c)
                continue;
            if (c == child->object())
                return seen;
            ++seen;
        }
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            comboBox()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QString value() const
    {
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text()
                                        : comboBox()->currentText();
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    // Qt asks about every object, also about objects of libraries built without type
    // information (Qt WebEngine's) and about objects still being built or already being
    // destroyed. Nothing is called on the object until Qt's own class name for it, which
    // says what the object is at this moment, is the one looked after here (the links look
    // after their labels in Links.cpp).
    if (!object)
        return nullptr;
    if (className == u"QComboBox")
        return new NamedComboBox(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleFactory);
}

void leaveWithEscape(QWidget* editor, QWidget* next)
{
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), editor);
    leave->setContext(Qt::WidgetShortcut);
    QObject::connect(leave, &QShortcut::activated, next,
                     [next] { next->setFocus(Qt::TabFocusReason); });
}

namespace {

class BulletKey : public QObject
{
public:
    explicit BulletKey(QWidget* editor) : QObject(editor), m_editor(editor)
    {
        editor->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_editor ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isAlt7(*key))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // The editor takes the key, before any shortcut of the window.
            event->accept();
            return true;
        }
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QStringLiteral("\u2022"));
        QCoreApplication::sendEvent(m_editor, &typed);
        return true;
    }

private:
    static bool isAlt7(const QKeyEvent& key)
    {
        const Qt::KeyboardModifiers held =
            key.modifiers() &
            (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier);
        if (held != Qt::AltModifier)
            return false;
        // On the number pad without Num Lock the key is Home.
        return key.key() == Qt::Key_7 ||
               (key.key() == Qt::Key_Home && key.modifiers().testFlag(Qt::KeypadModifier));
    }

    QWidget* m_editor;
};

} // namespace

void typeBulletWithAlt7(QWidget* editor)
{
    new BulletKey(editor);
}

void saveWithCtrlS(QWidget* view, QPushButton* save)
{
    auto* shortcut = new QShortcut(QKeySequence::Save, view);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, save, [save] {
        if (save->isEnabled() && save->isVisible())
            save->click();
    });
}

} // namespace kestrova

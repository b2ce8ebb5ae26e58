#include "app/desktop/Links.h"

#include "app/desktop/DesktopServices.h"
#include "core/WebAddresses.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kestrova {

namespace {

constexpr char LinkProperty[] = "kestrovaLink";
// Dark enough to read on the tab's face and on white (at least 7:1).
const QString LinkColour = QStringLiteral("#0000CC");

// A label has no click of its own: a left press and a release over it make one.
class LabelClick : public QObject
{
public:
    LabelClick(DesktopServices& desktop, QLabel* label, QUrl address)
        : QObject(label), m_desktop(desktop), m_label(label), m_address(std::move(address))
    {
        label->installEventFilter(this);
        if (!label->text().isEmpty()) {
            // A link looks like one: the link colour, underlined under the mouse, reached
            // with Tab and opened with Enter or Space, a dotted frame while it has focus.
            const QString selector = u"QLabel#" + label->objectName();
            label->setStyleSheet(selector + u" { color: " + LinkColour +
                                 u"; border: 1px solid transparent; } " + selector +
                                 u":focus { border: 1px dotted black; }");
            label->setFocusPolicy(Qt::TabFocus);
            if (label->testAttribute(Qt::WA_Resized))
                label->adjustSize();
        }
    }

    void open() { openLink(m_desktop, m_label->window(), m_address); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont font = label->font();
            font.setUnderline(event->type() == QEvent::Enter && !label->text().isEmpty());
            label->setFont(font);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                open();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = m_pressed && mouse->button() == Qt::LeftButton &&
                               label->rect().contains(mouse->position().toPoint());
            m_pressed = false;
            if (click)
                open();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    DesktopServices& m_desktop;
    QLabel* m_label;
    QUrl m_address;
    bool m_pressed = false;
};

class LinkLabel : public QAccessibleWidget
{
public:
    explicit LinkLabel(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            if (const QString name = label->accessibleName(); !name.isEmpty())
                return name;
            return label->text().trimmed();
        case QAccessible::Value:
            return label->property(LinkProperty).toString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        // Pressed as a click on the label would: the label's own handler opens it.
        for (QObject* child : widget()->children()) {
            if (auto* click = dynamic_cast<LabelClick*>(child)) {
                click->open();
                return;
            }
        }
    }
};

QAccessibleInterface* linkFactory(const QString& className, QObject* object)
{
    // Nothing is called on the object until Qt's own class name for it says it is a label
    // (see the factory in Accessibility.cpp).
    if (!object || className != u"QLabel")
        return nullptr;
    auto* label = static_cast<QWidget*>(object);
    return label->property(LinkProperty).isValid() ? new LinkLabel(label) : nullptr;
}

// Marks a label as a link to the address, for the screen reader.
void markAsLink(QWidget* label, const QString& address)
{
    label->setProperty(LinkProperty, address);
    // An interface made before the label became a link (its text was set) would stay a
    // label's; the next one is made as a link.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        made && made->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

bool openLink(DesktopServices& desktop, QWidget* parent, const QUrl& address)
{
    const bool opened = desktop.openAddress(address);
    if (!opened) {
        MessageRequest request{
            QMessageBox::Warning, appTitle(),
            QCoreApplication::translate(
                "kestrova::Links",
                "Kestrova could not start a web browser to open this page:\n\n%1\n\n"
                "You can copy the address and open it in your browser.")
                .arg(address.toString()),
            QMessageBox::Ok};
        request.textSelectable = true;
        desktop.showMessage(parent, request);
    }
    return opened;
}

void installLinkAccessibility()
{
    // Qt installs a factory once, however often it is given.
    QAccessible::installFactory(linkFactory);
}

void linkControl(DesktopServices& desktop, QWidget* control, const QUrl& address)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, [&desktop, button, address] {
            openLink(desktop, button->window(), address);
        });
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setCursor(Qt::PointingHandCursor);
        markAsLink(label, address.toString());
        new LabelClick(desktop, label, address);
    }
}

QUrl linkAddress(const QString& controlName, ConsoleId console)
{
    if (controlName == u"lblPriceGuide")
        return QUrl(ProfileOf(console).priceGuideLink.url);
    if (controlName == u"lblForumLink")
        return QUrl(QString::fromLatin1(web::ForumFrontPage));
    if (controlName == u"lblHomeLink" || controlName == u"cmdHome")
        return web::makerPage(web::HomePageFile);
    if (controlName == u"lblDownloadOther")
        return web::makerPage(web::OtherProgramsFile);
    if (controlName == u"lblReviewLink")
        return QUrl(QString::fromLatin1(web::ReviewChannelPage));
    if (controlName == u"imgDonate")
        return QUrl(QString::fromLatin1(web::DonationPage));
    return {};
}

void linkResources(DesktopServices& desktop, QWidget* page, ConsoleId console)
{
    for (const char* name :
         {"lblPriceGuide", "lblForumLink", "lblHomeLink", "lblDownloadOther", "lblReviewLink"}) {
        const QString objectName = QString::fromLatin1(name);
        if (auto* label = page->findChild<QLabel*>(objectName))
            linkControl(desktop, label, linkAddress(objectName, console));
    }
}

} // namespace kestrova

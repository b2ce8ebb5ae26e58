#include "app/desktop/Links.h"

#include "app/desktop/Accessibility.h"
#include "app/desktop/MessageBoxes.h"
#include "core/WebAddresses.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kestrova {

namespace {

AddressOpener& opener()
{
    static AddressOpener o;
    return o;
}

// A label has no click of its own: a left press and a release over it make one.
class LabelClick : public QObject
{
public:
    LabelClick(QLabel* label, QUrl address) : QObject(label), m_address(std::move(address))
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = m_pressed && mouse->button() == Qt::LeftButton &&
                               label->rect().contains(mouse->position().toPoint());
            m_pressed = false;
            if (click)
                openAddress(label->window(), m_address);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QUrl m_address;
    bool m_pressed = false;
};

} // namespace

void setAddressOpener(AddressOpener o)
{
    opener() = std::move(o);
}

bool openAddress(QWidget* parent, const QUrl& address)
{
    const bool opened = opener() ? opener()(address) : QDesktopServices::openUrl(address);
    if (!opened) {
        MessageRequest request{
            QMessageBox::Warning, appTitle(),
            QStringLiteral("Kestrova could not start a web browser to open this page:\n\n%1\n\n"
                           "You can copy the address and open it in your browser.")
                .arg(address.toString()),
            QMessageBox::Ok};
        request.textSelectable = true;
        showMessage(parent, request);
    }
    return opened;
}

void linkControl(QWidget* control, const QUrl& address)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [button, address] { openAddress(button->window(), address); });
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setCursor(Qt::PointingHandCursor);
        markAsLink(label, address.toString());
        new LabelClick(label, address);
    }
}

QUrl LinkAddress(const QString& controlName, ConsoleId console)
{
    if (controlName == u"lblPriceGuide")
        return QUrl(ProfileOf(console).priceGuideLink.url);
    if (controlName == u"lblForumLink")
        return QUrl(QString::fromLatin1(web::ForumFrontPage));
    if (controlName == u"lblHomeLink" || controlName == u"cmdHome")
        return web::MakerPage(web::HomePageFile);
    if (controlName == u"lblDownloadOther")
        return web::MakerPage(web::OtherProgramsFile);
    if (controlName == u"lblReviewLink")
        return QUrl(QString::fromLatin1(web::ReviewChannelPage));
    if (controlName == u"imgDonate")
        return QUrl(QString::fromLatin1(web::DonationPage));
    return {};
}

void linkResources(QWidget* page, ConsoleId console)
{
    for (const char* name :
         {"lblPriceGuide", "lblForumLink", "lblHomeLink", "lblDownloadOther", "lblReviewLink"}) {
        const QString objectName = QString::fromLatin1(name);
        if (auto* label = page->findChild<QLabel*>(objectName))
            linkControl(label, LinkAddress(objectName, console));
    }
}

} // namespace kestrova

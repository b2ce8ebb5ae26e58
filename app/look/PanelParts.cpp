#include "app/look/PanelParts.h"

#include "app/look/ButtonLook.h"
#include "app/look/FixedTexts.h"
#include "app/look/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace kestrova {

void placeControl(QWidget* control, ConsoleId id)
{
    placeByName(control, id);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        std::optional<Rgb> background, ConsoleId id)
{
    auto* button = makeControl<QPushButton>(parent, name, id);
    SetButtonLook(button, caption, background);
    return button;
}

QLabel* makeLinkLabel(QWidget* parent, const char* name, const QString& caption, ConsoleId id)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(false);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextFormat(Qt::PlainText);
    placeControl(label, id);
    return label;
}

QLabel* makePicture(QWidget* parent, const char* name, const QString& path, Qt::Alignment alignment,
                    ConsoleId id)
{
    auto* picture = makeControl<QLabel>(parent, name, id);
    showPicture(picture, path, alignment);
    return picture;
}

QTextEdit* makeHelpText(QWidget* parent, const char* name, QStringView keptText, ConsoleId id)
{
    auto* text = makeControl<QTextEdit>(parent, name, id);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFocusPolicy(Qt::NoFocus);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->document()->setDocumentMargin(1);
    setRoleColour(text, QPalette::Base, text->palette().color(QPalette::Button));
    text->setPlainText(fixed::widgetText(keptText));
    return text;
}

QTabWidget* makePanelTabs(QWidget* page, const char* name, const LayoutFont& captionFont,
                          ConsoleId id)
{
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->tabBar()->setFont(fontOf(captionFont));
    tabs->setElideMode(Qt::ElideNone);
    placeControl(tabs, id);
    return tabs;
}

QWidget* addPanelPage(QTabWidget* panel, const QString& objectName, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(objectName);
    panel->addTab(page, caption);
    return tabOriginPanel(page);
}

QString editorText(const QTextDocument* document)
{
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace kestrova

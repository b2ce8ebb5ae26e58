/*
 * Builds and runs the Systems / Accessories tab: a no-wrap editor with a find bar, and a Save
 * Changes button that emits saveRequested with the editor's text. The panel keeps the last loaded
 * or saved text in m_savedText, which showText refreshes through markSaved, so hasUnsavedText can
 * compare against it. showSaved switches the button between a green "Saved!!" look and its grey
 * resting look.
 */
#include "app/console/AccessoriesPanel.h"

#include "app/console/FindBar.h"
#include "app/desktop/Accessibility.h"
#include "app/look/ButtonLook.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace kestrova {

namespace {

QString saveCaption()
{
    return AccessoriesPanel::tr("Save Changes");
}

} // namespace

AccessoriesPanel::AccessoriesPanel(QTabWidget* tabView, ConsoleId id)
    : m_tabs(tabView),
      m_tab(addPanelPage(tabView, QStringLiteral("tabViewSystems"), tr("*Systems / Accessories")))
{
    QWidget* systems = m_tab;

    txtAccessories = makeControl<QPlainTextEdit>(systems, "txtAccessories", id);
    txtAccessories->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAccessories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAccessories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setRoleColour(txtAccessories, QPalette::Base, colourOf(ControlGrey));

    cmdSaveAccessories = makeButton(systems, "cmdSaveAccessories", saveCaption(), ControlGrey, id);
    QObject::connect(cmdSaveAccessories, &QPushButton::clicked, this,
                     [this] { Q_EMIT saveRequested(text()); });

    txtAccessories->setAccessibleName(tr("Systems / Accessories"));
    m_find = new FindBar(txtAccessories);
    typeBulletWithAlt7(txtAccessories);
    leaveWithEscape(txtAccessories, cmdSaveAccessories);
    saveWithCtrlS(systems, cmdSaveAccessories);
}

void AccessoriesPanel::resetToStart()
{
    m_find->reset();
    txtAccessories->clear();
    // Read-only is lifted so that edits count again after a reset; with m_savedText cleared, the
    // empty editor counts as saved.
    txtAccessories->setReadOnly(false);
    m_savedText.clear();
}

void AccessoriesPanel::showText(const QString& text, bool editable)
{
    kestrova::showText(txtAccessories, text);
    txtAccessories->setReadOnly(!editable);
    markSaved();
}

void AccessoriesPanel::showTextKeepingPlace(const QString& text, bool editable)
{
    // The scroll position is taken before showText replaces the text and is put back after it;
    // QScrollBar clamps the value if the new text is shorter.
    const int at = txtAccessories->verticalScrollBar()->value();
    showText(text, editable);
    txtAccessories->verticalScrollBar()->setValue(at);
}

void AccessoriesPanel::markSaved()
{
    // Stores the text as read back from the editor, not as passed in, so hasUnsavedText compares
    // the same spelling on both sides.
    m_savedText = text();
}

void AccessoriesPanel::showSaved(bool saved)
{
    if (saved)
        setButtonLook(cmdSaveAccessories, tr("Saved!!"), FeedbackGreen);
    else
        setButtonLook(cmdSaveAccessories, saveCaption(), ControlGrey);
}

QString AccessoriesPanel::caption() const
{
    // The page the view holds is m_tab's parent widget, so the index is looked up through it.
    return m_tabs->tabText(m_tabs->indexOf(m_tab->parentWidget()));
}

bool AccessoriesPanel::hasUnsavedText() const
{
    return !txtAccessories->isReadOnly() && text() != m_savedText;
}

QString AccessoriesPanel::text() const
{
    // A no-break space read from the file is written back as one.
    return editorText(txtAccessories->document());
}

} // namespace kestrova

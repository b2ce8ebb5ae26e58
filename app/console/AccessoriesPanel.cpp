#include "app/console/AccessoriesPanel.h"

#include "app/desktop/Accessibility.h"
#include "app/look/Look.h"
#include "app/look/PanelParts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kestrova {

AccessoriesPanel::AccessoriesPanel(QTabWidget* tabView, ConsoleId id)
{
    QWidget* systems = addPanelPage(tabView, QStringLiteral("tabViewSystems"),
                                    QStringLiteral("*Systems / Accessories"));

    txtAccessories = makeControl<QPlainTextEdit>(systems, "txtAccessories", id);
    txtAccessories->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAccessories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAccessories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setRoleColour(txtAccessories, QPalette::Base, colourOf(ControlGrey));

    cmdSaveAccessories =
        makeButton(systems, "cmdSaveAccessories", QStringLiteral("Save Changes"), ControlGrey, id);

    txtAccessories->setAccessibleName(QStringLiteral("Systems / Accessories"));
    leaveWithEscape(txtAccessories, cmdSaveAccessories);
    saveWithCtrlS(systems, cmdSaveAccessories);
}

void AccessoriesPanel::resetToStart()
{
    txtAccessories->clear();
    txtAccessories->setReadOnly(false);
    m_savedText.clear();
}

void AccessoriesPanel::showText(const QString& text, bool editable)
{
    txtAccessories->setPlainText(text);
    txtAccessories->setReadOnly(!editable);
    markSaved();
}

void AccessoriesPanel::markSaved()
{
    m_savedText = text();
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

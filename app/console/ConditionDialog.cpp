/*
 * Asks which condition a bought game was in. It shows the line, a "No condition" choice, and one
 * radio button for each condition label of the console's profile. chosenSlot reports the
 * zero-based slot of the checked button, or nothing when "No condition" is still chosen.
 */
#include "app/console/ConditionDialog.h"

#include "core/ShownProfileText.h"

#include "app/desktop/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova {

ConditionDialog::ConditionDialog(QWidget* parent, ConsoleId id, const QString& line)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgCondition"));
    setWindowTitle(appTitle() + tr(" - I Bought It"));
    auto* layout = new QVBoxLayout(this);
    // Plain text, so any markup-like characters in the line are shown as typed.
    auto* asked = new QLabel(tr("In which condition did you buy it?\n\n%1").arg(line), this);
    asked->setObjectName(QStringLiteral("lblConditionQuestion"));
    asked->setTextFormat(Qt::PlainText);
    asked->setWordWrap(true);
    layout->addWidget(asked);

    optNoCondition = new QRadioButton(tr("No condition"), this);
    optNoCondition->setObjectName(QStringLiteral("optNoCondition"));
    // Checked by default, so accepting without picking a condition gives no slot.
    optNoCondition->setChecked(true);
    layout->addWidget(optNoCondition);
    const auto& labels = ProfileOf(id).conditionLabels;
    // All the radio buttons share this dialog as their parent, so Qt's auto-exclusive grouping
    // lets only one be checked.
    for (std::size_t slot = 0; slot < labels.size(); ++slot) {
        optCondition[slot] = new QRadioButton(shownProfileText(labels[slot].text), this);
        // Object names count from 1, so slot 0 is named optCondition1.
        optCondition[slot]->setObjectName(QStringLiteral("optCondition%1").arg(slot + 1));
        layout->addWidget(optCondition[slot]);
    }
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("btnCondition"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Add To Collection"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<int> ConditionDialog::chosenSlot() const
{
    for (std::size_t slot = 0; slot < optCondition.size(); ++slot) {
        if (optCondition[slot]->isChecked())
            return int(slot);
    }
    return std::nullopt;
}

} // namespace kestrova

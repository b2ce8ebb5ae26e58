/*
 * Builds the preview of a CSV import: a label naming the file and the console's list, a summary of
 * what planImport would do, a box for also importing rows already in the list, and Import and
 * Cancel buttons. The constructor keeps its own copies of the table, console, catalogue rows and
 * current list, and replan computes the plan from them again on each toggle of the box. plan()
 * therefore always matches the summary shown. Nothing is written here; the buttons only accept or
 * reject the dialog.
 */
#include "app/console/ImportDialog.h"

#include "app/desktop/MessageBoxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

// The inputs are kept because replan needs all of them again each time the box changes.
ImportDialog::ImportDialog(QWidget* parent, const QString& fileName, CsvTable table, ConsoleId id,
                           QStringList catalogueRows, CollectionList currentList)
    : QDialog(parent), m_table(std::move(table)), m_id(id),
      m_catalogueRows(std::move(catalogueRows)), m_currentList(std::move(currentList))
{
    setObjectName(QStringLiteral("dlgImport"));
    setWindowTitle(appTitle() + tr(" - Import"));
    auto* layout = new QVBoxLayout(this);

    lblImportFile = new QLabel(this);
    lblImportFile->setObjectName(QStringLiteral("lblImportFile"));
    // Plain text, so a file name with markup characters shows as it is.
    lblImportFile->setTextFormat(Qt::PlainText);
    lblImportFile->setWordWrap(true);
    lblImportFile->setText(
        //: %1: the CSV file's name; %2: the console ("XBOX 360")
        tr("Import from %1 into your %2 list:").arg(fileName, ProfileOf(id).pageCaption));

    lblImportSummary = new QLabel(this);
    lblImportSummary->setObjectName(QStringLiteral("lblImportSummary"));
    lblImportSummary->setTextFormat(Qt::PlainText);
    lblImportSummary->setWordWrap(true);
    lblImportSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    chkImportDuplicates = new QCheckBox(tr("Import duplicates"), this);
    chkImportDuplicates->setObjectName(QStringLiteral("chkImportDuplicates"));
    chkImportDuplicates->setToolTip(tr("Also import the rows whose game is already in your list"));

    buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("btnImport"));
    cmdImportNow = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    cmdImportNow->setObjectName(QStringLiteral("cmdImportNow"));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdImportCancel"));

    layout->addWidget(lblImportFile);
    layout->addWidget(lblImportSummary);
    layout->addWidget(chkImportDuplicates);
    layout->addStretch(1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // replan reads the box's state itself, so the toggled value is not passed on.
    connect(chkImportDuplicates, &QCheckBox::toggled, this, [this] { replan(); });
    // The first plan is made with the box unchecked, before the dialog shows, so the summary and
    // both enabled states are set from the start.
    replan();
    setMinimumWidth(420);
}

void ImportDialog::replan()
{
    const bool duplicates = chkImportDuplicates->isChecked();
    // The whole plan is replaced, never merged with the previous one.
    m_plan = planImport(m_table, m_id, m_catalogueRows, m_currentList, duplicates);
    const QString summary = importSummary(m_plan, ProfileOf(m_id), duplicates).join(u'\n');
    lblImportSummary->setText(summary);
    lblImportSummary->setAccessibleName(summary);
    // The box matters only where some row is already in the list.
    chkImportDuplicates->setEnabled(m_plan.duplicates > 0);
    // Import stays disabled while the plan would add no owned and no wanted entry.
    cmdImportNow->setEnabled(!m_plan.owned.isEmpty() || !m_plan.wanted.isEmpty());
}

} // namespace kestrova

#pragma once

#include "core/CollectionImport.h"
#include "core/CollectionList.h"
#include "core/ConsoleProfile.h"
#include "core/CsvReader.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace kestrova {

// The preview of an import, before anything is written: what the CSV file's rows would do
// to the console's list (planImport), with the choice to import rows already in the list.
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    ImportDialog(QWidget* parent, const QString& fileName, CsvTable table, ConsoleId id,
                 QStringList catalogueRows, CollectionList currentList);

    // The import as the dialog shows it now.
    const ImportPlan& plan() const { return m_plan; }

    QLabel* lblImportFile = nullptr;
    QLabel* lblImportSummary = nullptr;
    QCheckBox* chkImportDuplicates = nullptr;
    QDialogButtonBox* buttons = nullptr;
    QPushButton* cmdImportNow = nullptr;

private:
    void replan();

    CsvTable m_table;
    ConsoleId m_id;
    QStringList m_catalogueRows;
    CollectionList m_currentList;
    ImportPlan m_plan;
};

} // namespace kestrova

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QPrinter;
class QWidget;

namespace kestrova {

// The save-file and print dialogs go through here, so tests can answer them without a
// modal loop.
struct SaveFileRequest
{
    QString title;
    QString folder;       // where the dialog opens
    QString proposedName; // the file name it proposes
    QStringList filters;  // the first is selected
};

// What the user chose: the path (empty when the user cancelled) and the filter selected
// when the dialog closed. An empty filter stands for the first of the request's filters, so
// that an answer may be just a path.
struct SaveFileChoice
{
    SaveFileChoice() = default;
    // Implicit: a path alone is an answer with the first filter selected.
    SaveFileChoice(QString chosenPath, QString chosenFilter = {})
        : path(std::move(chosenPath)), filter(std::move(chosenFilter))
    {}

    QString path;
    QString filter;
};

// The real dialog asks before replacing an existing file, refuses a folder that does not
// exist and adds no extension.
using SaveFileHandler = std::function<SaveFileChoice(QWidget* parent, const SaveFileRequest&)>;
void setSaveFileHandler(SaveFileHandler handler);
SaveFileChoice askSaveFileName(QWidget* parent, const SaveFileRequest& request);

// True when the user chose to print; the printer is then set up as chosen.
using PrintDialogHandler = std::function<bool(QWidget* parent, QPrinter& printer)>;
void setPrintDialogHandler(PrintDialogHandler handler);
bool askPrinter(QWidget* parent, QPrinter& printer);

} // namespace kestrova

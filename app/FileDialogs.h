#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

// The chosen path, or an empty text when the user cancelled. The real dialog asks before
// replacing an existing file, refuses a folder that does not exist and adds no extension.
using SaveFileHandler = std::function<QString(QWidget* parent, const SaveFileRequest&)>;
void setSaveFileHandler(SaveFileHandler handler);
QString askSaveFileName(QWidget* parent, const SaveFileRequest& request);

// True when the user chose to print; the printer is then set up as chosen.
using PrintDialogHandler = std::function<bool(QWidget* parent, QPrinter& printer)>;
void setPrintDialogHandler(PrintDialogHandler handler);
bool askPrinter(QWidget* parent, QPrinter& printer);

} // namespace kestrova

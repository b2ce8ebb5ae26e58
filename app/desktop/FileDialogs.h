#pragma once

#include "app/desktop/MessageBoxes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QPrinter;
class QWidget;

namespace kestrova {

// A save-file dialog, as the desktop's services show it (DesktopServices.h).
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

// An open-file dialog: the file must exist.
struct OpenFileRequest
{
    QString title;
    QString folder;      // where the dialog opens
    QStringList filters; // the first is selected
};

// Qt's save-file dialog, the real desktop's: it asks before replacing an existing file,
// refuses a folder that does not exist (saying so through `tell`, the dialog staying open)
// and adds no extension.
using MessageTeller = std::function<void(QWidget* parent, const MessageRequest& request)>;
SaveFileChoice saveFileDialog(QWidget* parent, const SaveFileRequest& request,
                              const MessageTeller& tell);

// Qt's open-file dialog: the chosen file's path, or an empty one when the user cancelled.
QString openFileDialog(QWidget* parent, const OpenFileRequest& request);

// Qt's print dialog: true when the user chose to print; the printer is then set up as chosen.
bool printDialog(QWidget* parent, QPrinter& printer);

} // namespace kestrova

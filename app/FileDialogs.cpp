#include "app/FileDialogs.h"

#include "app/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace kestrova {

namespace {

SaveFileHandler& saveHandler()
{
    static SaveFileHandler h;
    return h;
}

PrintDialogHandler& printHandler()
{
    static PrintDialogHandler h;
    return h;
}

// Qt's own dialog takes a name in a folder that does not exist, and the save would only fail
// after it closed: such a name is refused here, with the dialog still open.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo target(files.first());
            if (!target.isDir() && !target.absoluteDir().exists()) {
                showMessage(this, {QMessageBox::Warning, windowTitle(),
                                   QStringLiteral("The folder \"%1\" does not exist. Choose a "
                                                  "folder that exists.")
                                       .arg(QDir::toNativeSeparators(target.absolutePath())),
                                   QMessageBox::Ok});
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

void setSaveFileHandler(SaveFileHandler handler)
{
    saveHandler() = std::move(handler);
}

SaveFileChoice askSaveFileName(QWidget* parent, const SaveFileRequest& request)
{
    if (saveHandler())
        return saveHandler()(parent, request);
    // Set up afresh each time: nothing is remembered between uses.
    SaveDialog dialog(parent, request.title, request.folder);
    // Its own widgets, so that the check above sees every accept.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.first());
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

void setPrintDialogHandler(PrintDialogHandler handler)
{
    printHandler() = std::move(handler);
}

bool askPrinter(QWidget* parent, QPrinter& printer)
{
    if (printHandler())
        return printHandler()(parent, printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kestrova

#include "app/desktop/FileDialogs.h"

#include <QFileDialog>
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
    QFileDialog dialog(parent, request.title, request.folder);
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

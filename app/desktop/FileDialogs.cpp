#include "app/desktop/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace kestrova {

namespace {

// Qt's own dialog takes a name in a folder that does not exist, and the save would only fail
// after it closed: such a name is refused here, with the dialog still open.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(const MessageTeller& tell, QWidget* parent, const QString& title,
               const QString& folder)
        : QFileDialog(parent, title, folder), m_tell(tell)
    {}

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo target(files.first());
            if (!target.isDir() && !target.absoluteDir().exists()) {
                m_tell(this,
                       {QMessageBox::Warning, windowTitle(),
                        QCoreApplication::translate("kestrova::FileDialogs",
                                                    "The folder \"%1\" does not exist. Choose a "
                                                    "folder that exists.")
                            .arg(QDir::toNativeSeparators(target.absolutePath())),
                        QMessageBox::Ok});
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    const MessageTeller& m_tell;
};

} // namespace

SaveFileChoice saveFileDialog(QWidget* parent, const SaveFileRequest& request,
                              const MessageTeller& tell)
{
    // Set up afresh each time: nothing is remembered between uses.
    SaveDialog dialog(tell, parent, request.title, request.folder);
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

QString openFileDialog(QWidget* parent, const OpenFileRequest& request)
{
    // Qt's own dialog, as the save dialog: the same look on every desktop.
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool printDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kestrova

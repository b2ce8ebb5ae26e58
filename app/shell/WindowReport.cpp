/*
 * Writes a line-oriented text report of the shown main window: the title, one total per page that
 * has a txtTotal field, the canonical data-folder path, the catalogue sizes and the scale, then
 * one "control NAME x y w h" line for each listed control that is found.
 */
#include "app/shell/WindowReport.h"

#include "app/shell/MainWindow.h"
#include "core/AppFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace kestrova {

void writeWindowReport(const MainWindow& window, const QString& path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    out.write(window.windowTitle().toUtf8() + '\n');
    for (ConsoleId id : AllConsoles) {
        // A page without a txtTotal field adds no line, so the number of total lines can vary.
        if (const auto* total = window.page(id)->findChild<QLineEdit*>("txtTotal"))
            out.write(total->text().toUtf8() + '\n');
    }
    out.write("data: " + QFileInfo(AppFolder()).canonicalFilePath().toUtf8() + '\n');
    QByteArray presets = "presets:";
    for (ConsoleId id : AllConsoles)
        presets += ' ' + QByteArray::number(qsizetype(window.page(id)->catalogue().size()));
    out.write(presets + '\n');
    const qreal ratio = window.devicePixelRatioF();
    out.write("scale: " + QByteArray::number(ratio) + '\n');
    for (const char* name :
         {"SSTab1", "cmdHome", "cboMusic", "lblClock", "cmdVolumeUp", "cmdAdd", "cboPreset",
          "rtbGames", "cmdSaveChanges", "picBoxArt", "cmdSave", "cmdPrint"}) {
        const auto* w = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!w)
            continue;
        // The control's top-left corner is mapped into the window's coordinates; the numbers are
        // logical pixels until they are scaled below.
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        out.write(QByteArray("control ") + name);
        for (int v : {r.x(), r.y(), r.width(), r.height()})
            out.write(' ' + QByteArray::number(qRound(v * ratio)));
        out.write("\n");
    }
}

} // namespace kestrova

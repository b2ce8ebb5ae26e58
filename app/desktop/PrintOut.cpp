#include "app/desktop/PrintOut.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextDocument>

#include <algorithm>

namespace kestrova {

namespace {

QString printerName(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(printer.outputFileName()));
    return printer.printerName().isEmpty()
               ? QCoreApplication::translate("kestrova::PrintOut", "the printer")
               : QStringLiteral("\"%1\"").arg(printer.printerName());
}

FileResult refused(const QPrinter& printer)
{
    return FileResult::failure(
        QCoreApplication::translate("kestrova::PrintOut",
                                    "Could not print to %1: it refused the job.")
            .arg(printerName(printer)));
}

void keepMargins(QPrinter& printer)
{
    // At least 15 mm of paper round the text, and never less than the printer can print
    // to: many printers cannot print the outer few millimetres of a sheet.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    constexpr double Margin = 15.0;
    const QMarginsF margins(std::max(Margin, least.left()), std::max(Margin, least.top()),
                            std::max(Margin, least.right()), std::max(Margin, least.bottom()));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

} // namespace

FileResult printLines(QPrinter& printer, const QStringList& lines, QWidget* parent)
{
    keepMargins(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return refused(printer);

    // Laid out once for the printer's page; each page is then a window onto the text.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    // Each letter its own glyph: a ligature ("fl" in "flea") would be one glyph in the PDF,
    // and a search of the PDF for the word as typed would not find it.
    QFont font = document.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setPlainText(lines.join(u'\n'));
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    document.setPageSize(page.size());
    const int pages = document.pageCount();

    QProgressDialog progress(QCoreApplication::translate("kestrova::PrintOut", "Printing..."),
                             QCoreApplication::translate("kestrova::PrintOut", "Cancel"), 0, pages,
                             parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    for (int k = 0; k < pages; ++k) {
        progress.setValue(k);
        if (progress.wasCanceled()) {
            printer.abort();
            return FileResult::success();
        }
        if (k > 0 && !printer.newPage())
            return refused(printer);
        painter.save();
        const QRectF shown(0, k * page.height(), page.width(), page.height());
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        // The layout moves a line that would cross a page edge to the next page, where it
        // starts exactly on the edge; the text layout draws every line that touches the
        // clip, so that line would also be written, clipped away, at the foot of the
        // previous page, and the PDF's text would hold it twice. No line is shorter than a
        // pixel, so one pixel less at each edge keeps exactly the page's own lines.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown.adjusted(0, 1, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    progress.setValue(pages);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return refused(printer);
    return FileResult::success();
}

} // namespace kestrova

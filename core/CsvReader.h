#pragma once

// Reading a spreadsheet's CSV file back into rows: Kestrova's own export, or a table a
// collector keeps elsewhere. Fields follow RFC 4180 (double quotes around a field that
// holds a delimiter, a quote or a line end; a quote inside doubled), with a comma or a
// semicolon as the delimiter, CR LF, LF or CR as the record end, and UTF-8 (with or without
// a byte-order mark) or Windows-1252 as the encoding.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kestrova {

// The columns an import understands, found by their header names (case, blanks around the
// name and a byte-order mark ignored).
enum class CsvColumn
{
    Title,       // "Title", "Game" or "Name"
    ReleaseDate, // "Release Date", "Released", "Date"
    Note,        // "Note", "Notes"
    Condition,   // "Condition"
    Console,     // "Console", "Platform", "System"
    Status,      // "Status"
};

// A record of the table: where its fields lie in the table's characters. (A file read is at
// most MaxCsvBytes, so its places fit 32 bits: a table of many thousand rows keeps them in
// half the room.)
struct CsvRow
{
    int line = 0;       // the file's line the record starts on, from 1
    int firstField = 0; // in CsvTable::fieldSpans
    int fieldCount = 0;
};

// Where a field's text lies in CsvTable::characters (quotes undone).
struct CsvFieldSpan
{
    qint32 start = 0;
    qint32 size = 0;
};

struct CsvTable
{
    QChar delimiter = u',';
    QStringList header;
    std::vector<CsvRow> rows; // the records after the header, blank records left out
    // A record the reader could not take whole (a quote never closed): its first line.
    std::vector<int> unreadableLines;
    // The text of every field, one after the other: a file of many thousand rows is read
    // into one string instead of a string a field.
    QString characters;
    std::vector<CsvFieldSpan> fieldSpans;

    // The i-th field of a row as it stands in the file (quotes undone), or none.
    QStringView rawField(const CsvRow& row, qsizetype i) const
    {
        if (i < 0 || i >= row.fieldCount)
            return {};
        const CsvFieldSpan& span = fieldSpans[std::size_t(row.firstField + i)];
        return QStringView(characters).sliced(span.start, span.size);
    }

    // The index of a column in the header, or none.
    std::optional<qsizetype> columnOf(CsvColumn column) const;
    // The field of a column in a row, as CsvColumns::field gives it. For many rows, find the
    // columns once with CsvColumns.
    QString field(const CsvRow& row, CsvColumn column) const;
};

// The places of a table's columns, found once for reading the fields of many rows.
class CsvColumns
{
public:
    explicit CsvColumns(const CsvTable& table);

    // The field of a column in a row, blanks around it left out; empty when the row is
    // short or the column missing.
    QString field(const CsvRow& row, CsvColumn column) const;
    // The same, as a view into the row.
    QStringView view(const CsvRow& row, CsvColumn column) const
    {
        const std::optional<qsizetype> i = m_at[std::size_t(column)];
        return i ? m_table->rawField(row, *i).trimmed() : QStringView();
    }

private:
    static constexpr std::size_t Count = std::size_t(CsvColumn::Status) + 1;
    const CsvTable* m_table;
    std::array<std::optional<qsizetype>, Count> m_at;
};

struct CsvReadResult
{
    std::optional<CsvTable> table; // none when the file cannot be used; then message says why
    QString message;
};

// The largest file read; a list of many thousand games is a few MB.
inline constexpr qsizetype MaxCsvBytes = 20 * 1024 * 1024;

// Reads a whole CSV file. Refused, with a message a user can act on: a file over
// MaxCsvBytes, one holding NUL bytes (not text), one whose header names no title column,
// and one with no record after the header.
CsvReadResult readCsv(QByteArrayView bytes);

// Reads the CSV file at path as readCsv does. A file over MaxCsvBytes is refused before it
// is read; a file that cannot be read is refused with the reason.
CsvReadResult readCsvFile(const QString& path);

} // namespace kestrova

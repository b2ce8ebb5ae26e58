#include "core/CsvReader.h"

#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace kestrova {

namespace {

// The delimiter is the one of comma and semicolon that the header line holds more often,
// outside quotes; a header with neither is one column, read with commas.
QChar guessDelimiter(QStringView text)
{
    qsizetype commas = 0;
    qsizetype semicolons = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\r' || c == u'\n'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

struct Record
{
    int line = 0;
    int firstField = 0; // in the table's fieldSpans
    int fieldCount = 0;
    bool closed = true; // false: a quoted field ran to the end of the file
};

// Splits the text into records; their fields' text is kept in place of the text, one field
// after the other (quotes undone), as table.characters, and where each lies goes into
// table.fieldSpans.
std::vector<Record> splitRecords(QString&& text, CsvTable& table)
{
    const QChar delimiter = table.delimiter;
    // The fields' text is never longer than the text it comes from: it is moved down within
    // the text's own room as it is read (not at all until a quote is undone), then the
    // room is cut to what was kept.
    QChar* const out = text.data();
    qsizetype written = 0;
    const auto put = [out, &written](const QChar* from, qsizetype count) {
        if (out + written != from)
            std::memmove(static_cast<void*>(out + written), from,
                         std::size_t(count) * sizeof(QChar));
        written += count;
    };
    std::vector<CsvFieldSpan>& spans = table.fieldSpans;
    // Room for fields of four characters and records of sixteen, on average: a table of
    // games has longer ones, so the room is taken once, and only what is used is touched.
    spans.reserve(std::size_t(text.size() / 4 + 16));
    std::vector<Record> records;
    records.reserve(std::size_t(text.size() / 16 + 16));
    Record record;
    qsizetype fieldStart = 0;
    int line = 1;
    record.line = line;
    bool quoted = false;
    bool fieldStarted = false;
    const auto endField = [&] {
        spans.push_back({qint32(fieldStart), qint32(written - fieldStart)});
        ++record.fieldCount;
        fieldStart = written;
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(record);
        record = Record{};
        record.line = line;
        record.firstField = int(spans.size());
    };
    // Runs of plain characters are taken whole; only quotes, delimiters and line ends are
    // looked at one by one.
    const QChar* const s = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (quoted) {
            qsizetype j = i;
            for (; j < n && s[j] != u'"'; ++j) {
                if (s[j] == u'\n' || (s[j] == u'\r' && !(j + 1 < n && s[j + 1] == u'\n')))
                    ++line;
            }
            put(s + i, j - i);
            if (j == n)
                break;
            if (j + 1 < n && s[j + 1] == u'"') {
                out[written++] = u'"';
                i = j + 2;
            } else {
                quoted = false;
                i = j + 1;
            }
            continue;
        }
        const QChar c = s[i];
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            ++i;
        } else if (c == delimiter) {
            endField();
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && s[i + 1] == u'\n')
                ++i;
            ++line;
            endRecord();
            ++i;
        } else {
            // A quote inside an unquoted field, or text after a closing quote, is taken as
            // it stands, as spreadsheets do.
            qsizetype j = i + 1;
            while (j < n && s[j] != delimiter && s[j] != u'\r' && s[j] != u'\n')
                ++j;
            put(s + i, j - i);
            fieldStarted = true;
            i = j;
        }
    }
    if (quoted)
        record.closed = false;
    if (quoted || fieldStarted || written > fieldStart || record.fieldCount > 0)
        endRecord();
    text.truncate(written);
    table.characters = std::move(text);
    return records;
}

bool isBlank(const CsvTable& table, const Record& record)
{
    for (qsizetype i = 0; i < record.fieldCount; ++i) {
        const CsvFieldSpan& span = table.fieldSpans[std::size_t(record.firstField + i)];
        if (!QStringView(table.characters).sliced(span.start, span.size).trimmed().isEmpty())
            return false;
    }
    return true;
}

QString normalisedName(QString name)
{
    name.remove(QChar(0xFEFF));
    return name.simplified().toCaseFolded();
}

} // namespace

std::optional<qsizetype> CsvTable::columnOf(CsvColumn column) const
{
    static const auto names = [](CsvColumn c) -> QStringList {
        switch (c) {
        case CsvColumn::Title:
            return {QStringLiteral("title"), QStringLiteral("game"), QStringLiteral("name")};
        case CsvColumn::ReleaseDate:
            return {QStringLiteral("release date"), QStringLiteral("released"),
                    QStringLiteral("date")};
        case CsvColumn::Note:
            return {QStringLiteral("note"), QStringLiteral("notes")};
        case CsvColumn::Condition:
            return {QStringLiteral("condition")};
        case CsvColumn::Console:
            return {QStringLiteral("console"), QStringLiteral("platform"),
                    QStringLiteral("system")};
        case CsvColumn::Status:
            return {QStringLiteral("status")};
        }
        return {};
    };
    // The first name in the list's order wins, so a file with both "Title" and "Name"
    // takes its titles from "Title".
    for (const QString& wanted : names(column)) {
        for (qsizetype i = 0; i < header.size(); ++i) {
            if (normalisedName(header[i]) == wanted)
                return i;
        }
    }
    return std::nullopt;
}

QString CsvTable::field(const CsvRow& row, CsvColumn column) const
{
    return CsvColumns(*this).field(row, column);
}

CsvColumns::CsvColumns(const CsvTable& table) : m_table(&table)
{
    for (std::size_t c = 0; c < Count; ++c)
        m_at[c] = table.columnOf(CsvColumn(c));
}

QString CsvColumns::field(const CsvRow& row, CsvColumn column) const
{
    return view(row, column).toString();
}

namespace {

QString tooLargeMessage(qint64 size)
{
    return QCoreApplication::translate(
               "kestrova::CsvReader",
               "The file is %1 MB; Kestrova imports files of up to %2 MB. Nothing "
               "was imported.")
        .arg(size / (1024 * 1024))
        .arg(MaxCsvBytes / (1024 * 1024));
}

} // namespace

CsvReadResult readCsvFile(const QString& path)
{
    CsvReadResult result;
    const QFileInfo info(path);
    if (info.isFile() && info.size() > MaxCsvBytes) {
        result.message = tooLargeMessage(info.size());
        return result;
    }
    const BytesResult read = readFileBytes(path);
    if (!read.status) {
        result.message = read.status.message + QCoreApplication::translate(
                                                   "kestrova::CsvReader", " Nothing was imported.");
        return result;
    }
    return readCsv(read.bytes);
}

CsvReadResult readCsv(QByteArrayView bytes)
{
    CsvReadResult result;
    if (bytes.size() > MaxCsvBytes) {
        result.message = tooLargeMessage(bytes.size());
        return result;
    }
    if (bytes.contains('\0')) {
        result.message = QCoreApplication::translate(
            "kestrova::CsvReader", "The file is not a CSV text file. Nothing was imported.");
        return result;
    }
    QString text = textcodec::decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    CsvTable table;
    table.delimiter = guessDelimiter(text);
    const std::vector<Record> records = splitRecords(std::move(text), table);
    auto it = records.begin();
    while (it != records.end() && isBlank(table, *it))
        ++it;
    if (it == records.end()) {
        result.message = QCoreApplication::translate("kestrova::CsvReader",
                                                     "The file is empty. Nothing was imported.");
        return result;
    }
    const CsvRow headerRow{it->line, it->firstField, it->fieldCount};
    for (qsizetype i = 0; i < headerRow.fieldCount; ++i)
        table.header << table.rawField(headerRow, i).trimmed().toString();
    if (!table.columnOf(CsvColumn::Title)) {
        result.message = QCoreApplication::translate(
            "kestrova::CsvReader",
            "The file's first line names no column \"Title\", \"Game\" or \"Name\", so "
            "Kestrova cannot tell which column holds the games. Nothing was imported.");
        return result;
    }
    table.rows.reserve(records.size());
    for (++it; it != records.end(); ++it) {
        if (!it->closed) {
            table.unreadableLines.push_back(it->line);
            continue;
        }
        if (isBlank(table, *it))
            continue;
        table.rows.push_back(CsvRow{it->line, it->firstField, it->fieldCount});
    }
    if (table.rows.empty() && table.unreadableLines.empty()) {
        result.message = QCoreApplication::translate(
            "kestrova::CsvReader",
            "The file holds no games after its first line. Nothing was imported.");
        return result;
    }
    result.table = std::move(table);
    return result;
}

} // namespace kestrova

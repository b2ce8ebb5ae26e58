#pragma once

#include "core/CollectionCsv.h"
#include "core/ConsoleProfile.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kestrova {

// The columns of the games list shown as a table.
enum class TableColumn
{
    Title,
    ReleaseDate,
    Note,
    Condition
};

// The games list as a table: each line read into its parts (readGameRecord), sortable by any
// column and narrowed by words and by condition. Read-only: it never changes a line.
class CollectionTable
{
public:
    // Which condition the filter lets through.
    static constexpr int AnyCondition = -1;
    static constexpr int NoCondition = 5; // lines without one of the five labels

    // The list's lines (blank ones are left out), in list order; the sort and the filter
    // stay as they were set.
    void assign(const QStringList& lines, const ConsoleProfile& profile);

    // Sorts the shown rows by the column; equal rows stay in list order. Titles, notes and
    // conditions sort as the list does (case aside); release dates as dates, with rows
    // whose date cannot be read after the others either way.
    void sortBy(TableColumn column, bool ascending);
    TableColumn sortColumn() const { return m_column; }
    bool ascending() const { return m_ascending; }

    // Shows only the rows whose line holds every word (folded as the search folds them) and
    // whose condition is the slot (0 to 4), NoCondition or AnyCondition.
    void setFilter(const QString& words, int condition);

    qsizetype rowCount() const { return qsizetype(m_shown.size()); }
    qsizetype totalCount() const { return qsizetype(m_rows.size()); }
    const GameRecord& recordAt(qsizetype shownRow) const;
    // The line of the list the shown row was read from, as it stands.
    const QString& lineAt(qsizetype shownRow) const;
    QString textAt(qsizetype shownRow, TableColumn column) const;

private:
    struct Row
    {
        QString line;
        GameRecord record;
        QString folded; // the line as the search compares it
        int condition = NoCondition;
        int date = 0; // yyyymmdd; 0 when it cannot be read
    };
    void refilter();

    std::vector<Row> m_rows;
    std::vector<int> m_order; // every row, sorted
    std::vector<int> m_shown; // the rows the filter lets through, sorted
    TableColumn m_column = TableColumn::Title;
    bool m_ascending = true;
    QStringList m_words;
    int m_condition = AnyCondition;
};

// A release date as a number that sorts as the date does (yyyymmdd; a year alone is
// yyyy0000, a month and year yyyymm00), or 0 when the text reads as no date. Reads what
// looksLikeReleaseDate accepts.
int releaseDateKey(QStringView text);

} // namespace kestrova

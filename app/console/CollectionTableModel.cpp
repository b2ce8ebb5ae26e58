/*
 * Presents a CollectionTable as a four-column, read-only Qt table model for one console. Every
 * change to the table (new lines, a filter or a sort) runs between beginResetModel and
 * endResetModel. Attached views therefore drop their indexes and read every row again.
 */
#include "app/console/CollectionTableModel.h"

#include "core/ShownProfileText.h"

#include "core/ConsoleProfile.h"

#include <array>

namespace kestrova {

namespace {

// These are marked with the class's translation context and translated only in headerData, so the
// headers follow the window's language at the time they are asked for.
const std::array<const char*, 4> Headers{
    QT_TRANSLATE_NOOP("kestrova::CollectionTableModel", "Title"),
    QT_TRANSLATE_NOOP("kestrova::CollectionTableModel", "Release Date"),
    QT_TRANSLATE_NOOP("kestrova::CollectionTableModel", "Note"),
    QT_TRANSLATE_NOOP("kestrova::CollectionTableModel", "Condition")};

} // namespace

CollectionTableModel::CollectionTableModel(ConsoleId id, QObject* parent)
    : QAbstractTableModel(parent), m_id(id)
{}

void CollectionTableModel::showLines(const QStringList& lines)
{
    beginResetModel();
    m_table.assign(lines, ProfileOf(m_id));
    endResetModel();
}

void CollectionTableModel::setFilter(const QString& words, int condition)
{
    beginResetModel();
    m_table.setFilter(words, condition);
    endResetModel();
}

int CollectionTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : int(m_table.rowCount());
}

int CollectionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(Headers.size());
}

QVariant CollectionTableModel::data(const QModelIndex& index, int role) const
{
    // Rows at or past rowCount give an empty variant.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // The condition in the window's language; the list keeps its English label.
        const QString text = m_table.textAt(index.row(), TableColumn(index.column()));
        return TableColumn(index.column()) == TableColumn::Condition ? shownProfileText(text)
                                                                     : text;
    }
    return {};
}

QVariant CollectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(Headers.size()))
        return tr(Headers[std::size_t(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void CollectionTableModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the four headers, such as -1, leaves the order as it is and resets nothing.
    if (column < 0 || column >= int(Headers.size()))
        return;
    beginResetModel();
    m_table.sortBy(TableColumn(column), order == Qt::AscendingOrder);
    endResetModel();
}

} // namespace kestrova

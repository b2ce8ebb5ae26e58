#pragma once

#include "core/CollectionTable.h"

#include <QAbstractTableModel>

namespace kestrova {

// The games list as a read-only table model over CollectionTable: Title, Release Date, Note,
// Condition. The view's sort and filter go to the table.
class CollectionTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CollectionTableModel(ConsoleId id, QObject* parent = nullptr);

    // The list's lines as they now are; sort and filter stay.
    void showLines(const QStringList& lines);
    void setFilter(const QString& words, int condition);
    const CollectionTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    ConsoleId m_id;
    CollectionTable m_table;
};

} // namespace kestrova

#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace kestrova {

class CollectionTableModel;

// The games list as a read-only table, sortable by any column and narrowed by words and by
// condition, shown on the "My Stats" tab. Like the stats, it is brought up to date only while
// that tab is in front.
class TablePanel : public QObject
{
    Q_OBJECT
public:
    // shownWith: the tab page the table is shown on; the table's own panel (fraTable) is
    // placed there by its owner.
    TablePanel(QWidget* shownWith, ConsoleId id);

    // The list's lines as they now are (after a load, an add, a save, an import): asked for
    // when the table is brought up to date.
    void showLines(std::function<QStringList()> lines);
    void refresh();

    void resetToStart();

    QWidget* tabViewTable = nullptr; // the tab page it shows on
    QWidget* fraTable = nullptr;
    QLineEdit* txtTableFilter = nullptr;
    QComboBox* cboTableCondition = nullptr;
    QLabel* lblTableCount = nullptr;
    QTableView* tblGames = nullptr;

Q_SIGNALS:
    // A row was double-clicked (or Enter pressed on it): the list line it shows.
    void lineChosen(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void showCount();

    CollectionTableModel* m_model = nullptr;
    std::function<QStringList()> m_lines;
    bool m_stale = false;
};

} // namespace kestrova

#pragma once

#include "catalogue/Catalogue.h"
#include "core/CollectionList.h"
#include "core/CollectionStats.h"
#include "core/ConsoleProfile.h"
#include "core/TitleSearch.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace kestrova {

class BarChart;

// The "My Stats" tab of a console page: how much of the catalogue the collection holds, its
// games by condition and the owned catalogue games by release year, and the catalogue games
// not yet owned, to pick one for adding. The figures come from core (ComputeCollectionStats);
// the panel shows them. They are worked out only while the tab is in front: new data that
// comes while another tab is in front waits until the tab shows, so that a start or an add
// does not pay for a tab nobody looks at.
class StatsPanel : public QObject
{
    Q_OBJECT
public:
    // Adds the tab to the view panel.
    StatsPanel(QTabWidget* tabView, ConsoleId id);
    ~StatsPanel() override;

    // The page's catalogue and list as they now are (after a load, an add or a save):
    // shown at once when the tab is in front, else when it comes to the front.
    void showFigures(const Catalogue& catalogue, const CollectionList& list);

    // Works out the figures and shows them now, in front or not.
    void refresh();
    bool upToDate() const { return !m_stale; }

    void resetToStart();

    QWidget* tabViewStats = nullptr; // the tab's page
    QLabel* lblStatsOwned = nullptr;
    QScrollArea* scrStatsCharts = nullptr;
    QLabel* lblConditionChart = nullptr;
    BarChart* chtConditions = nullptr;
    QLabel* lblYearChart = nullptr;
    BarChart* chtYears = nullptr;
    QLabel* lblNotOwned = nullptr;
    QLineEdit* txtStatsFilter = nullptr;
    QListWidget* lstNotOwned = nullptr;

Q_SIGNALS:
    // The user picked this catalogue row in the list of games not yet owned.
    void presetChosen(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* origin, ConsoleId id);
    void showCharts();
    // The rows not yet owned that the filter lets through, in the list.
    void showNotOwned();
    void choose(int listRow);

    ConsoleId m_id;
    QStringList m_rowTexts;
    QStringList m_lines;
    bool m_stale = false;
    CollectionStats m_stats;
    std::vector<bool> m_notOwned; // by catalogue row
    TitleIndex m_index;
    bool m_indexStale = true;
    std::vector<int> m_shownRows; // the catalogue row of each row of the list
};

} // namespace kestrova

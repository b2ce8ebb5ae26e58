#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/MyStats.h"
#include "core/CollectionList.h"
#include "core/ConsoleProfile.h"

#include <QObject>

#include <functional>
#include <QStringList>

#include <vector>

class QGridLayout;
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
// not yet owned, to pick one for adding. The figures, the bars and the filtered list come
// from MyStats; the panel shows them. They are worked out only while the tab is in front: new data
// that comes while another tab is in front waits until the tab shows, so that a start or an add
// does not pay for a tab nobody looks at.
class StatsPanel : public QObject
{
    Q_OBJECT
public:
    // Adds the tab to the view panel.
    StatsPanel(QTabWidget* tabView, ConsoleId id);
    ~StatsPanel() override;

    // The page's catalogue and list as they now are (after a load, an add or a save):
    // shown at once when the tab is in front, else when it comes to the front. The list's
    // lines are asked for then (a long list is not copied for a tab nobody looks at).
    void showFigures(const Catalogue& catalogue, std::function<QStringList()> lines);

    // Works out the figures and shows them now, in front or not.
    void refresh();
    // Places a panel under the figures and the list, across the tab.
    void placeBelow(QWidget* panel);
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
    // "Add To Wishlist" on a row of that list.
    void wishlistRequested(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* origin, ConsoleId id);
    void showCharts();
    // The rows not yet owned that the filter lets through, in the list.
    void showNotOwned();
    void choose(int listRow);

    QGridLayout* m_grid = nullptr;
    QStringList m_rowTexts;
    std::function<QStringList()> m_lines;
    bool m_stale = false;
    MyStats m_figures;
    std::vector<int> m_shownRows; // the catalogue row of each row of the list
};

} // namespace kestrova

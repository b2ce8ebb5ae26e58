/*
 * Builds the "My Stats" tab, with a bold count caption, two bar charts in a scrolling column and a
 * filterable list of catalogue games not owned, and keeps them up to date. showFigures stores the
 * catalogue's row texts and a callback for the list's lines, then marks the figures stale. refresh
 * runs at once only when the tab page is visible; otherwise the Show event caught by eventFilter
 * runs it later. refresh has MyStats compute everything, then the charts and the list read from
 * it. m_shownRows maps each list row back to its catalogue position, and choose and the context
 * menu use it for presetChosen and wishlistRequested.
 */
#include "app/console/StatsPanel.h"

#include "app/look/Look.h"
#include "app/look/PanelParts.h"
#include "dashboard/BarChart.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// A bold caption that carries an object name so it can be looked up. It uses plain text, so a
// caption set later is never read as rich text.
QLabel* makeCaption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Both charts are built the same way: named for lookup, given the accessible name a screen reader
// announces, and given StripGrey as their neutral colour.
BarChart* makeChart(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* chart = new BarChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setAccessibleName(accessibleName);
    chart->setNeutralColour(StripGrey);
    return chart;
}

} // namespace

// m_figures is built for the console before the body. The closing refresh fills the tab at once
// even though nothing is stale yet.
StatsPanel::StatsPanel(QTabWidget* tabView, ConsoleId id) : m_figures(id)
{
    QWidget* origin = addPanelPage(tabView, QStringLiteral("tabViewStats"), tr("My Stats"));
    // Show events come to this page, which holds origin, rather than to the body. eventFilter
    // compares against this pointer.
    tabViewStats = origin->parentWidget();
    // The figures are brought up to date when the tab shows (also when its page comes to
    // the front with the tab already chosen).
    tabViewStats->installEventFilter(this);
    build(origin, id);
    // m_lines is still empty here, so the first figures are computed from the row texts with an
    // empty list.
    refresh();
}

StatsPanel::~StatsPanel() = default;

// A two-column grid. Row 0 is the owned caption across both columns. Row 1 holds the charts on the
// left and the not-owned picker on the right, with width shared 4 to 5. Row 2 is left for
// placeBelow.
void StatsPanel::build(QWidget* origin, ConsoleId id)
{
    auto* body = makeControl<QWidget>(origin, "fraStats", id);
    body->setAccessibleName(tr("My Stats"));
    auto* grid = new QGridLayout(body);
    // Kept so placeBelow can add a row after build has run.
    m_grid = grid;
    grid->setContentsMargins(0, 0, 0, 0);

    lblStatsOwned = makeCaption(body, "lblStatsOwned", {});
    grid->addWidget(lblStatsOwned, 0, 0, 1, 2);

    // The charts, in a column that scrolls should a catalogue span more years than fit.
    scrStatsCharts = new QScrollArea(body);
    scrStatsCharts->setObjectName(QStringLiteral("scrStatsCharts"));
    scrStatsCharts->setAccessibleName(tr("Charts"));
    scrStatsCharts->setFrameShape(QFrame::NoFrame);
    scrStatsCharts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Since the horizontal bar is off and the body is resizable, the charts take the area's width
    // and only scroll vertically.
    scrStatsCharts->setWidgetResizable(true);
    scrStatsCharts->setFocusPolicy(Qt::NoFocus);
    // The chart body is made without a parent; setWidget hands it to the scroll area, which then
    // owns it.
    auto* charts = new QWidget;
    charts->setObjectName(QStringLiteral("scrStatsChartsBody"));
    charts->setAccessibleName(tr("Charts"));
    auto* column = new QVBoxLayout(charts);
    column->setContentsMargins(0, 0, 4, 0);
    lblConditionChart = makeCaption(charts, "lblConditionChart", tr("Games by condition"));
    chtConditions = makeChart(charts, "chtConditions", tr("Games by condition"));
    lblYearChart = makeCaption(charts, "lblYearChart", tr("Owned catalogue games by release year"));
    lblYearChart->setWordWrap(true);
    chtYears = makeChart(charts, "chtYears", tr("Owned catalogue games by release year"));
    column->addWidget(lblConditionChart);
    column->addWidget(chtConditions);
    column->addSpacing(6);
    column->addWidget(lblYearChart);
    column->addWidget(chtYears);
    column->addStretch(1);
    scrStatsCharts->setWidget(charts);
    // With neither the viewport nor the body filling its background, the page's colour shows
    // behind the charts.
    scrStatsCharts->viewport()->setAutoFillBackground(false);
    charts->setAutoFillBackground(false);
    grid->addWidget(scrStatsCharts, 1, 0);

    auto* pick = new QVBoxLayout;
    lblNotOwned = makeCaption(body, "lblNotOwned", {});
    txtStatsFilter = new QLineEdit(body);
    txtStatsFilter->setObjectName(QStringLiteral("txtStatsFilter"));
    txtStatsFilter->setAccessibleName(tr("Filter games not owned"));
    txtStatsFilter->setPlaceholderText(tr("Type words of a title"));
    txtStatsFilter->setClearButtonEnabled(true);
    // Qt leaves the clear button without a name for a screen reader; it is read by the text
    // of its action.
    if (auto* clear =
            txtStatsFilter->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(tr("Clear the filter"));
    setRoleColour(txtStatsFilter, QPalette::Base, colourOf(ControlGrey));
    lstNotOwned = new QListWidget(body);
    lstNotOwned->setObjectName(QStringLiteral("lstNotOwned"));
    lstNotOwned->setAccessibleName(tr("Catalogue games not owned"));
    const QString pickHint = tr("Double-click a game or press Enter to pick it for adding");
    lstNotOwned->setToolTip(pickHint);
    lstNotOwned->setAccessibleDescription(pickHint);
    // Every row one line high, cut short at the list's edge (the tooltip has it whole): the
    // list then lays out a thousand rows without measuring each.
    lstNotOwned->setUniformItemSizes(true);
    lstNotOwned->setTextElideMode(Qt::ElideRight);
    lstNotOwned->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstNotOwned->setSelectionMode(QAbstractItemView::SingleSelection);
    setRoleColour(lstNotOwned, QPalette::Base, colourOf(ControlGrey));
    // A shortcut in the caption's text, if it has one, moves focus to the filter rather than to
    // the label.
    lblNotOwned->setBuddy(txtStatsFilter);
    pick->addWidget(lblNotOwned);
    pick->addWidget(txtStatsFilter);
    pick->addWidget(lstNotOwned, 1);
    grid->addLayout(pick, 1, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 5);
    grid->setRowStretch(1, 1);

    // Each keystroke only refilters the list from the figures already computed; the figures
    // themselves are not worked out again.
    QObject::connect(txtStatsFilter, &QLineEdit::textChanged, this, [this] { showNotOwned(); });
    // Down or Enter in the filter goes on to the list it narrows.
    txtStatsFilter->installEventFilter(this);
    // A double-click, or Enter on the current row.
    QObject::connect(lstNotOwned, &QListWidget::activated, this,
                     [this](const QModelIndex& index) { choose(index.row()); });
    lstNotOwned->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(lstNotOwned, &QListWidget::customContextMenuRequested, this,
                     [this](QPoint at) {
                         // A right-click on empty space gives row -1, so no menu is shown.
                         const int row = lstNotOwned->indexAt(at).row();
                         if (row < 0 || row >= int(m_shownRows.size()))
                             return;
                         auto* menu = new QMenu(lstNotOwned);
                         menu->setObjectName(QStringLiteral("mnuNotOwned"));
                         // The menu deletes itself once closed, so a menu is never left behind per
                         // right-click.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         QAction* wish = menu->addAction(tr("Add To Wishlist"));
                         wish->setObjectName(QStringLiteral("mnuAddToWishlist"));
                         // The catalogue position is read when the menu opens and captured by
                         // value. A refilter before the action is triggered cannot change which
                         // game is wished for.
                         const int position = m_shownRows[std::size_t(row)];
                         QObject::connect(wish, &QAction::triggered, this,
                                          [this, position] { Q_EMIT wishlistRequested(position); });
                         menu->popup(lstNotOwned->viewport()->mapToGlobal(at));
                     });
}

// The panel spans both columns in row 2. With a stretch of 1, the same as row 1, extra height is
// shared evenly between the two rows.
void StatsPanel::placeBelow(QWidget* panel)
{
    m_grid->addWidget(panel, 2, 0, 1, 2);
    m_grid->setRowStretch(2, 1);
}

// m_stale is set before the visibility test, so a hidden tab still catches up on its next Show.
void StatsPanel::showFigures(const Catalogue& catalogue, std::function<QStringList()> lines)
{
    m_rowTexts = rowTexts(catalogue);
    m_lines = std::move(lines);
    m_stale = true;
    if (tabViewStats->isVisible())
        refresh();
}

// The stale flag is cleared first, and the lines callback is called only here, giving an empty
// list when no callback is set. compute must run before showCharts and showNotOwned because both
// read m_figures.
void StatsPanel::refresh()
{
    m_stale = false;
    m_figures.compute(m_rowTexts, m_lines ? m_lines() : QStringList());
    const QString owned = m_figures.ownedText();
    lblStatsOwned->setText(owned);
    lblStatsOwned->setAccessibleName(owned);
    showCharts();
    showNotOwned();
}

void StatsPanel::showCharts()
{
    // Each figure's caption, count and colour become one chart bar, in the same order.
    const auto barsOf = [](const std::vector<ChartBar>& figures) {
        std::vector<BarChart::Bar> bars;
        bars.reserve(figures.size());
        for (const ChartBar& f : figures)
            bars.push_back({f.caption, f.count, f.colour});
        return bars;
    };
    chtConditions->setBars(barsOf(m_figures.conditionBars()));
    chtYears->setBars(barsOf(m_figures.yearBars()));
}

// The list and m_shownRows are replaced together, so list row i always stands for catalogue
// position m_shownRows[i]. For example, if the filter leaves catalogue rows 3 and 17, list row 1
// picks row 17. Each item's tooltip repeats its full text because the row is elided at the list's
// edge.
void StatsPanel::showNotOwned()
{
    MyStats::NotOwned shown = m_figures.notOwned(txtStatsFilter->text());
    m_shownRows = std::move(shown.rows);
    lstNotOwned->clear();
    lstNotOwned->addItems(shown.texts);
    for (int i = 0; i < lstNotOwned->count(); ++i)
        lstNotOwned->item(i)->setToolTip(shown.texts[i]);
    lblNotOwned->setText(shown.caption);
    lblNotOwned->setAccessibleName(shown.caption);
}

// Rows outside the current mapping are ignored rather than emitted.
void StatsPanel::choose(int listRow)
{
    if (listRow < 0 || listRow >= int(m_shownRows.size()))
        return;
    Q_EMIT presetChosen(m_shownRows[std::size_t(listRow)]);
}

// A Show on the tab page refreshes only when new data is waiting. In the filter, Down, Return or
// Enter moves focus to the list when it has rows, making the first row current if none is.
// Returning true keeps the line edit from also handling that key.
bool StatsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabViewStats && event->type() == QEvent::Show && m_stale) {
        refresh();
    } else if (watched == txtStatsFilter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) &&
            lstNotOwned->count() > 0) {
            if (lstNotOwned->currentRow() < 0)
                lstNotOwned->setCurrentRow(0);
            lstNotOwned->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The figures are rebuilt empty for the same console. Clearing a non-empty filter already refills
// the list through textChanged, and refresh then recomputes from the empty state.
void StatsPanel::resetToStart()
{
    m_rowTexts.clear();
    m_lines = {};
    m_figures = MyStats(m_figures.consoleId());
    m_stale = false;
    txtStatsFilter->clear();
    refresh();
}

} // namespace kestrova

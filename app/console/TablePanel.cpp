/*
 * Builds a read-only, sortable table of the games list, placed above a filter line, a condition
 * drop-down and a count. The table's panel starts without a parent so that its owner can place it.
 * showLines stores a callback and marks the table stale. refresh hands the callback's lines to
 * CollectionTableModel only when the watched page is visible or when it next shows. The filter
 * controls pass their words and the picked condition to the model. The count label compares the
 * rows shown with all rows. Activating a row emits lineChosen with the list line that row shows.
 */
#include "app/console/TablePanel.h"

#include "core/ShownProfileText.h"

#include "app/console/CollectionTableModel.h"
#include "app/look/Look.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace kestrova {

// The event filter is installed on the given page, not on fraTable, so visibility is judged by
// that page.
TablePanel::TablePanel(QWidget* shownWith, ConsoleId id) : tabViewTable(shownWith)
{
    // Brought up to date when the tab that holds it shows.
    tabViewTable->installEventFilter(this);

    // fraTable has no parent, so it shows nowhere until its owner lays it out on a page.
    fraTable = new QWidget;
    fraTable->setObjectName(QStringLiteral("fraTable"));
    fraTable->setAccessibleName(tr("Your games as a table"));
    QWidget* body = fraTable;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;

    txtTableFilter = new QLineEdit(body);
    txtTableFilter->setObjectName(QStringLiteral("txtTableFilter"));
    txtTableFilter->setAccessibleName(tr("Filter the games"));
    txtTableFilter->setPlaceholderText(tr("Type words of a title or note"));
    txtTableFilter->setClearButtonEnabled(true);
    setRoleColour(txtTableFilter, QPalette::Base, colourOf(ControlGrey));

    cboTableCondition = new QComboBox(body);
    cboTableCondition->setObjectName(QStringLiteral("cboTableCondition"));
    cboTableCondition->setAccessibleName(tr("Condition"));
    // The filter uses each item's data, not its index. "Any condition" comes first, then one item
    // per profile slot with data 0, 1, 2 and so on, then "No condition".
    cboTableCondition->addItem(tr("Any condition"), CollectionTable::AnyCondition);
    const auto& labels = ProfileOf(id).conditionLabels;
    for (std::size_t slot = 0; slot < labels.size(); ++slot)
        cboTableCondition->addItem(shownProfileText(labels[slot].text), int(slot));
    cboTableCondition->addItem(tr("No condition"), CollectionTable::NoCondition);

    lblTableCount = new QLabel(body);
    lblTableCount->setObjectName(QStringLiteral("lblTableCount"));
    lblTableCount->setTextFormat(Qt::PlainText);

    row->addWidget(txtTableFilter, 1);
    row->addWidget(cboTableCondition);
    row->addWidget(lblTableCount);

    // The model is parented to the panel and is deleted with it.
    m_model = new CollectionTableModel(id, this);
    tblGames = new QTableView(body);
    tblGames->setObjectName(QStringLiteral("tblGames"));
    tblGames->setAccessibleName(tr("Your games as a table"));
    const QString hint = tr("Double-click a game to show it in Your Games");
    tblGames->setToolTip(hint);
    tblGames->setAccessibleDescription(hint);
    tblGames->setModel(m_model);
    tblGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblGames->setSelectionMode(QAbstractItemView::SingleSelection);
    tblGames->setSortingEnabled(true);
    // The view starts sorted by the first column, ascending; resetToStart returns to this order.
    tblGames->sortByColumn(0, Qt::AscendingOrder);
    tblGames->verticalHeader()->setVisible(false);
    // Rows of one height: the view lays out tens of thousands without measuring each.
    tblGames->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblGames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    {
        // A row as high as its text, and a date column as wide as the longest date, measured
        // once rather than over every row.
        const QFontMetrics metrics(tblGames->font());
        // The row height is the font's height plus 6 pixels. The date column is the sample date's
        // width plus 12 pixels, so it is measured once.
        tblGames->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
        tblGames->horizontalHeader()->resizeSection(
            int(TableColumn::ReleaseDate),
            metrics.horizontalAdvance(QStringLiteral("September 30, 2000")) + 12);
    }
    tblGames->setWordWrap(false);
    setRoleColour(tblGames, QPalette::Base, colourOf(ControlGrey));

    column->addLayout(row);
    column->addWidget(tblGames, 1);

    QObject::connect(txtTableFilter, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    QObject::connect(cboTableCondition, &QComboBox::currentIndexChanged, this,
                     [this] { applyFilter(); });
    // The view uses m_model directly, with no proxy in between, so the view row indexes the
    // model's table. Rows past the table's count are skipped.
    QObject::connect(tblGames, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.row() < m_model->table().rowCount())
            Q_EMIT lineChosen(m_model->table().lineAt(index.row()));
    });
    // Filled at construction so the label never shows blank before the first lines arrive.
    showCount();
}

// Only the callback is kept; the lines themselves are asked for in refresh.
void TablePanel::showLines(std::function<QStringList()> lines)
{
    m_lines = std::move(lines);
    m_stale = true;
    if (tabViewTable->isVisible())
        refresh();
}

// An unset callback gives the model an empty list. The count is redrawn because the total may have
// changed.
void TablePanel::refresh()
{
    m_stale = false;
    m_model->showLines(m_lines ? m_lines() : QStringList());
    showCount();
}

void TablePanel::applyFilter()
{
    m_model->setFilter(txtTableFilter->text(), cboTableCondition->currentData().toInt());
    showCount();
}

// With 40 of 120 games let through, the label reads "40 of 120 games". When nothing is filtered
// out, it reads "120 games".
void TablePanel::showCount()
{
    const CollectionTable& t = m_model->table();
    lblTableCount->setText(t.rowCount() == t.totalCount()
                               ? tr("%1 games").arg(t.totalCount())
                               //: %1: the games the filter shows; %2: all games of the list
                               : tr("%1 of %2 games").arg(t.rowCount()).arg(t.totalCount()));
}

bool TablePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Show on the page refreshes only when lines arrived while the page was hidden.
    if (watched == tabViewTable && event->type() == QEvent::Show && m_stale)
        refresh();
    return QObject::eventFilter(watched, event);
}

// Clearing the filter and choosing the first condition may each reapply the filter. refresh then
// gives the model an empty list, since the callback was dropped.
void TablePanel::resetToStart()
{
    m_lines = {};
    m_stale = false;
    txtTableFilter->clear();
    cboTableCondition->setCurrentIndex(0);
    tblGames->sortByColumn(0, Qt::AscendingOrder);
    refresh();
}

} // namespace kestrova

/*
 * Builds the "Wishlist" tab: a count caption, the list of wanted games, and Remove From Wishlist
 * and I Bought It buttons. showEntries keeps a copy of the entries beside the list, so chosenLine
 * can return the line of the current row. Both buttons are enabled only while a row is current,
 * and each emits its signal with that line. The right-click menu makes the clicked row current and
 * then clicks the same buttons, so the menu and the buttons share one path.
 */
#include "app/console/WishlistPanel.h"

#include "app/look/Look.h"
#include "app/look/PanelParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kestrova {

WishlistPanel::WishlistPanel(QTabWidget* tabView, ConsoleId id)
{
    QWidget* origin = addPanelPage(tabView, QStringLiteral("tabViewWishlist"), tr("Wishlist"));
    tabViewWishlist = origin->parentWidget();
    // Placed where the stats body sits: the whole tab under its caption.
    auto* body = makeControl<QWidget>(origin, "fraStats", id);
    // The name is replaced after placement, so this body and the stats body can be told apart by
    // object name.
    body->setObjectName(QStringLiteral("fraWishlist"));
    body->setAccessibleName(tr("Wishlist"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);

    lblWishlistCount = new QLabel(body);
    lblWishlistCount->setObjectName(QStringLiteral("lblWishlistCount"));
    lblWishlistCount->setTextFormat(Qt::PlainText);
    QFont bold = lblWishlistCount->font();
    bold.setBold(true);
    lblWishlistCount->setFont(bold);

    lstWishlist = new QListWidget(body);
    lstWishlist->setObjectName(QStringLiteral("lstWishlist"));
    lstWishlist->setAccessibleName(tr("Games wanted"));
    lstWishlist->setUniformItemSizes(true);
    lstWishlist->setSelectionMode(QAbstractItemView::SingleSelection);
    lstWishlist->setContextMenuPolicy(Qt::CustomContextMenu);
    setRoleColour(lstWishlist, QPalette::Base, colourOf(ControlGrey));
    // A shortcut in the caption's text, if it has one, moves focus to the list.
    lblWishlistCount->setBuddy(lstWishlist);

    auto* buttons = new QHBoxLayout;
    cmdRemoveFromWishlist = new QPushButton(tr("Remove From Wishlist"), body);
    cmdRemoveFromWishlist->setObjectName(QStringLiteral("cmdRemoveFromWishlist"));
    cmdBoughtIt = new QPushButton(tr("I Bought It"), body);
    cmdBoughtIt->setObjectName(QStringLiteral("cmdBoughtIt"));
    cmdBoughtIt->setToolTip(tr("Move the game to your collection"));
    buttons->addWidget(cmdRemoveFromWishlist);
    buttons->addWidget(cmdBoughtIt);

    column->addWidget(lblWishlistCount);
    column->addWidget(lstWishlist, 1);
    column->addLayout(buttons);

    // The buttons follow the current row, including when the list is cleared and refilled.
    QObject::connect(lstWishlist, &QListWidget::currentRowChanged, this,
                     [this] { enableButtons(); });
    QObject::connect(lstWishlist, &QListWidget::customContextMenuRequested, this,
                     &WishlistPanel::showMenu);
    QObject::connect(cmdRemoveFromWishlist, &QPushButton::clicked, this, [this] {
        // A null line means no row is current, and then nothing is emitted.
        if (const QString line = chosenLine(); !line.isNull())
            Q_EMIT removeRequested(line);
    });
    QObject::connect(cmdBoughtIt, &QPushButton::clicked, this, [this] {
        if (const QString line = chosenLine(); !line.isNull())
            Q_EMIT boughtRequested(line);
    });
    showEntries({});
}

// The copy and the list are refilled together, so list row i is m_entries[i]. A single entry reads
// "1 game wanted"; none reads "0 games wanted". enableButtons runs last so the buttons match the
// refilled list.
void WishlistPanel::showEntries(const QStringList& entries)
{
    m_entries = entries;
    lstWishlist->clear();
    lstWishlist->addItems(entries);
    const QString count =
        entries.size() == 1 ? tr("1 game wanted") : tr("%1 games wanted").arg(entries.size());
    lblWishlistCount->setText(count);
    lblWishlistCount->setAccessibleName(count);
    enableButtons();
}

// The row is checked against m_entries, not only the list, before it is read.
QString WishlistPanel::chosenLine() const
{
    const int row = lstWishlist->currentRow();
    if (row < 0 || row >= m_entries.size())
        return QString();
    return m_entries[row];
}

void WishlistPanel::enableButtons()
{
    const bool chosen = !chosenLine().isNull();
    cmdRemoveFromWishlist->setEnabled(chosen);
    cmdBoughtIt->setEnabled(chosen);
}

// A right-click on empty space gives no menu. Making the item current first lets the button
// handlers read that row through chosenLine. The actions reuse the buttons' texts and click the
// buttons.
void WishlistPanel::showMenu(const QPoint& at)
{
    QListWidgetItem* item = lstWishlist->itemAt(at);
    if (!item)
        return;
    lstWishlist->setCurrentItem(item);
    auto* menu = new QMenu(lstWishlist);
    menu->setObjectName(QStringLiteral("mnuWishlist"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* remove = menu->addAction(cmdRemoveFromWishlist->text());
    remove->setObjectName(QStringLiteral("mnuRemoveFromWishlist"));
    QObject::connect(remove, &QAction::triggered, cmdRemoveFromWishlist, &QPushButton::click);
    QAction* bought = menu->addAction(cmdBoughtIt->text());
    bought->setObjectName(QStringLiteral("mnuBoughtIt"));
    QObject::connect(bought, &QAction::triggered, cmdBoughtIt, &QPushButton::click);
    menu->popup(lstWishlist->viewport()->mapToGlobal(at));
}

// Showing an empty list also resets the count and disables both buttons.
void WishlistPanel::resetToStart()
{
    showEntries({});
}

} // namespace kestrova

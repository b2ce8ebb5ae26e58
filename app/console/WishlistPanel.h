#pragma once

#include "core/ConsoleProfile.h"

#include <QObject>
#include <QStringList>

class QLabel;
class QListWidget;
class QPoint;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kestrova {

// The "Wishlist" tab of a console page: the games wanted, sorted as the games list is, with
// "Remove From Wishlist" and "I Bought It" for the line chosen (buttons and the list's menu).
class WishlistPanel : public QObject
{
    Q_OBJECT
public:
    WishlistPanel(QTabWidget* tabView, ConsoleId id);

    void showEntries(const QStringList& entries);
    void resetToStart();

    QWidget* tabViewWishlist = nullptr;
    QLabel* lblWishlistCount = nullptr;
    QListWidget* lstWishlist = nullptr;
    QPushButton* cmdRemoveFromWishlist = nullptr;
    QPushButton* cmdBoughtIt = nullptr;

Q_SIGNALS:
    void removeRequested(const QString& line);
    void boughtRequested(const QString& line);

private:
    QString chosenLine() const;
    void showMenu(const QPoint& at);
    void enableButtons();

    QStringList m_entries;
};

} // namespace kestrova

#pragma once

#include "core/ConsoleProfile.h"

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kestrova {

// The "Your Games" tab of a console page: the games view, the total and Save Changes.
// The controls belong to the tab; the panel keeps pointers to them under their names.
class GamesPanel
{
public:
    // Adds the tab to the view panel.
    GamesPanel(QTabWidget* tabView, ConsoleId id);

    // The view's text as the user left it, lines separated by LF.
    QString viewText() const;

    // The text as it stands, uncoloured (the load shows the file before it colours).
    void showPlainText(const QString& text);
    // The text, coloured.
    void showList(const QString& text);
    // Colours what the view holds.
    void colour();
    void showTotal(qsizetype count);

    void resetToStart();

    QTextEdit* rtbGames = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdSaveChanges = nullptr;
};

} // namespace kestrova

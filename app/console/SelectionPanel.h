#pragma once

#include "catalogue/Catalogue.h"
#include "core/ConsoleCollection.h"
#include "core/ConsoleProfile.h"

#include <QPixmap>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace kestrova {

class PresetSuggestions;

// The upper left of a console page: the logo, the box art of the picked catalogue row, and
// the tabSelect panel where a game is picked, noted, given a condition and added. The
// controls are built on the page and owned by it; like a form's generated class, the panel
// keeps pointers to them under the names the rest of the program uses.
class SelectionPanel
{
public:
    SelectionPanel(QWidget* page, ConsoleId id);

    // What an add reads.
    QString entryText() const;
    QString note() const;
    ConditionSlots tickedConditions() const;

    void clearConditions();
    void fillPresetList(const Catalogue& rows);

    // A box-art picture with the tooltip that goes with it, or an empty white box that
    // says what was looked for when not even the placeholder could be read.
    void showBoxArt(const QPixmap& picture, const QString& toolTip);
    // The picture box's size: larger covers are drawn down to it.
    QSize boxArtSize() const;
    void showNoBoxArt(const QString& description);

    void resetToStart();

    QLabel* imgBanner = nullptr;
    QLabel* picBoxArt = nullptr;
    QTabWidget* tabSelect = nullptr;
    QComboBox* cboPreset = nullptr;
    // Owned by cboPreset: the catalogue rows that match the words typed into it.
    PresetSuggestions* presetSuggestions = nullptr;
    QLineEdit* txtNotes = nullptr;
    QTextEdit* txtSelect = nullptr;
    QLabel* imgLegend = nullptr;
    std::array<QCheckBox*, 5> chkCondition{};
    QPushButton* cmdAdd = nullptr;

private:
    void buildBoxArt(QWidget* page, ConsoleId id);
    void buildPicker(QWidget* select, ConsoleId id);
    void buildConditions(QWidget* select, ConsoleId id);
    void nameBoxArt();

    QPixmap m_startPicture;
};

} // namespace kestrova

#pragma once

#include "catalogue/BoxArt.h"
#include "catalogue/Catalogue.h"
#include "core/ConsoleCollection.h"
#include "core/ConsoleProfile.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace kestrova {

class BoxArtCovers;
class PresetSuggestions;

// The upper left of a console page: the logo, the box art of the picked catalogue row, and
// the tabSelect panel where a game is picked, noted, given a condition and added. The
// controls are built on the page and owned by it; like a form's generated class, the panel
// keeps pointers to them under the names the rest of the program uses. It tells the page
// what the user asked for, and shows what the page hands back.
class SelectionPanel : public QObject
{
    Q_OBJECT
public:
    SelectionPanel(QWidget* page, ConsoleId id);

    // What an add reads.
    QString entryText() const;
    // The drop-down's picked row (-1 for none), whatever the field now holds.
    int pickedIndex() const;
    QString note() const;
    ConditionSlots tickedConditions() const;

    void clearConditions();
    // The add button while an add runs ("Added and Saved!!" in green) or at rest.
    void showAdding(bool adding);
    // The catalogue row at the position, exactly as if the user had picked it from the
    // drop-down: the field holds the row's text, and its box art is asked for.
    void choosePreset(int position);
    // A row picked elsewhere (the stats tab) for adding: chosen, and the note to fill in next.
    void pickForAdding(int position);
    void fillPresetList(const Catalogue& rows);

    // A box-art picture with the tooltip that goes with it, or an empty white box that
    // says what was looked for when not even the placeholder could be read.
    void showBoxArt(const BoxArtPicture& shown);
    // The picture box's size: larger covers are drawn down to it.
    QSize boxArtSize() const;
    // Whether the box art's menu offers "Remove My Cover".
    void offerCoverRemoval(bool offered);

    void resetToStart();

Q_SIGNALS:
    // Add To Collection was pressed, with what the add reads.
    void addRequested(const QString& entryText, const QString& note,
                      const kestrova::ConditionSlots& ticked);
    // A catalogue row was picked: its box art is to be shown.
    void boxArtRequested(int position);
    // "Add To Wishlist" on the game field, with its text.
    void wishlistRequested(const QString& entryText);
    // The box art's cover actions (BoxArtCovers): what the user asked for.
    void coverDownloadRequested();
    void coverChooseRequested();
    void coverRemoveRequested();
    void coverMenuOpening();
    void coverFileDropped(const QString& path);
    void coverImageDropped(const QImage& image);

public:
    QLabel* imgBanner = nullptr;
    QLabel* picBoxArt = nullptr;
    // Owned by picBoxArt: its context menu and the pictures dropped on it.
    BoxArtCovers* boxArtCovers = nullptr;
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
    // The list as wide as its longest row, within the screen; done as the list opens.
    void fitListToRows();
    void showCover(const QPixmap& picture, const QString& toolTip);
    // The picture the box shows until a row is picked: the console's placeholder.
    void showStartPicture();
    void nameBoxArt();

    QString m_startPicturePath;
    std::optional<QPixmap> m_startPicture;
    // Whether the list has been fitted to the rows it holds.
    bool m_listFitted = true;
};

} // namespace kestrova

#pragma once

#include "Catalogue.h"
#include "ConsoleCollection.h"
#include "ConsoleProfile.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kestrova {

// One console page; the three pages are three instances built from their profiles.
class ConsolePage : public QWidget
{
    Q_OBJECT
public:
    explicit ConsolePage(ConsoleId id, QWidget* parent = nullptr);

    ConsoleId consoleId() const { return m_id; }
    const ConsoleProfile& profile() const { return ProfileOf(m_id); }

    // The pieces of the main window's load step that a page does, in the designed order.
    enum class LoadStep
    {
        Facts,          // the launch date and the second fact
        GamesView,      // the list file into the games view, in file order
        PresetList,     // the catalogue into the drop-down
        CollectionList, // the list file into the sorted list
        GameTotal,      // "Total Games N"
        Colours,        // the games view coloured
    };

    // Runs one step; returns the problem to report, or an empty text. The data folder is
    // the one the load step worked out; each load starts afresh from the files.
    QString load(LoadStep step, const QString& dataFolder);

    // Every control back to how the constructor left it, for a reload.
    void resetToStart();

    const CollectionList& collection() const { return m_collection->list(); }
    const Catalogue& catalogue() const { return m_catalogue; }

    // The bar the feedback run fills on this page.
    QProgressBar* feedbackBar() const { return prgFeedback; }

    // The rest look of this page's add and save buttons, when a feedback run ends.
    void restButtons();

    // User actions.
    void AddToCollection();
    void SaveChanges();
    void ShowBoxArt(int position);

Q_SIGNALS:
    // A successful add or save asks the window to start the feedback run.
    void feedbackRequested();

private:
    void buildControls();
    void connectActions();
    void FillPresetList(const Catalogue& rows);
    void UpdateGameTotal();
    QString viewText() const;
    void reportFailure(const QString& message);

    ConsoleId m_id;
    // The sorted list lstCollection and the files behind it.
    std::unique_ptr<ConsoleCollection> m_collection;
    Catalogue m_catalogue;
    QPixmap m_startPicture;

    // Controls, under the names the rest of the program uses (also their objectNames).
    QLabel* imgBanner = nullptr;
    QLabel* picBoxArt = nullptr;
    QTabWidget* tabSelect = nullptr;
    QComboBox* cboPreset = nullptr;
    QLineEdit* txtNotes = nullptr;
    QTextEdit* txtSelect = nullptr;
    QLabel* imgLegend = nullptr;
    std::array<QCheckBox*, 5> chkCondition{};
    QPushButton* cmdAdd = nullptr;
    QTabWidget* tabEdit = nullptr;
    QTextEdit* txtCusEdit = nullptr;
    QLabel* lblPriceGuide = nullptr;
    QLabel* lblForumLink = nullptr;
    QLabel* lblHomeLink = nullptr;
    QLabel* lblDownloadOther = nullptr;
    QLabel* lblReviewLink = nullptr;
    QPushButton* cmdCreateBackup = nullptr;
    QPushButton* chkRestore = nullptr;
    QTabWidget* tabView = nullptr;
    QTextEdit* rtbGames = nullptr;
    QLineEdit* txtTotal = nullptr;
    QPushButton* cmdSaveChanges = nullptr;
    QPlainTextEdit* txtAccessories = nullptr;
    QPushButton* cmdSaveAccessories = nullptr;
    QLabel* lblFact1 = nullptr;
    QLabel* lblFact2 = nullptr;
    QLabel* imgConsolePhoto = nullptr;
    QLineEdit* txtLaunchDate = nullptr;
    QLineEdit* txtNow = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QProgressBar* prgFeedback = nullptr;
};

} // namespace kestrova

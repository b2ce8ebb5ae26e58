#pragma once

#include "Catalogue.h"
#include "ConsoleCollection.h"
#include "ConsoleProfile.h"
#include "FeedbackAnimation.h"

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

    // Load-step pieces, called by the main window in its fixed order. Each returns the
    // problem to report, or an empty text.
    void useDataFolder(const QString& dataFolder);
    void setUpFacts();
    QString loadGamesViewFromFile();
    QString loadCollectionList();
    void updateGameTotal();
    void FillPresetList(const Catalogue& rows);
    void colourCollectionView();

    const CollectionList& collection() const { return m_collection->list(); }

    // The controls the shared feedback run fills and resets.
    FeedbackAnimation::PageControls feedbackControls() const;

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
    QString viewText() const;
    void reportFailure(const QString& message);

    ConsoleId m_id;
    // The sorted list lstCollection and the files behind it.
    std::unique_ptr<ConsoleCollection> m_collection;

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

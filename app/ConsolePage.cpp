#include "ConsolePage.h"

#include "BoxArt.h"
#include "Catalogue.h"
#include "ButtonLook.h"
#include "CollectionViewColouring.h"
#include "MessageBoxes.h"
#include "PictureLoader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <limits>

namespace kestrova {

namespace {

const QString AddCaption = QStringLiteral("Add To Collection");
const QString SaveCaption = QStringLiteral("Save Changes");

} // namespace

ConsolePage::ConsolePage(ConsoleId id, QWidget* parent)
    : QWidget(parent), m_id(id), m_collection(std::make_unique<ConsoleCollection>(id, QString()))
{
    setObjectName(QStringLiteral("page_") + ConsoleKey(id));
    buildControls();
    // A pasted note or title is taken whole; a line edit would cut it at 32,767 characters.
    txtNotes->setMaxLength(std::numeric_limits<int>::max());
    cboPreset->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // What is typed stays exactly as typed: no inline completion, and a typed text equal to
    // a row does not select that row when the field loses focus or Return is pressed. Only
    // a pick with the mouse or the arrow keys selects.
    cboPreset->setCompleter(nullptr);
    disconnect(cboPreset->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    restButtons();
    m_startPicture = picBoxArt->pixmap();
    connectActions();
}

void ConsolePage::connectActions()
{
    connect(cmdAdd, &QPushButton::clicked, this, &ConsolePage::AddToCollection);
    connect(cmdSaveChanges, &QPushButton::clicked, this, &ConsolePage::SaveChanges);
    // activated is the user's pick, by mouse or arrow keys; typing raises nothing.
    connect(cboPreset, &QComboBox::activated, this, &ConsolePage::ShowBoxArt);
}

QString ConsolePage::load(LoadStep step, const QString& dataFolder)
{
    switch (step) {
    case LoadStep::Facts:
        txtLaunchDate->setText(profile().launchDateTime);
        lblFact2->setText(profile().secondFact);
        lblFact2->adjustSize();
        return {};
    case LoadStep::GamesView: {
        // A new start: what an earlier load could not read is tried afresh. The view shows
        // the file in file order, as plain text; the sorted list is read separately.
        m_collection = std::make_unique<ConsoleCollection>(m_id, dataFolder);
        ConsoleCollection::ViewLoad read = m_collection->readViewText();
        rtbGames->setPlainText(read.viewText);
        return read.problem;
    }
    case LoadStep::PresetList: {
        // A missing or damaged catalogue still offers the custom row.
        CatalogueLoad loaded = LoadCatalogue(m_id);
        m_catalogue = std::move(loaded.rows);
        FillPresetList(m_catalogue);
        return loaded.problem;
    }
    case LoadStep::CollectionList:
        return m_collection->loadList();
    case LoadStep::GameTotal:
        UpdateGameTotal();
        return {};
    case LoadStep::Colours:
        ColourCollectionView(rtbGames);
        return {};
    }
    return {};
}

void ConsolePage::resetToStart()
{
    m_collection = std::make_unique<ConsoleCollection>(m_id, QString());
    m_catalogue.clear();
    cboPreset->clear();
    cboPreset->setEditText(QStringLiteral("\u2022 "));
    txtNotes->clear();
    for (QCheckBox* box : chkCondition)
        box->setChecked(false);
    picBoxArt->setPixmap(m_startPicture);
    picBoxArt->setToolTip({});
    rtbGames->clear();
    txtTotal->clear();
    txtAccessories->clear();
    txtLaunchDate->clear();
    txtNow->clear();
    lblFact2->clear();
    chkRestore->setChecked(false);
    prgFeedback->setValue(0);
    prgFeedback->show();
    restButtons();
}

void ConsolePage::restButtons()
{
    SetButtonLook(cmdAdd, AddCaption, std::nullopt);
    SetButtonLook(cmdSaveChanges, SaveCaption, std::nullopt);
    SetButtonLook(cmdSaveAccessories, SaveCaption, ControlGrey);
}

void ConsolePage::UpdateGameTotal()
{
    txtTotal->setText(GameTotalText(m_collection->list().count()));
}

void ConsolePage::FillPresetList(const Catalogue& rows)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const CatalogueRow& row : rows)
        items.append(row.text);
    cboPreset->clear();
    cboPreset->addItems(items);
    cboPreset->setCurrentIndex(-1);
    cboPreset->setEditText(QStringLiteral("\u2022 "));
}

QString ConsolePage::viewText() const
{
    // The raw text keeps what the user typed (no-break spaces included); paragraph and
    // line separators are the view's line breaks.
    QString text = rtbGames->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void ConsolePage::reportFailure(const QString& message)
{
    showMessage(this, {QMessageBox::Warning, appTitle(), message, QMessageBox::Ok});
}

void ConsolePage::AddToCollection()
{
    SetButtonLook(cmdAdd, QStringLiteral("Added and Saved!!"), FeedbackGreen);

    ConditionSlots ticked{};
    for (std::size_t k = 0; k < chkCondition.size(); ++k)
        ticked[k] = chkCondition[k]->isChecked();
    const ConsoleCollection::AddOutcome added =
        m_collection->add(cboPreset->currentText(), txtNotes->text(), ticked);
    if (added.tooManyConditions) {
        prgFeedback->hide();
        showMessage(this, {QMessageBox::Warning, QStringLiteral("Kestrova Alert"),
                           QStringLiteral("Please Select Only One Check Box At A Time."),
                           QMessageBox::Ok});
        SetButtonLook(cmdAdd, AddCaption, std::nullopt);
        return;
    }
    const CollectionChange& change = added.change;
    if (!change.status) {
        SetButtonLook(cmdAdd, AddCaption, std::nullopt);
        reportFailure(change.status.message);
        return;
    }

    SetColouredText(rtbGames, change.viewText);
    Q_EMIT feedbackRequested();
    UpdateGameTotal();
    for (QCheckBox* box : chkCondition)
        box->setChecked(false);
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::SaveChanges()
{
    const CollectionChange change = m_collection->saveChanges(viewText());
    if (!change.status) {
        reportFailure(change.status.message);
        return;
    }
    SetColouredText(rtbGames, change.viewText);
    UpdateGameTotal();
    SetButtonLook(cmdSaveChanges, QStringLiteral("Saved!!"), FeedbackGreen);
    Q_EMIT feedbackRequested();
    if (!change.reloadProblem.isEmpty())
        reportFailure(change.reloadProblem);
}

void ConsolePage::ShowBoxArt(int position)
{
    const std::optional<BoxArtChoice> choice = ResolveBoxArt(m_id, m_catalogue, position);
    if (!choice)
        return;
    const modGDIPlusResize::PictureLoad loaded =
        modGDIPlusResize::LoadPictureFile(choice->path, Qt::white);
    if (!loaded.ok()) {
        // Even the placeholder is gone: an empty white box that says what was looked for.
        picBoxArt->clear();
        picBoxArt->setToolTip(loaded.error->description);
        return;
    }
    picBoxArt->setPixmap(QPixmap::fromImage(loaded.picture));
    picBoxArt->setToolTip(
        choice->missingFileName.isEmpty()
            ? QString()
            : QStringLiteral("No cover picture: %1").arg(choice->missingFileName));
}

} // namespace kestrova

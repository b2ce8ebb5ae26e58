#include "ConsolePage.h"

#include "BoxArt.h"
#include "ButtonLook.h"
#include "CollectionEntry.h"
#include "CollectionViewColouring.h"
#include "MessageBoxes.h"
#include "PictureLoader.h"
#include "TextCodec.h"
#include "TextFile.h"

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

ConsolePage::ConsolePage(ConsoleId id, QWidget* parent) : QWidget(parent), m_id(id)
{
    setObjectName(QStringLiteral("page_") + ConsoleKey(id));
    buildControls();
    // A pasted note or title is taken whole; a line edit would cut it at 32,767 characters.
    txtNotes->setMaxLength(std::numeric_limits<int>::max());
    cboPreset->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    SetButtonLook(cmdAdd, AddCaption, std::nullopt);
    SetButtonLook(cmdSaveChanges, SaveCaption, std::nullopt);
    SetButtonLook(cmdSaveAccessories, SaveCaption, ControlGrey);
    connectActions();
}

void ConsolePage::connectActions()
{
    connect(cmdAdd, &QPushButton::clicked, this, &ConsolePage::AddToCollection);
    connect(cmdSaveChanges, &QPushButton::clicked, this, &ConsolePage::SaveChanges);
    // activated is the user's pick, by mouse or arrow keys; typing raises nothing.
    connect(cboPreset, &QComboBox::activated, this, &ConsolePage::ShowBoxArt);
}

void ConsolePage::setUpFacts()
{
    txtLaunchDate->setText(profile().launchDateTime);
    lblFact2->setText(profile().secondFact);
    lblFact2->adjustSize();
}

QString ConsolePage::loadGamesViewFromFile()
{
    // Shown in file order, as plain text; the sorted list is read separately.
    TextResult read = ReadWholeText(ListFilePath(m_id));
    rtbGames->setPlainText(textcodec::toViewText(read.text));
    return read.status || read.status.isMissing() ? QString() : read.status.message;
}

QString ConsolePage::loadCollectionList()
{
    FileResult loaded = LoadCollectionList(m_id, lstCollection);
    return loaded || loaded.isMissing() ? QString() : loaded.message;
}

void ConsolePage::updateGameTotal()
{
    txtTotal->setText(GameTotalText(lstCollection.count()));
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

void ConsolePage::colourCollectionView()
{
    ColourCollectionView(rtbGames);
}

FeedbackAnimation::PageControls ConsolePage::feedbackControls() const
{
    return {prgFeedback, cmdAdd, cmdSaveChanges, cmdSaveAccessories};
}

QString ConsolePage::ReloadCollectionView()
{
    TextResult read = ReadWholeText(ListFilePath(m_id));
    if (!read.status) {
        // The file was just written; if it cannot be read back, show what was written.
        SetColouredText(rtbGames, lstCollection.entries().join(u'\n') +
                                      (lstCollection.count() ? QStringLiteral("\n") : QString()));
        return read.status.message;
    }
    SetColouredText(rtbGames, textcodec::toViewText(read.text));
    return {};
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

    int ticked = 0;
    QString label;
    for (std::size_t k = 0; k < chkCondition.size(); ++k) {
        if (chkCondition[k]->isChecked()) {
            ++ticked;
            label = profile().conditionLabels[k].text;
        }
    }
    if (ticked > 1) {
        prgFeedback->hide();
        showMessage(this, {QMessageBox::Warning, QStringLiteral("Kestrova Alert"),
                           QStringLiteral("Please Select Only One Check Box At A Time."),
                           QMessageBox::Ok});
        SetButtonLook(cmdAdd, AddCaption, std::nullopt);
        return;
    }

    const CollectionEntry entry =
        ComposeCollectionEntry(cboPreset->currentText(), txtNotes->text(), label);
    // The list changes only once the file holds the new entry.
    CollectionList updated = lstCollection;
    updated.insert(entry);
    if (FileResult written = WriteCollectionFile(m_id, updated); !written) {
        SetButtonLook(cmdAdd, AddCaption, std::nullopt);
        reportFailure(written.message);
        return;
    }
    lstCollection = std::move(updated);

    const QString reloadProblem = ReloadCollectionView();
    Q_EMIT feedbackRequested();
    updateGameTotal();
    for (QCheckBox* box : chkCondition)
        box->setChecked(false);
    if (!reloadProblem.isEmpty())
        reportFailure(reloadProblem);
}

void ConsolePage::SaveChanges()
{
    // The lines are those the list file would give back if the view's text were written
    // as it stands: an empty line is an empty entry, a final line break adds none. The
    // sorted result is written once, so a failure never leaves an unsorted file.
    const QStringList lines =
        textcodec::splitLines(viewText().replace(u'\n', QLatin1String("\r\n")));
    CollectionList updated = lstCollection;
    updated.assign(lines);
    if (FileResult written = WriteCollectionFile(m_id, updated); !written) {
        reportFailure(written.message);
        return;
    }
    lstCollection = std::move(updated);

    const QString reloadProblem = ReloadCollectionView();
    updateGameTotal();
    SetButtonLook(cmdSaveChanges, QStringLiteral("Saved!!"), FeedbackGreen);
    Q_EMIT feedbackRequested();
    if (!reloadProblem.isEmpty())
        reportFailure(reloadProblem);
}

void ConsolePage::ShowBoxArt(int position)
{
    const std::optional<BoxArtChoice> choice = ResolveBoxArt(m_id, position);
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

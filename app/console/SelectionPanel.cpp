#include "app/console/SelectionPanel.h"

#include "core/ShownProfileText.h"

#include "app/console/BoxArtCovers.h"
#include "app/console/PresetSuggestions.h"
#include "app/look/ButtonLook.h"
#include "app/look/FixedTexts.h"
#include "app/look/PanelParts.h"
#include "app/look/ShownFixedTexts.h"
#include "app/look/Twips.h"
#include "app/look/WhenShown.h"
#include "core/AppFolder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <limits>

namespace kestrova {

namespace {

const QString PresetStartText = QStringLiteral("\u2022 ");
QString boxArtName()
{
    return SelectionPanel::tr("Box art");
}

QString addCaption()
{
    return SelectionPanel::tr("Add To Collection");
}

// The game picker. Its list is fitted to its rows as it opens, not as it is filled:
// measuring two thousand rows is most of what a fill costs, and most starts never open it.
class PresetPicker : public QComboBox
{
public:
    using QComboBox::QComboBox;

    std::function<void()> beforeOpening;

    void showPopup() override
    {
        if (beforeOpening)
            beforeOpening();
        QComboBox::showPopup();
    }
};

} // namespace

SelectionPanel::SelectionPanel(QWidget* page, ConsoleId id)
{
    imgBanner = makeControl<QLabel>(page, "imgBanner", id);
    // The border first: the logo is fitted inside it.
    imgBanner->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgBanner->setLineWidth(1);
    showPictureWhenShown(imgBanner, u":/ui/logo-" + consoleKey(id) + u".png");
    imgBanner->setAccessibleName(ProfileOf(id).pageCaption + tr(" banner"));
    buildBoxArt(page, id);

    tabSelect = makePanelTabs(page, "tabSelect", PanelTabFont, id);
    tabSelect->setUsesScrollButtons(false);
    QWidget* select = addPanelPage(tabSelect, QStringLiteral("tabSelectGame"),
                                   fixed::shownText(fixed::SelectTabCaption));
    buildPicker(select, id);

    txtSelect = makeHelpText(select, "txtSelect", fixed::shownText(fixed::SelectHelp), id);
    // Its lines are broken by hand to fill the box; wrapping would push the last word of
    // a full line onto a line of its own.
    txtSelect->setLineWrapMode(QTextEdit::NoWrap);
    txtSelect->setAccessibleName(fixed::shownText(fixed::SelectTabCaption));

    imgLegend = makePicture(select, "imgLegend", QStringLiteral(":/ui/legend.png"),
                            Qt::AlignLeft | Qt::AlignTop, id);
    imgLegend->setAccessibleName(tr("Legend"));
    {
        QStringList words;
        for (const ConditionLabel& label : ProfileOf(id).conditionLabels)
            words << shownProfileText(label.text);
        imgLegend->setAccessibleDescription(words.join(QStringLiteral(", ")));
    }
    buildConditions(select, id);

    cmdAdd = makeButton(select, "cmdAdd", addCaption(), std::nullopt, id);

    QObject::connect(cmdAdd, &QPushButton::clicked, this,
                     [this] { Q_EMIT addRequested(entryText(), note(), tickedConditions()); });
    // activated is the user's pick, by mouse or arrow keys; typing raises nothing.
    QObject::connect(cboPreset, &QComboBox::activated, this, &SelectionPanel::boxArtRequested);
    QObject::connect(presetSuggestions, &PresetSuggestions::chosen, this,
                     &SelectionPanel::choosePreset);
}

void SelectionPanel::buildBoxArt(QWidget* page, ConsoleId id)
{
    picBoxArt = makeControl<QLabel>(page, "picBoxArt", id);
    picBoxArt->setAutoFillBackground(true);
    setRoleColour(picBoxArt, QPalette::Window, colourOf(BoxArtWhite));
    picBoxArt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_startPicturePath = AppFolder() + ProfileOf(id).boxArtPlaceholder;
    showStartPicture();
    picBoxArt->setAccessibleName(boxArtName());

    boxArtCovers = new BoxArtCovers(picBoxArt);
    connect(boxArtCovers, &BoxArtCovers::downloadRequested, this,
            &SelectionPanel::coverDownloadRequested);
    connect(boxArtCovers, &BoxArtCovers::chooseRequested, this,
            &SelectionPanel::coverChooseRequested);
    connect(boxArtCovers, &BoxArtCovers::removeRequested, this,
            &SelectionPanel::coverRemoveRequested);
    connect(boxArtCovers, &BoxArtCovers::menuOpening, this, &SelectionPanel::coverMenuOpening);
    connect(boxArtCovers, &BoxArtCovers::fileDropped, this, &SelectionPanel::coverFileDropped);
    connect(boxArtCovers, &BoxArtCovers::imageDropped, this, &SelectionPanel::coverImageDropped);
}

void SelectionPanel::showStartPicture()
{
    // Read the first time it is needed: most starts never show the page.
    doWhenShown(picBoxArt, [this] {
        if (!m_startPicture)
            m_startPicture = QPixmap(m_startPicturePath);
        if (m_startPicture->isNull())
            picBoxArt->clear();
        else
            picBoxArt->setPixmap(*m_startPicture);
    });
}

void SelectionPanel::offerCoverRemoval(bool offered)
{
    boxArtCovers->offerRemoval(offered);
}

int SelectionPanel::pickedIndex() const
{
    return cboPreset->currentIndex();
}

void SelectionPanel::buildPicker(QWidget* select, ConsoleId id)
{
    auto* picker = makeControl<PresetPicker>(select, "cboPreset", id);
    picker->beforeOpening = [this] {
        if (m_listFitted)
            return;
        m_listFitted = true;
        fitListToRows();
    };
    cboPreset = picker;
    cboPreset->setEditable(true);
    cboPreset->setInsertPolicy(QComboBox::NoInsert);
    cboPreset->setMaxVisibleItems(20);
    setRoleColour(cboPreset, QPalette::Base, colourOf(ControlGrey));
    setRoleColour(cboPreset, QPalette::Button, colourOf(ControlGrey));
    cboPreset->setEditText(PresetStartText);

    txtNotes = makeControl<QLineEdit>(select, "txtNotes", id);
    setRoleColour(txtNotes, QPalette::Base, colourOf(ControlGrey));
    cboPreset->setAccessibleName(tr("Game"));
    cboPreset->lineEdit()->setAccessibleName(tr("Game"));
    cboPreset->view()->setAccessibleName(tr("Games"));
    txtNotes->setAccessibleName(tr("Note"));
    txtNotes->setToolTip(tr("You can add any info in this area you like, such as "
                            "game condition, value, etc..."));

    // A pasted note or title is taken whole; a line edit would cut it at 32,767 characters.
    txtNotes->setMaxLength(std::numeric_limits<int>::max());
    cboPreset->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // What is typed stays exactly as typed: no inline completion, and a typed text equal to
    // a row does not select that row when the field loses focus or Return is pressed. Only
    // a pick with the mouse or the arrow keys selects.
    cboPreset->setCompleter(nullptr);
    QObject::disconnect(cboPreset->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    // Typed words list the rows whose titles hold them; only a choice there selects a row.
    presetSuggestions = new PresetSuggestions(cboPreset);
    // The field's own edit menu, with the game in it to be put on the wishlist.
    QLineEdit* field = cboPreset->lineEdit();
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QLineEdit::customContextMenuRequested, this, [this, field](QPoint at) {
        QMenu* menu = field->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("mnuPreset"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction* wish = menu->addAction(tr("Add To Wishlist"));
        wish->setObjectName(QStringLiteral("mnuAddToWishlist"));
        const QString entry = entryText();
        wish->setEnabled(!entry.trimmed().isEmpty() && entry.trimmed() != QStringLiteral("\u2022"));
        QObject::connect(wish, &QAction::triggered, this,
                         [this, entry] { Q_EMIT wishlistRequested(entry); });
        menu->popup(field->mapToGlobal(at));
    });
}

void SelectionPanel::buildConditions(QWidget* select, ConsoleId id)
{
    const std::array<ConditionLabel, 5>& labels = ProfileOf(id).conditionLabels;
    for (std::size_t k = 0; k < chkCondition.size(); ++k) {
        const QByteArray name = "chkCondition" + QByteArray::number(qsizetype(k) + 1);
        QCheckBox* box = makeControl<QCheckBox>(select, name.constData(), id);
        box->setToolTip(shownProfileText(labels[k].text));
        box->setAccessibleName(shownProfileText(labels[k].text));
        // A frame in the box's own colour, dotted black while the box has focus. The tick is
        // drawn on the box's colour, in black or white, whichever shows better on it.
        const QString colour = styleColour(labels[k].colour);
        const QString tick = textColourOn(colourOf(labels[k].colour)).name();
        const QString selector = u"QCheckBox#" + box->objectName();
        box->setStyleSheet(selector + u" { background-color: " + colour + u"; color: " + tick +
                           u"; border: 1px solid " + colour + u"; } " + selector +
                           u":focus { border: 1px dotted black; }");
        chkCondition[k] = box;
    }
}

QString SelectionPanel::entryText() const
{
    return cboPreset->currentText();
}

QString SelectionPanel::note() const
{
    return txtNotes->text();
}

ConditionSlots SelectionPanel::tickedConditions() const
{
    ConditionSlots ticked{};
    for (std::size_t k = 0; k < chkCondition.size(); ++k)
        ticked[k] = chkCondition[k]->isChecked();
    return ticked;
}

void SelectionPanel::clearConditions()
{
    for (QCheckBox* box : chkCondition)
        box->setChecked(false);
}

void SelectionPanel::showAdding(bool adding)
{
    if (adding)
        setButtonLook(cmdAdd, tr("Added and Saved!!"), FeedbackGreen);
    else
        setButtonLook(cmdAdd, addCaption(), std::nullopt);
}

void SelectionPanel::choosePreset(int position)
{
    if (position < 0 || position >= cboPreset->count())
        return;
    cboPreset->setCurrentIndex(position);
    // The same index again leaves whatever was typed since: the row's text replaces it.
    cboPreset->setEditText(cboPreset->itemText(position));
    Q_EMIT boxArtRequested(position);
}

void SelectionPanel::pickForAdding(int position)
{
    choosePreset(position);
    txtNotes->setFocus(Qt::OtherFocusReason);
}

void SelectionPanel::fillPresetList(const Catalogue& rows)
{
    const QStringList items = rowTexts(rows);
    cboPreset->clear();
    cboPreset->addItems(items);
    presetSuggestions->setRows(items);
    cboPreset->setCurrentIndex(-1);
    cboPreset->setEditText(PresetStartText);
    m_listFitted = false;
}

void SelectionPanel::fitListToRows()
{
    // The list opens as wide as its longest row, within the screen; a row that must still
    // be cut is cut at its end and shows whole as its tooltip.
    QAbstractItemView* list = cboPreset->view();
    list->setTextElideMode(Qt::ElideRight);
    const QFontMetrics metrics(list->font());
    const QStyle* style = list->style();
    const int besides = 2 * list->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        4 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    const QScreen* screen = cboPreset->screen();
    const int room = screen ? screen->availableGeometry().width() : 1 << 20;
    int widest = 0;
    for (int i = 0; i < cboPreset->count(); ++i) {
        const QString item = cboPreset->itemText(i);
        const int width = metrics.horizontalAdvance(item);
        widest = std::max(widest, width);
        cboPreset->setItemData(i, width + besides > room ? QVariant(item) : QVariant(),
                               Qt::ToolTipRole);
    }
    list->setMinimumWidth(std::min(widest + besides, room));
}

void SelectionPanel::showBoxArt(const BoxArtPicture& shown)
{
    showCover(QPixmap::fromImage(shown.picture), shown.toolTip);
}

void SelectionPanel::showCover(const QPixmap& picture, const QString& toolTip)
{
    dropWhenShown(picBoxArt);
    if (picture.isNull())
        picBoxArt->clear();
    else
        picBoxArt->setPixmap(picture);
    picBoxArt->setToolTip(toolTip);
    nameBoxArt();
}

void SelectionPanel::nameBoxArt()
{
    // The picture shows the picked row's cover; a screen reader says whose.
    const int row = cboPreset->currentIndex();
    const QString game = row >= 0 ? cboPreset->itemText(row).trimmed() : QString();
    picBoxArt->setAccessibleName(game.isEmpty() ? boxArtName() : boxArtName() + u": " + game);
    picBoxArt->setAccessibleDescription(game);
}

void SelectionPanel::resetToStart()
{
    cboPreset->clear();
    presetSuggestions->clear();
    cboPreset->setEditText(PresetStartText);
    txtNotes->clear();
    clearConditions();
    picBoxArt->clear();
    picBoxArt->setToolTip({});
    nameBoxArt();
    showStartPicture();
}

QSize SelectionPanel::boxArtSize() const
{
    return picBoxArt->size();
}

} // namespace kestrova

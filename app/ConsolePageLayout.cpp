/*
 * Lays out every control of a console page, using fixed positions and sizes in twips through
 * `placeTw` and `moveTw`. Controls sit on the page's origin panel and on pages added to three tab
 * widgets (`tabSelect`, `tabEdit`, `tabView`). The few numbers that differ per console come from
 * `pageSizesOf`, the texts and colours from the console profile, and the logo and photo from
 * resources keyed by `ConsoleKey`. Each control's object name matches its member name; the
 * condition check boxes' style sheet selectors rely on this.
 */
#include "ConsolePage.h"

#include "DataFolder.h"
#include "FixedTexts.h"
#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace kestrova {

namespace {

// The few places and sizes that differ between the three pages.
struct PageSizes
{
    // Width and height of the box-art picture, in twips.
    QSize boxArt;         // picBoxArt
    // Height of the selection help text, in twips; its left, top and width are the same on every
    // page.
    int selectHelpHeight; // txtSelect
    // Left, top, width and height of the console photo on the facts tab, in twips.
    QRect consolePhoto;   // imgConsolePhoto
};

// Returns the per-console sizes. For example, Xbox360 gives box art 1100×1500, a help text 1215
// high, and the photo at (1320, 3360), 3840×1560. A value outside the three cases gets the numbers
// after the switch.
PageSizes pageSizesOf(ConsoleId id)
{
    switch (id) {
    case ConsoleId::Xbox:
        return {{1110, 1490}, 1455, {1320, 3360, 3840, 2235}};
    case ConsoleId::Xbox360:
        return {{1100, 1500}, 1215, {1320, 3360, 3840, 1560}};
    case ConsoleId::XboxOne:
        return {{1100, 1515}, 1455, {1200, 3240, 3840, 1455}};
    }
    return {{1100, 1500}, 1455, {1320, 3360, 3840, 2235}};
}

// Splits a rectangle into its four values for the five-argument `placeTw`. The qualified name
// selects that overload, not this one.
void placeTw(QWidget* w, const QRect& r)
{
    kestrova::placeTw(w, r.x(), r.y(), r.width(), r.height());
}

// `HexRgb` gives "#rrggbb", which is upper-cased; red 255, green 0, blue 0 becomes "#FF0000".
QString hexColour(Rgb rgb)
{
    return QColor::fromRgb(rgb).name(QColor::HexRgb).toUpper();
}

// Changes one palette role on a copy of the widget's palette; the other roles keep their colours.
void setRole(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

// A read-only text without a border or scroll bars on the button face, as the help texts
// are shown.
void makeHelpText(QTextEdit* text, QStringView keptText)
{
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFocusPolicy(Qt::NoFocus);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->document()->setDocumentMargin(1);
    setRole(text, QPalette::Base, text->palette().color(QPalette::Button));
    text->setPlainText(fixed::widgetText(keptText));
}

// A caption that sizes itself to its text, with a see-through background and a hand
// cursor, for a web link.
QLabel* makeLinkLabel(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(false);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextFormat(Qt::PlainText);
    moveTw(label, left, top);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A page of a panel, with the panel's origin for placing its controls.
QWidget* addPanelPage(QTabWidget* panel, const QString& objectName, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(objectName);
    panel->addTab(page, caption);
    return tabOriginPanel(page);
}

} // namespace

void ConsolePage::buildControls()
{
    const ConsoleProfile& p = profile();
    const QString key = ConsoleKey(m_id);
    const PageSizes sizes = pageSizesOf(m_id);
    // `palette(button)` in a style sheet follows the current palette's button colour.
    const QString buttonFace = QStringLiteral("palette(button)");
    const QColor silver(0xC0, 0xC0, 0xC0);

    QWidget* page = tabOriginPanel(this);

    // Logo and box art.
    imgBanner = new QLabel(page);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    placeTw(imgBanner, 120, 480, 5580, 1500);
    imgBanner->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgBanner->setLineWidth(1);
    showPicture(imgBanner, u":/ui/logo-" + key + u".png");

    picBoxArt = new QLabel(page);
    picBoxArt->setObjectName(QStringLiteral("picBoxArt"));
    placeTw(picBoxArt, 5640, 480, sizes.boxArt.width(), sizes.boxArt.height());
    picBoxArt->setAutoFillBackground(true);
    setRole(picBoxArt, QPalette::Window, Qt::white);
    picBoxArt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // When the placeholder file cannot be read, the box stays plain white.
    if (QPixmap placeholder(AppFolder() + p.boxArtPlaceholder); !placeholder.isNull())
        picBoxArt->setPixmap(placeholder);

    // Selection panel.
    tabSelect = new QTabWidget(page);
    tabSelect->setObjectName(QStringLiteral("tabSelect"));
    tabSelect->tabBar()->setFont(layoutFont(QStringLiteral("Arial Narrow"), 8.25, true));
    tabSelect->setElideMode(Qt::ElideNone);
    tabSelect->setUsesScrollButtons(false);
    placeTw(tabSelect, 120, 2040, 6615, 2535);
    QWidget* select = addPanelPage(tabSelect, QStringLiteral("tabSelectGame"),
                                   fixed::SelectTabCaption.toString());

    cboPreset = new QComboBox(select);
    cboPreset->setObjectName(QStringLiteral("cboPreset"));
    cboPreset->setEditable(true);
    cboPreset->setInsertPolicy(QComboBox::NoInsert);
    cboPreset->setMaxVisibleItems(20);
    placeTw(cboPreset, 120, 360, 4420, 315);
    setRole(cboPreset, QPalette::Base, silver);
    setRole(cboPreset, QPalette::Button, silver);
    // The editable text starts with a bullet and a space.
    cboPreset->setEditText(QStringLiteral("\u2022 "));

    txtNotes = new QLineEdit(select);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    placeTw(txtNotes, 4540, 360, 1965, 315);
    setRole(txtNotes, QPalette::Base, silver);
    txtNotes->setToolTip(QStringLiteral("You can add any info in this area you like, such as "
                                        "game condition, value, etc..."));

    txtSelect = new QTextEdit(select);
    txtSelect->setObjectName(QStringLiteral("txtSelect"));
    placeTw(txtSelect, 120, 800, 4290, sizes.selectHelpHeight);
    makeHelpText(txtSelect, fixed::SelectHelp);
    // Its lines are broken by hand to fill the box; wrapping would push the last word of
    // a full line onto a line of its own.
    txtSelect->setLineWrapMode(QTextEdit::NoWrap);

    imgLegend = new QLabel(select);
    imgLegend->setObjectName(QStringLiteral("imgLegend"));
    placeTw(imgLegend, 4560, 800, 1440, 1110);
    showPicture(imgLegend, QStringLiteral(":/ui/legend.png"), Qt::AlignLeft | Qt::AlignTop);

    // Each of the five boxes sits 240 twips below the previous one: k = 0 at top 780, k = 4 at
    // 1740. Tooltip and colour come from `conditionLabels[k]`, and the object names run from
    // chkCondition1 to chkCondition5.
    for (std::size_t k = 0; k < chkCondition.size(); ++k) {
        auto* box = new QCheckBox(select);
        box->setObjectName(u"chkCondition" + QString::number(k + 1));
        box->setToolTip(p.conditionLabels[k].text);
        placeTw(box, 6220, 780 + 240 * static_cast<int>(k), 255, 195);
        // The selector uses the box's object name, so each colour applies to that box alone.
        box->setStyleSheet(u"QCheckBox#" + box->objectName() + u" { background-color: " +
                           hexColour(p.conditionLabels[k].colour) + u"; }");
        chkCondition[k] = box;
    }

    cmdAdd = makeButton(select, "cmdAdd", QStringLiteral("Add To Collection"));
    placeTw(cmdAdd, 120, 2040, 6360, 375);
    setGraphicalButton(cmdAdd, buttonFace);

    // Edit panel: hand-editing help, and the resources.
    tabEdit = new QTabWidget(page);
    tabEdit->setObjectName(QStringLiteral("tabEdit"));
    tabEdit->tabBar()->setFont(layoutFont(QStringLiteral("Arial Narrow"), 8.25, true));
    tabEdit->setElideMode(Qt::ElideNone);
    placeTw(tabEdit, 120, 4680, 6615, 2295);
    QWidget* custom = addPanelPage(tabEdit, QStringLiteral("tabEditCustom"),
                                   QStringLiteral("Custom Edit - Add, Remove, Customize!"));
    QWidget* resources =
        addPanelPage(tabEdit, QStringLiteral("tabEditResources"), QStringLiteral("Resources"));

    txtCusEdit = new QTextEdit(custom);
    txtCusEdit->setObjectName(QStringLiteral("txtCusEdit"));
    placeTw(txtCusEdit, 120, 480, 6440, 1650);
    makeHelpText(txtCusEdit, fixed::CustomEditHelp);

    lblPriceGuide = makeLinkLabel(resources, "lblPriceGuide", p.priceGuideLink.caption, 120, 480);
    lblForumLink =
        makeLinkLabel(resources, "lblForumLink", fixed::ForumLinkCaption.toString(), 120, 840);
    lblHomeLink =
        makeLinkLabel(resources, "lblHomeLink", fixed::HomeLinkCaption.toString(), 120, 1200);
    lblDownloadOther = makeLinkLabel(resources, "lblDownloadOther",
                                     fixed::DownloadOtherCaption.toString(), 120, 1560);
    lblReviewLink =
        makeLinkLabel(resources, "lblReviewLink", fixed::ReviewLinkCaption(), 120, 1920);

    cmdCreateBackup = makeButton(resources, "cmdCreateBackup", QStringLiteral("Create Backup!"));
    placeTw(cmdCreateBackup, 4560, 480, 1965, 375);
    setGraphicalButton(cmdCreateBackup, buttonFace);

    chkRestore = makeButton(resources, "chkRestore", QStringLiteral("Restore Backup!"));
    // Checkable, so a click reports the new checked state to the handler that `ConsolePage`
    // connects.
    chkRestore->setCheckable(true);
    placeTw(chkRestore, 4560, 960, 1965, 375);
    setGraphicalButton(chkRestore, buttonFace);

    tabEdit->setCurrentIndex(0);

    // View panel: the games, the systems and accessories, the facts.
    tabView = new QTabWidget(page);
    tabView->setObjectName(QStringLiteral("tabView"));
    // Unlike the other two tab bars, this one uses Arial, not bold.
    tabView->tabBar()->setFont(layoutFont(QStringLiteral("Arial"), 8.25));
    tabView->setElideMode(Qt::ElideNone);
    placeTw(tabView, 6840, 480, 6480, 6225);
    QWidget* games =
        addPanelPage(tabView, QStringLiteral("tabViewGames"), QStringLiteral("Your Games"));
    QWidget* systems = addPanelPage(tabView, QStringLiteral("tabViewSystems"),
                                    QStringLiteral("*Systems / Accessories"));
    QWidget* facts =
        addPanelPage(tabView, QStringLiteral("tabViewFacts"), QStringLiteral("Fun Facts"));

    rtbGames = new QTextEdit(games);
    rtbGames->setObjectName(QStringLiteral("rtbGames"));
    // Pasted formatting is dropped, so the view holds only plain text.
    rtbGames->setAcceptRichText(false);
    rtbGames->setUndoRedoEnabled(true);
    rtbGames->setLineWrapMode(QTextEdit::WidgetWidth);
    placeTw(rtbGames, 75, 360, 6315, 5460);

    txtTotal = new QLineEdit(games);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);
    txtTotal->setAlignment(Qt::AlignCenter);
    txtTotal->setFont(layoutFont(QStringLiteral("Tahoma"), 9));
    placeTw(txtTotal, 75, 5800, 2100, 360);
    setRole(txtTotal, QPalette::Base, silver);
    setRole(txtTotal, QPalette::Text, QColor(0x00, 0x80, 0x00));

    cmdSaveChanges = makeButton(games, "cmdSaveChanges", QStringLiteral("Save Changes"));
    placeTw(cmdSaveChanges, 2190, 5800, 4190, 360);
    setGraphicalButton(cmdSaveChanges, buttonFace);

    txtAccessories = new QPlainTextEdit(systems);
    txtAccessories->setObjectName(QStringLiteral("txtAccessories"));
    // No wrapping, with both scroll bars always shown, so long lines scroll sideways.
    txtAccessories->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAccessories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAccessories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTw(txtAccessories, 60, 360, 6360, 5420);
    setRole(txtAccessories, QPalette::Base, silver);

    cmdSaveAccessories = makeButton(systems, "cmdSaveAccessories", QStringLiteral("Save Changes"));
    placeTw(cmdSaveAccessories, 60, 5740, 6360, 360);
    setGraphicalButton(cmdSaveAccessories, QStringLiteral("#C0C0C0"));

    lblFact1 = new QLabel(facts);
    lblFact1->setObjectName(QStringLiteral("lblFact1"));
    lblFact1->setTextFormat(Qt::PlainText);
    moveTw(lblFact1, 120, 600);

    lblFact2 = new QLabel(facts);
    lblFact2->setObjectName(QStringLiteral("lblFact2"));
    lblFact2->setTextFormat(Qt::PlainText);
    moveTw(lblFact2, 120, 1320);

    imgConsolePhoto = new QLabel(facts);
    imgConsolePhoto->setObjectName(QStringLiteral("imgConsolePhoto"));
    placeTw(imgConsolePhoto, sizes.consolePhoto);
    showPicture(imgConsolePhoto, u":/ui/photo-" + key + u".png");

    txtLaunchDate = new QLineEdit(facts);
    txtLaunchDate->setObjectName(QStringLiteral("txtLaunchDate"));
    placeTw(txtLaunchDate, 5400, 480, 855, 285);
    // The launch-date and current-date fields are created but hidden.
    txtLaunchDate->hide();

    txtNow = new QLineEdit(facts);
    txtNow->setObjectName(QStringLiteral("txtNow"));
    placeTw(txtNow, 5400, 840, 855, 285);
    txtNow->hide();

    tabView->setCurrentIndex(0);

    // Along the bottom of the page.
    cmdPrint = makeButton(page, "cmdPrint", QStringLiteral("Print"));
    placeTw(cmdPrint, 6840, 6670, 3260, 285);
    setGraphicalButton(cmdPrint, QStringLiteral("#C0C0C0"));

    cmdSave = makeButton(page, "cmdSave", QStringLiteral("Save To Phone / PC"));
    placeTw(cmdSave, 10080, 6670, 3260, 285);
    setGraphicalButton(cmdSave, QStringLiteral("#C0C0C0"));

    prgFeedback = new QProgressBar(page);
    prgFeedback->setObjectName(QStringLiteral("prgFeedback"));
    // A range of 0 to 100 with no text, starting empty.
    prgFeedback->setRange(0, 100);
    prgFeedback->setValue(0);
    prgFeedback->setTextVisible(false);
    placeTw(prgFeedback, 120, 7050, 13215, 135);
}

} // namespace kestrova

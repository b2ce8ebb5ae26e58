#include "app/console/FindBar.h"

#include "app/console/FindView.h"
#include "app/look/Look.h"
#include "core/TextSearch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace kestrova {

namespace {

// How long the view's text must rest before the count and marks follow an edit: typing in
// the view never waits for a search of the whole text.
constexpr int FollowDelayMs = 150;

QToolButton* makeToolButton(QWidget* bar, const char* name, const QString& what,
                            const QString& keys)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(what);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(what, keys));
    button->setAutoRaise(true);
    // For the mouse: the field has keys for each, and Tab from the field goes on through
    // the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

FindBar::FindBar(QTextEdit* view) : FindBar(FindView::of(view)) {}

FindBar::FindBar(QPlainTextEdit* view) : FindBar(FindView::of(view)) {}

FindBar::FindBar(std::unique_ptr<FindView> text)
    : QFrame(text->area()), m_text(std::move(text)), m_view(m_text->area()), m_viewObject(m_view),
      m_viewportObject(m_view->viewport())
{
    setObjectName(QStringLiteral("findBar"));
    setAccessibleName(tr("Find"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFont(fontOf(ControlFont));

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setAccessibleName(tr("Find"));
    txtFind->setPlaceholderText(tr("Find"));
    txtFind->installEventFilter(this);

    lblFindCount = new QLabel(this);
    lblFindCount->setObjectName(QStringLiteral("lblFindCount"));
    lblFindCount->setAccessibleName(tr("Matches"));
    lblFindCount->setTextFormat(Qt::PlainText);
    lblFindCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for any count a list can reach, so the field keeps its width.
    lblFindCount->setMinimumWidth(
        lblFindCount->fontMetrics().horizontalAdvance(tr("000000 of 000000")));

    cmdFindPrevious = makeToolButton(this, "cmdFindPrevious", tr("Previous match"),
                                     QStringLiteral("Shift+Enter"));
    cmdFindPrevious->setArrowType(Qt::UpArrow);
    cmdFindNext = makeToolButton(this, "cmdFindNext", tr("Next match"), QStringLiteral("Enter"));
    cmdFindNext->setArrowType(Qt::DownArrow);
    cmdFindClose = makeToolButton(this, "cmdFindClose", tr("Close find"), QStringLiteral("Esc"));
    cmdFindClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 1, 1, 1);
    row->setSpacing(3);
    row->addWidget(txtFind, 1);
    row->addWidget(lblFindCount);
    row->addWidget(cmdFindPrevious);
    row->addWidget(cmdFindNext);
    row->addWidget(cmdFindClose);
    // A click anywhere on the bar leaves the focus in the field, not in the view beneath.
    setFocusProxy(txtFind);
    setFocusPolicy(Qt::ClickFocus);

    // A pale background keeps the condition colours of the text readable.
    m_matchLook.setBackground(QColor(0xBF, 0xE3, 0xFF));

    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(FollowDelayMs);
    connect(&m_followTimer, &QTimer::timeout, this, &FindBar::followEdit);
    connect(m_text->document(), &QTextDocument::contentsChange, this, &FindBar::textChanged);
    connect(txtFind, &QLineEdit::textChanged, this, &FindBar::search);
    connect(cmdFindPrevious, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(cmdFindNext, &QToolButton::clicked, this, &FindBar::findNext);
    connect(cmdFindClose, &QToolButton::clicked, this, &FindBar::closeBar);
    for (QScrollBar* bar : {m_view->verticalScrollBar(), m_view->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!m_moving)
                markVisible(false);
        });
    }
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    // Shift+Tab from the field goes to the view, Tab on to what follows the view.
    QWidget::setTabOrder(m_view, txtFind);
    hide();
}

FindBar::~FindBar() = default;

void FindBar::open()
{
    const bool opening = isHidden();
    QString picked;
    if (opening) {
        picked = m_text->textCursor().selectedText();
        if (picked.contains(QChar::ParagraphSeparator) || picked.contains(QChar::LineSeparator))
            picked.clear();
        m_atTop = false;
        place();
        show();
        raise();
        // The text is made ready for searching now, so that the first letter typed finds
        // at once.
        refreshText();
    }
    if (!picked.isEmpty() && searchFolded(picked) != searchFolded(txtFind->text()))
        txtFind->setText(picked); // searches
    else if (opening)
        search();
    txtFind->setFocus(Qt::ShortcutFocusReason);
    txtFind->selectAll();
}

void FindBar::reset()
{
    closeBar();
    txtFind->clear();
}

void FindBar::closeBar()
{
    if (isHidden())
        return;
    m_view->setFocus(Qt::OtherFocusReason);
    hide();
    m_followTimer.stop();
    m_text->setExtraSelections({});
    m_markedFrom = 0;
    m_markedTo = -1;
    m_starts.clear();
    m_current = -1;
    // The copy is made again on the next open.
    m_folded.clear();
    m_textChanged = true;
}

void FindBar::findNext()
{
    if (!matchesReady())
        return;
    const auto next =
        std::lower_bound(m_starts.begin(), m_starts.end(), m_text->textCursor().selectionEnd());
    moveTo(next == m_starts.end() ? 0 : next - m_starts.begin());
}

void FindBar::findPrevious()
{
    if (!matchesReady())
        return;
    const auto here =
        std::lower_bound(m_starts.begin(), m_starts.end(), m_text->textCursor().selectionStart());
    moveTo((here == m_starts.begin() ? m_starts.end() : here) - m_starts.begin() - 1);
}

bool FindBar::matchesReady()
{
    if (isHidden())
        return false;
    if (m_textChanged)
        refreshMatches();
    return !m_starts.empty();
}

void FindBar::moveTo(qsizetype index)
{
    m_current = index;
    showCurrent();
    markVisible(true);
    showCount();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFind &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        const bool next = key->matches(QKeySequence::FindNext);
        const bool previous = key->matches(QKeySequence::FindPrevious);
        if (!enter && !escape && !next && !previous)
            return false;
        // Claimed before any shortcut of the window can take it, and never passed on to
        // the view beneath, where Enter would break the line.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (escape)
                closeBar();
            else if (previous || (enter && key->modifiers().testFlag(Qt::ShiftModifier)))
                findPrevious();
            else
                findNext();
        }
        return true;
    }
    // Only a view that is still whole is placed against: while it is being destroyed it is
    // no longer a scroll area (qobject_cast asks the object itself).
    if ((watched == m_viewObject || watched == m_viewportObject) &&
        event->type() == QEvent::Resize && !isHidden() &&
        qobject_cast<QAbstractScrollArea*>(m_viewObject)) {
        place();
        markVisible(false);
    }
    return QFrame::eventFilter(watched, event);
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Page Up/Down go on to the panel of tabs, as from the view.
    const bool tabKeys = event->modifiers().testFlag(Qt::ControlModifier) &&
                         (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
                          event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    if (tabKeys)
        event->ignore();
    else
        event->accept();
}

void FindBar::search()
{
    m_needle = searchFolded(txtFind->text());
    if (isHidden())
        return;
    refreshMatches();
    // From where the view's selection starts: a longer word stays on the match it extends.
    m_current = firstMatchFrom(m_text->textCursor().selectionStart());
    if (m_current >= 0)
        showCurrent();
    markVisible(true);
    showCount();
}

void FindBar::textChanged()
{
    m_textChanged = true;
    if (!isHidden())
        m_followTimer.start();
}

void FindBar::followEdit()
{
    if (isHidden())
        return;
    refreshMatches();
    // The user's caret stays where it is; the current match is the first one from it.
    m_current = firstMatchFrom(m_text->textCursor().selectionStart());
    markVisible(true);
    showCount();
}

void FindBar::refreshMatches()
{
    m_followTimer.stop();
    if (m_needle.isEmpty()) {
        // Nothing to find: the copy of the text can wait until there is.
        m_starts.clear();
        return;
    }
    refreshText();
    findAllFolded(m_folded, m_needle, m_starts);
}

void FindBar::refreshText()
{
    if (!m_textChanged)
        return;
    // The raw text counts positions as the document does, one for each line break; the
    // folding reads its separators as line breaks, as the plain text has them.
    m_folded = searchFolded(m_text->document()->toRawText());
    m_textChanged = false;
}

qsizetype FindBar::firstMatchFrom(qsizetype position) const
{
    if (m_starts.empty())
        return -1;
    const auto at = std::lower_bound(m_starts.begin(), m_starts.end(), position);
    return at == m_starts.end() ? 0 : at - m_starts.begin();
}

void FindBar::showCurrent()
{
    const qsizetype start = m_starts[std::size_t(m_current)];
    QTextCursor match(m_text->document());
    match.setPosition(int(start));
    match.setPosition(int(start + m_needle.size()), QTextCursor::KeepAnchor);
    m_moving = true;
    m_text->setTextCursor(match); // scrolls it into view
    keepClearOfBar(match);
    m_moving = false;
}

void findWithCtrlF(QWidget* page, QTabWidget* tabs)
{
    auto* shortcut = new QShortcut(QKeySequence::Find, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs] {
        QWidget* front = tabs->currentWidget();
        if (auto* bar = front ? front->findChild<FindBar*>() : nullptr)
            bar->open();
    });
}

} // namespace kestrova

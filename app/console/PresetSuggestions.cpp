#include "app/console/PresetSuggestions.h"

#include "catalogue/Catalogue.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include <algorithm>

namespace kestrova {

PresetSuggestions::PresetSuggestions(QComboBox* picker)
    : QObject(picker), m_picker(picker), m_completer(new QCompleter(this)),
      m_model(new QStringListModel(this)), m_list(new QListView)
{
    setObjectName(QStringLiteral("presetSuggestions"));
    m_list->setObjectName(QStringLiteral("lstSuggestions"));
    m_list->setAccessibleName(tr("Suggestions"));
    m_list->setAccessibleDescription(tr("Games whose titles hold the words typed"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    // Drawn like the picker's own drop-down.
    m_list->setFont(picker->view()->font());
    m_list->setPalette(picker->view()->palette());

    // The completer gives the list its keyboard handling: the arrows move in it, Enter and a
    // click activate a row, Escape closes it, every other key goes on to the field. Only
    // setWidget, not the field's or the picker's setCompleter: those would write the
    // highlighted row into the field and make the picker search its own items.
    m_completer->setModel(m_model);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(MaxShown);
    m_completer->setPopup(m_list); // takes no focus; the completer deletes it with itself
    m_completer->setWidget(picker->lineEdit());
    // Not the completer's pop-up window, which takes the keyboard and the mouse while it is
    // open: it would swallow the click that closes it, so typing a title and clicking Add
    // To Collection or the note would take two clicks. This window takes neither; the field
    // keeps the keyboard and hands the list its keys (eventFilter).
    m_list->setParent(picker, Qt::ToolTip);
    m_list->setAttribute(Qt::WA_ShowWithoutActivating);

    picker->installEventFilter(this);
    // Typing only: a row chosen or a field set by the program brings up nothing, and a row
    // picked another way (the mouse wheel over the picker) closes the list.
    connect(picker->lineEdit(), &QLineEdit::textEdited, this, &PresetSuggestions::suggest);
    connect(picker, &QComboBox::currentIndexChanged, this, &PresetSuggestions::hide);
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &PresetSuggestions::choose);
}

void PresetSuggestions::setRows(const QStringList& rowTexts)
{
    hide();
    m_rowTexts = rowTexts;
    m_index = TitleIndex(m_rowTexts);
}

void PresetSuggestions::clear()
{
    setRows({});
}

void PresetSuggestions::suggest(const QString& typed)
{
    m_positions = m_index.find(typed, MaxShown);
    if (m_positions.empty()) {
        hide();
        return;
    }
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(m_positions.size()));
    for (int position : m_positions)
        shown.append(shownRowText(m_rowTexts.at(position)));
    m_model->setStringList(shown);

    // Under the whole picker, and wide enough for the longest row shown.
    QLineEdit* field = m_picker->lineEdit();
    QRect under(field->mapFrom(m_picker, QPoint(0, 0)), m_picker->size());
    under.setWidth(
        std::max(under.width(), m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth()));
    m_completer->complete(under);
    // Nothing is highlighted until the user arrows to it: Enter alone chooses nothing.
    m_list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    // While the list is open, a click anywhere else or a moved window closes it.
    qApp->installEventFilter(this);
}

bool PresetSuggestions::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_list->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (watched != m_picker)
            return false;
        // F4 and Alt+arrow open the picker's own drop-down, in place of the list.
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) ||
            ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
             key->modifiers() == Qt::AltModifier)) {
            hide();
            return false;
        }
        // The field keeps the keyboard; the picker would take the arrows to step through its
        // own rows and rewrite the field, so the list gets the keys while it is open.
        QCoreApplication::sendEvent(m_list, event);
        announceCurrent();
        return true;
    }
    case QEvent::FocusOut:
        if (watched == m_picker)
            hide();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        // A press in the list is a pick, one in the picker goes on typing or opens its own
        // drop-down (which takes the focus); anywhere else closes the list.
        if (const auto* target = qobject_cast<QWidget*>(watched);
            target && target->window() != m_list && target != m_picker &&
            !m_picker->isAncestorOf(target))
            hide();
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_picker->window())
            hide();
        return false;
    default:
        return false;
    }
}

// The field keeps the focus while the arrows move in the list, so a screen reader would not
// hear the highlighted game: the list says that its current row took the focus.
void PresetSuggestions::announceCurrent()
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid() || current == m_announced || !QAccessible::isActive())
        return;
    m_announced = current;
    QAccessibleEvent focus(m_list, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(m_list, QAccessible::Selection);
    selection.setChild(current.row());
    QAccessible::updateAccessibility(&selection);
}

void PresetSuggestions::choose(const QModelIndex& index)
{
    const auto* shown = qobject_cast<const QAbstractProxyModel*>(index.model());
    const int row = shown ? shown->mapToSource(index).row() : index.row();
    if (row < 0 || static_cast<std::size_t>(row) >= m_positions.size())
        return;
    Q_EMIT chosen(m_positions[static_cast<std::size_t>(row)]);
}

void PresetSuggestions::hide()
{
    qApp->removeEventFilter(this);
    m_list->hide();
    m_positions.clear();
    m_announced = QPersistentModelIndex();
    m_model->setStringList({});
}

} // namespace kestrova

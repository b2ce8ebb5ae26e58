#pragma once

#include "core/TitleSearch.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QCompleter;
class QListView;
class QModelIndex;
class QStringListModel;

namespace kestrova {

// The suggestions under the game picker: while the user types words into cboPreset's field,
// the catalogue rows whose titles hold them are listed in lstSuggestions, best first. The
// arrow keys move in the list; Enter on a highlighted row or a click on one reports that
// row's position. Nothing here writes the field: without a choice the text stays as typed.
class PresetSuggestions : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxShown = 15;

    // Lives as long as the picker, whose field it follows.
    explicit PresetSuggestions(QComboBox* picker);

    // The catalogue's row texts; row k is the picker's item k.
    void setRows(const QStringList& rowTexts);
    // No rows: nothing is suggested until setRows.
    void clear();

    // Lists the rows the typed words find, or hides the list when there are none.
    void suggest(const QString& typed);

    QListView* list() const { return m_list; }
    // The catalogue positions of the rows listed, top first.
    const std::vector<int>& shownPositions() const { return m_positions; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The user chose the listed row at this catalogue position.
    void chosen(int position);

private:
    void choose(const QModelIndex& index);
    void hide();
    void announceCurrent();

    QComboBox* m_picker;
    QCompleter* m_completer;
    QStringListModel* m_model;
    QListView* m_list;
    TitleIndex m_index;
    QStringList m_rowTexts;
    std::vector<int> m_positions;
    QPersistentModelIndex m_announced;
};

} // namespace kestrova

#pragma once

// Finding games by the words a user types: "halo 2", "HALO 2" and "2 halo" all find
// "• Halo 2 | November 9, 2004". Words are compared in a folded form that ignores case,
// accents, the bullet, blanks and punctuation, so "spiderman" finds "Spider-Man" and
// "pokemon" finds "Pokémon".

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace kestrova {

// The text as searches compare it: decomposed, accents dropped, case folded, and only
// letters and digits kept.
QString foldForSearch(QStringView text);
// The same, written over `out`, which keeps its room from one call to the next (for many
// texts folded one after the other).
void foldForSearchInto(QStringView text, QString& out);

// The words of a typed query, each folded; words that fold to nothing are left out.
QStringList searchWords(QStringView query);

// The title of a catalogue row or list line: the text before the first " | ", without a
// leading bullet. A text without " | " is its own title, less the " - (Not released" that
// ends the rows of games that never came out.
QStringView titleOf(QStringView rowText);

// The folded titles of a list of rows, ready to be searched keystroke by keystroke.
class TitleIndex
{
public:
    TitleIndex() = default;
    explicit TitleIndex(const QStringList& rowTexts);

    qsizetype size() const { return static_cast<qsizetype>(m_folded.size()); }

    // Positions of the rows whose title holds every word of the query, in any order; the
    // rows whose title starts with the words as typed come first, then the rest, each group
    // in row order. At most limit positions (a negative limit: all). A query without words
    // finds nothing.
    std::vector<int> find(QStringView query, int limit = -1) const;

    // find() for words already folded (searchWords), in the order typed.
    std::vector<int> findWords(const QStringList& words, int limit = -1) const;

private:
    std::vector<QString> m_folded;
};

} // namespace kestrova

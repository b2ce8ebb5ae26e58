#pragma once

// Condition colours of a games view.
//
// The colours are laid over the text as formats of each line's layout
// (QTextLayout::setFormats), not written into the document:
// - it costs less than loading the text, where styling the document costs more than the
//   load itself, even in one edit block with the undo history off;
// - the document is never edited, so the undo history stays empty after a load and
//   Ctrl+Z has nothing to take back;
// - the document's own character formats stay plain, so text the user types, and the
//   next text the view loads, never pick up a colour or bold from a neighbour;
// - replacing the text (setPlainText) drops the colours with the old lines.
// The styled runs are kept for the whole text, a few bytes each; the view's layout
// (ListViewLayout, which the view is given) gives a line its formats just before it lays
// the line out, so a list of millions of lines pays for the formats of the lines shown only.
// The price is that QTextCursor::charFormat() and copies of the document do not see the
// colours; shownCharFormat() gives the look of a character as the view draws it.

#include <QStringView>
#include <QTextCharFormat>

#include <memory>

class QTextEdit;

namespace kestrova {

// Colours and emboldens the condition words of the view's text (the table of
// collectionHighlightTable(), applied row after row), replacing any colouring from
// before, then puts the caret at the start with nothing selected, which scrolls the view
// to its first line. The text is not changed. Meant to run right after the text was set.
// While the user edits, the colours stay with their characters and new text is plain,
// until the next call.
void ColourCollectionView(QTextEdit* view);

// The colouring of a text put into a view a piece at a time, found as it goes in: the pass
// that follows (the load colours the view it has just filled) then need not read the text
// back.
class ColourCollector
{
public:
    explicit ColourCollector(QTextEdit* view);
    ~ColourCollector();
    ColourCollector(const ColourCollector&) = delete;
    ColourCollector& operator=(const ColourCollector&) = delete;

    // A piece of the view's text as its document holds it, from the position at on; a piece
    // ends at a line break or at the end of the text.
    void add(QStringView piece, qsizetype at);
    // What ColourCollectionView(view) does, with the colours found: for the view the pieces
    // were put into, its text unchanged since.
    void colour(QTextEdit* view);

private:
    struct Found;
    std::unique_ptr<Found> m_found;
};

// Colours the view's line at the block number as the pass would (a line just put in, which
// the edit left plain); the rest keeps its colouring.
void colourLine(QTextEdit* view, int blockNumber);

// Gives the view the layout and the colouring a games view has (the two calls here give them
// too), so that text it shows before its first colouring is laid out the same way.
void prepareCollectionView(QTextEdit* view);

// The same as view->setPlainText(text) followed by ColourCollectionView(view), in one
// pass: the view lays the text out once, already coloured, instead of once plain and
// once more coloured.
void setColouredText(QTextEdit* view, const QString& text);

// The look of the character at the document position as the view draws it: the
// document's format with the colouring laid over it. Out-of-range positions give the
// format of no character.
QTextCharFormat shownCharFormat(const QTextEdit* view, int position);

} // namespace kestrova

// Cost of colouring a games view, next to loading its text and next to the two obvious
// ways of styling the document itself.

#include "app/console/CollectionViewColouring.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "core/HighlightSpans.h"
#include "core/TextCodec.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace kestrova;

namespace {

// The text of a list file of that many entries as the view holds it.
const QString& viewText(int count)
{
    static std::map<int, QString> texts;
    auto it = texts.find(count);
    if (it == texts.end())
        it = texts
                 .emplace(count,
                          textcodec::toViewText(textcodec::joinLines(bench::randomEntries(count))))
                 .first;
    return it->second;
}

// A visible view of the games view's size, with its settings.
std::unique_ptr<QTextEdit> shownView()
{
    auto view = std::make_unique<QTextEdit>();
    view->setAcceptRichText(false);
    view->setUndoRedoEnabled(true);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->resize(421, 364);
    view->show();
    QApplication::processEvents();
    return view;
}

// Untimed: the view as the user leaves it between two actions, its text laid out to the
// end and nothing left for the event loop.
void settle(QTextEdit& view)
{
    view.document()->pageCount();
    QApplication::processEvents();
}

// Untimed: a load, followed at once by the timed step, as the page does it.
void load(benchmark::State& state, QTextEdit& view, const QString& text)
{
    state.PauseTiming();
    settle(view);
    view.setPlainText(text);
    state.ResumeTiming();
}

// Timed: until the screen shows the result. Painting now rather than through the event
// loop keeps the layout's idle-time steps (which follow any load) out of the figures.
void repaint(QTextEdit& view)
{
    view.viewport()->repaint();
}

QTextCharFormat styleOf(std::optional<Rgb> colour, bool bold)
{
    QTextCharFormat format;
    if (colour)
        format.setForeground(QColor::fromRgb(*colour));
    if (bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

// Times showing the text in a settled view, until the screen shows it.
template <typename Show> void timeShowing(benchmark::State& state, Show show)
{
    const QString& text = viewText(int(state.range(0)));
    auto view = shownView();
    for (auto _ : state) {
        state.PauseTiming();
        settle(*view);
        state.ResumeTiming();
        show(*view, text);
        repaint(*view);
    }
}

// Baseline: what the page does before colouring.
void BM_SetPlainText(benchmark::State& state)
{
    timeShowing(state, [](QTextEdit& view, const QString& text) { view.setPlainText(text); });
}

void BM_ColourPass(benchmark::State& state)
{
    const QString& text = viewText(int(state.range(0)));
    auto view = shownView();
    for (auto _ : state) {
        load(state, *view, text);
        ColourCollectionView(view.get());
        repaint(*view);
    }
}

// Load and colour back to back, as the start-up does them.
void BM_LoadAndColour(benchmark::State& state)
{
    timeShowing(state, [](QTextEdit& view, const QString& text) {
        view.setPlainText(text);
        ColourCollectionView(&view);
    });
}

// What an add and Save Changes do: load and colour in one pass.
void BM_SetColouredText(benchmark::State& state)
{
    timeShowing(state, [](QTextEdit& view, const QString& text) { setColouredText(&view, text); });
}

// The goal as one figure: ratio - 1 = what colouring adds to a load ÷ the plain load.
void BM_ColouredOverPlain(benchmark::State& state)
{
    const QString& text = viewText(int(state.range(0)));
    auto view = shownView();
    bench::pairedRatio(
        state, [&view] { settle(*view); },
        [&view, &text] {
            view->setPlainText(text);
            repaint(*view);
        },
        [&view, &text] {
            setColouredText(view.get(), text);
            repaint(*view);
        });
}

// The straightforward pass: for each word, read the view's text and style every
// occurrence on the live document, one selection and two styling changes each.
void BM_LiteralPass(benchmark::State& state)
{
    const QString& text = viewText(int(state.range(0)));
    auto view = shownView();
    for (auto _ : state) {
        load(state, *view, text);
        for (const HighlightRow& row : collectionHighlightTable()) {
            const QString plain = view->toPlainText();
            QTextCursor cursor(view->document());
            for (qsizetype at = plain.indexOf(row.word); at >= 0;
                 at = plain.indexOf(row.word, at + row.word.size())) {
                cursor.setPosition(int(at));
                cursor.setPosition(int(at + row.word.size()), QTextCursor::KeepAnchor);
                if (row.colour)
                    cursor.mergeCharFormat(styleOf(row.colour, false));
                cursor.mergeCharFormat(styleOf(std::nullopt, true));
            }
        }
        view->setTextCursor(QTextCursor(view->document()));
        repaint(*view);
    }
}

// Document formats, the resolved runs in one edit block kept out of the undo history.
void BM_EditBlockPass(benchmark::State& state)
{
    const QString& text = viewText(int(state.range(0)));
    auto view = shownView();
    for (auto _ : state) {
        load(state, *view, text);
        QTextDocument* document = view->document();
        document->setUndoRedoEnabled(false);
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        for (const HighlightSpan& run : highlightRuns(document->toPlainText())) {
            cursor.setPosition(int(run.position));
            cursor.setPosition(int(run.position + run.length), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(styleOf(run.colour, run.bold));
        }
        cursor.endEditBlock();
        document->setUndoRedoEnabled(true);
        view->setTextCursor(QTextCursor(document));
        repaint(*view);
    }
}

// The core part alone: finding and resolving the spans.
void BM_FindAndResolve(benchmark::State& state)
{
    const QString& text = viewText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(highlightRuns(text).size());
}

} // namespace

BENCHMARK(BM_SetPlainText)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPass)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndColour)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetColouredText)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColouredOverPlain)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAndResolve)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditBlockPass)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
// Minutes at 10,000 entries: one iteration each.
BENCHMARK(BM_LiteralPass)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

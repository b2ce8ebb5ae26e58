// Cost of finding in a coloured games view of 32,767 lines: Ctrl+F, which readies the text
// for searching; one keystroke in the find field (the count and the marks brought up to
// date, the current match scrolled into view and the view repainted) for a rare word, a
// common word and a single letter; and the first Enter after an edit of the view, which
// searches the changed text again.

#include "app/console/ConsolePage.h"
#include "app/console/FindBar.h"
#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "core/CollectionList.h"
#include "core/DataFolder.h"
#include "core/TextFile.h"
#include "tests/support/ScriptedDesktop.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrova;

namespace {

constexpr int LineCount = 32767;

// Catalogue-like entries; a few of them hold a word no other line has.
QStringList entries()
{
    QStringList lines = bench::randomEntries(LineCount);
    for (int i = 0; i < 8; ++i)
        lines[i * (LineCount / 8) + 100] =
            QStringLiteral("\u2022 Zanzibar Quest %1 | May 1, 2005 | boxed | * Complete *").arg(i);
    return lines;
}

// A shown page with the list loaded and coloured, its layout finished, and the find bar of
// the games view open.
struct OpenFind
{
    std::unique_ptr<ConsolePage> page;
    QTextEdit* view = nullptr;
    FindBar* bar = nullptr;

    OpenFind()
    {
        QDir().mkpath(DataFolder());
        CollectionList list;
        list.assign(entries());
        WriteCollectionFile(ConsoleId::Xbox, list);
        page = std::make_unique<ConsolePage>(ConsoleId::Xbox, testsupport::testDesktop());
        page->resize(896, 460);
        page->show();
        using Step = ConsolePage::LoadStep;
        for (Step step : {Step::GamesView, Step::CollectionList, Step::GameTotal, Step::Colours})
            page->load(step, DataFolder());
        view = page->findChild<QTextEdit*>("rtbGames");
        bar = view->findChild<FindBar*>();
        bar->open();
        settle();
    }

    // Untimed: the view as the user leaves it between two keys, laid out to the end and
    // nothing left for the event loop.
    void settle()
    {
        view->document()->pageCount();
        QApplication::processEvents();
    }

    // Untimed: an empty field and the caret back at the top, so that each keystroke finds
    // its first match from there and scrolls to it.
    void restart(benchmark::State& state)
    {
        state.PauseTiming();
        bar->txtFind->setText(QString());
        view->setTextCursor(QTextCursor(view->document()));
        settle();
        state.ResumeTiming();
    }
};

// One keystroke: the field's text set, everything it brings up to date, and the repaint.
void BM_Keystroke(benchmark::State& state, const char* query)
{
    OpenFind find;
    const QString text = QString::fromUtf8(query);
    for (auto _ : state) {
        find.restart(state);
        find.bar->txtFind->setText(text);
        find.view->viewport()->repaint();
    }
    state.counters["matches"] = double(find.bar->matchCount());
    state.SetLabel(find.bar->lblFindCount->text().toStdString());
}

// The first Enter after the view's text changed: the changed text searched again, the
// next match shown and marked.
void BM_EnterAfterEdit(benchmark::State& state, const char* query)
{
    OpenFind find;
    find.bar->txtFind->setText(QString::fromUtf8(query));
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor edit(find.view->document());
        edit.movePosition(QTextCursor::End);
        edit.insertText(QStringLiteral("x"));
        edit.deletePreviousChar();
        find.view->setTextCursor(QTextCursor(find.view->document()));
        find.settle();
        state.ResumeTiming();
        find.bar->findNext();
        find.view->viewport()->repaint();
    }
    state.counters["matches"] = double(find.bar->matchCount());
}

// Ctrl+F on a closed bar: the bar shown and the view's text made ready for searching.
void BM_OpenBar(benchmark::State& state)
{
    OpenFind find;
    for (auto _ : state) {
        state.PauseTiming();
        find.bar->closeBar();
        find.settle();
        state.ResumeTiming();
        find.bar->open();
        find.view->viewport()->repaint();
    }
}

} // namespace

BENCHMARK(BM_OpenBar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, rare_word, "zanzibar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, common_word, "november")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnterAfterEdit, common_word, "november")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnterAfterEdit, one_letter, "a")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] { prepareApplication(); });
}

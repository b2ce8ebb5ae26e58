// The systems-and-accessories list and the exported copy against the plain file work they
// cannot avoid: each figure is a paired ratio (see pairedRatio).

#include "app/shell/Application.h"
#include "bench/BenchSupport.h"
#include "core/ConsoleCollection.h"
#include "core/DataFolder.h"
#include "core/TextCodec.h"
#include "core/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

using namespace kestrova;

namespace {

// About 1 MB of accessories text, one item a line, as the editor holds it (LF breaks).
QString accessoriesText()
{
    QString text;
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += QStringLiteral("Controller %1 & charging cable, boxed <spare>\n").arg(i);
    return text;
}

QString withCrLf(QString text)
{
    return text.replace(u'\n', QLatin1String("\r\n"));
}

// Loading the three editors in the load step against showing the same texts.
void BM_AccessoriesLoadOverSetPlainText(benchmark::State& state)
{
    const QString text = accessoriesText();
    std::array<QPlainTextEdit, 3> editors;
    std::array<std::unique_ptr<ConsoleCollection>, 3> lists;
    for (ConsoleId id : AllConsoles) {
        lists[std::size_t(id)] = std::make_unique<ConsoleCollection>(id, DataFolder());
        writeFileAtomically(lists[std::size_t(id)]->accessoriesFilePath(),
                            textcodec::encode(withCrLf(text)));
    }
    bench::pairedRatio(
        state,
        [&editors] {
            for (QPlainTextEdit& e : editors)
                e.clear();
        },
        [&editors, &text] {
            for (QPlainTextEdit& e : editors)
                e.setPlainText(text);
        },
        [&editors, &lists] {
            for (ConsoleId id : {ConsoleId::XboxOne, ConsoleId::Xbox360, ConsoleId::Xbox})
                editors[std::size_t(id)].setPlainText(
                    lists[std::size_t(id)]->readAccessories().viewText);
        });
}

// A save of the editor's 1 MB text against one WriteWholeText of the same bytes.
void BM_AccessoriesSaveOverWrite(benchmark::State& state)
{
    const QString text = accessoriesText();
    const QString crlf = withCrLf(text);
    ConsoleCollection list(ConsoleId::Xbox, DataFolder());
    const QString other = DataFolder() + QStringLiteral("other.txt");
    writeFileAtomically(list.accessoriesFilePath(), {});
    writeFileAtomically(other, {});
    if (!list.saveAccessories(text)) {
        state.SkipWithError("the accessories file cannot be saved");
        return;
    }
    bench::pairedRatio(
        state, [] {}, [&other, &crlf] { WriteWholeText(other, crlf); },
        [&list, &text] { list.saveAccessories(text); });
}

// Save To Phone / PC of a 32,767-entry list and 1 MB of accessories against one
// WriteWholeText of the file it writes.
void BM_ExportOverWrite(benchmark::State& state)
{
    const QString games = bench::randomEntries(32767).join(u'\n') + u'\n';
    const QString accessories = accessoriesText();
    ConsoleCollection list(ConsoleId::Xbox360, DataFolder());
    const QString target = DataFolder() + QStringLiteral("export.txt");
    const QString same = DataFolder() + QStringLiteral("same.txt");
    writeFileAtomically(same, {});
    const QString whole = textcodec::decode(list.exportBytes(games, accessories));
    bench::pairedRatio(
        state, [] {}, [&same, &whole] { WriteWholeText(same, whole); },
        [&list, &target, &games, &accessories] {
            writeFileAtomically(target, list.exportBytes(games, accessories));
        });
}

// The CSV table of a 32,767-entry list, notes in a third of the lines, against one atomic
// write of the bytes it gives.
void BM_CsvExportOverWrite(benchmark::State& state)
{
    QStringList entries = bench::randomEntries(32767);
    for (qsizetype i = 0; i < entries.size(); i += 3)
        entries[i] += QStringLiteral(" | \"signed\", boxed, 2 discs");
    const QString games = entries.join(u'\n') + u'\n';
    ConsoleCollection list(ConsoleId::XboxOne, DataFolder());
    const QString target = DataFolder() + QStringLiteral("export.csv");
    const QString same = DataFolder() + QStringLiteral("same.csv");
    const QByteArray bytes = list.csvBytes(games);
    bench::pairedRatio(
        state, [] {}, [&same, &bytes] { writeFileAtomically(same, bytes); },
        [&list, &target, &games] { writeFileAtomically(target, list.csvBytes(games)); });
}

} // namespace

BENCHMARK(BM_AccessoriesLoadOverSetPlainText)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AccessoriesSaveOverWrite)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ExportOverWrite)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CsvExportOverWrite)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    prepareProcess();
    return bench::runBenchmarks<QApplication>(argc, argv, [] {
        prepareApplication();
        QDir().mkpath(DataFolder());
    });
}

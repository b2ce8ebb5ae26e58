// What the Print button costs after its dialog: the whole print-out laid out and drawn
// into a PDF file, for a list of a thousand and of ten thousand entries.

#include "app/desktop/PrintOut.h"
#include "bench/BenchSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace kestrova;

namespace {

QStringList printOut(int entries)
{
    return QStringList{QStringLiteral("XBOX Games List")} + bench::randomEntries(entries) +
           QStringList{QString(), QStringLiteral("XBOX Systems and Accessories"),
                       QStringLiteral("Controller S"), QStringLiteral("Memory Unit 8 MB")};
}

bool printToPdf(const QString& path, const QStringList& lines)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return bool(printLines(printer, lines, nullptr));
}

// Pages as a reader of the file counts them.
int pagesOf(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000))
        return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

void BM_PrintToPdf(benchmark::State& state)
{
    const QStringList lines = printOut(int(state.range(0)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    for (auto _ : state) {
        if (!printToPdf(pdf, lines)) {
            state.SkipWithError("the printer refused the job");
            return;
        }
    }
    state.counters["entries"] = double(state.range(0));
    state.counters["pages"] = pagesOf(pdf);
    state.counters["file_kB"] = double(QFileInfo(pdf).size()) / 1024.0;
    state.counters["entries_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PrintToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ten times the entries, measured back to back: linear growth gives a ratio near 10,
// and growth_per_entry (the ratio over 10) at or below 1.
void BM_PrintGrowth1000To10000(benchmark::State& state)
{
    const QStringList small = printOut(1000);
    const QStringList large = printOut(10000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    bool ok = true;
    bench::pairedRatio(
        state, [] {}, [&] { ok = printToPdf(pdf, small) && ok; },
        [&] { ok = printToPdf(pdf, large) && ok; });
    if (!ok)
        state.SkipWithError("the printer refused the job");
    else if (state.counters.count("ratio"))
        state.counters["growth_per_entry"] = state.counters["ratio"] / 10.0;
}
BENCHMARK(BM_PrintGrowth1000To10000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks<QApplication>(argc, argv, [] {});
}

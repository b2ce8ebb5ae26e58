#pragma once

// Realistic list content for the benchmarks: catalogue-like entries of about 50
// characters, some with notes and conditions, in random order.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace kestrova::bench {

// A few hundred made-up title words, as varied as real game titles.
inline const QStringList& titleWords()
{
    static const QStringList words = [] {
        static const char* syllables[] = {
            "ha",  "lo",  "for",  "za",   "gear", "ra",   "cing", "le",   "gend", "mad",
            "den", "to",  "ny",   "sk",   "ater", "pro",  "ject", "go",   "tham", "crim",
            "son", "nin", "ja",   "star", "wars", "kni",  "ghts", "re",   "pub",  "lic",
            "fa",  "ble", "mass", "ef",   "fect", "dead", "ri",   "sing", "tit",  "an"};
        QRandomGenerator gen(7);
        QStringList out;
        for (int i = 0; i < 400; ++i) {
            QString w;
            for (int k = 0, n = 1 + gen.bounded(3); k < n; ++k)
                w += QLatin1String(syllables[gen.bounded(int(std::size(syllables)))]);
            w[0] = w[0].toUpper();
            out << w;
        }
        return out;
    }();
    return words;
}

inline QStringList randomEntries(int count, quint32 seed = 42)
{
    const QStringList& words = titleWords();
    static const char* months[] = {"January", "March", "May", "August", "October", "November"};
    static const char* conditions[] = {"Disc Only", "Disc & Manual", "Disc & Case", "* Complete *",
                                       "* Sealed *"};
    QRandomGenerator gen(seed);
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString title;
        const int n = 2 + gen.bounded(3);
        for (int w = 0; w < n; ++w) {
            if (w)
                title += u' ';
            title += words[gen.bounded(int(words.size()))];
        }
        if (gen.bounded(3) == 0)
            title += QStringLiteral(" %1").arg(gen.bounded(2, 5));
        QString entry = QStringLiteral("\u2022 %1 | %2 %3, %4")
                            .arg(title, QLatin1String(months[gen.bounded(6)]))
                            .arg(gen.bounded(1, 29))
                            .arg(gen.bounded(2001, 2016));
        if (gen.bounded(2) == 0)
            entry += QStringLiteral(" | ") + QLatin1String(conditions[gen.bounded(5)]);
        out << entry;
    }
    return out;
}

// Times `base` and then `step` in every iteration and reports their mean times (ms) and
// the median of the per-iteration ratios step / base as counters. On a shared machine
// whose speed drifts, two separate benchmarks can run minutes apart; a pair measured
// back to back gives a ratio that drift does not bend. Untimed preparation goes in
// `prepare`, which runs before each of the two.
template <typename Prepare, typename Base, typename Step>
void pairedRatio(benchmark::State& state, Prepare prepare, Base base, Step step)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [&state, &prepare](auto& work) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> ratios;
    double baseSum = 0, stepSum = 0;
    for (auto _ : state) {
        const double b = timed(base);
        const double s = timed(step);
        baseSum += b;
        stepSum += s;
        ratios.push_back(s / b);
    }
    if (ratios.empty())
        return;
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2),
                     ratios.end());
    const double n = double(state.iterations());
    state.counters["base_ms"] = baseSum / n;
    state.counters["step_ms"] = stepSum / n;
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

// Runs the registered benchmarks offscreen, with a throw-away data folder, inside an
// application object of the given type; setUp runs once the application exists.
template <typename Application, typename SetUp>
int runBenchmarks(int argc, char** argv, SetUp setUp)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    Application app(argc, argv);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kestrova::bench

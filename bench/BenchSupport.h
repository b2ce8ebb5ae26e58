#pragma once

// Realistic list content for the benchmarks: catalogue-like entries of about 50
// characters, some with notes and conditions, in random order.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kestrova::bench {

inline QStringList randomEntries(int count, quint32 seed = 42)
{
    static const char* words[] = {"Halo",   "Forza",   "Gears",  "Racing",  "Legends", "War",
                                  "Street", "Madden",  "NFL",    "Tony",    "Hawk's",  "Pro",
                                  "Skater", "Project", "Gotham", "Crimson", "Skies",   "Ninja",
                                  "Gaiden", "Star",    "Wars",   "Knights", "Old",     "Republic"};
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
            title += QLatin1String(words[gen.bounded(int(std::size(words)))]);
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

// One keystroke in the game picker over the largest catalogue (Xbox 360): the key reaches the
// field, the catalogue is searched, the suggestions' model is refilled and the list is placed,
// shown or hidden and painted. Goal: well within one frame (16 ms) per keystroke.

#include "app/console/PresetSuggestions.h"
#include "bench/BenchSupport.h"
#include "catalogue/Catalogue.h"
#include "core/TitleSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

using namespace kestrova;

namespace {

// The typed text before the keystroke and the key typed: "halo 2" is "halo " and then "2".
struct Query
{
    const char* name;
    const char* before;
    char key;
};

constexpr std::array<Query, 6> Queries{{{"h", "", 'h'},
                                        {"ha", "h", 'a'},
                                        {"halo", "hal", 'o'},
                                        {"halo 2", "halo ", '2'},
                                        {"2 halo", "2 hal", 'o'},
                                        {"zzz", "zz", 'z'}}};

QStringList catalogueTexts(const Catalogue& rows)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const CatalogueRow& row : rows)
        texts.append(row.text);
    return texts;
}

// A shown window with the picker and its suggestions, filled with the Xbox 360 catalogue.
struct Picker
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QComboBox* box = new QComboBox;
    PresetSuggestions* suggestions = nullptr;

    explicit Picker(const QStringList& rows)
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(box);
        layout->addStretch();
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->addItems(rows);
        box->setCurrentIndex(-1);
        suggestions = new PresetSuggestions(box);
        suggestions->setRows(rows);
        window->resize(420, 480);
        window->show();
        box->lineEdit()->setFocus();
        QCoreApplication::processEvents();
    }
};

const Catalogue& xbox360()
{
    static const CatalogueLoad load = LoadCatalogue(ConsoleId::Xbox360);
    return load.rows;
}

void BM_Keystroke(benchmark::State& state)
{
    const Query& query = Queries[std::size_t(state.range(0))];
    state.SetLabel(query.name);
    if (xbox360().size() < 1000) {
        state.SkipWithError("the Xbox 360 catalogue is not beside the program");
        return;
    }
    Picker picker(catalogueTexts(xbox360()));
    QLineEdit* field = picker.box->lineEdit();
    const QString before = QString::fromLatin1(query.before);
    const QString typed = before + QLatin1Char(query.key);

    for (auto _ : state) {
        // Untimed: the field and the list as the keystroke before left them.
        field->setText(before);
        picker.suggestions->suggest(before);
        QCoreApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString(QLatin1Char(query.key)));
        QCoreApplication::sendEvent(picker.box, &press);
        QCoreApplication::processEvents(); // the list placed, shown and painted
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        if (field->text() != typed) {
            state.SkipWithError("the key did not reach the field");
            break;
        }
    }
    state.counters["shown"] = double(
        picker.suggestions->list()->isVisible() ? picker.suggestions->shownPositions().size() : 0);
}

// The search alone, for comparison.
void BM_SearchOnly(benchmark::State& state)
{
    const Query& query = Queries[std::size_t(state.range(0))];
    state.SetLabel(query.name);
    const TitleIndex index(catalogueTexts(xbox360()));
    const QString typed = QString::fromLatin1(query.before) + QLatin1Char(query.key);
    for (auto _ : state) {
        std::vector<int> found = index.find(typed, PresetSuggestions::MaxShown);
        benchmark::DoNotOptimize(found.data());
    }
}

} // namespace

BENCHMARK(BM_Keystroke)
    ->DenseRange(0, int(Queries.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOnly)->DenseRange(0, int(Queries.size()) - 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return kestrova::bench::runBenchmarks<QApplication>(argc, argv, [] {});
}

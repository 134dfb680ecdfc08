// The core's number rules and one whole recalculation pass, beside the floor
// they stand on: seven std::to_chars of typical figures, the least any pass
// that writes seven figures must do.
#include "number.h"
#include "recalculation.h"

#include <benchmark/benchmark.h>

#include <charconv>

using namespace rolvant;

namespace {

const std::string kSep = ",";

void BM_TextToNumber(benchmark::State& state)
{
    const std::string text = "561,2";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToNumber(text, kSep));
}
BENCHMARK(BM_TextToNumber);

void BM_NumberToText(benchmark::State& state)
{
    double x = 561.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(NumberToText(x, kSep));
    }
}
BENCHMARK(BM_NumberToText);

void BM_ShowHundredths(benchmark::State& state)
{
    double s = 4918.507;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(ShowHundredths(s, kSep));
    }
}
BENCHMARK(BM_ShowHundredths);

void BM_Pass(benchmark::State& state)
{
    // Both tyres in range, as the window holds them after the user typed them.
    const StoredInputs inputs{InputValue(std::string("14")),  InputValue(std::string("15")),
                              InputValue(std::string("185")), InputValue(std::string("195")),
                              InputValue(std::string("70")),  std::int16_t(65)};
    const OutputTexts shown = {"614,6", "634,5", "19,9", "3,14", "51,57", "103,14", "154,7"};
    for (auto _ : state)
        benchmark::DoNotOptimize(RecalculationPass(inputs, shown, kSep));
}
BENCHMARK(BM_Pass);

void BM_FloorSevenToChars(benchmark::State& state)
{
    double figures[7] = {614.6, 634.5, 19.9, 3.14, 51.57, 103.14, 154.7};
    char buf[7][32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(figures);
        for (int i = 0; i < 7; ++i)
            benchmark::DoNotOptimize(std::to_chars(buf[i], buf[i] + 32, figures[i]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorSevenToChars);

} // namespace

BENCHMARK_MAIN();

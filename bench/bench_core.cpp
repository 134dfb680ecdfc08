// The core's number rules, one whole recalculation pass, and the alternatives list.
#include "alternatives.h"
#include "number.h"
#include "recalculation.h"

#include <benchmark/benchmark.h>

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
    const StoredInputs inputs{{InputValue(std::string("14")), InputValue(std::string("185")),
                               InputValue(std::string("70"))},
                              {InputValue(std::string("15")), InputValue(std::string("195")),
                               InputValue(std::string("65"))}};
    for (auto _ : state)
        benchmark::DoNotOptimize(RecalculationPass(inputs, kSep));
}
BENCHMARK(BM_Pass);

void BM_Alternatives(benchmark::State& state)
{
    // The list the alternatives window makes on each keystroke in a reference
    // box, with the rule of thumb's sizes as well, the longest it makes.
    const rolvant::Tyre reference{InputValue(std::string("13")), InputValue(std::string("165")),
                                  InputValue(std::string("70"))};
    for (auto _ : state)
        benchmark::DoNotOptimize(rolvant::Alternatives(reference, kSep, true));
}
BENCHMARK(BM_Alternatives);

} // namespace

BENCHMARK_MAIN();

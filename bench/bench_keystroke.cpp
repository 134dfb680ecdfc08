// One keystroke end to end in the real window, without painting: a write into
// an input box, its Change handler, Oblicz and the seven output writes.
#include "form1.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void BM_Keystroke(benchmark::State& state)
{
    Form1 form; // never shown, so nothing is painted
    auto* width = form.findChild<QLineEdit*>(QStringLiteral("Text3"));
    auto* diameter = form.findChild<QLineEdit*>(QStringLiteral("Text7"));
    // Alternate two widths so every write changes the text and every output box.
    const QString texts[2] = {QStringLiteral("185"), QStringLiteral("195")};
    int i = 0;
    for (auto _ : state) {
        width->setText(texts[i ^= 1]);
        benchmark::DoNotOptimize(diameter->text().size());
    }
}
BENCHMARK(BM_Keystroke);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Fitting interface texts: a goal line that fits at its own size, a long one that has to
// shrink to its smallest size, and a text component asked again for the same layout (as the
// window asks every text every frame).
#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace {

void Fit(benchmark::State& state, const char* text) {
    const std::vector<pw::TextGlyph> glyphs = pw::ParseRichText(text, pw::Color::white());
    // The goal line's rectangle on the 540 x 960 screen: 230 x 100 px at half a pixel a unit.
    const pw::TextBox box{44, 22, 0.5f, 230, 100};
    for (auto _ : state) benchmark::DoNotOptimize(pw::LayoutText(glyphs, box));
}

void BM_FitsAtItsSize(benchmark::State& state) {
    Fit(state, "Lege jeden Block auf das Feld seiner Farbe.");
}
BENCHMARK(BM_FitsAtItsSize)->Unit(benchmark::kMicrosecond);

void BM_ShrinksToItsSmallestSize(benchmark::State& state) {
    Fit(state,
        "Zielona strona jest z tyłu: przesuń dwa razy w tę samą stronę, a potem jeszcze raz, "
        "aż wszystkie kształty trafią do pasujących otworów.");
}
BENCHMARK(BM_ShrinksToItsSmallestSize)->Unit(benchmark::kMicrosecond);

void BM_TextComponentEachFrame(benchmark::State& state) {
    pw::Engine engine;
    engine.CreateScene("Bench");
    pw::Text* text = pw::GameObject::Create("Goal")->AddComponent<pw::Text>();
    text->text =
        "Zielona strona jest z tyłu: przesuń dwa razy w tę samą stronę, a potem jeszcze raz, "
        "aż wszystkie kształty trafią do pasujących otworów.";
    text->fontSize = 44;
    for (auto _ : state) benchmark::DoNotOptimize(text->Layout(230, 100, 0.5f));
}
BENCHMARK(BM_TextComponentEachFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

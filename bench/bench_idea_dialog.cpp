// One full redraw of the random-idea dialog on a 1920 x 1080 canvas with the
// five cards of a tale fanned out (backdrop, hat, buttons, the five cards
// with their pictures), next to a plain fill of the canvas's two pictures.
#include <benchmark/benchmark.h>

#include "bench/support/benchCanvas.h"
#include "bench/support/benchMain.h"
#include "ideas/demo/ideasScene.h"
#include "platform/gfx/Graphics.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

void BM_IdeaDialogFiveCardFan(benchmark::State& state) {
    auto canvas = uiCanvas::make();
    canvas->setSize(kWidth, kHeight);
    canvas->open();
    auto scene = ideasDemo::build(canvas, 3);  // the tale bank
    if (!scene.dialog->chosen) {
        state.SkipWithError("the tale bank drew no card");
        return;
    }
    for (auto _ : state) {
        canvas->drawInternal(nullptr, false);
        benchmark::DoNotOptimize(canvas->bufferFinder->Graphics()->Pixel(kWidth / 2, kHeight / 2));
    }
}
BENCHMARK(BM_IdeaDialogFiveCardFan)->Unit(benchmark::kMillisecond);

void BM_PlainFillOfBothPictures(benchmark::State& state) {
    auto canvas = uiCanvas::make();
    canvas->setSize(kWidth, kHeight);
    canvas->open();
    canvas->drawRemote();
    benchSupport::plainFillOfBothPictures(state, canvas, kWidth, kHeight);
}
BENCHMARK(BM_PlainFillOfBothPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] { return ideasDemo::startUp(1); });
}

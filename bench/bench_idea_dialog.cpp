// One full redraw of the random-idea dialog on a 1920 x 1080 canvas with the
// five cards of a tale fanned out (backdrop, hat, buttons, the five cards
// with their pictures), next to a plain fill of the canvas's two pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ideas/demo/ideasScene.h"
#include "platform/Application.h"
#include "platform/Graphics.h"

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
    auto view = canvas->bufferView->Graphics();
    auto finder = canvas->bufferFinder->Graphics();
    for (auto _ : state) {
        view->setForeColor(plat::Color(10, 20, 30));
        view->FillRect(0, 0, kWidth, kHeight);
        finder->setForeColor(plat::Color(0, 0, 11));
        finder->FillRect(0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(finder->Pixel(kWidth / 2, kHeight / 2));
    }
}
BENCHMARK(BM_PlainFillOfBothPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::Application app(argc, argv);
    if (!ideasDemo::startUp(1)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

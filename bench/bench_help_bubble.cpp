// One redraw of the help bubble on the tallest help page, hit buffer
// included, on a 1600 x 1000 canvas's two pictures, next to a plain fill of
// the same two pictures.
#include <benchmark/benchmark.h>

#include "bench/support/benchCanvas.h"
#include "bench/support/benchLibrary.h"
#include "bench/support/benchMain.h"
#include "canvas/uiCanvas.h"
#include "help/btnHelperBoy.h"
#include "help/globBulle.h"
#include "help/helpDirectory.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

struct Scene {
    uiCanvasRef canvas;
    btnHelperBoyRef helper;
    std::string tallest;
};

Scene makeScene() {
    Scene s;
    s.canvas = uiCanvas::make();
    s.canvas->setSize(kWidth, kHeight);
    s.canvas->drawRemote();  // makes the two pictures
    double most = -1;
    for (const std::string& code : globBulle::exportOrder()) {
        hyperPresenterRef page = globBulle::bullePages->pageGet(code);
        if (page && page->txtPres && page->txtPres->height > most) {
            most = page->txtPres->height;
            s.tallest = code;
        }
    }
    s.helper = btnHelperBoy::make();
    // The character near the bottom right, as on a maximised story window.
    s.helper->moveTo(kWidth - 120, kHeight - 10);
    s.helper->bulle->keepTrack(nullptr);
    s.helper->bulle->show(s.tallest);
    return s;
}

void BM_BubbleRedrawTallestPage(benchmark::State& state) {
    Scene s = makeScene();
    auto ev = s.canvas->eventDraw;
    for (auto _ : state) {
        s.helper->bulle->draw(ev, s.canvas->BVG, s.canvas->BFG);
        benchmark::DoNotOptimize(s.canvas->bufferFinder->Graphics()->Pixel(kWidth / 2, kHeight / 2));
    }
    state.SetLabel(s.tallest + ", " + std::to_string(s.helper->bulle->lastBox.height) + " px high");
}
BENCHMARK(BM_BubbleRedrawTallestPage)->Unit(benchmark::kMillisecond);

void BM_PlainFillOfBothPictures(benchmark::State& state) {
    Scene s = makeScene();
    benchSupport::plainFillOfBothPictures(state, s.canvas, kWidth, kHeight);
}
BENCHMARK(BM_PlainFillOfBothPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] {
        if (!benchSupport::startLookAndLibrary()) return false;
        globBulle::initBulleLibrary();
        return true;
    });
}

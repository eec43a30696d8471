// One full redraw of a canvas holding 500 sprites, each drawn into the view
// picture and into the hit-test picture, at 1600 x 1000 and 1920 x 1080, on
// a plain screen and on one of pixel ratio 2 (the view picture four times the
// pixels), next to a plain fill of the same two pictures.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/benchCanvas.h"
#include "bench/support/benchMain.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000, kSprites = 500;

class Box : public uiSprite {
public:
    Box(double x, double y, double w, double h, plat::Color c) : x_(x), y_(y), w_(w), h_(h), c_(c) { active(); }
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(c_);
        view->fillRect(x_, y_, w_, h_);
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(x_, y_, w_, h_);
        }
    }

private:
    double x_, y_, w_, h_;
    plat::Color c_;
};

uiCanvasRef makeCanvas(double ratio = 1.0, int width = kWidth, int height = kHeight) {
    auto canvas = uiCanvas::make();
    canvas->setSize(width, height);
    canvas->setPixelRatio(ratio);
    auto doc = uiLayer::make();
    auto list = uiList::make();
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, width - 120), y(0, height - 90), w(20, 120), h(15, 90);
    std::uniform_int_distribution<int> c(0, 255);
    for (int i = 0; i < kSprites; ++i)
        list->add(std::make_shared<Box>(x(rng), y(rng), w(rng), h(rng), plat::Color(c(rng), c(rng), c(rng))));
    doc->setSpriteVisible(list);
    canvas->theDocument = doc;
    canvas->drawRemote();  // makes the two pictures
    return canvas;
}

// Arguments: the canvas's width and height, and its pixel ratio.
void BM_FullRedraw500Sprites(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    auto canvas = makeCanvas(double(state.range(2)), width, height);
    for (auto _ : state) {
        canvas->drawInternal(nullptr, false);
        benchmark::DoNotOptimize(canvas->bufferFinder->Graphics()->Pixel(width / 2, height / 2));
    }
}
BENCHMARK(BM_FullRedraw500Sprites)
    ->ArgNames({"w", "h", "ratio"})
    ->Args({kWidth, kHeight, 1})
    ->Args({kWidth, kHeight, 2})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMillisecond);

void BM_RedrawAndCopyToScreen500Sprites(benchmark::State& state) {
    auto canvas = makeCanvas(double(state.range(0)));
    for (auto _ : state) canvas->drawRemote();
}
BENCHMARK(BM_RedrawAndCopyToScreen500Sprites)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PlainFillOfBothPictures(benchmark::State& state) {
    auto canvas = makeCanvas();
    benchSupport::plainFillOfBothPictures(state, canvas, kWidth, kHeight);
}
BENCHMARK(BM_PlainFillOfBothPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }

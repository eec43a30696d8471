// The front cover of a Letter page with a 4000 x 3000 cover picture drawn at
// the book layout's screen zoom (0.444) onto a 1280 x 800 picture, redrawn as
// the layout view redraws it, next to one plain DrawPicture of the same
// picture already scaled to its frame; also the first draw at a new zoom
// (the scaled copy made again) and the cover's arrangement.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/benchMain.h"
#include "booklayout/demo/coverScene.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace {

constexpr double kZoom = 0.444;

struct Scene {
    layoutInfoRef info = coverDemo::letterGeometry();
    std::shared_ptr<coverDemo::Project> project = coverDemo::filledProject(false, 4000, 3000);
    layoutCoverRef cover = layoutCover::make();
    plat::PictureRef screen = plat::Picture::NewPicture(1280, 800, 32);
    bGraphicsRef g = bGraphics::make();
    bGContextRef zoom = bGContext::make();
    Scene() {
        cover->prepareRect(info, project);
        zoom->z = kZoom;
        zoom->sx = 40;
        zoom->sy = 20;
        g->use(screen, zoom);
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_CoverRedraw(benchmark::State& state) {
    Scene& s = scene();
    s.cover->drawPage(nullptr, s.g, nullptr, 0, 0, true);  // the scaled copy for this zoom
    for (auto _ : state) {
        s.cover->drawPage(nullptr, s.g, nullptr, 0, 0, true);
        benchmark::DoNotOptimize(s.screen->Graphics()->Pixel(300, 300));
    }
}
BENCHMARK(BM_CoverRedraw)->Unit(benchmark::kMillisecond);

// The reference: the picture's shown part, scaled beforehand to the frame's
// pixels, copied once.
void BM_PlainScaledPicture(benchmark::State& state) {
    Scene& s = scene();
    const bRectRef& f = s.cover->imaR;
    const int32_t w = plat::RoundInt(f->w() * kZoom), h = plat::RoundInt(f->h() * kZoom);
    plat::PictureRef scaled = plat::Picture::NewPicture(w, h, 32);
    scaled->Graphics()->DrawPicture(s.project->cover, 0, 0, w, h, plat::toInt32(s.cover->imaSrcR->x()),
                                    plat::toInt32(s.cover->imaSrcR->y()), plat::toInt32(s.cover->imaSrcR->w()),
                                    plat::toInt32(s.cover->imaSrcR->h()));
    for (auto _ : state) {
        s.screen->Graphics()->DrawPicture(scaled, 72, 100, w, h, 0, 0, w, h);
        benchmark::DoNotOptimize(s.screen->Graphics()->Pixel(300, 300));
    }
}
BENCHMARK(BM_PlainScaledPicture)->Unit(benchmark::kMillisecond);

// Every frame at another zoom: the picture is scaled from its source again.
void BM_CoverDrawAtANewZoom(benchmark::State& state) {
    Scene& s = scene();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        s.zoom->z = other ? kZoom + 0.01 : kZoom;
        s.cover->drawPage(nullptr, s.g, nullptr, 0, 0, true);
        benchmark::DoNotOptimize(s.screen->Graphics()->Pixel(300, 300));
    }
    s.zoom->z = kZoom;
}
BENCHMARK(BM_CoverDrawAtANewZoom)->Unit(benchmark::kMillisecond);

void BM_CoverArrangement(benchmark::State& state) {
    Scene& s = scene();
    auto cover = layoutCover::make();
    for (auto _ : state) {
        cover->prepareRect(s.info, s.project);
        benchmark::DoNotOptimize(cover->titR->h());
    }
}
BENCHMARK(BM_CoverArrangement)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] {
        coverDemo::startUp(1);
        return true;
    });
}

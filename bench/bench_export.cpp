// The view exports' frame: the text export of a 500 KB text already in Mac
// Roman (progress window, dialog, the question about replacing the last
// export, safe write, completion, pause and folder)
// beside one plain write of the same bytes, and the tallest picture the
// platform makes at a width of 1,000 (its side limit, plat::Picture::kMaxSide)
// written through the store's PNG writer beside Qt's own QImage::save of the
// same image.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/benchFolder.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "docframe/kivView.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/gfx/Graphics.h"
#include "platform/io/OpenFile.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelWait.h"
#include "store/ddDepot.h"
#include "store/pngCodec.h"
#include "store/storeValues.h"
#include "story/DocumentWindow.h"
#include "story/viewExport.h"

namespace {

constexpr size_t kTextBytes = 500 * 1024;
constexpr int kPictureWidth = 1000, kPictureHeight = plat::Picture::kMaxSide;

// A view whose text export is the prepared Mac Roman text.
class TextView : public kivView {
public:
    std::string text;
    std::string exportAsTXT(const uiEventRef&) override { return text; }
};

// A story-like text: accented words, Mac Roman bytes, CR between paragraphs.
const std::string& macRomanText() {
    static const std::string text = [] {
        std::string s;
        const std::string line = "Il était une fois, dans une forêt lointaine, un élève curieux à l'école. ";
        for (int n = 0; s.size() < kTextBytes; ++n) s += globDrel::convertEncondingAuto(line + (n % 8 == 7 ? "\r" : ""));
        s.resize(kTextBytes);
        return s;
    }();
    return text;
}

std::filesystem::path target(const char* name) { return benchSupport::scratchFolder("bench_export") / name; }

void BM_TextExportFrame(benchmark::State& state) {
    auto depot = ddDepot::make();
    auto view = kivView::make<TextView>(depot->asIDsystem(plat::Variant()));
    view->text = macRomanText();
    auto window = std::make_shared<DocumentWindow>();
    window->theCanvas->theDocument = view;
    // The writer exports again over the last export: the dialog hands back
    // the file that exists, as the real one does without a question, and the
    // program's own question about replacing it is answered Replace.
    const plat::FolderItem file(target("export.txt"));
    plat::setFileDialogHandler([&](const plat::FileDialogRequest&) { return std::optional<plat::FolderItem>(file); });
    plat::setOpenFolderHandler([](const plat::FolderItem&) { return true; });
    int64_t questions = 0;
    plat::setMessageBoxHandler([&](const plat::MessageBoxRequest&) {
        ++questions;
        return 0;
    });
    for (auto _ : state) viewExport::run(*window, viewExport::Kind::Text);
    plat::setMessageBoxHandler(nullptr);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTextBytes));
    state.counters["questions"] = benchmark::Counter(double(questions), benchmark::Counter::kAvgIterations);
    window->theCanvas->theDocument = nullptr;
}
BENCHMARK(BM_TextExportFrame)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The frame's own pause between the completion and the folder, alone.
void BM_ThePauseAlone(benchmark::State& state) {
    for (auto _ : state) globDrel::waitJustAWhile(viewExport::kPauseBeforeFolderMs);
}
BENCHMARK(BM_ThePauseAlone)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    const std::string& bytes = macRomanText();
    const std::string path = target("plain.txt").string();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTextBytes));
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// The tall picture: bands of colour and a diagonal, as a view's content.
const plat::PictureRef& tallPicture() {
    static const plat::PictureRef picture = [] {
        plat::PictureRef p = plat::Picture::NewPicture(kPictureWidth, kPictureHeight, 24);
        if (!p) return p;
        plat::GraphicsRef g = p->Graphics();
        for (int y = 0; y < kPictureHeight; y += 40) {
            g->setForeColor(plat::Color(uint8_t(y * 7), uint8_t(y / 80), 200));
            g->FillRect(0, y, kPictureWidth, 20);
            g->setForeColor(plat::Color(20, 20, 20));
            g->DrawLine(0, y, kPictureWidth, y + 40);
        }
        return p;
    }();
    return picture;
}

void BM_PictureThroughSaveAsPNG(benchmark::State& state) {
    const plat::PictureRef& picture = tallPicture();
    if (!picture) {
        state.SkipWithError("the picture could not be made");
        return;
    }
    const plat::FolderItem file(target("export.png"));
    for (auto _ : state)
        if (std::string failure; !fileUtils::saveAsPNG(file, picture, -999, failure)) state.SkipWithError("not written");
}
BENCHMARK(BM_PictureThroughSaveAsPNG)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_PictureThroughQImageSave(benchmark::State& state) {
    const plat::PictureRef& picture = tallPicture();
    if (!picture) {
        state.SkipWithError("the picture could not be made");
        return;
    }
    const QImage image = *static_cast<const QImage*>(picture->nativeImage());
    const QString path = QString::fromStdString(target("qt.png").string());
    for (auto _ : state)
        if (!image.save(path, "png")) state.SkipWithError("not written");
}
BENCHMARK(BM_PictureThroughQImageSave)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return benchSupport::runBenchmarks(argc, argv, [] {
        storeValues::registerAll();
        return true;
    });
}

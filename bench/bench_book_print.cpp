// The 100,000-word story of bench_book_flow laid out as a booklet (two
// pages a sheet, two-sided, front and back covers, Letter at 600 dpi) and
// printed to PDF files, the fronts and then the backs, through the book's
// own printing; against drawing the same sheets, covers first, on one
// 600-dpi picture of the printable page. Counters: the printer pages and
// the two PDF files' size together.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/benchBook.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchFolder.h"
#include "bench/support/benchMain.h"
#include "booklayout/coverSource.h"
#include "booklayout/drelLayoutView.h"
#include "canvas/uiCanvas.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/MessageBox.h"
#include "platform/gfx/Picture.h"
#include "platform/print/PrintDialogs.h"
#include "store/ddDepot.h"

namespace {

// The project the covers show: a title and an author, no pictures.
struct BenchCovers : coverSourceABLE {
    // A key containing "Tit" gets the title; every other key gets the author.
    std::string storyInfo(const std::string& key) override {
        return key.find("Tit") != std::string::npos ? "The Long Book" : "A. Writer";
    }
    plat::PictureRef storyImage(const std::string&) override { return nullptr; }
};

// What both benchmarks share: one story, one canvas, one view. The events are made from the bare
// canvas pointer, so the canvas has to stay alive here as long as they are in use.
struct Book {
    ddDepotRef dd = ddDepot::make();
    uiCanvasRef canvas;
    drelLayoutViewRef view;
    textPresenterRef text = benchSupport::bookStory();
    plat::PrinterSetupRef setup;
};

// The booklet laid out once, at rest.
Book& book() {
    static Book b;
    // b.view marks the work as begun. It is set before the view is entered, so when the manuscript
    // hook below calls book() during the layout, it returns here at once instead of starting
    // again.
    if (b.view) return b;
    b.canvas = uiCanvas::make();
    b.canvas->setSize(1280, 800);
    b.canvas->open();
    b.view = drelLayoutView::make(b.dd->asIDsystem("DREL_LAYOUT_VIEW"));
    b.setup = benchSupport::letterAt600();
    b.view->printerSettings = b.setup;
    // The sheet settings are in place before viewEntering, so the single layout made below is
    // already the booklet.
    b.view->infoLayout->pagesBySheet = 2;
    b.view->infoLayout->rectoVerso = true;
    b.view->infoLayout->withCover = b.view->infoLayout->withBack = true;
    b.canvas->theDocument = b.view;
    drelLayoutView::manuscriptTextOf = [](const uiEventRef&) { return book().text; };
    drelLayoutView::coverSourceOfEvent = [](const uiEventRef&) -> coverSourceABLERef {
        static auto covers = std::make_shared<BenchCovers>();
        return covers;
    };
    auto ev = uiEvent::make(b.canvas.get());
    b.view->viewEntering(ev);
    // Nothing draws the view in this function, so its frame count is set by hand before the ticks.
    b.view->frame = 1;
    // Stops as soon as the view is at rest, and after 40 ticks at the latest.
    for (int tick = 0; tick < 40 && !(b.view->phase == 1 && b.view->finishedLoading); ++tick) b.view->nextFrame(ev);
    return b;
}

void BM_PrintBookletToPDF(benchmark::State& state) {
    Book& b = book();
    const auto folder = benchSupport::scratchFolder("bench_book_print");
    int32_t pages = 0;
    std::vector<std::string> files;
    // Answers every message box with 0, so that no message waits for a click during the run.
    plat::setMessageBoxHandler([](const plat::MessageBoxRequest&) { return 0; });
    plat::setPrintDialogHandler([&](plat::PrinterSetup& s) {
        // The name is built before the file joins the list: size 0 gives book0.pdf, size 1 gives
        // book1.pdf. The list is emptied at each iteration, so the next one writes to the same two
        // names.
        files.push_back((folder / ("book" + std::to_string(files.size() % 2) + ".pdf")).string());
        return plat::PrintJob::toFile(files.back(), s);
    });
    auto ev = uiEvent::make(b.canvas.get());
    for (auto _ : state) {
        files.clear();
        pages = 0;
        // The pass number picks the side, and each print asks the handler above for its own file.
        // pages restarts at 0 with each iteration, so the counter describes one booklet, not the
        // sum of the runs.
        for (int32_t pass : {1, 2}) {
            b.view->infoLayout->whichSheetsToPrint = pass;
            b.view->print(ev);
            pages += b.view->sheetsPrinted;
        }
    }
    // Measured after the timed loop, on the files of the last iteration. The size is in millions
    // of bytes: 2,500,000 gives 2.5.
    std::uintmax_t bytes = 0;
    for (const std::string& f : files) bytes += std::filesystem::file_size(f);
    state.counters["printerPages"] = pages;
    state.counters["pdfMB"] = double(bytes) / 1e6;
    state.counters["bookPages"] = double(b.view->pagesCount() + 1);
    // The dialog handler refers to files and folder, which end with this function, so it must be
    // removed before the return.
    plat::setPrintDialogHandler(nullptr);
    plat::setMessageBoxHandler(nullptr);
}
BENCHMARK(BM_PrintBookletToPDF)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(1))->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);

void BM_DrawSheetsOnPicture(benchmark::State& state) {
    Book& b = book();
    drelLayoutView& v = *b.view;
    auto picture = plat::Picture::NewPicture(b.setup->pageWidth(), b.setup->pageHeight(), 32);
    if (!picture) {
        state.SkipWithError("no picture of the printable page");
        return;
    }
    // At 600 dpi the scale is 600 / 96 = 6.25 picture pixels a unit.
    const double scale = b.setup->horizontalResolution() / 96.0;
    auto transform = bGContext::make();
    // The shift is in picture pixels: a left limit of 24 units gives 6.25 * -24 = -150.
    transform->sx = int32_t(scale * -v.infoPaper->limX[0]);
    transform->sy = int32_t(scale * -v.infoPaper->limY[0]);
    transform->z = scale;
    // The sheets are drawn directly, without print(), so the view's printing state (prctx,
    // suppSheets, allOrOne) is set by hand. It stays set afterwards, since the view belongs to the
    // static book.
    v.prctx[0] = transform;
    auto g = std::make_shared<bGraphics>(picture->Graphics(), transform);
    g->forPrinting = true;
    // Back from pixels to units: a picture 5000 pixels wide is 5000 / 6.25 = 800 units.
    g->printWorldWidth = picture->Width() / scale;
    g->printWorldHeight = g->printWorldContentHeight = picture->Height() / scale;
    // One for each cover that exists, so 0 to 2. The covers take the first numbers: with two
    // covers and 100 sheets, total is 102 and the loop below runs from 3 to 102.
    v.suppSheets = (v.coverSheet[0] ? 1 : 0) + (v.coverSheet[1] ? 1 : 0);
    v.allOrOne = true;
    const int32_t total = int32_t(v.sheets.size()) + v.suppSheets;
    auto ev = uiEvent::make(b.canvas.get());
    for (auto _ : state) {
        g->printTotpages = total;
        // Set again at each iteration, because the sheet loop leaves it at total.
        g->printCurpage = 1;
        for (const layoutSheetRef& sheet : v.coverSheet)  // every cover sheet, one over the other
            if (sheet) v.drawCoverSheet(ev, g, sheet);
        for (int32_t c = v.suppSheets + 1; c <= total; ++c) {
            // One picture serves for all the sheets, so it is painted white before each; the
            // painting is part of the time measured.
            picture->Graphics()->setForeColor(plat::Color(255, 255, 255));
            picture->Graphics()->FillRect(0, 0, picture->Width(), picture->Height());
            // printPages is given no sheet number, so the number has to be on the surface before
            // the call.
            g->printCurpage = c;
            v.printPages(ev, g);
        }
        // Reading a pixel back gives the loop a result that the compiler must keep.
        benchmark::DoNotOptimize(picture->Graphics()->Pixel(10, 10));
    }
    state.counters["printerPages"] = total;
}
BENCHMARK(BM_DrawSheetsOnPicture)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(1))->Repetitions(benchSupport::repetitions(3))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv, benchSupport::startBookLayout); }

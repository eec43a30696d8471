// Printing a view of 2,000 boxes over 50 pages to PDF: BM_PrintView runs the
// view's whole print (page loop, content slices, headers and footers) with
// the page setup and print dialogs answered in the user's place by a printer
// that writes a PDF file; BM_DrawPages draws the same view 50 times onto a
// page-sized picture with the same transforms and slices, for the ratio.
#include <benchmark/benchmark.h>


#include "bench/support/benchFolder.h"
#include "bench/support/benchRuns.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchTools.h"
#include "canvas/uiCanvas.h"
#include "docframe/drelDummy.h"
#include "docframe/printLayout.h"
#include "docframe/theTools.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "platform/print/PrintDialogs.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kColumns = 20;
constexpr int kPages = 50;
const char* const kSetup = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300";

plat::PrinterSetup setup() {
    plat::PrinterSetup s;
    s.setSetupString(kSetup);
    return s;
}

// 2,000 boxes on 20 columns, the rows spread so that the content takes 49.5
// pages of its slice.
drelDummyViewRef bigView() {
    auto view = drelDummyView::make();
    view->content->removeAll();
    const plat::PrinterSetup s = setup();
    const double width = kColumns * 80.0;
    bRect probe(-40, -40, width + 80, 1000);
    const printLayout p = printLayout::make(s.resolution, s.pageWidth(), s.pageHeight(), probe);
    const double height = (kPages - 0.5) * p.slice - 40;
    const int rows = kObjects / kColumns;
    const double step = (height - 50) / (rows - 1);
    for (int i = 0; i < kObjects; ++i)
        view->content->addBlindly(drelDummy::make(view, 35 + (i % kColumns) * 80, int32_t(25 + (i / kColumns) * step)));
    view->bounds = bRect::make(0, 0, width, height);
    return view;
}

void BM_PrintView(benchmark::State& state) {
    auto canvas = uiCanvas::make();
    auto view = bigView();
    canvas->theDocument = view;
    const std::string path = (benchSupport::scratchFolder("bench_view_print") / "view.pdf").string();
    int32_t sheets = 0;
    plat::setPageSetupHandler([](plat::PrinterSetup& s) { return s.setSetupString(kSetup); });
    plat::setPrintDialogHandler(
        [&](plat::PrinterSetup& s) { return plat::PrintJob::toFile(path, s); });
    auto ev = uiEvent::make(canvas.get());
    for (auto _ : state) {
        view->print(ev);
    }
    // One more, to count the sheets.
    plat::PrintJobRef last;
    plat::setPrintDialogHandler([&](plat::PrinterSetup& s) {
        last = plat::PrintJob::toFile(path, s);
        return last;
    });
    view->print(ev);
    sheets = last ? last->page()->pageCount() : 0;
    state.counters["sheets"] = sheets;
    plat::setPageSetupHandler(nullptr);
    plat::setPrintDialogHandler(nullptr);
    canvas->theDocument = nullptr;
}
BENCHMARK(BM_PrintView)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_DrawPages(benchmark::State& state) {
    auto canvas = uiCanvas::make();
    auto view = bigView();
    canvas->theDocument = view;
    const plat::PrinterSetup s = setup();
    plat::PictureRef page = plat::Picture::NewPicture(s.pageWidth(), s.pageHeight(), 32);
    const printLayout p = printLayout::make(s.resolution, s.pageWidth(), s.pageHeight(), *view->getBounds());
    auto ev = uiEvent::make(canvas.get());
    auto transform = bGContext::make();
    auto g = bGraphics::make();
    g->use(page, transform);
    g->forPrinting = true;
    g->printWorldHeaderHeight = p.header;
    g->printWorldContentHeight = p.slice;
    for (auto _ : state) {
        transform->z = p.fit;
        transform->sx = p.contentSX;
        transform->sy = p.contentSY;
        for (int k = 0; k < kPages; ++k) {
            page->Graphics()->ClearRect(0, 0, page->Width(), page->Height());
            view->drawVisible(ev, g, nullptr);
            transform->sy = plat::toInt32(transform->sy - p.slice * p.fit);
        }
    }
    state.counters["pages"] = p.pages;
    canvas->theDocument = nullptr;
}
BENCHMARK(BM_DrawPages)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv, benchSupport::startTools); }

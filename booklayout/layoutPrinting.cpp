// Printing the book: one printer page a sheet, at the paper's true size,
// cover sheets first, in the copies and order the print dialog chose; a
// two-sided booklet in one job by whole pieces of paper (a cover sheet with
// its back blank, then each two faces of one piece), or in two passes, the
// fronts and then the backs. The faces go through the one print loop of
// every print (printJob::printFaces): all or nothing.
#include <algorithm>
#include <set>

#include "booklayout/drelLayoutView.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "docframe/printJob.h"
#include "docframe/progressScope.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/MessageBox.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelTexts.h"

preparedPrint drelLayoutView::printPrepare(const uiEventRef& ev) {
    if (infoLayout->whichSheetsToPrint == 2 && infoLayout->rectoVerso) {
        // A box of its own, without a title: only the text tells what to do,
        // a step of the print (not a fault), with the edge the sheets turn
        // on.
        plat::MessageBoxRequest box;
        box.untitled = true;
        box.icon = plat::MessageBoxIcon::Note;
        const bool shortEdge = bookDuplex() == plat::Duplex::ShortSide;
        box.text = globDrel::MU("printPrepare1") + plat::EndOfLine + globDrel::MU("printPrepare2") +
                   globDrel::MU(shortEdge ? "printPrepare3" : "printPrepare3long");
        plat::ShowMessageBox(box);
    }
    if (!printerSettings) {
        printSetup(ev);
        return {};
    }
    if (ev && ev->stage) ev->stage->clearFinder();
    // The dialog's range is in the book's own page numbers, as the pages
    // show them; "All" is the whole book, its covers too.
    suppSheets = (coverSheet[0] ? 1 : 0) + (coverSheet[1] ? 1 : 0);
    const int32_t offered = std::max(1, pagesCount() + 1);
    const std::string setupShown = printerSettings->setupString();
    // The sheets are imposed already: one to a printer page at their true
    // size, two-sided as the book's settings say, the binding on the edge
    // the pages turn on.
    plat::PrintOffer offer;
    offer.pageCount = offered;
    // The dialog says its numbers are the book's pages, and that the covers
    // (counted by the strip besides) come with "All" only.
    offer.rangeLabel = globDrel::MU(suppSheets > 0 ? "printBookRangeCovers" : "printBookRange");
    offer.pagesPerSheet = false;
    offer.duplex = plat::Duplex::None;
    if (onePassTwoSided()) offer.duplex = bookDuplex();
    // The job, and a PDF file of it, are named after the story and the book.
    plat::PrintJobRef job = printJob::open(ev, *printerSettings, offer, globDrel::MU("printBookName"));
    if (!job) {
        if (ev) mustRedraw(ev, 2);
        return {};
    }
    // A PDF file printed later (from a PDF viewer, at a copier) says the
    // edge its pieces of paper turn on, and that its sheets print at their
    // true size.
    plat::PdfViewerHints hints;
    hints.trueSize = true;
    if (onePassTwoSided()) hints.duplex = bookDuplex();
    job->setViewerHints(hints);
    // The dialog may answer with the printer's own resolution or another
    // paper: the book is measured again where it is printed.
    if (!layOutForPrinter(ev, setupShown)) {
        job->abandon();
        if (ev) mustRedraw(ev, 2);
        return {};
    }
    suppSheets = (coverSheet[0] ? 1 : 0) + (coverSheet[1] ? 1 : 0);
    const int32_t total = int32_t(sheets.size()) + suppSheets;
    // "All" of the dialog is the whole book as it is now laid out.
    jobOfferedPages = offered;
    jobLastPage = lastPageOfJob(*job, offered, std::max(1, pagesCount() + 1));
    const double scale = printerSettings->horizontalResolution() / 96.0;
    auto transform = bGContext::make();
    transform->sx = plat::toInt32(scale * -infoPaper->limX[0]);
    transform->sy = plat::toInt32(scale * -infoPaper->limY[0]);
    transform->z = scale;
    prctx[0] = transform;
    auto g = std::make_shared<bGraphics>(job->page(), transform);
    g->forPrinting = true;
    g->printWorldWidth = job->page()->Width() / scale;
    g->printWorldHeight = job->page()->Height() / scale;
    g->printWorldHeaderHeight = 0;
    g->printWorldFooterHeight = 0;
    g->printWorldContentHeight = g->printWorldHeight;
    if (infoLayout->whichSheetsToPrint == 0 || !infoLayout->rectoVerso) {
        allOrOne = true;
    } else {
        allOrOne = false;
        oneSide = 2 - infoLayout->whichSheetsToPrint;
    }
    g->printCurpage = 1;
    g->printTotpages = total;
    textPointer->src = textFormated;
    textPointer->ch = 1;
    textPointer->pgiNo = 0;
    textPointer->wrapLine = 0;
    textPointer->inactive = false;
    return {job, g};
}

void drelLayoutView::print(const uiEventRef& ev) {
    // The sheets name pages as the last run left them: while a run is under
    // way a sheet can name a page that is gone. A print asked meanwhile
    // waits for the book: it is laid out whole at once, behind the progress
    // window (Escape stops it, and nothing is printed), and drawn before the
    // dialog, whose range then counts the book laid out.
    if (phase != 1) {
        if (!printerSettings) {
            ui::beepError();
            return;
        }
        if (!layOutForPrinter(ev, std::string())) {
            if (ev) mustRedraw(ev, 2);
            return;
        }
        // The window shows the book laid out (its strip's count among it)
        // behind the print dialog, which stops the canvas's ticks: drawn,
        // and painted on the screen before the dialog opens.
        if (ev) {
            mustRedraw(ev, 1);
            if (ev->stage) ev->stage->serveRedrawRequests();
            // The window's painting runs now, before the dialog's own loop.
            plat::waitForEvents(0);
        }
    }
    const preparedPrint prepared = printPrepare(ev);
    if (!prepared || !prepared.g->graphics()) return;
    const bGraphicsRef& g = prepared.g;
    const plat::PrintJobRef& job = prepared.job;
    const int32_t first = job->FirstPage(), last = jobLastPage, copies = job->Copies();
    if (last < first || copies < 1) {
        ui::beepError();
        job->abandon();
        return;
    }
    // The sheet numbers of one copy. The range is in the book's own page
    // numbers (the folios): it prints every sheet holding one of those
    // pages, whole; "All" prints the cover sheets too. A book printed whole
    // on two-sided paper in one pass goes by pieces of paper: a cover sheet
    // with its back blank, then the page sheets two by two (the faces of
    // one piece), and a range takes every piece it touches, so that each
    // piece printed folds. A pass prints its own faces of those pieces (the
    // fronts, then the backs of the same pieces), in the dialog's page set.
    const plat::PrintChoices& choices = job->choices();
    const bool onePass = onePassTwoSided();
    const int32_t tot = g->printTotpages;
    const bool all = first <= 1 && last >= jobOfferedPages;
    // A sheet's piece of paper: two faces of a two-sided book, else the
    // sheet alone.
    auto pieceOf = [&](int32_t c) { return infoLayout->rectoVerso ? (c - suppSheets + 1) / 2 : c - suppSheets; };
    std::set<int32_t> pieces;
    for (int32_t c = suppSheets + 1; c <= tot; ++c) {
        const layoutSheetRef& sheet = sheets[size_t(c - suppSheets - 1)];
        for (const int32_t index : sheet->page)
            if (index >= 0 && (all || (index + 1 >= first && index + 1 <= last))) pieces.insert(pieceOf(c));
    }
    std::vector<int32_t> numbers;
    if (onePass) {
        if (all)
            for (int32_t c = 1; c <= suppSheets; ++c) numbers.insert(numbers.end(), {c, printJob::kBlank});
        for (int32_t c = suppSheets + 1; c <= tot; c += 2) {
            const int32_t back = c + 1 <= tot ? c + 1 : printJob::kBlank;
            if (pieces.count(pieceOf(c))) numbers.insert(numbers.end(), {c, back});
        }
    } else {
        for (int32_t c = 1; c <= tot; ++c) {
            const bool cover = c <= suppSheets;
            if (cover ? !all : !pieces.count(pieceOf(c))) continue;
            const bool inPass = allOrOne || (cover ? oneSide == 1 : (c - suppSheets) % 2 == oneSide);
            if (inPass && printJob::inPageSet(c, choices.pageSet)) numbers.push_back(c);
        }
    }
    // The faces go out by whole pieces of paper whatever the printer was
    // told: a PDF file printed two-sided later folds the same.
    plat::PrintChoices order = choices;
    if (onePass) order.duplex = bookDuplex();
    sheetsPrinted = 0;
    if (numbers.empty()) {
        // A range that selects no sheet prints nothing: the job is dropped.
        job->abandon();
        if (ev) mustRedraw(ev, 1);
        return;
    }
    std::vector<layoutSheetRef> covers;
    for (const layoutSheetRef& sheet : coverSheet)
        if (sheet) covers.push_back(sheet);
    const std::vector<int32_t> faces = printJob::faces(numbers, order);
    const bool printed = printJob::printFaces(ev, job, faces, [&](int32_t face) {
        g->printCurpage = face;
        g->forPrinting = true;
        if (face <= suppSheets) drawCoverSheet(ev, g, covers[size_t(face - 1)]);
        else printPages(ev, g);
    });
    sheetsPrinted = printed ? int32_t(faces.size()) : 0;
    if (ev) mustRedraw(ev, 1);
}

void drelLayoutView::drawCoverSheet(const uiEventRef& ev, const bGraphicsRef& g, const layoutSheetRef& sheet) {
    const double W = infoPaper->width;
    double x = 0;
    if (sheet->page[0] >= 1) {
        if (coverBack) coverBack->drawPage(ev, g, nullptr, 0, 0, false);
        x = W / 2;
    } else if (infoLayout->pagesBySheet == 2) {
        x = W / 2;
    }
    if (sheet->page[1] >= 1 && coverFront) coverFront->drawPage(ev, g, nullptr, plat::toInt32(x), 0, false);
}

void drelLayoutView::printPages(const uiEventRef& ev, const bGraphicsRef& g) {
    plat::require(g);
    if (prctx[0]) g->useContext(prctx[0]);
    const int32_t k = g->printCurpage - suppSheets - 1;
    if (k < 0 || k >= int32_t(sheets.size())) return;
    const int32_t last = pagesCount();
    const double W = plat::toInt32(plat::Round(infoPaper->width));
    for (int half = 0; half < 2; ++half) {
        const int32_t index = sheets[size_t(k)]->page[size_t(half)];
        if (index < 0 || index > last) continue;  // an empty half, or a page that is gone
        if (layoutPageRef page = pages(index))
            page->drawPage(ev, g, nullptr, textFormated, textPointer, half == 0 ? 0 : plat::toInt32(W / 2), 0, index,
                           false);
    }
}

bool drelLayoutView::onePassTwoSided() const {
    return infoLayout && infoLayout->rectoVerso && infoLayout->whichSheetsToPrint == 0;
}

plat::Duplex drelLayoutView::bookDuplex() const {
    // Two pages side by side on a portrait paper turn on its long edge; the
    // pages of a landscape paper on its short one.
    return printerSettings && printerSettings->landscape ? plat::Duplex::ShortSide : plat::Duplex::LongSide;
}

bool drelLayoutView::layOutForPrinter(const uiEventRef& ev, const std::string& setupShown) {
    if (!printerSettings) return false;
    const bool sameSetup = printerSettings->setupString() == setupShown;
    if (sameSetup && textFormated && measureCtx->z == printScale() && textFormated->width == infoLayout->pageWidth)
        return true;
    // One long operation: an Escape typed meanwhile stops it, and nothing is
    // printed.
    progressScope progress(globDrel::MU("LAYBTNprint"));
    plat::CancelScope cancelScope;
    ++layoutsAtPrint;
    trace::put("drelLayoutView.layOutForPrinter: the book is laid out again at " +
               std::to_string(printerSettings->horizontalResolution()) + " dots an inch");
    infoPaper->prepare(*printerSettings, plat::toInt32(infoLayout->editingRes));
    infoLayout->preparePage(infoPaper);
    if (!textFormated) P00_textInit(ev);
    P01_textResize(ev);
    finishResize();
    if (!plat::userCancelled()) P02_pagesArrange(ev);
    if (!plat::userCancelled()) P03_sheetsArrange(ev);
    if (plat::userCancelled()) {
        // Cut short: the view lays the whole book out again from its text.
        if (textFormated) textFormated->width = -1;
        changePhase(ev, 2, 3);
        return false;
    }
    changePhase(ev, 1, 0);
    selectPage(ev, workPage());
    return true;
}

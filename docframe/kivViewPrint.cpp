// Printing a view: its page setup, the print job's transforms and bands, the
// page and copy loop, each page's slice of the content, and the header and
// footer that name the story, the zone, the date, the page and the author.
#include <algorithm>

#include "canvas/menus/globDrelFont.h"
#include "canvas/ui.h"
#include "docframe/docHooks.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivFile.h"
#include "docframe/kivView.h"
#include "docframe/printJob.h"
#include "docframe/printLayout.h"
#include "docframe/printerDialogs.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "store/textHook.h"
#include "store/pPlainString.h"

namespace {

const plat::Color kRule(0x55, 0x55, 0x55);
const plat::Color kFooterInk(0x55, 0x55, 0x55);
const plat::Color kSignatureInk(0x88, 0x88, 0x88);
const plat::Color kHeaderInk(0x33, 0x33, 0x33);
const plat::Color kWhite(255, 255, 255);

}  // namespace

int32_t kivView::lastPageOfJob(const plat::PrintJob& job, int32_t offered, int32_t count) {
    const bool allPages = job.FirstPage() <= 1 && job.LastPage() == offered;
    return allPages ? std::max(count, offered) : job.LastPage();
}

void kivView::printSetup(const uiEventRef& ev) { printSetupInternal(ev); }

void kivView::printSetupInternal(const uiEventRef& ev) {
    plat::PrinterSetupRef settings = printerSettings;
    if (!settings) {
        settings = plat::PrinterSetup::make();
        settings->maxHorizontalResolution = -1;
        settings->maxVerticalResolution = -1;
        if (!fileUtils::LastPrintSettingsText.empty()) {
            trace::put("using last printsetup made!!");
            settings->setSetupString(fileUtils::LastPrintSettingsText);
        }
    }
    // The dialog edits a copy, so that a cancel leaves the view's settings
    // exactly as they were.
    plat::PrinterSetup edited = *settings;
    if (!fileUtils::printerPageSetupDiabox(ev, edited, pageSetupKeepClear(ev))) {
        trace::put("printerSettings: CANCELLED");
        return;
    }
    *settings = edited;
    printerSettings = settings;
    fileUtils::LastPrintSettingsText = settings->setupString();
    printerSettingsReviewed = true;
    if (printerSettingsSaved && printerSettingsSaved->text != fileUtils::LastPrintSettingsText) {
        printerSettingsSaved->text = fileUtils::LastPrintSettingsText;
        // A setting made without an undo record: the story is changed.
        if (kivDocumentRef doc = kiv::documentOfEvent(ev)) doc->changedWithoutUndo();
    }
}

preparedPrint kivView::printPrepare(const uiEventRef& ev) {
    if (!printerSettings || !printerSettingsReviewed) printSetup(ev);
    if (!printerSettings) return {};
    // The content's slices on a page of that size, then the content as it
    // stands on paper cut into them (the slice depends on its width only).
    auto layOut = [this](int32_t resolution, int32_t width, int32_t height) {
        const printLayout first = printLayout::make(resolution, width, height, *getBounds());
        const bRectRef printed = printedBounds(first.slice);
        return printed ? printLayout::make(resolution, width, height, *printed) : first;
    };
    // The dialog offers the pages the view takes on the paper of the setup.
    const int32_t offered =
        printerSettings->pageWidth() > 0 && printerSettings->pageHeight() > 0
            ? layOut(printerSettings->horizontalResolution(), printerSettings->pageWidth(),
                     printerSettings->pageHeight())
                  .pages
            : 1;
    plat::PrintOffer offer;
    offer.pageCount = offered;
    plat::PrintJobRef job = printJob::open(ev, *printerSettings, offer, nameOfView());
    if (!job) {
        trace::put("print: CANCELLED");
        return {};
    }
    const int32_t width = job->page()->Width(), height = job->page()->Height();
    if (width <= 0 || height <= 0) {
        trace::put("print: the printer page has no size");
        job->finish();
        return {};
    }
    printLayout layout = layOut(printerSettings->horizontalResolution(), width, height);
    jobLastPage = lastPageOfJob(*job, offered, layout.pages);

    prctx[1] = bGContext::make();
    prctx[1]->z = layout.base;
    prctx[1]->sx = layout.frameSX;
    prctx[1]->sy = layout.frameSY;
    prctx[0] = bGContext::make();
    prctx[0]->becomes(prctx[1]);
    prctx[0]->z = layout.fit;
    prctx[0]->sx = layout.contentSX;
    prctx[0]->sy = layout.contentSY;

    auto g = std::make_shared<bGraphics>(job->page(), prctx[0]);
    g->forPrinting = true;
    g->printWorldWidth = layout.worldWidth;
    g->printWorldHeight = layout.worldHeight;
    g->printCurpage = 1;
    g->printTotpages = layout.pages;
    g->printWorldHeaderHeight = layout.header;
    g->printWorldFooterHeight = layout.footer;
    g->printWorldContentHeight = layout.slice;
    return {job, g};
}

void kivView::print(const uiEventRef& ev) {
    // The view and its document stay while the loop yields.
    kivViewRef keep = std::static_pointer_cast<kivView>(shared_from_this());
    kivDocumentRef doc = kiv::documentOfEvent(ev);
    preparedPrint prepared = printPrepare(ev);
    if (!prepared || !prepared.g->g) return;
    const bGraphicsRef& g = prepared.g;
    const plat::PrintJobRef& job = prepared.job;
    const int32_t first = job->FirstPage(), last = jobLastPage, copies = job->Copies();
    // A range that gives no page, and a first page past the end (which
    // would send an empty sheet), are refused with the error beep, and the
    // job is dropped.
    if (last < first || copies < 1 || first > g->printTotpages) {
        ui::beepError();
        job->abandon();
        g->useGraphics(nullptr);
        return;
    }
    // Where each page's slice of the content stands: the pages may come in
    // any order.
    const double step = g->printWorldContentHeight * prctx[0]->z;
    std::vector<double> sliceTop(size_t(std::max(1, g->printTotpages)) + 1, prctx[0]->sy);
    for (size_t p = 2; p < sliceTop.size(); ++p) sliceTop[p] = plat::toInt32(sliceTop[p - 1] - step);
    const plat::PrintChoices& choices = job->choices();
    std::vector<int32_t> numbers;
    for (int32_t p = first; p <= std::min(last, g->printTotpages); ++p)
        if (printJob::inPageSet(p, choices.pageSet)) numbers.push_back(p);
    if (numbers.empty()) {
        ui::beepError();
        job->abandon();
        g->useGraphics(nullptr);
        return;
    }
    printJob::printFaces(ev, job, printJob::faces(numbers, choices), [&](int32_t face) {
        g->printCurpage = face;
        prctx[0]->sy = sliceTop[size_t(face)];
        g->forPrinting = true;
        printPages(ev, g);
        g->forPrinting = false;
        printHeaders(ev, g);
    });
    g->useGraphics(nullptr);
}

bRectRef kivView::printedBounds(double) { return getBounds(); }

void kivView::printPages(const uiEventRef& ev, const bGraphicsRef& g) {
    g->useContext(prctx[0]);
    uiLayer::print(ev, g);
}

void kivView::printHeaders(const uiEventRef& ev, const bGraphicsRef& g) {
    using fileUtils::MU;
    g->useContext(prctx[1]);
    const double z = prctx[1]->z;
    const double ww = g->width() / z, hw = g->height() / z;
    const double left = -ww / 2, right = left + ww;
    // The bands on paper, in the page frame.
    const double contentToFrame = prctx[0]->z / z;
    const double footerHeight = g->printWorldFooterHeight * contentToFrame;
    const double headerHeight = g->printWorldHeaderHeight * contentToFrame;
    const double ft = hw / 2 - footerHeight;
    const double hb = headerHeight - hw / 2;

    kivDocumentRef doc = kiv::documentOfEvent(ev);
    const plat::Date today = docHooks::callPrintDate();
    const std::string date = plat::LongDate(today, fileUtils::applicationLanguage());
    const std::string zone = MU("prZon") + nameOfView();
    const std::string page =
        MU("prPg") + plat::Str(int64_t(g->printCurpage)) + MU("prOf") + plat::Str(int64_t(g->printTotpages));
    const std::string byline = "\xC2\xA9" + plat::Str(int64_t(today.year)) + " " + (doc ? doc->storyAuthor(true) : "");
    const std::string title = doc ? doc->storyTitle(true) : std::string();
    const std::string file = doc && doc->f ? doc->f->docName : std::string();
    const std::string signature = MU("printSign");

    // Footer.
    g->textSettings(globDrel::theFontSystem, 10, false, false, false);
    const double height10 = g->textHeight(), ascent10 = g->textAscent();
    g->setForeColor(kWhite);
    g->fillRect(left - 200, ft, ww + 400, footerHeight + 100);
    g->setForeColor(kRule);
    g->fillRect(left, ft, ww, 0.5);
    g->setForeColor(kFooterInk);
    const double footBase = ft + ascent10 + 4;
    g->drawString(page, right - (g->stringWidth(page) + 2), footBase);
    g->drawString(byline, left, footBase);
    g->textSettings(globDrel::theFontSystem, 7, false, false, false);
    g->setForeColor(kSignatureInk);
    g->drawString(signature, -g->stringWidth(signature) / 2, ft + 4 + height10 + g->textAscent() + 4);

    // Header.
    g->textSettings(globDrel::theFontSystem, 10, false, false, false);
    g->setForeColor(kWhite);
    g->fillRect(left - 200, hb - headerHeight - 100, ww + 400, headerHeight + 100);
    g->setForeColor(kRule);
    g->fillRect(left, hb - 1, ww, 0.5);
    g->setForeColor(kHeaderInk);
    const double lowTop = hb - height10 - 4;
    const double lowBase = lowTop + ascent10;
    g->drawString(date, right - (g->stringWidth(date) + 2), lowBase);
    g->drawString(zone, left, lowBase);
    const double fileBase = lowBase - (4 + height10);
    g->drawString(file, right - (g->stringWidth(file) + 2), fileBase);
    g->textSettings(globDrel::theFontSystem, 14, false, false, false);
    g->drawString(title, left, hb - height10 - 4 - g->textHeight() - 4 + g->textAscent());
}

#include "docframe/printJob.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "canvas/ui.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocuments.h"
#include "docframe/kivFile.h"
#include "docframe/printerDialogs.h"
#include "docframe/progressScope.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintStatus.h"
#include "platform/print/PrinterReach.h"
#include "store/textHook.h"

namespace printJob {

bool inPageSet(int32_t number, plat::PageSet set) {
    switch (set) {
        case plat::PageSet::Odd: return number % 2 == 1;
        case plat::PageSet::Even: return number % 2 == 0;
        case plat::PageSet::All: break;
    }
    return true;
}

std::vector<int32_t> faces(std::vector<int32_t> numbers, const plat::PrintChoices& choices) {
    std::vector<int32_t> out;
    if (numbers.empty()) return out;
    const size_t sheet = size_t(std::max(1, choices.facesPerSheet()));
    while (numbers.size() % sheet != 0) numbers.push_back(kBlank);
    std::vector<std::vector<int32_t>> sheets;
    for (size_t i = 0; i < numbers.size(); i += sheet)
        sheets.emplace_back(numbers.begin() + long(i), numbers.begin() + long(i + sheet));
    if (choices.reverse) std::reverse(sheets.begin(), sheets.end());
    const int32_t copies = std::max(1, choices.copies);
    if (choices.collate) {
        for (int32_t c = 0; c < copies; ++c)
            for (const auto& s : sheets) out.insert(out.end(), s.begin(), s.end());
    } else {
        for (const auto& s : sheets)
            for (int32_t c = 0; c < copies; ++c) out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

std::string storyName(const uiEventRef& ev) {
    kivDocumentRef doc = kiv::documentOfEvent(ev);
    if (!doc) return std::string();
    if (doc->f && !doc->f->docName.empty()) return doc->f->docName;
    return doc->storyTitle(true);
}

plat::PrintJobRef open(const uiEventRef& ev, plat::PrinterSetup& setup, plat::PrintOffer offer,
                       const std::string& what) {
    kivDocumentRef doc = kiv::documentOfEvent(ev);
    const std::string story = storyName(ev);
    offer.jobName = story.empty() ? what : what.empty() ? story : story + " - " + what;
    const std::optional<plat::PrintChoices> before = doc ? doc->lastPrint : std::nullopt;
    if (before) offer.last = before;
    // A last print to a file proposes a file of this print's own in its
    // folder, named as the job is: never the file of another view's print,
    // which this one would replace after a single question.
    if (offer.last && !offer.last->outputFile.empty() && !offer.jobName.empty()) {
        std::string name = offer.jobName;
        for (char& c : name)
            if (c == '/') c = '-';
        offer.last->outputFile =
            (std::filesystem::path(offer.last->outputFile).parent_path() / (name + ".pdf")).string();
    }
    if (!fileUtils::printerAnswersOrFileChosen(offer.last)) return nullptr;
    plat::PrintJobRef job;
    for (;;) {
        job = fileUtils::printerOpenDiabox(ev, setup, offer);
        if (!job) return nullptr;
        // A paused printer would keep the job waiting without a word: the
        // person prints there anyway, or chooses another printer.
        const std::string& printer = job->choices().printer;
        if (printer.empty() || plat::printerQueueState(printer) != plat::QueueState::Paused) break;
        trace::put("print: the printer " + printer + " is paused");
        plat::MessageBoxRequest ask;
        ask.icon = plat::MessageBoxIcon::Caution;
        ask.text = fileUtils::quotedName(story) + fileUtils::MU("printPaused1") + printer + fileUtils::MU("printPaused2");
        ask.buttons = {fileUtils::MU("printPausedAnyway"), fileUtils::MU("printPausedOther"), fileUtils::MU("bCancel")};
        ask.defaultButton = 1;
        ask.cancelButton = 2;
        const int answer = plat::ShowMessageBox(ask);
        if (answer == 0) break;
        // Nothing of this job goes: the dialog opens again on its choices.
        plat::PrintChoices chosen = job->choices();
        job->abandon();
        job.reset();
        if (answer != 1) {
            trace::put("print: not printed, the printer is paused");
            return nullptr;
        }
        offer.last = chosen;
    }
    if (doc) {
        // What the print forced on the dialog is this print's own: the
        // story's next print opens on the person's choices.
        plat::PrintChoices kept = job->choices();
        const plat::PrintChoices usual = before ? *before : plat::PrintChoices();
        if (offer.duplex) {
            kept.duplex = usual.duplex;
            if (*offer.duplex != plat::Duplex::None) kept.pageSet = usual.pageSet;
        }
        if (!offer.pagesPerSheet) kept.pagesPerSheet = usual.pagesPerSheet;
        doc->lastPrint = kept;
    }
    if (!job->choices().paperTaken) {
        plat::MessageBoxRequest ask;
        ask.icon = plat::MessageBoxIcon::Caution;
        ask.text = fileUtils::quotedName(story) + fileUtils::MU("printNoPaper");
        ask.buttons = {fileUtils::MU("LAYBTNprint"), fileUtils::MU("bCancel")};
        ask.defaultButton = 1;
        ask.cancelButton = 1;
        if (plat::ShowMessageBox(ask) != 0) {
            trace::put("print: the printer has no paper of the page setup's size; not printed");
            job->abandon();
            return nullptr;
        }
    }
    return job;
}

namespace {

// The row of the program's own words for why a job did not reach its
// printer (the printing system's words are English: they go to the trace).
const char* reasonKey(plat::PrintReason reason) {
    switch (reason) {
        case plat::PrintReason::NotAccepting: return "printWhyNotAccepting";
        case plat::PrintReason::NoSuchPrinter: return "printWhyNoSuchPrinter";
        case plat::PrintReason::NotAllowed: return "printWhyNotAllowed";
        case plat::PrintReason::NotTaken: return "printWhyNotTaken";
        case plat::PrintReason::NoAnswer: return "printWhyNoAnswer";
        case plat::PrintReason::FileNotWhole: return "printWhyFileNotWhole";
        case plat::PrintReason::None:
        case plat::PrintReason::Other:
        case plat::PrintReason::Cancelled: break;
    }
    return "printWhyOther";
}

// The row of the box's first line for the kind of failure.
const char* failureKey(plat::PrintFailure failure) {
    switch (failure) {
        case plat::PrintFailure::Refused: return "printRefused";
        case plat::PrintFailure::Unreachable: return "printUnreachable";
        case plat::PrintFailure::Cancelled: return "printCancelledSending";
        case plat::PrintFailure::None:
        case plat::PrintFailure::Unfinished: break;
    }
    return "printUnfinished";
}

}  // namespace

plat::MessageBoxRequest failureBox(const std::string& story, const plat::PrintStatus& status) {
    plat::MessageBoxRequest box;
    box.icon = plat::MessageBoxIcon::Stop;
    box.text = fileUtils::quotedName(story) + fileUtils::MU(failureKey(status.failure));
    // A job the person stopped needs no reason.
    if (status.failure != plat::PrintFailure::Cancelled) box.explanation = fileUtils::MU(reasonKey(status.reason));
    return box;
}

bool finish(const uiEventRef& ev, const plat::PrintJobRef& job) {
    if (!job) return true;
    bool printed = false;
    if (job->choices().printer.empty()) {
        printed = job->finish();
    } else {
        // A job handed to a queue waits for its server: the progress window
        // says so, and how to stop it, until the server answers (the
        // window of a longer piece of work already showing says it too).
        std::optional<progressScope> progress;
        if (ui::theProgressDisplay.expired()) progress.emplace(fileUtils::MU("printSending"));
        if (ui::theProgressDisplay.lock()) ui::progressStart(fileUtils::MU("printSendingCancel"), -1);
        printed = job->finish();
    }
    if (printed) return true;
    trace::put("print: not printed: " + job->status().detail);
    ui::beepError();
    plat::ShowMessageBox(failureBox(storyName(ev), job->status()));
    return false;
}

bool printFaces(const uiEventRef& ev, const plat::PrintJobRef& job, const std::vector<int32_t>& faces,
                const std::function<void(int32_t face)>& drawFace) {
    if (!job) return false;
    plat::CancelScope cancelScope;
    std::string stopped;
    try {
        bool firstFace = true;
        for (const int32_t face : faces) {
            if (!firstFace) job->page()->NextPage();
            firstFace = false;
            if (face != kBlank) drawFace(face);
            plat::yieldToEventLoop();
            if (plat::userCancelled()) {
                stopped = "cancelled by the user";
                break;
            }
        }
    } catch (const std::exception& e) {
        stopped = std::string("a page could not be drawn: ") + e.what();
    }
    if (stopped.empty()) return finish(ev, job);
    // Nothing of a print cut short reaches the printer.
    job->abandon();
    trace::put("print: not printed: " + stopped);
    ui::beepError();
    plat::MessageBoxRequest box;
    box.icon = plat::MessageBoxIcon::Stop;
    box.text = fileUtils::quotedName(storyName(ev)) + fileUtils::MU("printCancelled");
    plat::ShowMessageBox(box);
    return false;
}

}  // namespace printJob

/*
 * Builds the console window and lends its list and labels to the trace as output places, then runs
 * typed lines through the command line. The trace holds raw pointers into the window's sinks, so
 * closing and destruction both withdraw them. Closing leaves the window object alive in its static
 * holder and sets a flag that makes the accessor answer null from then on. Start-up goes through
 * the same accessor, and only the test reset clears both the holder and the flag.
 */
#include "devtools/debugWindow.h"

#include "canvas/ui.h"
#include "devtools/CommandLine.h"
#include "devtools/devWindowMenus.h"
#include "foundation/trace.h"
#include "platform/gui/Application.h"
#include "platform/io/FolderItem.h"

namespace {

std::unique_ptr<debugWindow>& theConsole() {
    static std::unique_ptr<debugWindow> w;
    return w;
}
// Kept apart from the holder because a closed console still exists: instance() then answers null
// while made() stays true.
bool consoleClosed = false;

}  // namespace

// The list and the two labels as the trace sees them.
struct debugWindow::Sinks {
    // Borrows the list box; the window owns it and must outlive this sink.
    struct List : trace::ListSink {
        plat::ListBox* list;
        explicit List(plat::ListBox* l) : list(l) {}
        void AddRow(const std::string& text) override { list->AddRow(text); }
        int ListCount() const override { return list->ListCount(); }
        // The newest row stays in view, whatever the row height.
        void setScrollPosition(int row) override {
            list->setScrollPosition(row);
            list->keepLastRowInView();
        }
        int Height() const override { return list->height(); }
    };
    struct Caption : trace::CaptionLabel {
        plat::StaticLabel* label;
        explicit Caption(plat::StaticLabel* l) : label(l) {}
        void setText(const std::string& text) override { label->setText(text); }
    };
    List list;
    Caption first, second;
    // Positions in trace::caption, kept so that dropSinks() can empty exactly these two slots.
    size_t firstIndex = 0, secondIndex = 0;
    Sinks(plat::ListBox* l, plat::StaticLabel* a, plat::StaticLabel* b) : list(l), first(a), second(b) {}
};

debugWindow::debugWindow() : plat::Window("CmdLine & Trace", 492, 722) {
    devtools::giveMenuBar(*this);
    setMinimumSize(300, 250);
    setMaximumSize(32000, 32000);
    using namespace plat;
    // The list ends at 40 + 641 = 681, six pixels above the command field at 687; the bottom
    // anchors of both keep that gap when the height changes.
    ListBox1 = std::make_unique<ListBox>(*this, 10, 40, 472, 641);
    ListBox1->setFontPixels("Monaco", 9);
    ListBox1->setAnchors(EdgeLeft | EdgeTop | EdgeRight | EdgeBottom);
    ListBox1->setColumnWidth(1200);
    ListBox1->setHeading("Output ");
    ListBox1->AddRow("Tapez ? pour connaître toutes les commandes...");
    commandes = std::make_unique<EditLine>(*this, 10, 687, 456, 24);
    commandes->setFontPixels("Geneva", 12);
    commandes->setAnchors(EdgeLeft | EdgeRight | EdgeBottom);
    StaticText1 = std::make_unique<StaticLabel>(*this, "Label:", 10, 3, 293, 14);
    StaticText2 = std::make_unique<StaticLabel>(*this, "Label:", 10, 21, 293, 14);
    for (StaticLabel* l : {StaticText1.get(), StaticText2.get()}) {
        l->setFontPixels("Geneva", 9);
        l->setAnchors(EdgeLeft | EdgeTop | EdgeRight);
        l->setDimmed(true);
    }
    btnTRACE = std::make_unique<PushButton>(*this, "trace", 315, 8, 45, 20);
    btnBF = std::make_unique<PushButton>(*this, "toggle", 433, 8, 48, 20);
    btnEMPTY = std::make_unique<PushButton>(*this, "EMPTY", 372, 8, 49, 20);
    for (PushButton* b : {btnTRACE.get(), btnBF.get(), btnEMPTY.get()}) {
        b->setFontPixels("System", 10);
        b->setAnchors(EdgeTop | EdgeRight);
    }

    // The controls open in this order: the list takes the trace's rows, the
    // labels become captions 0 and 1.
    sinks_ = std::make_unique<Sinks>(ListBox1.get(), StaticText1.get(), StaticText2.get());
    trace::putplace = &sinks_->list;
    // The index is the size before the push: 0 and 1 on an empty vector, but 2 and 3 for a console
    // made after a reset, since the old slots remain.
    sinks_->firstIndex = trace::caption.size();
    trace::caption.push_back(&sinks_->first);
    sinks_->secondIndex = trace::caption.size();
    trace::caption.push_back(&sinks_->second);

    commandes->onKeyDown = [this](const std::string& key) {
        // Any key but Return answers false, which leaves it to the field. The line is copied and
        // the field cleared before the command runs.
        if (key != "\r" && key != "\n") return false;
        const std::string line = commandes->text();
        commandes->setText("");
        CommandLine::actionCommand(line);
        return true;
    };
    btnTRACE->onAction = [] {
        // "TRACE = off" is put before the switch and "TRACE = on" after it, so both are put while
        // rows are on.
        if (!trace::PUTTRACEOFF) trace::put("TRACE = off");
        trace::PUTTRACEOFF = !trace::PUTTRACEOFF;
        if (!trace::PUTTRACEOFF) trace::put("TRACE = on");
    };
    btnBF->onAction = [] {
        ui::DEBUG_DONTPAINT_BUFFER = !ui::DEBUG_DONTPAINT_BUFFER;
        // The finder flag copies the new buffer flag, so just one display is on: from false, both
        // flags become true, and the rows say buffer False, finder True.
        ui::DEBUG_PAINT_FINDER = ui::DEBUG_DONTPAINT_BUFFER;
        trace::put("Toggling BUFFER/FINDER");
        trace::put(std::string("  >> buffer display =") + (!ui::DEBUG_DONTPAINT_BUFFER ? "True" : "False"));
        trace::put(std::string("  >> finder display =") + (ui::DEBUG_PAINT_FINDER ? "True" : "False"));
    };
    btnEMPTY->onAction = [this] {
        ListBox1->DeleteAllRows();
        trace::put("EMPTY!");
    };
    onClosed([this] {
        dropSinks();
        consoleClosed = true;
    });
}

debugWindow::~debugWindow() { dropSinks(); }

// Runs at closing and again in the destructor; the second call finds no sinks and returns. The
// list is withdrawn only if the trace still points to it, so another sink set meanwhile stays. The
// sinks are freed last, once the trace no longer refers to them.
void debugWindow::dropSinks() {
    if (!sinks_) return;
    if (trace::putplace == &sinks_->list) trace::putplace = nullptr;
    // The caption slots stay, empty: a later pyt writes nowhere.
    for (size_t i : {sinks_->firstIndex, sinks_->secondIndex})
        if (i < trace::caption.size()) trace::caption[i] = nullptr;
    sinks_.reset();
}

debugWindow* debugWindow::instance() {
    if (consoleClosed) return nullptr;
    if (!theConsole()) theConsole() = std::make_unique<debugWindow>();
    return theConsole().get();
}

void debugWindow::showAtStartup() {
    debugWindow* w = instance();
    if (!w) return;
    // On a screen 1920 wide, a window of 492 goes to x = 1920 - 492 - 40 = 1388.
    w->move(plat::mainScreenWidth() - w->width() - 40, 100);
    w->show();
}

bool debugWindow::made() { return bool(theConsole()); }

void debugWindow::resetForTesting() {
    // Destroying the window withdraws its sinks but does not restore an earlier trace::putplace;
    // the caller must set that again.
    theConsole().reset();
    consoleClosed = false;
}

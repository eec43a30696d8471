// The console's "Toggle", "HSB" and "Dump" commands.
#include "canvas/ui.h"
#include "devtools/consoleCommands.h"
#include "devtools/consoleFront.h"
#include "docframe/appLibrary.h"
#include "docframe/kivFile.h"
#include "docframe/kivView.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "story/drelDocument.h"
#include "text/layout/textPresenter.h"

namespace {

// Console rows on for the length of a dump or a search, put back after.
class switchRowsOn {
public:
    // Saving the old value, rather than assuming one, lets these objects nest: an inner one puts
    // back false, the outer one the original setting.
    switchRowsOn() : saved_(trace::PUTTRACEOFF) { trace::PUTTRACEOFF = false; }
    ~switchRowsOn() { trace::PUTTRACEOFF = saved_; }
    switchRowsOn(const switchRowsOn&) = delete;
    switchRowsOn& operator=(const switchRowsOn&) = delete;

private:
    bool saved_;
};

}  // namespace

// Splits "name=value" at the first "=" and ignores what follows a second one, so "buffer=off=x"
// means off. Only "0" and "off" switch off; every other value, even a missing one, switches on, so
// plain "Trace" turns the trace on.
plat::Variant sCmdToggle::f(const sDataRef&, const std::string& argument) {
    const size_t eq = argument.find('=');
    const std::string switchName = plat::Lowercase(argument.substr(0, eq));
    std::string value;
    if (eq != std::string::npos) {
        const size_t second = argument.find('=', eq + 1);
        value = argument.substr(eq + 1, second == std::string::npos ? std::string::npos : second - eq - 1);
    }
    const std::string v = plat::Lowercase(value);
    const bool on = !(v == "0" || v == "off");
    // The trace and buffer flags say what is suppressed, so they take the opposite of on; the
    // finder flag takes it directly. "grid" is accepted without setting a flag, and an unknown
    // name answers False.
    if (switchName == "trace") trace::PUTTRACEOFF = !on;
    else if (switchName == "buffer") ui::DEBUG_DONTPAINT_BUFFER = !on;
    else if (switchName == "finder") ui::DEBUG_PAINT_FINDER = on;
    else if (switchName != "grid") return plat::Variant(false);
    return plat::Variant(true);
}

std::string sCmdToggle::help() { return name + " Trace|Buffer|Finder|Grid=on|off"; }

plat::Variant sCmdPalette::f(const sDataRef&, const std::string& argument) {
    const std::vector<std::string> parts = plat::Split(argument, ",");
    // With a number of parts other than three nothing happens, and the answer is still True.
    if (parts.size() == 3) {
        // The card palettes' mass change that these numbers are for does
        // nothing in this program; only the table colour of "tb" and the
        // redraw remain.
        devtools::consoleFront front = devtools::frontFor(name);
        if (!front) return plat::Variant(false);
        if (plat::Lowercase(parts[0]) == "tb") {
            // A front document that is not a story skips the recolouring but is still redrawn
            // below.
            if (auto story = std::dynamic_pointer_cast<drelDocument>(front.doc)) {
                const std::vector<kivViewRef> views = story->views;  // a yield may change the list
                // Starts at index 1, so entry 0 keeps its colour. The copied list also holds
                // references to the views, which keeps them alive across the yields.
                for (size_t i = 1; i < views.size(); ++i) {
                    if (views[i]) views[i]->backgroundColor = globDrel::tableColor;
                    plat::yieldToEventLoop();
                }
            }
        }
        // Comes after the loop so that one redraw shows all the new colours; front has kept the
        // canvas alive meanwhile.
        front.canvas->drawRemote();
    }
    return plat::Variant(true);
}

std::string sCmdPalette::help() { return name; }

// Answers False when there is no library store or no front document window. An unknown word, or an
// editor that cannot be dumped, only writes a row and answers True.
plat::Variant sCmdDump::f(const sDataRef&, const std::string& argument) {
    switchRowsOn rows;
    const std::string what = plat::Lowercase(argument);
    if (what == "app") {
        // Both a missing library and a library without a store end up as null here and share one
        // message.
        ddDepotRef store = kiv::appLibrary ? kiv::appLibrary->depot() : nullptr;
        if (!store) {
            trace::put(name + ": no bitmap library");
            return plat::Variant(false);
        }
        store->dump();
    } else if (what == "doc") {
        devtools::consoleFront front = devtools::frontFor(name);
        if (!front) return plat::Variant(false);
        // A document without a store writes nothing, and the command still answers True.
        if (front.doc->depot) front.doc->depot->dump();
    } else if (what == "ed" || what == "pgi") {
        devtools::consoleFront front = devtools::frontFor(name);
        if (!front) return plat::Variant(false);
        // Holds a reference of its own, so the editor outlives a change of focus during the dump.
        focusABLERef focused = front.canvas->theEditor;
        if (!focused) {
            trace::put("editor = nil (?) presently...");
        } else if (auto editor = std::dynamic_pointer_cast<uiTextEditor>(focused)) {
            // "ed" dumps the editor itself, "pgi" the segments of its source; an editor without a
            // source writes nothing.
            if (what == "ed") editor->dump(" COMMANDE LINE ");
            else if (editor->src) editor->src->dumpSEG();
        } else {
            trace::put("editor is not a text editor");
        }
    } else {
        trace::put("HUH??");
    }
    return plat::Variant(true);
}

std::string sCmdDump::help() { return name + " app|doc|ed"; }

/*
 * Steps from the front window to its document, then to that document's window and canvas; a gap
 * leaves the front false, perhaps partly filled.
 */
#include "devtools/consoleFront.h"

#include "docframe/kivDocuments.h"
#include "foundation/trace.h"

namespace devtools {

consoleFront frontFor(const std::string& command) {
    consoleFront f;
    if (kivDocumentWindow* w = kiv::frontDocWindow()) {
        f.doc = w->theDocument();
        if (f.doc) f.window = f.doc->theWindow();
        if (f.window) f.canvas = f.window->theCanvas;
    }
    if (!f) trace::put(command + ": no document window");
    return f;
}

}  // namespace devtools

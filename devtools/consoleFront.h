#pragma once
// The front document window of a console command, held with its document
// and canvas for the length of the command (its loops yield).
#include <memory>
#include <string>

#include "canvas/uiCanvas.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocumentWindow.h"

namespace devtools {

struct consoleFront {
    kivDocumentRef doc;
    kivDocumentWindowRef window;
    uiCanvasRef canvas;
    explicit operator bool() const { return doc && window && canvas; }
};

// The front document window; when there is none, writes
// "<command>: no document window" and answers an empty front.
consoleFront frontFor(const std::string& command);

}  // namespace devtools

#pragma once
// Finding the document that a window, a canvas or an event belongs to, and
// the frontmost document window. A window belongs to a document while it is
// that document's window (kivDocument::initWindow sets it).
#include <memory>

#include "canvas/uiEvent.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocumentWindow.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Window.h"

namespace kiv {

// The document window, or null for another kind of window or none.
kivDocumentWindow* documentWindowOf(plat::Window* window);
// The document shown in the window, in the canvas's window, or in the window
// of the event's canvas; null when there is none.
kivDocumentRef documentOfWindow(plat::Window* window);
kivDocumentRef documentOfCanvas(plat::Canvas* canvas);
kivDocumentRef documentOfEvent(const uiEventRef& ev);

// The frontmost shown window that shows a document, or null (other windows,
// such as the find window or the splash, and hidden ones are passed over).
kivDocumentWindow* frontDocWindow();
kivDocumentRef frontDocument();

}  // namespace kiv

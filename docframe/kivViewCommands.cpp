// The view's commands that later work fills: clipboard, keys, printing and
// export. Until then each does nothing, or answers false or none; keys go to
// the visible content as the layer gives them.
#include "docframe/kivView.h"

// The selection, the content and the clipboard all stay untouched, and no undo record is made.
void kivView::clipCut(const uiEventRef&) {}
void kivView::clipPaste(const uiEventRef&) {}
void kivView::clipCopy(const uiEventRef&) {}
void kivView::clipDuplicate(const uiEventRef&) {}
void kivView::clipClear(const uiEventRef&) {}
// Answers false whatever the event, which means that nothing was pasted.
bool kivView::clipPasteSpecial(const uiEventRef&) { return false; }
void kivView::contentClonePrepare() {}
// No pair is kept, so a registered clone cannot be looked up later.
void kivView::contentCloneRegister(const kivObjectRef&, const kivObjectRef&) {}
void kivView::contentCloneUpdate() {}
// Hands back its argument, null included, so a link passed through it still points at the original
// object.
kivObjectRef kivView::contentCloneReplace(const kivObjectRef& object) { return object; }


// The one key method here that passes its event on: the answer is whatever uiLayer gives, while
// the handlers below ignore their arguments and answer false.
bool kivView::keyDown(const uiEventRef& ev, const std::string& key) { return uiLayer::keyDown(ev, key); }
bool kivView::keyDown1013return(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDown27esc(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDown08127delete(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDown48to57numbers(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDownUnmanaged(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDown32space(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDown09tab(const uiEventRef&, const std::string&, int32_t) { return false; }
bool kivView::keyDown1_4_11_12scroll(const uiEventRef&, const std::string&, int32_t) { return false; }
// Null even when a current object is given, so callers must be ready for no next object.
kivObjectRef kivView::getNextObject(const uiEventRef&, const kivObjectRef&) { return nullptr; }

void kivView::print(const uiEventRef&) {}
void kivView::printSetup(const uiEventRef&) {}
// There is no graphics to print on: a caller must test for null before drawing.
bGraphicsRef kivView::printPrepare(const uiEventRef&) { return nullptr; }
void kivView::printPages(const uiEventRef&, const bGraphicsRef&) {}
void kivView::printHeaders(const uiEventRef&, const bGraphicsRef&) {}
void kivView::printSetupInternal(const uiEventRef&) {}
// An empty string, with the folder item left unused.
std::string kivView::exportAsHTML(const uiEventRef&, const plat::FolderItem&) { return {}; }
// Null stands for no picture, so the result needs a test before use.
plat::PictureRef kivView::exportAsPNG(const uiEventRef&) { return nullptr; }
std::string kivView::exportAsTXT(const uiEventRef&) { return {}; }
std::string kivView::makeExportTXTHeader(const uiEventRef&) { return {}; }

/*
 * A press is narrowed down in steps: the canvas's document must be a drelEditView, the sprite
 * under the mouse must lead to a text editor, and the editor turns the mouse point into a text
 * position. At that position the view's floating elasticker is stuck, or a new one when none
 * floats. A press that finds no editor ends early and leaves the tool as it is.
 */
#include "manuscript/toolElasticker.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "docframe/toolSupport.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelElasticker.h"
#include "product/globDrelTexts.h"

void toolElasticker::mouseMove(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursElasti"); }

bool toolElasticker::mouseDown(const uiEventRef& ev) {
    if (!ev || !ev->stage) return false;
    auto view = std::dynamic_pointer_cast<drelEditView>(ev->stage->theDocument);
    if (!view) return false;
    // Keeps this tool alive to the end of the press, whatever toolForce lets go of.
    auto keep = shared_from_this();
    std::shared_ptr<uiTextEditor> editor;
    if (!ev->sp) {
        view->setFloatSticker(nullptr);
        view->toolForce(ev, theTools::theEditing);
        return false;
    }
    if (auto e = std::dynamic_pointer_cast<uiTextEditor>(ev->sp)) {
        // An editor counts only if its responder is a drelPage; other text fields leave editor
        // null.
        if (std::dynamic_pointer_cast<drelPage>(e->resp.lock())) editor = e;
    } else if (auto p = std::dynamic_pointer_cast<drelPage>(ev->sp)) {
        editor = std::dynamic_pointer_cast<uiTextEditor>(p->hasEditor(ev));
    }
    if (!editor) return false;
    // The press in world units for the lookup, then back as the canvas gave it.
    const double mx = ev->mousex, my = ev->mousey;
    if (view->ctx) mathAndGraphics::mouse2world(ev, view->ctx);
    auto at = textLocator::make();
    editor->loc2char(ev, at);
    ev->mousex = mx;
    ev->mousey = my;
    editor->extendSelection(at, nullptr, 0);
    drelElastickerRef e = view->floatSticker();
    if (e) view->setFloatSticker(nullptr);
    else e = view->newElastickerObject(ev, at);
    view->stickElasticker(ev, e, at);
    view->toolForce(ev, theTools::theEditing);
    mustRedraw(ev, 0);
    return false;
}

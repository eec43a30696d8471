/*
 * Holds values shared by the card sheets, and makes and places the texts of their fields.
 */
#include "product/globLiDB.h"

namespace globLiDB {

int32_t navigHeight = 0;
bRectRef charPaperZone;
bRectRef vocaPaperZone;
bool charViewInitedOnce = false;
bool vocaViewInitedOnce = false;

void initGlobLiDB() { navigHeight = 23; }

pTextPresenterRef pTP(const std::string& text, const someParamsRef& style) {
    pTextPresenterRef p = pTextPresenter::make();
    // The style goes in before the lock, so the lock does not hinder it.
    p->becomesWith(text, style);
    p->setCacheExpected(false);
    p->setLockStyle(1);
    return p;
}

double moveAndResizeTextEditor(const uiTextEditorRef& editor, double x, double y, double width, double height,
                               bool wrap) {
    if (!editor) return 0;
    if (height == 0) height = editor->minDim->y;
    editor->loc->becomes(x, y);
    editor->minDim->becomes(width, height);
    // Wrapping is redone only for a new width; a changed wrap flag alone has no effect here.
    if (editor->src && width != editor->src->width) editor->src->setWrapAndWidth(width, wrap);
    // Recalculated after the position, size and wrapping are set, so that topH reflects them.
    editor->recalcIntern();
    return editor->topH;
}

}  // namespace globLiDB

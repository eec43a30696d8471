#include "editing/bEContext.h"

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"

bEContext::bEContext(const uiTextEditorRef& editor) { snap(editor); }

void bEContext::snap(const uiTextEditorRef& editor) {
    plat::require(editor);
    ed = editor;
    chBegin->becomes(editor->chBegin);
    chEnd->becomes(editor->chEnd);
}

void bEContext::becomes(const bEContextRef& other) {
    plat::require(other);
    ed = other->ed;
    chBegin->becomes(other->chBegin);
    chEnd->becomes(other->chEnd);
}

void bEContext::apply(const uiTextEditorRef& editor) {
    plat::require(editor);
    editor->chBegin->becomes(chBegin);
    editor->chEnd->becomes(chEnd);
    // The snapshot's points may be stale (the text was laid out again, or
    // the snapshot was filled with positions only): placed from the
    // characters, which gives the same points when they are current.
    editor->chBegin->needChar2Loc();
    editor->chEnd->needChar2Loc();
}

void bEContext::dump() {
    trace::put("******--bEContext--");
    chBegin->dump();
    chEnd->dump();
    trace::put("******-------------");
}

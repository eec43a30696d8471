#pragma once
// Card sheets: the navigator height, four globals the sheets share for the
// run, and the two helpers that make and place the texts of card fields.
#include <cstdint>
#include <string>

#include "editing/uiTextEditor.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "storedtext/pTextPresenter.h"

namespace globLiDB {

extern int32_t navigHeight;  // 23: the navigator tabs above a card sheet
// Set by the card sheets: the paper zone the first sheet of a family computes
// and the others take, and whether a family's first-draw preparation ran.
extern bRectRef charPaperZone;    // characters, places and objects; nil at start
extern bRectRef vocaPaperZone;    // vocabulary and strategies; nil at start
extern bool charViewInitedOnce;
extern bool vocaViewInitedOnce;

void initGlobLiDB();

// A new stored text holding the text (one paragraph per CR-separated piece)
// in the style (nil: the text's own defaults), its style then locked at level
// 1: later requests cannot change its font or size. Never nil.
pTextPresenterRef pTP(const std::string& text, const someParamsRef& style);

// Places the editor at (x, y) with least size (width, height), height 0
// keeping its least height; re-wraps its text when the width differs from
// the text's wrap width (an equal width leaves the wrap flag as it was).
// Answers the editor's frame height afterwards; 0 for a nil editor.
double moveAndResizeTextEditor(const uiTextEditorRef& editor, double x, double y, double width, double height,
                               bool wrap);

}  // namespace globLiDB

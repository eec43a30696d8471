/*
 * Fills an otherwise empty view with its own lists, rectangles and context.
 */
#include "story/zonePlaceholder.h"

#include "store/pGContext.h"

zonePlaceholder::zonePlaceholder() {
    content = kivList::make();
    selection = kivList::make();
    dragObjects = kivList::make();
    dropRecipients = kivList::make();
    bounds = bRect::make(-100, -100, 200, 200);
    dragOutRect = bRect::make(0, 0, 0, 0);
    setSpriteVisible(content);
    autoCentered = true;
    ctx = pGContext::make();
}

// Index 3 gives -10003; until this is called the number is 0.
void zonePlaceholder::setPID(int32_t index) { myN = -index - 10000; }

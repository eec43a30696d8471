/*
 * Keeps one shared template array per sheet kind for the run, made at the first request;
 * resetForTesting empties the arrays in place, so references already handed out see them empty.
 */
#include "cards/globTemplates.h"

namespace globTemplates {

namespace {

// kKinds stays last: it is the count that sizes the array table.
enum Kind { kProj, kChar, kPlace, kProp, kVoca, kHint, kWP, kKinds };

templateArrayRef& slot(Kind k) {
    static templateArrayRef arrays[kKinds];
    if (!arrays[k]) arrays[k] = std::make_shared<templateArray>();
    return arrays[k];
}

}  // namespace

templateArrayRef projView() { return slot(kProj); }
templateArrayRef charView() { return slot(kChar); }
templateArrayRef placeView() { return slot(kPlace); }
templateArrayRef propView() { return slot(kProp); }
templateArrayRef vocaView() { return slot(kVoca); }
templateArrayRef hintView() { return slot(kHint); }
templateArrayRef WPView() { return slot(kWP); }

void resetForTesting() {
    for (int k = 0; k < kKinds; ++k) slot(Kind(k))->clear();
}

}  // namespace globTemplates

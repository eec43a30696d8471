#pragma once
// Every constant set of the product in the order they depend on each other:
// looks and fonts, notes, elastickers, plan, characters, card sheets, and
// the paragraph styles last (they read the fonts). The texts must be loaded.

namespace globDrel {

void initProductConstants();

}  // namespace globDrel

#pragma once
// Connects the layers at start-up: every hook a lower layer leaves for a
// higher one is set here, in one place.
#include <string>

namespace juxStartup {

// Sets the hooks of the canvas, text, store and file layers, registers the
// stored value classes and binds the text layer's measuring surface.
void wireServices();
// Reads the bilingual text table from beside the application and sets the
// application's language from the edition. False, with the reason, when the
// table cannot be read.
bool loadTexts(std::string* whyNot);
// The product's look and constants, once the texts are loaded: the fonts
// (chosen from the font list), colours, metrics, note, elasticker, plan and
// card constants, and last the style sets.
void initProductConstants();

}  // namespace juxStartup

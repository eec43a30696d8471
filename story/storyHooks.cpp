/*
 * Defines the replaceable makers through which other layers supply buttons, tabs and dialogs to
 * the story. They start empty, and calling an empty std::function throws, so a caller must test
 * one first.
 */
#include "story/storyHooks.h"

namespace storyHooks {

std::function<btnToolRef(const drelDocumentRef&, const zoneButtonEntry&)> zoneButton;
std::function<btnToolRef(const rollOverDisplayRef&)> textStyleButton;
std::function<btnToolRef(const rollOverDisplayRef&)> printButton;
std::function<btnToolRef(const rollOverDisplayRef&)> zoomButton;
std::function<btnToolRef()> helperBoy;
std::function<void(const std::vector<std::pair<kivViewRef, std::string>>&)> sheetTabs;
std::function<uiSpriteRef(const drelDocumentRef&, const std::vector<ideaBankEntry>&, const std::vector<ideaSectionEntry>&)>
    ideaDialog;
std::function<void(uiCanvas*)> wordCount;

// A maker added above must be cleared here too, or it would survive a reset.
void reset() {
    zoneButton = nullptr;
    textStyleButton = nullptr;
    printButton = nullptr;
    zoomButton = nullptr;
    helperBoy = nullptr;
    sheetTabs = nullptr;
    ideaDialog = nullptr;
    wordCount = nullptr;
}

}  // namespace storyHooks

#pragma once
// What the story document needs of the layers above it (the zone views come
// through zoneViews.h): the zone buttons, the text-style, print and zoom
// buttons, the help character, the tabs of the sheet groups, the random-idea
// dialog, and the interfaces by which it knows the project sheet and the
// manuscript page. The makers are set in app/wiring.cpp; an unset maker
// gives the stand-in said beside it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/bVContext.h"
#include "docframe/kivView.h"
#include "platform/gfx/Picture.h"
#include "story/ideaBanks.h"

class drelDocument;
using drelDocumentRef = std::shared_ptr<drelDocument>;

// A button of the zone bar: the view context it activates (for a group
// button, the member current last).
class zoneButtonABLE {
public:
    virtual ~zoneButtonABLE() = default;
    virtual bVContextRef viewInfo() = 0;
};

// The bold / italic / underline toolbar button: the three states it shows.
class textStyleButtonABLE {
public:
    virtual ~textStyleButtonABLE() = default;
    virtual std::array<bool, 3> checkedStates() const = 0;
};

// The narrative project sheet, as the story's accessors read it.
class projectSheetABLE {
public:
    virtual ~projectSheetABLE() = default;
    // Over the cards in order, the first non-empty value of the fields
    // named by the key (or by its label); empty when there is none.
    virtual std::string findFieldValue(const std::string& key) = 0;
    // The picture held by the first picture field named by the key; null
    // for no such field, a field of another kind or an empty picture.
    virtual plat::PictureRef findFieldPicture(const std::string& key) = 0;
    // The first field of the cards, card by card, that answers to the name
    // (its tag or its label); null when none does.
    virtual uiSpriteRef findSheetField(const std::string& name) = 0;
    // The plain text of a field's value.
    virtual std::string fieldValue(const uiSpriteRef& field) = 0;
    // Shows the card at the index, clamped to the cards.
    virtual void showCard(const uiEventRef& ev, int32_t index) = 0;
};

// The manuscript page: the owner of the text editor that the paragraph
// styles and the page break act on.
class manuscriptPageABLE {
public:
    virtual ~manuscriptPageABLE() = default;
    // Forces the paragraph style of that index (0 main text, 1 excerpt,
    // 2 chapter; clamped) onto the paragraphs of the editor's selection.
    virtual void styleApplySpecial(const uiEventRef& ev, int32_t index) = 0;
    // Ends the paragraph at the caret; the next one begins with a page break.
    virtual void styleApplyPageBreak(const uiEventRef& ev) = 0;
};

// The manuscript view: the one view whose paragraph styles can be modified.
class manuscriptViewABLE {
public:
    virtual ~manuscriptViewABLE() = default;
    // Opens the paragraph styles dialog on the canvas.
    virtual void modifyStylesShow(const uiEventRef& ev) = 0;
};

// The help character of the zone bar.
class helperABLE {
public:
    virtual ~helperABLE() = default;
    // Opens the help bubble on the page of the code ("" lets the help
    // engine choose from the writer's zone and edited object).
    virtual void startTalking(const uiEventRef& ev, const std::string& code) = 0;
    // Whether the sprite is this character's bubble (the window greys its
    // Help items while another dialog is shown).
    virtual bool isHelpBubble(const uiSpriteRef& sprite) const = 0;
};

// One zone button as the link step asks for it.
struct zoneButtonEntry {
    std::string iconKey;           // "zone " + key is its picture
    std::string shadowKey;         // "shadow " + key its shadow
    std::vector<int32_t> viewIDs;  // one view, or the members of a sheet group
    std::string tip;               // translated
};

namespace storyHooks {

// The zone button; unset: a tool button of the story layer with the zone's
// picture, greyed picture and shadow that activates its first view.
extern std::function<btnToolRef(const drelDocumentRef&, const zoneButtonEntry&)> zoneButton;
// The bold / italic / underline, print and zoom buttons of the panels; unset:
// inert tool buttons with their picture and tip.
extern std::function<btnToolRef(const rollOverDisplayRef&)> textStyleButton;
extern std::function<btnToolRef(const rollOverDisplayRef&)> printButton;
extern std::function<btnToolRef(const rollOverDisplayRef&)> zoomButton;
// The help character (a button that is also a helperABLE); unset: none.
extern std::function<btnToolRef()> helperBoy;
// Joins the sheets of one group with shared tabs, each (sheet, tab name), in
// tab order; unset: the sheets have no tabs.
extern std::function<void(const std::vector<std::pair<kivViewRef, std::string>>&)> sheetTabs;
// The random-idea dialog of the document, from its banks and section
// headings in order; unset: the story has none.
extern std::function<uiSpriteRef(const drelDocumentRef&, const std::vector<ideaBankEntry>&,
                                 const std::vector<ideaSectionEntry>&)>
    ideaDialog;

// The word count: shows the one word-count window and fills it from the
// canvas's focused text editor; unset: nothing happens.
extern std::function<void(uiCanvas* canvas)> wordCount;

// Sets every maker back to unset (tests).
void reset();

}  // namespace storyHooks

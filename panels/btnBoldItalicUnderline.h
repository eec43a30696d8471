#pragma once
// The bold / italic / underline button of the top tool panel: one picture in
// three parts side by side, 13 pixels each from 3 pixels inside its left
// edge. A mark under a part shows that the style is on at the focused text;
// a click on a part turns that style over there. The button never touches
// the text: it reads the style through the current view's styleExtract and
// sends the change through its styleApply, which hand it to the focused
// editor. Its state is worked out again at every drawing.
#include <array>
#include <cstdint>
#include <memory>

#include "panels/btnMarkedParts.h"
#include "story/storyHooks.h"

class btnBoldItalicUnderline;
using btnBoldItalicUnderlineRef = std::shared_ptr<btnBoldItalicUnderline>;

class btnBoldItalicUnderline : public btnMarkedParts, public textStyleButtonABLE {
public:
    explicit btnBoldItalicUnderline(const rollOverDisplayRef& display);
    static btnBoldItalicUnderlineRef make(const rollOverDisplayRef& display) {
        return std::make_shared<btnBoldItalicUnderline>(display);
    }

    std::array<bool, 3> checkedStates() const override { return checked; }

    // rendu from the event's mouse x: the part under it, clamped to 0..2.
    virtual void locate(const uiEventRef& ev);

    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;

    // rendu: 0 bold, 1 italic, 2 underline; the mark is drawn under a style that is on.
    int32_t by = 0;     // canvas y of the marks' top edge
    int32_t x0 = 0;     // canvas x of the bold part's left edge
    std::array<bool, 3> checked{};

    static constexpr int32_t kPartWidth = 13;
};

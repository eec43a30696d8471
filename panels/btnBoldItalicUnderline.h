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

#include "buttons/btnTool.h"
#include "story/storyHooks.h"

class btnBoldItalicUnderline;
using btnBoldItalicUnderlineRef = std::shared_ptr<btnBoldItalicUnderline>;

class btnBoldItalicUnderline : public btnTool, public textStyleButtonABLE {
public:
    explicit btnBoldItalicUnderline(const rollOverDisplayRef& display);
    static btnBoldItalicUnderlineRef make(const rollOverDisplayRef& display) {
        return std::make_shared<btnBoldItalicUnderline>(display);
    }

    std::array<bool, 3> checkedStates() const override { return checked; }

    // rendu from the event's mouse x: the part under it, clamped to 0..2.
    virtual void locate(const uiEventRef& ev);
    virtual void calcWH();

    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef&, const uiEventRef&) override {}
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void nextFrame(const uiEventRef&) override {}
    // The picture's centre.
    void moveTo(int32_t x, int32_t y) override;

    int32_t by = 0;     // canvas y of the marks' top edge
    int32_t rendu = 0;  // 0 bold, 1 italic, 2 underline
    int32_t x0 = 0;     // canvas x of the bold part's left edge
    std::array<bool, 3> checked{};
    uiBitmapRef mark;   // "cur ZOOMSCALE", drawn under a style that is on

    static constexpr int32_t kPartWidth = 13;
};

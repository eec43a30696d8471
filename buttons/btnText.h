#pragma once
// The push button of the dialogs drawn on a canvas: a one-line caption on a
// skin stretched sideways to fit it. Each skin picture is cut in three:
// columns 0-11 the left cap, column 12 the stretched middle, columns 12-24
// the right cap. "btn wtxt" is the normal skin and gives the height, "hi
// wtxt" the pressed look, "ina wtxt" the inactive one. Without "btn wtxt"
// the button is still built, on a plain drawn skin 20 pixels high.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiButton.h"
#include "foundation/bBitmap.h"
#include "text/label/textMetrics.h"

class btnText;
using btnTextRef = std::shared_ptr<btnText>;

class btnText : public uiButton {
public:
    static constexpr int32_t kPlainHeight = 20;

    std::string title;
    int32_t widthMin = 0;
    std::array<bBitmapRef, 3> btn{};  // normal, pressed, inactive; may lack a picture
    textMetricsRef tMet;
    std::array<plat::Color, 2> tCol;

    // responder may be nil (the button reports to nobody).
    btnText(const ActionnABLERef& responder, const std::string& title, int32_t widthMin);
    static btnTextRef make(const ActionnABLERef& responder, const std::string& title, int32_t widthMin) {
        return std::make_shared<btnText>(responder, title, widthMin);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void moveTo(int32_t x, int32_t y) override;
    virtual void calcWH();

private:
    void drawSkin(const bGraphicsRef& view, const bBitmapRef& skin, int32_t left, int32_t top, int32_t look) const;
};

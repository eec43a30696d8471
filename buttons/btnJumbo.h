#pragma once
// Two tool buttons with a one-line text: the jumbo button (its skin
// "jumbo+" always shown, the icon above the location and a 9-point bold
// caption centred under it) and the radio or check button (a small skin
// with the state picture on it and the label on its right; a selected
// radio button has no hit area, a check box flips at every click; a release
// off the button does not fire it).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/btnTool.h"
#include "text/label/textMetrics.h"

class btnJumbo;
class btnRadioCheck;
using btnJumboRef = std::shared_ptr<btnJumbo>;
using btnRadioCheckRef = std::shared_ptr<btnRadioCheck>;

class btnJumbo : public btnTool {
public:
    int32_t deltaTX = 0;  // half the caption's width
    int32_t deltaTY = 0;  // caption baseline below the icon's centre
    std::array<plat::Color, 2> tCol;
    textMetricsRef tMet;
    int32_t icoY = 0;     // the icons stand this far above the location

    btnJumbo(const ActionnABLERef& responder, const std::string& caption, const std::string& iconName);
    static btnJumboRef make(const ActionnABLERef& responder, const std::string& caption, const std::string& iconName) {
        return std::make_shared<btnJumbo>(responder, caption, iconName);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void moveTo(int32_t x, int32_t y) override;
    // icoY, deltaTX and deltaTY from the icon's height and the caption's measures.
    virtual void layoutCaption();
};

class btnRadioCheck : public btnTool {
public:
    std::array<plat::Color, 2> tCol;
    textMetricsRef tMet;
    int32_t deltaTY = 0;  // label baseline below the location
    int32_t deltaTX = 0;  // label start right of the location
    int32_t topX = 0;     // half the skin's width
    int32_t topY = 0;     // half the skin's height
    bool isRadio = false;

    // Skins "btn <skin> 0" and "hi <skin> 0", state pictures "<pictures> 0"
    // and "<pictures> 1".
    btnRadioCheck(const ActionnABLERef& responder, const std::string& label, const std::string& skin,
                  const std::string& pictures, bool isRadio);
    static btnRadioCheckRef make(const ActionnABLERef& responder, const std::string& label, const std::string& skin,
                                 const std::string& pictures, bool isRadio) {
        return std::make_shared<btnRadioCheck>(responder, label, skin, pictures, isRadio);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The skinned button's size rule does not apply: calcWH2 measures.
    void calcWH() override {}
    // The state picture does not move on a press.
    void moveIcon(int32_t, int32_t) override {}
    virtual void calcWH2();
};

#pragma once
// The print button of the top tool panel: prints the current view with the
// view's own printing. Greyed, with no press area, while the story's book
// layout view is current (it prints from its own screen) and while a
// dialog is open. A taken press prints wherever it is released.
#include <memory>

#include "buttons/btnTool.h"

class btnPrintNow;
using btnPrintNowRef = std::shared_ptr<btnPrintNow>;

class btnPrintNow : public btnTool {
public:
    explicit btnPrintNow(const rollOverDisplayRef& display);
    static btnPrintNowRef make(const rollOverDisplayRef& display) { return std::make_shared<btnPrintNow>(display); }

    virtual void checkInactive(const uiEventRef& ev);
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void nextFrame(const uiEventRef&) override {}
};

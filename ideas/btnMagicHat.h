#pragma once
// The magic-hat tool button: opens the random-idea dialog of the story whose
// window was clicked, or says that the idea folder is missing.
#include <functional>
#include <memory>

#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"
#include "ideas/hazDialog.h"

class btnMagicHat;
using btnMagicHatRef = std::shared_ptr<btnMagicHat>;

class btnMagicHat : public btnTool {
public:
    explicit btnMagicHat(const rollOverDisplayRef& display);
    static btnMagicHatRef make(const rollOverDisplayRef& display) { return std::make_shared<btnMagicHat>(display); }
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // The random-idea dialog of the story shown by the event's window; null
    // for any other window. Set at start-up (the story layer knows its
    // windows); unset, the button opens nothing.
    static std::function<hazDialogRef(const uiEventRef&)> dialogOfEvent;
};

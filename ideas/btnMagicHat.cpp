/*
 * Tests for the idea folder on a click, then lets dialogOfEvent find the dialog that takes over
 * the screen.
 */
#include "ideas/btnMagicHat.h"

#include "ideas/globDrelHazard.h"
#include "platform/gui/MessageBox.h"
#include "product/globDrelTexts.h"

std::function<hazDialogRef(const uiEventRef&)> btnMagicHat::dialogOfEvent;

btnMagicHat::btnMagicHat(const rollOverDisplayRef& display)
    : btnTool(nullptr, "tool", "ico HAZARD", false, false, nullptr) {
    rollOverText = globDrel::MU("ro haz");
    rollover = display;
}

void btnMagicHat::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (!globDrel::hazardFolder) {
        plat::MsgBox(globDrel::MU("hazMissing"));
        return;
    }
    // Calling an empty std::function throws, so an unset hook has to be caught here.
    if (!dialogOfEvent) return;
    if (const hazDialogRef dialog = dialogOfEvent(ev)) dialog->screenGrabControl(ev);
}

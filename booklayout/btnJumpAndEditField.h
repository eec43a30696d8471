#pragma once
// An invisible click zone over one element of a book cover. The cover paints
// the zone's hit colour over the element on its hit surface; a click there
// opens the narrative project sheet at the card that holds the element's
// field, with that field's editor open.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiSprite.h"

class btnJumpAndEditField;
using btnJumpAndEditFieldRef = std::shared_ptr<btnJumpAndEditField>;

class btnJumpAndEditField : public uiSprite {
public:
    std::string tag;  // the project field's key (also its text-table key)
    int32_t rec = 0;  // the project sheet's card that holds it (0 story, 1 author)

    btnJumpAndEditField(const std::string& tag, int32_t rec);
    static btnJumpAndEditFieldRef make(const std::string& tag, int32_t rec) {
        return std::make_shared<btnJumpAndEditField>(tag, rec);
    }

    // Always takes the press, so that the release comes back here.
    bool mouseDown(const uiEventRef& ev) override;
    // The pointing hand while over the zone; the canvas's default cursor
    // once the mouse leaves it.
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;
    // A release over this same zone jumps to the field; any other does nothing.
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
};

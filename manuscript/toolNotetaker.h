#pragma once
// The note tool: each press in a manuscript view places a new note there,
// after which the text tool is current and the new note's text has the
// focus. One instance for the run, the tool registry's theNotetaking (made
// through theTools::notetakerFactory).
#include <memory>

#include "canvas/uiSprite.h"

class toolNotetaker : public uiSprite {
public:
    static uiSpriteRef make() { return std::make_shared<toolNotetaker>(); }
    // True when the canvas shows a manuscript view and a note was placed.
    bool mouseDown(const uiEventRef& ev) override;
    // The note cursor ("cursNote").
    void mouseMove(const uiEventRef& ev) override;
};

#pragma once
// A small button showing one letter on a filled square or disc, drawn by
// its owner among the objects of a document view, in world units (it zooms
// with the view). Any release that ends a press on it reports the click to
// its owner, wherever the pointer went. An inactive button shows but has no
// hit area.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/rrContext.h"
#include "canvas/uiSprite.h"
#include "text/label/textMetrics.h"

class btnLiCircle;
class btnRemoteRef;
using btnLiCircleRef = std::shared_ptr<btnLiCircle>;
using btnRemoteRefRef = std::shared_ptr<btnRemoteRef>;

class btnLiCircle : public uiSprite {
public:
    double diametre = 0;
    double corX = 0;
    double corY = 0;
    std::string letter;
    textMetricsRef txtMtrcs;  // the first letter, measured once
    std::string textFont;
    int32_t textSize = 0;
    bool textBold = true;
    bool isDown = false;
    bool isRound = false;
    // The owner told of each click; not owned (the owner keeps the button).
    std::weak_ptr<uiSprite> resp;
    bool inactif = false;
    int32_t lequel = 0;
    std::array<plat::Color, 2> bgColor;  // at rest, pressed
    std::array<plat::Color, 2> foColor;  // letter and border: at rest, pressed
    bool underlined = false;

    btnLiCircle(const uiSpriteRef& resp, int32_t lequel, double diametre, const std::string& letter, double corX,
                double corY);
    static btnLiCircleRef make(const uiSpriteRef& resp, int32_t lequel, double diametre, const std::string& letter,
                               double corX = 0, double corY = 0) {
        return std::make_shared<btnLiCircle>(resp, lequel, diametre, letter, corX, corY);
    }

    // Centred on (x, y) in the surface's world units; its hit area on
    // finder when given.
    virtual void drawAt(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder, double x, double y);

    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // Tells the owner (event of the press, this button, nil).
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
};

// A round letter circle lettered "t" that keeps a view state and jumps back
// to it on a click, or hands it to its owner (as the action's value) to jump.
class btnRemoteRef : public btnLiCircle {
public:
    rrContextRef labas;  // the snapshot; empty at construction, filled by the owner

    // A diametre of 0 gives the notes' head band less 3 (14).
    btnRemoteRef(const uiSpriteRef& resp, double diametre);
    static btnRemoteRefRef make(const uiSpriteRef& resp, double diametre = 0) {
        return std::make_shared<btnRemoteRef>(resp, diametre);
    }
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
};

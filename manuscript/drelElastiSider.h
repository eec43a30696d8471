#pragma once
// The two small sprites of an elasticker. Its margin label (drelElastiSider)
// sits in the column left of the page: for an elasticker of the plan it
// shows the plan elasticker's tab and text, for a free one a pale tint of
// its colour, a colour square and the story text at its position; a click
// moves the page's caret to it. Drawn with the menu flag it is also the
// elasticker's look as a menu item. The in-text handle (drelElastiSP) draws
// nothing: the elasticker paints the handle's hit colour over its box on
// the page, so a press there picks the elasticker up and hands it to the
// elasticker tool.
#include <memory>
#include <string>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "platform/core/Color.h"

class drelElasticker;

class drelElastiSider;
using drelElastiSiderRef = std::shared_ptr<drelElastiSider>;

class drelElastiSider : public uiSprite {
public:
    // The label of that elasticker (held weakly: the elasticker owns it).
    explicit drelElastiSider(const std::shared_ptr<drelElasticker>& elasticker);

    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    // Moves the page's caret to the elasticker; true.
    bool mouseDown(const uiEventRef& ev) override;
    // The pointing-hand cursor.
    void mouseEnter(const uiEventRef& ev) override;

    void reset(double x, double y, double w, double h);
    // A free label takes the story text at its elasticker's position (the
    // first paragraph of the next 50 characters); others keep theirs.
    void recalcExtract();
    // Draws the label at (x, y); in the menu it fills its hit area with the
    // elasticker's hit colour and a free one shows no text.
    void drawAt(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder, double x, double y,
                bool inMenu);
    // The tint of a free label: the elasticker's hue, saturation 12, brightness 100.
    plat::Color tint() const;

    std::weak_ptr<drelElasticker> resp;
    bPointRef dimension;
    bPointRef loc;
    std::string extract;
    plat::Color myDarkColor;
};

class drelElastiSP;
using drelElastiSPRef = std::shared_ptr<drelElastiSP>;

class drelElastiSP : public uiSprite {
public:
    drelElastiSP();
    // Takes its elasticker out of the text (one undo step), makes it the
    // view's floating elasticker with the elasticker tool current; false,
    // so the press ends here.
    bool mouseDown(const uiEventRef& ev) override;
    // The pick cursor.
    void mouseEnter(const uiEventRef& ev) override;

    std::weak_ptr<drelElasticker> realElasticker;
};

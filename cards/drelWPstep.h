#pragma once
// One stage band of the writing schedule: a group of the task table that
// paints its band in the zone's block colour, its number very large at the
// top right and its name at the top left. The band takes no clicks.
#include <cstdint>
#include <memory>
#include <string>

#include "cards/drelDecoGrouper.h"

class drelWPstep;
using drelWPstepRef = std::shared_ptr<drelWPstep>;

class drelWPstep : public drelDecoGrouper {
public:
    int32_t no = 0;       // 1 .. 6
    std::string name;     // the stage's title as shown
    std::string number;   // no in decimal

    drelWPstep(int32_t n, const std::string& title, const LiDBcolorPaletteRef& p);
    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
};

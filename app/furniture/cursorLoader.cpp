/*
 * Fills the global cursor slots from picture files and a tab-separated table of hot spots, and
 * gives callers a cursor by name. The table is read whole into a map first; then each slot is
 * matched to its row by case-folded name and to a picture file by its name as spelled. Name
 * lookups afterwards prefer the loaded cursor and turn to a platform one when there is none. The
 * window helpers at the end stand apart from this.
 */
#include "app/furniture/cursorLoader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "canvas/theCursorUTILS.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "platform/gui/Window.h"

namespace theCursorUTILS {

namespace {

struct hotSpot {
    int32_t x = 0, y = 0;
};

// The rows "name<TAB>resource id<TAB>x<TAB>y<TAB>comment"; comments (#) and
// malformed rows are left out.
std::map<std::string, hotSpot> readHotSpots(const plat::FolderItem& table) {
    std::map<std::string, hotSpot> rows;
    // If the table cannot be opened, the first getline fails and the map comes back empty, so
    // every slot ends up nil.
    std::ifstream in(table.NativePath());
    std::string line;
    while (std::getline(in, line)) {
        // With CRLF line ends, a row that stops after y would otherwise give "9\r" and fail the
        // length check below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string name, id, x, y;
        if (!std::getline(cells, name, '\t') || !std::getline(cells, id, '\t') || !std::getline(cells, x, '\t') ||
            !std::getline(cells, y, '\t'))
            continue;
        // stoi throws on a cell without a number or one too large; that drops this row alone.
        try {
            size_t usedX = 0, usedY = 0;
            hotSpot h{int32_t(std::stoi(x, &usedX)), int32_t(std::stoi(y, &usedY))};
            // The whole cell must be a number: "8px" uses 1 of 3 characters, so its row is
            // skipped.
            if (usedX != x.size() || usedY != y.size()) continue;
            // A later row of the same name, whatever its case, replaces the earlier one.
            rows[plat::CaseFold(name)] = h;
        } catch (const std::exception&) {
            continue;
        }
    }
    return rows;
}

}  // namespace

void cursLinkToBuggyRessource() {
    cursLinkToBuggyRessource(plat::FolderItem::applicationFolder().Child("cursors"));
}

void cursLinkToBuggyRessource(const plat::FolderItem& folder) {
    const std::map<std::string, hotSpot> spots = readHotSpots(folder.Child("hotspots.tsv"));
    for (const cursorSlot& slot : cursorSlots()) {
        *slot.value = nullptr;
        auto row = spots.find(plat::CaseFold(slot.name));
        if (row == spots.end()) continue;
        // The first file that exists decides: with an .svg present, the .png is not tried.
        for (const char* ext : {".svg", ".png"}) {
            plat::FolderItem file = folder.Child(std::string(slot.name) + ext);
            if (!file.Exists()) continue;
            *slot.value = plat::MouseCursor::fromFile(file, row->second.x, row->second.y);
            break;
        }
    }
    if (!cursDoigt) trace::put("ERROR? cursLinkToBuggyResource....");
}

plat::MouseCursorRef cursorOrFallback(const std::string& name) {
    if (plat::MouseCursorRef c = cursorNamed(name)) return c;
    using MC = plat::MouseCursor;
    if (plat::EqualsText(name, "cursDoigt")) return MC::pointingFinger();
    if (plat::EqualsText(name, "cursMain") || plat::EqualsText(name, "cursMainOuverte") ||
        plat::EqualsText(name, "cursPrends"))
        return MC::openHand();
    if (plat::EqualsText(name, "cursTraine") || plat::EqualsText(name, "cursPris")) return MC::draggingHand();
    if (plat::EqualsText(name, "cursTexte") || plat::EqualsText(name, "cursTexteMain")) return MC::textBeam();
    if (plat::EqualsText(name, "curs4arrows")) return MC::fourArrows();
    if (plat::EqualsText(name, "cursGrid") || plat::EqualsText(name, "cursCenter")) return MC::standard(MC::Shape::Cross);
    return MC::standard(MC::Shape::Arrow);
}

}  // namespace theCursorUTILS

namespace winMisc {

void MarkAsModified(plat::Window* window, bool modified) {
    if (window) window->setModified(modified);
}

void ObscureCursor() {}

void AppdoEvents(int32_t) {}

}  // namespace winMisc

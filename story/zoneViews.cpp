/*
 * Pairs a fixed table of ten zones with a changeable registry of makers, both looked up by view
 * key. The table's order is the creation order.
 */
#include "story/zoneViews.h"

#include <map>

#include "docframe/drelDummy.h"

namespace zoneViews {

namespace {
// Built on first use, so a maker can be registered even while other static objects are still being
// set up.
std::map<std::string, zoneViewMaker>& makers() {
    static std::map<std::string, zoneViewMaker> m;
    return m;
}
}  // namespace

const std::array<zoneViewEntry, 10>& table() {
    static const std::array<zoneViewEntry, 10> t = {{
        {"DREL_WP2_VIEW", "zon6"},
        {"DREL_PROJECT_VIEW", "zon1"},
        {"DREL_PLAN_VIEW", "zon2"},
        {"DREL_CHAR_VIEW", "zon3a"},
        {"DREL_PROP_VIEW", "zon3c"},
        {"DREL_PLACE_VIEW", "zon3b"},
        {"DREL_VOCA_VIEW", "zon4a"},
        {"DREL_HINT_VIEW", "zon4b"},
        {"DREL_EDIT_VIEW", "zon5"},
        {"DREL_LAYOUT_VIEW", "zon9"},
    }};
    return t;
}

// A second maker for the same key replaces the first; the key is not checked against the table.
void setMaker(const std::string& viewKey, zoneViewMaker m) {
    if (m)
        makers()[viewKey] = std::move(m);
    else
        makers().erase(viewKey);
}

zoneViewMaker maker(const std::string& viewKey) {
    // find, unlike [], adds no empty entry for an unknown key.
    auto it = makers().find(viewKey);
    return it == makers().end() ? zoneViewMaker() : it->second;
}

void clearMakers() { makers().clear(); }

kivViewRef makePlaceholder(int32_t index) {
    auto view = drelDummyView::make();
    view->setPID(index);
    return view;
}

}  // namespace zoneViews

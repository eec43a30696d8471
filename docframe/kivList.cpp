/*
 * Keeps ordered lists of document objects, and in the layered list holds each object twice: in the
 * main list, which gives the overall order and the indexes, and in one layer list, which gives the
 * drawing order. The methods that add, remove or reorder change both. They work out the layer from
 * the category each time, so an object whose category changed meanwhile would be looked for in the
 * wrong layer. Calls qualified with uiList reach the plain list operation and do not come back
 * into the overrides here.
 */
#include "docframe/kivList.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

// ---- kivList

void kivList::dump(const std::string& indent) {
    trace::put(indent + "<dump of kivview.CONTENT:>");
    for (int32_t i = 0; i <= uBound(); ++i)
        if (kivObjectRef o = getObj(i)) o->dump(indent + indent);
    trace::put(indent + "<end>");
}

kivObjectRef kivList::getObj(int32_t index) const { return std::dynamic_pointer_cast<kivObject>(get(index)); }

kivObjectRef kivList::getObjBlindly(int32_t index) const {
    return std::dynamic_pointer_cast<kivObject>(getBlindly(index));
}

// Each object is asked to move itself and calls back orderToFrontInList. Moving them one after the
// other to the end keeps their order: A B C D with the other list A C becomes B C D A, then B D A
// C.
void kivList::orderToFront(const kivListRef& other) {
    if (!other) return;
    const int32_t last = other->uBound();
    for (int32_t i = 0; i <= last; ++i)
        if (kivObjectRef o = other->getObj(i)) o->orderToFront(std::static_pointer_cast<kivList>(shared_from_this()));
}

void kivList::orderToFrontInList(const kivObjectRef& object) {
    // Without the membership test, an object that is not in the list would be added by the second
    // step.
    if (!object || has(object) < 0) return;
    uiList::remove(object);
    uiList::addBlindly(object);
}

// ---- kivListLayered

namespace {
bool holds(const uiList& list, const uiSpriteRef& sp) { return list.has(sp) >= 0; }

// The qualified calls change just the list passed in; the virtual ones would make a kivListLayered
// alter its layers as well.
void moveToEnd(uiList& list, const uiSpriteRef& sp) {
    if (list.has(sp) < 0) return;
    list.uiList::remove(sp);
    list.uiList::addBlindly(sp);
}
}  // namespace

int32_t kivListLayered::layerOf(const kivObject& object) {
    // A category of 150 gives layer 99, and -3 gives layer 0.
    return std::clamp<int32_t>(object.category, 0, kTopLayer);
}

uiListRef kivListLayered::layer(int32_t number) {
    // With two layers present, asking for layer 5 adds layers 2 to 5, so the number is a valid
    // index when the loop ends.
    number = std::clamp<int32_t>(number, 0, kTopLayer);
    while (int32_t(privLayer.size()) - 1 < number) privLayer.push_back(uiList::make());
    return privLayer[size_t(number)];
}

void kivListLayered::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    // On copies: a drawing object may change the lists.
    std::vector<uiListRef> layers = privLayer;
    for (const uiListRef& l : layers) {
        // Copied when the layer's turn comes: a change made to it while lower layers are drawn
        // still shows, one made during its own drawing does not.
        std::vector<uiSpriteRef> objects = l->spList;
        for (const uiSpriteRef& o : objects) o->draw(ev, view, finder);
    }
}

void kivListLayered::add(const uiSpriteRef& sp) {
    auto o = std::dynamic_pointer_cast<kivObject>(sp);
    if (!o || holds(*this, o)) return;
    uiList::addBlindly(o);
    layer(layerOf(*o))->uiList::addBlindly(o);
}

void kivListLayered::addBlindly(const uiSpriteRef& sp) { add(sp); }

void kivListLayered::insert(int32_t index, const uiSpriteRef& sp) {
    // An index past the end appends. Otherwise the index counts for the main list alone: C
    // inserted at 0 before A B of the same layer gives C A B there, but A B C in the layer, so C
    // is drawn on top.
    if (index > uBound()) {
        add(sp);
        return;
    }
    auto o = std::dynamic_pointer_cast<kivObject>(sp);
    if (!o || holds(*this, o)) return;
    uiList::insert(index, o);
    layer(layerOf(*o))->uiList::addBlindly(o);
}

void kivListLayered::remove(const uiSpriteRef& sp) {
    auto o = std::dynamic_pointer_cast<kivObject>(sp);
    if (!o || !holds(*this, o)) return;
    // The local reference o keeps the object alive between the two removals, even when sp refers
    // to an element of this very list.
    uiList::remove(o);
    layer(layerOf(*o))->uiList::remove(o);
}

void kivListLayered::removeBlindly(int32_t index) {
    // The object is fetched first, since after the main list's removal the index would no longer
    // lead to it.
    if (kivObjectRef o = getObjBlindly(index)) layer(layerOf(*o))->uiList::remove(o);
    uiList::removeBlindly(index);
}

void kivListLayered::removeAll() {
    emptyLayers();
    uiList::removeAll();
}

void kivListLayered::removeAllBut(const uiSpriteRef& sp) {
    removeAll();
    add(sp);
}

void kivListLayered::emptyLayers() {
    for (const uiListRef& l : privLayer) l->uiList::removeAll();
}

// The object comes to the front of its own layer only: one in layer 2 is still drawn beneath
// everything in layer 3.
void kivListLayered::orderToFrontInList(const kivObjectRef& object) {
    if (!object) return;
    moveToEnd(*this, object);
    moveToEnd(*layer(layerOf(*object)), object);
}

void kivListLayered::becomes(const kivListLayeredRef& other) {
    plat::require(other);
    uiList::becomes(other);
    // The layers are taken over one by one, not refilled from the main list, because the order
    // inside a layer can differ from it. Growing leaves null pointers in the new slots, which the
    // loop fills.
    privLayer.resize(other->privLayer.size());
    for (size_t i = 0; i < privLayer.size(); ++i) {
        if (!privLayer[i]) privLayer[i] = uiList::make();
        privLayer[i]->uiList::becomes(other->privLayer[i]);
    }
}

void kivListLayered::dump(const std::string& indent) {
    trace::put(indent + "<dump of kivview.LAYERS:>");
    for (size_t i = 0; i < privLayer.size(); ++i) {
        trace::put(indent + "<LAYER " + plat::Str(int64_t(i)) + ">");
        for (const uiSpriteRef& sp : privLayer[i]->spList)
            if (auto o = std::dynamic_pointer_cast<kivObject>(sp)) o->dump(indent + indent);
    }
    trace::put(indent + "<end>");
    // The layers above show the drawing order; this line gives the main list's order.
    std::string line = "CONTENT pure:[";
    for (int32_t i = 0; i <= uBound(); ++i) {
        kivObjectRef o = getObj(i);
        line += (o && o->privID ? o->privID->serializeDUMP() : std::string("<none>")) + ", ";
    }
    line += "]  TOT=" + plat::Str(int64_t(uBound()));
    trace::put(line);
}

void kivListLayered::dumpContent(bool indented) {
    trace::put("<dump of kivview.CONTENT:>");
    for (int32_t i = 0; i <= uBound(); ++i)
        if (kivObjectRef o = getObj(i)) o->dump(indented ? "      " : "");
    trace::put("<end>");
}

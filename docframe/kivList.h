#pragma once
// Ordered lists of document objects: a view's content and selection, the
// objects being dragged, the records of a stack. The end of a list is its
// front: the element drawn last, on top, and hit first.
//
// kivListLayered also files each object in one of the layers 0 to 99 (its
// category, clamped) and draws layer by layer, so an object of a higher
// layer is drawn over (and hit before) every object of a lower one. An
// object's category must not change while it is in a layered list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiList.h"
#include "docframe/kivObject.h"

class kivList;
using kivListRef = std::shared_ptr<kivList>;

class kivList : public uiList {
public:
    kivList() = default;
    static kivListRef make() { return std::make_shared<kivList>(); }

    // Trace lines: the indent + "<dump of kivview.CONTENT:>", each element's
    // dump with the indent twice, the indent + "<end>".
    virtual void dump(const std::string& indent);
    // The element as an object; nil outside the list (or for another sprite).
    virtual kivObjectRef getObj(int32_t index) const;
    // The index must be valid.
    virtual kivObjectRef getObjBlindly(int32_t index) const;
    // Brings the objects of the other list that are in this one to its
    // front, in the other list's order.
    virtual void orderToFront(const kivListRef& other);
    // Moves the object to the end of the list when it is in it.
    virtual void orderToFrontInList(const kivObjectRef& object);
};

class kivListLayered;
using kivListLayeredRef = std::shared_ptr<kivListLayered>;

class kivListLayered : public kivList {
public:
    static constexpr int32_t kTopLayer = 99;

    kivListLayered() = default;
    static kivListLayeredRef make() { return std::make_shared<kivListLayered>(); }

    // The layer of an object: its category clamped to 0 .. 99.
    static int32_t layerOf(const kivObject& object);

    // Layer by layer from 0 up; the main list's order plays no part.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Only objects not yet present are taken (addBlindly too); other sprites are ignored.
    void add(const uiSpriteRef& sp) override;
    void addBlindly(const uiSpriteRef& sp) override;
    // In the main list at the index, at the end of its layer.
    void insert(int32_t index, const uiSpriteRef& sp) override;
    void remove(const uiSpriteRef& sp) override;
    void removeBlindly(int32_t index) override;
    // Empties the layers (they stay) and the main list.
    void removeAll() override;
    // The list becomes that one object (empty for another sprite).
    void removeAllBut(const uiSpriteRef& sp) override;
    void orderToFrontInList(const kivObjectRef& object) override;
    void dump(const std::string& indent) override;
    using kivList::becomes;
    // The other's main list and exactly its layers (the objects are shared).
    virtual void becomes(const kivListLayeredRef& other);

    virtual void dumpContent(bool indented);
    // The layer of that number, made (with every layer below it) on demand.
    virtual uiListRef layer(int32_t number);
    virtual void emptyLayers();
    int32_t layerCount() const { return int32_t(privLayer.size()); }

    std::vector<uiListRef> privLayer;
};

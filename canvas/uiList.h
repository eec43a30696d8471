#pragma once
// A sprite that holds an ordered list of children and passes drawing and the
// frame tick on to them: index 0 is drawn first (at the bottom). It routes no
// input: the children are found by their own hit colours.
//
// A walk survives changes to the list made by the children it calls: each
// child present when its turn comes is called once, children added behind
// the walk are reached, and removed ones are not.
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/uiSprite.h"

class uiList;
using uiListRef = std::shared_ptr<uiList>;

class uiList : public uiSprite {
public:
    std::vector<uiSpriteRef> spList;

    uiList() = default;
    static uiListRef make() { return std::make_shared<uiList>(); }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void nextFrame(const uiEventRef& ev) override;

    // Appends the sprite unless it is already there. NilObjectException for nil.
    // What its children cover.
    void addCovered(int32_t canvasWidth, int32_t canvasHeight,
                    std::vector<plat::Graphics::ClipRect>& covered) const override;
    virtual void add(const uiSpriteRef& sp);
    virtual int32_t uBound() const;
    // The first occurrence; nothing when absent.
    virtual void remove(const uiSpriteRef& sp);
    // Appends without checking for a duplicate. NilObjectException for nil.
    virtual void addBlindly(const uiSpriteRef& sp);
    // Index of the first occurrence, or -1.
    virtual int32_t has(const uiSpriteRef& sp) const;
    virtual void removeAll();
    // The list holds exactly this sprite. NilObjectException for nil.
    virtual void removeAllBut(const uiSpriteRef& sp);
    // Nil for an index outside 0 .. uBound.
    virtual uiSpriteRef get(int32_t index) const;
    // The same children in the same order. NilObjectException for nil.
    virtual void becomes(const uiListRef& other);
    // Before the child at the index; past the end appends. OutOfBoundsException
    // for a negative index, NilObjectException for nil.
    virtual void insert(int32_t index, const uiSpriteRef& sp);
    // The unchecked forms: the index must be within 0 .. uBound.
    virtual void removeBlindly(int32_t index);
    virtual uiSpriteRef getBlindly(int32_t index) const;
    virtual void replaceBlindly(int32_t index, const uiSpriteRef& sp);

protected:
    // Bumped by every change of spList through the operations above.
    uint64_t changes_ = 0;

    template <class F>
    void walk(F&& call);
};

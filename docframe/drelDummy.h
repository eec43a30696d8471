#pragma once
// The placeholder view of a zone whose own view is not built: a large
// number across the view and four grey boxes at random places, which the
// select tool selects and drags like any document objects. Nothing of it
// is stored.
#include <cstdint>
#include <memory>
#include <string>

#include "docframe/kivObject.h"
#include "docframe/kivView.h"

class drelDummy;
using drelDummyRef = std::shared_ptr<drelDummy>;

// A box of 70 by 50 world units centred on its location; never stored.
class drelDummy : public kivObject {
public:
    drelDummy();
    // Placed with its centre at (x, y), with its hit colour. The view is not kept.
    drelDummy(const kivViewRef& view, int32_t x, int32_t y);
    static drelDummyRef make(const kivViewRef& view, int32_t x, int32_t y) {
        return std::make_shared<drelDummy>(view, x, y);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // A box takes no identifier: any given one is dropped.
    void setPID(const ddIDRef& id) override;
    ddIDRef pID() const override { return nullptr; }
    void pSTUFF(const ddStuffRef&) override {}
    // No class code.
    pClassIDRef myKind() override;
    void recalcBounds() override;
    bRectRef getBounds() override { return bounds; }
    kivObjectRef clone() override;
    void becomes(const kivObjectRef& other) override;

    bRectRef bounds;
};

class drelDummyView;
using drelDummyViewRef = std::shared_ptr<drelDummyView>;

class drelDummyView : public kivView {
public:
    // An unbound view with its four boxes; its bounds are the square of 200
    // around the origin wherever the boxes are (they never follow them).
    static drelDummyViewRef make();

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Makes the select tool current; the generic entering is not run.
    void viewEntering(const uiEventRef& ev) override;
    int32_t pID() const override { return myN; }
    // The view shows n and reports -n - 10000.
    void setPID(int32_t n);
    void loadContent() override;
    void drawBackground(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&) override {}

    std::string myNum;
    int32_t myN = 0;

private:
    void constructUnbound();
};

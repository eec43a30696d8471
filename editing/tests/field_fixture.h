#pragma once
// Fields on the test canvas: a responder that counts its calls and a field
// laid out as in the reference example (text box at (100, 50), 35 wide,
// one line 18 high in "Verdana" 15).
#include "editing/tests/editor_fixture.h"
#include "editing/uiField.h"

namespace edtest {

class Boss : public ActionnABLE {
public:
    std::vector<uiSpriteRef> senders;
    std::vector<plat::Variant> values;
    void action(const uiEventRef&, const uiSpriteRef& sender, const plat::Variant& value) override {
        senders.push_back(sender);
        values.push_back(value);
    }
};

class FieldCanvas : public EditorCanvas {
public:
    void SetUp() override {
        EditorCanvas::SetUp();
        boss = std::make_shared<Boss>();
    }
    someParamsRef request() { return someParams::make("font", "Verdana", "size", 15, "align", 3); }
    // Puts the field's text box top-left corner at (x, y) and draws it.
    template <class F>
    std::shared_ptr<F> place(const std::shared_ptr<F>& f, double x = 100, double y = 50) {
        f->moveTo(x, y + f->topA);
        list->add(f);
        canvas->drawRemote();
        return f;
    }
    plat::Color hitPixel(int x, int y) { return canvas->bufferFinder->Graphics()->Pixel(x, y); }
    // Whether the hit-test picture shows the colour exactly over the rectangle
    // and not on the ring of pixels just outside it.
    bool hitAreaIs(plat::Color c, int x, int y, int w, int h) {
        for (int j = y - 1; j <= y + h; ++j)
            for (int i = x - 1; i <= x + w; ++i) {
                const bool inside = i >= x && i < x + w && j >= y && j < y + h;
                if ((hitPixel(i, j) == c) != inside) return false;
            }
        return true;
    }
    uiEventRef ev() { return canvas->eventDraw; }

    std::shared_ptr<Boss> boss;
};

}  // namespace edtest

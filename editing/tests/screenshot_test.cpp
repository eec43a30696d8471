// The editor drawn on an offscreen canvas: styled text over a selection.
// Set JUX_EDITOR_PNG to a file path to keep the picture for a look.
#include "editor_fixture.h"

#include <cstdlib>
#include <fstream>

using namespace edtest;

namespace {

class Screenshot : public EditorCanvas {};

TEST_F(Screenshot, StyledTextWithASelectionOverThreeLines) {
    const plat::Color ink(20, 20, 20), red(200, 30, 30), blue(30, 60, 200);
    auto e = show(styled({{{"Il \xC3\xA9tait une fois, dit ", face("Verdana", 16)},
                           {"l'\xC3\xA9t\xC3\xA9,", face("Verdana", 16, true, false, red)},
                           {" une gardienne de phare qui montait chaque soir les ", face("Verdana", 16)},
                           {"cent douze marches", face("Georgia", 17, false, true, blue)},
                           {" de sa tour.", face("Verdana", 16)}},
                          {{"Second paragraph, plain.", face("Verdana", 14, false, false, ink)}}},
                         360));
    Pixel from = at(e, 40), to = at(e, 95);
    press(from.x, from.y);
    drag(to.x, to.y);
    release(to.x, to.y);
    ASSERT_EQ(selection(e), "40..95");
    canvas->drawRemote();
    const plat::Color sel(0xAA, 0xCC, 0xFF);
    EXPECT_GT(count(sel, 0, 0, 420, 220), 1500);
    // The bold red run lies outside the selection, on white.
    Pixel red0 = at(e, 24);
    int redPixels = 0;
    for (int y = red0.y - 8; y < red0.y + 8; ++y)
        for (int x = red0.x; x < red0.x + 40; ++x) {
            plat::Color c = viewPixel(x, y);
            if (c.r > 150 && c.g < 90 && c.b < 90) ++redPixels;
        }
    EXPECT_GT(redPixels, 20);
    if (const char* path = std::getenv("JUX_EDITOR_PNG")) {
        std::vector<uint8_t> png = canvas->bufferView->encodePNG();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
}

}  // namespace

// Renders both covers of a filled project to PNG files, on screen (with the
// paper and placeholders) and as printed, in both editions' texts.
// Usage: booklayout_covers <output folder>
#include <cstdio>
#include <fstream>
#include <string>

#include "booklayout/demo/coverScene.h"
#include "platform/gui/Application.h"

namespace {

void save(const plat::PictureRef& p, const std::string& path) {
    std::vector<uint8_t> bytes = p->encodePNG();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

void render(const std::string& folder, const std::string& name, bool printed,
            const std::function<void(const bGraphicsRef&)>& draw) {
    plat::PictureRef p = plat::Picture::NewPicture(816, 1056, 32);
    auto g = bGraphics::make();
    g->use(p, nullptr);
    g->forPrinting = printed;
    g->printWorldContentHeight = 1056;  // text is drawn within the printed page's content band
    draw(g);
    save(p, folder + "/" + name + (printed ? "-paper" : "-screen") + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";
    if (!coverDemo::startUp(1)) std::fprintf(stderr, "no bitmap library beside the program: no logo\n");
    auto info = coverDemo::letterGeometry();
    if (!uiHooks::getAppBmp || !uiHooks::getAppBmp("juxSIGNATURE")) std::fprintf(stderr, "the library has no logo\n");
    for (bool english : {false, true}) {
        auto project = coverDemo::filledProject(english);
        auto front = layoutCover::make();
        front->prepareRect(info, project);
        auto back = layoutBack::make();
        back->prepareRect(info, project);
        const std::string lang = english ? "en" : "fr";
        for (bool printed : {false, true}) {
            render(folder, "front-" + lang, printed, [&](const bGraphicsRef& g) { front->drawPage(nullptr, g, nullptr, 0, 0, true); });
            render(folder, "back-" + lang, printed, [&](const bGraphicsRef& g) { back->drawPage(nullptr, g, nullptr, 0, 0, true); });
        }
    }
    // An empty project: what the screen shows of the placeholders.
    auto empty = std::make_shared<coverDemo::Project>();
    auto front = layoutCover::make();
    front->prepareRect(info, empty);
    auto back = layoutBack::make();
    back->prepareRect(info, empty);
    render(folder, "front-empty", false, [&](const bGraphicsRef& g) { front->drawPage(nullptr, g, nullptr, 0, 0, true); });
    render(folder, "back-empty", false, [&](const bGraphicsRef& g) { back->drawPage(nullptr, g, nullptr, 0, 0, true); });
    return 0;
}

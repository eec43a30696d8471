#pragma once
// A filled narrative project and both covers arranged from it on a Letter
// page, with the real fonts and, when it is beside the program, the bitmap
// library; shared by the cover demo and the cover benchmark.
#include <memory>
#include <string>

#include "booklayout/layoutBack.h"
#include "booklayout/layoutCover.h"
#include "canvas/uiHooks.h"
#include "docframe/appLibrary.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/storeValues.h"
#include "text/model/textUtils.h"

namespace coverDemo {

// The project's fields in a map.
class Project : public coverSourceABLE {
public:
    std::string author, title, genre, biography, summary;
    plat::PictureRef cover, photo;
    std::string storyInfo(const std::string& key) override {
        if (key == "tplNom") return author;
        if (key == "tplTit") return title;
        if (key == "tplTypReci") return genre;
        if (key == "tplBio") return biography;
        if (key == "tplAbs") return summary;
        return {};
    }
    plat::PictureRef storyImage(const std::string& key) override {
        return key == "tplIMA1" ? cover : key == "tplIMA3" ? photo : nullptr;
    }
};

// Texts, constants and library; false when the library is missing (no logo then).
inline bool startUp(int32_t language) {
    globDrel::theApplicationLanguage = language;
    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
    storeValues::registerAll();  // the library's pictures are stored values
    globDrel::initGlobDrelTranslationDictionary(nullptr);
    globDrel::initGlobDrel();
    if (!kiv::initAppLibrary()) return false;
    uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef { return kiv::getAppBmp(name); };
    return true;
}

// A landscape picture of the given size: sky, sun, hills and a little house.
inline plat::PictureRef landscape(int32_t w, int32_t h) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    if (!p) return nullptr;
    auto g = p->Graphics();
    g->setForeColor(plat::Color(150, 200, 240));
    g->FillRect(0, 0, w, h);
    g->setForeColor(plat::Color(255, 207, 38));
    g->FillOval(w * 7 / 10, h / 10, w / 6, w / 6);
    g->setForeColor(plat::Color(98, 179, 106));
    g->FillOval(-w / 4, h * 6 / 10, w, h);
    g->setForeColor(plat::Color(70, 150, 80));
    g->FillOval(w / 3, h * 7 / 10, w, h);
    g->setForeColor(plat::Color(242, 107, 85));
    g->FillRect(w / 5, h * 55 / 100, w / 8, h / 8);
    return p;
}

// A portrait: a face on a blue ground.
inline plat::PictureRef portrait(int32_t w, int32_t h) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    if (!p) return nullptr;
    auto g = p->Graphics();
    g->setForeColor(plat::Color(102, 144, 204));
    g->FillRect(0, 0, w, h);
    g->setForeColor(plat::Color(240, 200, 170));
    g->FillOval(w / 4, h / 5, w / 2, w / 2);
    g->setForeColor(plat::Color(31, 50, 77));
    g->FillOval(w / 8, h * 3 / 5, w * 3 / 4, h);
    return p;
}

inline std::shared_ptr<Project> filledProject(bool english, int32_t coverW = 1600, int32_t coverH = 1200) {
    auto p = std::make_shared<Project>();
    if (english) {
        p->author = "Lou Martin";
        p->title = "The Wolf Who Wanted to Read";
        p->genre = "Tale";
        p->biography = "Lou is ten and lives by the sea.\rShe likes wolves, books and rainy days.";
        p->summary = "In a forest where nobody reads, a young wolf finds a book under a stone. "
                     "He cannot read it, so he sets out to find someone who can teach him.\r"
                     "On his way he meets a grumpy owl, a lost girl and a very old tortoise.";
    } else {
        p->author = "Lou Martin";
        p->title = "Le loup qui voulait lire";
        p->genre = "Conte";
        p->biography = "Lou a dix ans et habite au bord de la mer.\rElle aime les loups, les livres et la pluie.";
        p->summary = "Dans une forêt où personne ne lit, un jeune loup trouve un livre sous une pierre. "
                     "Il ne sait pas le lire : il part chercher quelqu'un qui pourra lui apprendre.\r"
                     "En chemin, il rencontre une chouette grognon, une fillette perdue et une très vieille tortue.";
    }
    p->cover = landscape(coverW, coverH);
    p->photo = portrait(300, 400);
    return p;
}

// A Letter page's geometry at 96 units per inch, one page per sheet.
inline layoutInfoRef letterGeometry() {
    auto info = layoutInfo::make(96);
    auto paper = paperInfo::make();
    paper->width = 816;
    paper->height = 1056;
    info->preparePage(paper);
    return info;
}

}  // namespace coverDemo

#pragma once
// A story for looking at and printing the book layout: three chapters of
// the manuscript (14 paragraphs of 60 words each, about 2,500 words), the
// project's title, author, genre, biography, summary and two pictures for
// the covers, a page of text above a picture among the book's pages, and a
// landscape page setup at 600 dots per inch on the layout view (the paper
// of a new story), two pages a sheet; all of it in the edition's language.
#include <string>
#include <vector>

#include "booklayout/drelLayoutView.h"
#include "cards/kivField.h"
#include "cards/kivFldImage.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/core/PrinterSetup.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "story/storyHooks.h"

namespace bookStory {

// The story's texts in one edition's language: the chapters' titles, the
// project card's fields and the 24 words its filler paragraphs are made of.
struct Texts {
    const char* chapters[3];
    const char* title;
    const char* author;
    const char* genre;
    const char* biography;
    const char* summary;
    const char* words[24];
};

inline const Texts& texts(int32_t language) {
    static const Texts english = {
        {"The Forest", "The Owl", "The Book"},
        "The Wolf Who Wanted to Read",
        "Camille Durand",
        "Tale",
        "Camille is ten and lives near a forest full of owls.",
        "A wolf finds a book under the trees and looks for someone who can read it to him.",
        {"the", "wolf", "walked", "under", "tall", "trees", "and", "a", "bird", "sang", "softly", "while", "rain",
         "fell", "on", "leaves", "he", "was", "looking", "for", "someone", "who", "could", "read"}};
    static const Texts french = {
        {"La forêt", "Le hibou", "Le livre"},
        "Le loup qui voulait lire",
        "Camille Durand",
        "Conte",
        "Camille, dix ans, habite près d’une forêt pleine de hiboux.",
        "Un loup trouve un livre sous les arbres et cherche quelqu’un qui pourra le lui lire.",
        {"le", "loup", "marchait", "sous", "les", "grands", "arbres", "et", "un", "oiseau", "chantait", "doucement",
         "pendant", "que", "la", "pluie", "tombait", "sur", "feuilles", "il", "cherchait", "quelqu’un", "pour",
         "lire"}};
    return language == 1 ? french : english;
}

constexpr int kParagraphsPerChapter = 14;

// A filler paragraph of 60 words of the edition's language.
inline std::string paragraph(int chapter, int n, int32_t language) {
    const Texts& t = texts(language);
    std::string s;
    for (int w = 0; w < 60; ++w) {
        if (w) s += " ";
        std::string word = t.words[(w * 7 + n * 5 + chapter * 3) % 24];
        if (w == 0) word[0] = char(word[0] - 'a' + 'A');
        s += word;
    }
    return s + ".";
}

inline plat::PictureRef landscape(int w = 800, int h = 600) {
    auto p = plat::Picture::NewPicture(w, h, 32);
    auto g = p->Graphics();
    g->setForeColor(plat::Color(150, 200, 240));
    g->FillRect(0, 0, w, h);
    g->setForeColor(plat::Color(255, 207, 38));
    g->FillOval(w * 7 / 10, h / 10, w / 6, w / 6);
    g->setForeColor(plat::Color(98, 179, 106));
    g->FillOval(-w / 4, h * 6 / 10, w, h);
    g->setForeColor(plat::Color(70, 150, 80));
    g->FillOval(w / 3, h * 7 / 10, w, h);
    return p;
}

// The project sheet's field of that name given a text, or a picture.
inline bool fillField(drelDocument& story, const std::string& name, const std::string& text,
                      const plat::PictureRef& picture = nullptr) {
    projectSheetABLE* sheet = story.projectSheet();
    auto field = sheet ? std::dynamic_pointer_cast<kivField>(sheet->findSheetField(name)) : nullptr;
    if (!field) return false;
    if (picture) {
        auto image = std::dynamic_pointer_cast<kivFldImage>(field);
        if (!image || !image->myValue || !image->myValue->bitmap) return false;
        image->myValue->bitmap->pic = picture;
        return true;
    }
    field->setValue(text);
    return true;
}

// Writes the story into the document in the edition's language, each
// chapter of that many paragraphs; false when a part of it is missing.
inline bool write(drelDocument& story, int paragraphsPerChapter = kParagraphsPerChapter) {
    const int32_t language = globDrel::theApplicationLanguage;
    const Texts& t = texts(language);
    auto manuscript = std::dynamic_pointer_cast<drelEditView>(story.editView);
    auto layout = std::dynamic_pointer_cast<drelLayoutView>(story.layoutView);
    if (!manuscript || !manuscript->thePage || !layout) return false;
    drelPageRef page = manuscript->thePage;
    std::string all;
    std::vector<int> headings;
    int index = 0;
    for (int c = 0; c < 3; ++c) {
        all += (index ? "\r" : "") + std::string(t.chapters[c]);
        headings.push_back(index++);
        for (int n = 0; n < paragraphsPerChapter; ++n, ++index) all += "\r" + paragraph(c, n, language);
    }
    auto text = page->story();
    text->paste(1, text->length(), all, page->styles[0]);
    for (int h : headings) text->wholeStyle(1, h, h, page->styles[2]);
    page->myEditor->recalcIntern();

    bool covers = fillField(story, "tplTit", t.title);
    covers = fillField(story, "tplNom", t.author) && covers;
    covers = fillField(story, "tplTypReci", t.genre) && covers;
    covers = fillField(story, "tplBio", t.biography) && covers;
    covers = fillField(story, "tplAbs", t.summary) && covers;
    fillField(story, "tplIMA1", "", landscape());
    fillField(story, "tplIMA3", "", landscape(300, 400));

    // A booklet of two pages a sheet on the paper a new story takes in
    // either edition, turned to landscape.
    auto setup = plat::PrinterSetup::make();
    setup->landscape = true;
    setup->resolution = 600;
    layout->printerSettings = setup;
    layout->printerSettingsSaved->text = setup->setupString();
    // Three pages: two of text, the third text above a picture.
    for (int i = 0; i < 3; ++i) layout->gimmeFreshPage();
    layoutPageRef picturePage = layout->pages(2);
    picturePage->setStyle(2, true, false);
    picturePage->myImage->pic = landscape();
    layout->infoLayout->pagesBySheet = 2;
    layout->infoLayout->rectoVerso = true;
    layout->infoLayout->withCover = layout->infoLayout->withBack = true;
    return covers;
}

}  // namespace bookStory

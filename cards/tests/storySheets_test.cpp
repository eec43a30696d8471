// The seven card sheets of a new story, in both editions: templates, default
// cards, tabs, buttons, the focus point, the shared run state and the
// translation of a story opened in the other edition.
#include "StorySheetsSupport.h"

#include <cstdlib>
#include <fstream>

#include "../../product/tests/productTestSupport.h"
#include "cards/drelLiDBnavigator.h"
#include "cards/kivFldImage.h"
#include "cards/kivFldText.h"
#include "platform/base/Strings.h"
#include "product/drelTargetSprite.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"

using namespace cardsTest;

// Every TEST_P below runs twice, with parameter 0 and then 1; the expectations take lang() 0 as
// English and 1 as French. The generator turns the number into the language's name, so a failing
// run shows its edition. googletest builds test names from these strings, so they must differ and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editions, StorySheets, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(StorySheets, ProjectHasFourCardsTabsAndNoIndex) {
    auto d = newStory();
    drelProjViewRef p = project(d);
    ASSERT_TRUE(p);
    ASSERT_EQ(cardCount(p), 4);
    // uBound() is the last index, not a size: the first card's 8 fields give 7, hence the + 1.
    // These counts hold only until the new-field loop below, which lengthens each card by one.
    const int32_t fields[] = {8, 7, 4, 4};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(cardOf(p, i)->content->uBound() + 1, fields[i]);
    EXPECT_EQ(p->currentPage(), 0);
    // The first French literal is split after \x89 because the C that follows is a hex digit and
    // would be read as part of the escape. The V of the last tab is not one, so that literal stays
    // whole.
    const std::vector<std::string> tabs = lang() == 0 ? std::vector<std::string>{"STORY", "AUTHOR", "GOALS", "ASSESSMENT"}
                                                      : std::vector<std::string>{"R\xC3\x89" "CIT", "AUTEUR", "OBJECTIFS",
                                                                                 "\xC3\x89VALUATION"};
    ASSERT_EQ(p->navigators->uBound(), 3);
    for (int32_t i = 0; i < 4; ++i) {
        auto tab = std::dynamic_pointer_cast<drelLiDBnavigator>(p->navigators->get(i));
        EXPECT_EQ(tab->name, tabs[size_t(i)]);
        EXPECT_EQ(tab->navigator, i);
    }
    // This sheet has no index to fall back to. The index page, any other negative page and a page
    // past the last card (3) all lead to card 0, where a plain card sheet would show page -1.
    for (int32_t page : {-1, -500, 7}) {
        p->setCurrentPage(page);
        EXPECT_EQ(p->currentPage(), 0) << page;
    }
    // The random idea, a gap, the new field: active on every card.
    ASSERT_EQ(p->myButtons->uBound(), 2);
    EXPECT_FALSE(std::dynamic_pointer_cast<btnTool>(p->myButtons->get(1)));
    auto newField = std::dynamic_pointer_cast<btnTool>(p->myButtons->get(2));
    ASSERT_TRUE(newField);
    EXPECT_EQ(newField->kind, "ico NEWFIELD");
    // The button adds its field to the card shown, so the page is set first: with page 2 shown,
    // card 2 goes from 4 fields to 5.
    for (int32_t i = 0; i < 4; ++i) {
        p->setCurrentPage(i);
        EXPECT_FALSE(newField->inactif);
        p->action(eventOf(d), newField, plat::Variant());
        EXPECT_EQ(cardOf(p, i)->content->uBound() + 1, fields[i] + 1) << i;
    }
    // Every default text is a text of the table, never its key.
    EXPECT_EQ(cardOf(p, 0)->findField("tplMire")->label(), MU("tplMire"));
    EXPECT_TRUE(std::dynamic_pointer_cast<kivFldImage>(cardOf(p, 0)->findField("tplIMA1")));
    EXPECT_TRUE(cardOf(p, 0)->findField("tplTit")->dontEdit);
    EXPECT_FALSE(cardOf(p, 0)->findField("tplTypReci")->dontEdit);
    d->close();
}

TEST_P(StorySheets, FocusPointBannerAndItsMarker) {
    auto d = newStory();
    drelProjViewRef p = project(d);
    kivFieldRef mire = cardOf(p, 0)->findField("tplMire");
    // The \r separates two paragraphs of the value. The banner text below puts two spaces in its
    // place, so "laugh\rtwice" becomes "laugh  twice" on one line.
    mire->setValue("Make them laugh\rtwice");
    d->zoneGo(5);  // the manuscript
    ASSERT_EQ(d->targetField, mire);
    auto canvas = d->theCanvas();
    auto ev = eventOf(d);
    globDrel::ifTheTargetExistsDrawIt(ev, bGraphics::make(), nullptr);
    EXPECT_EQ(d->theTargetFieldValue(), "Make them laugh  twice");
    EXPECT_EQ(MU("dsMire"), lang() == 0 ? "FOCUS POINT: " : "Dans la mire : ");
    // Pressed and released on the banner: the project's first card with the field's editor open.
    p->setCurrentPage(2);
    // The marker is read only after the banner has been drawn. The project stands on page 2 by
    // now, so that ending on page 0 can only come from the click.
    auto marker = globDrel::theTargetSprite;
    ASSERT_TRUE(marker);
    // Three events, because mouseUp takes both the press and the release. Only press and release
    // are given the marker as their sprite; elsewhere stands for a button let go outside the
    // banner.
    auto press = eventOf(d), elsewhere = eventOf(d), release = eventOf(d);
    press->sp = marker;
    release->sp = marker;
    EXPECT_TRUE(marker->mouseDown(press));
    // A release away from the marker must leave the manuscript in view. The same press followed by
    // a release on the marker then changes the view, so it is the release that decides.
    marker->mouseUp(press, elsewhere);
    EXPECT_NE(d->view(), d->titleView);
    marker->mouseUp(press, release);
    EXPECT_EQ(d->view(), d->titleView);
    EXPECT_EQ(p->currentPage(), 0);
    EXPECT_EQ(canvas->theEditor, mire->valueEditor()->asFocusABLE());
    d->close();
}

TEST_P(StorySheets, CharactersPlacesObjectsTemplates) {
    auto d = newStory();
    struct Case {
        int32_t index;  // in charDBView: characters, objects, places
        int32_t fields;
        std::vector<std::pair<std::string, int32_t>> minHeights;
    };
    // One row per sheet: its index, the fields of its default card, and the minimum height
    // expected of some text fields. A 0 is checked too: that field must have no minimum of its
    // own, as "z3 qua" on a character card, while "z3 desc" keeps 60.
    const Case cases[] = {{0, 11, {{"z3 desc", 60}, {"z3 qua", 0}}},
                          {1, 6, {{"z3 desc", 60}, {"z3 hist", 0}}},
                          {2, 7, {{"z3 sitgeo", 60}, {"z3 desc", 60}, {"z3 atmos", 0}}}};
    for (const Case& c : cases) {
        auto s = sheetOf<drelCharView>(d->charDBView[size_t(c.index)]);
        ASSERT_TRUE(s);
        ASSERT_EQ(cardCount(s), 1);
        kivRecordRef card = cardOf(s, 0);
        EXPECT_EQ(card->content->uBound() + 1, c.fields);
        EXPECT_EQ(card->value("z3newlb"), lang() == 0 ? "Unnamed " : "Sans nom ");
        for (const char* locked : {"z3newlb", "z3 rol"}) EXPECT_TRUE(card->findField(locked)->dontEdit) << locked;
        EXPECT_FALSE(card->findField("z3 desc")->dontEdit);
        EXPECT_TRUE(card->findField("z3newlb")->autoSearch);
        EXPECT_FALSE(card->findField("z3 desc")->autoSearch);
        for (const auto& [tag, h] : c.minHeights) {
            auto f = std::dynamic_pointer_cast<kivFldText>(card->findField(tag));
            ASSERT_TRUE(f) << tag;
            EXPECT_DOUBLE_EQ(f->myValue->minDim->y, h) << tag;
        }
        EXPECT_TRUE(std::dynamic_pointer_cast<kivFldImage>(card->findField("z3 pho")));
        EXPECT_EQ(*s->heads, (std::vector<std::string>{MU("z3newlb"), MU("z3 rol")}));
        // The three sibling tabs, in the order characters, objects, places.
        ASSERT_EQ(s->navigators->uBound(), 2);
        // The zone codes do not run in tab order: objects, second here and in charDBView, are
        // zon3c, and places, third, are zon3b. Sorting this list would pair the names with the
        // wrong sheets.
        const char* zones[] = {"zon3a", "zon3c", "zon3b"};
        for (int32_t t = 0; t < 3; ++t) {
            auto tab = std::dynamic_pointer_cast<drelLiDBnavigView>(s->navigators->get(t));
            ASSERT_TRUE(tab);
            EXPECT_EQ(tab->name, MU(zones[t]));
            // A tab is tied to its sheet by the view's stored ID, so this compares IDs and not
            // view pointers.
            EXPECT_EQ(tab->swapView->viewID, d->charDBView[size_t(t)]->pID());
        }
        // Random idea, gap, new card, new field.
        ASSERT_EQ(s->myButtons->uBound(), 3);
        EXPECT_FALSE(std::dynamic_pointer_cast<btnTool>(s->myButtons->get(1)));
        EXPECT_EQ(std::dynamic_pointer_cast<btnTool>(s->myButtons->get(2))->kind, "ico NEWRECORD");
        EXPECT_EQ(s->myButtons->get(3), s->btnAddField);
        EXPECT_EQ(s->paperZone, globLiDB::charPaperZone);
    }
    d->close();
}

TEST_P(StorySheets, TheMagicHatComesFirstInTheRowsThatHaveOne) {
    // Each hat made is its own sprite, given the top panel's display.
    std::vector<uiSpriteRef> hats;
    // Set before the story is made, since the rows of buttons are read right after it. Keeping
    // each sprite in hats lets the loop below know a hat by identity; its class alone, a bare
    // uiSprite, would not tell it from other sprites.
    sheetButtons::magicHatButton = [&](const uiSpriteRef& display) -> uiSpriteRef {
        EXPECT_EQ(display, globDrel::ROtoptoolDisplay);
        hats.push_back(std::make_shared<uiSprite>());
        return hats.back();
    };
    auto d = newStory();
    struct Case {
        kivViewRef sheet;
        bool hat;
    };
    const Case cases[] = {{d->titleView, true},     {d->charDBView[0], true},  {d->charDBView[1], true},
                          {d->charDBView[2], true}, {d->vocaDBView[0], false}, {d->vocaDBView[1], false},
                          {d->wriprocView, false}};
    for (const Case& c : cases) {
        auto s = sheetOf<drelLiDBView>(c.sheet);
        ASSERT_TRUE(s && s->myButtons);
        uiSpriteRef first = s->myButtons->get(0);
        const bool isHat = first && std::find(hats.begin(), hats.end(), first) != hats.end();
        EXPECT_EQ(isHat, c.hat) << s->nameOfView();
        // A gap follows the hat.
        if (c.hat) {
            EXPECT_FALSE(std::dynamic_pointer_cast<btnTool>(s->myButtons->get(1))) << s->nameOfView();
        }
    }
    d->close();
}

TEST_P(StorySheets, SiblingTabClickShowsThatSheetOnItsIndex) {
    auto d = newStory();
    auto places = sheetOf<drelLiDBView>(d->charDBView[2]);
    places->addNewRecord(nullptr, true);
    // Page 1 is the card just added after the default one. Leaving the places sheet there makes
    // the final check mean something: the tab has to bring it back to the index, page -1, and not
    // to the page it last showed.
    places->setCurrentPage(1);
    d->zoneGo(2);
    auto characters = sheetOf<drelLiDBView>(d->charDBView[0]);
    ASSERT_EQ(d->view(), characters);
    auto tab = std::dynamic_pointer_cast<drelLiDBnavigView>(characters->navigators->get(2));
    // checkInactive sets the tab's state from the view now shown: the places tab stays active
    // while characters shows, and the characters tab, which would lead nowhere new, turns
    // inactive.
    tab->checkInactive(eventOf(d));
    EXPECT_FALSE(tab->inactif);
    auto own = std::dynamic_pointer_cast<drelLiDBnavigView>(characters->navigators->get(0));
    own->checkInactive(eventOf(d));
    EXPECT_TRUE(own->inactif);
    tab->mouseUp(eventOf(d), eventOf(d));
    EXPECT_EQ(d->view(), places);
    EXPECT_EQ(places->currentPage(), -1);
    d->close();
}

TEST_P(StorySheets, VocabularyAndStrategiesDefaultCards) {
    // The catcher has to exist before the story is made, because the line looked for at the end is
    // traced while the default cards are loaded.
    productTest::TraceCatcher trace;
    auto d = newStory();
    auto voca = sheetOf<drelVocaView>(d->vocaDBView[0]);
    auto hints = sheetOf<drelHintView>(d->vocaDBView[1]);
    ASSERT_TRUE(voca && hints);
    ASSERT_EQ(cardCount(voca), 18);
    kivRecordRef say = cardOf(voca, 0);
    EXPECT_EQ(say->value(MU("z4newlb")), lang() == 0 ? "To say" : "Dire");
    const std::vector<std::string> lines = paragraphsOf(say->value(MU("z4 varia")));
    // Three variations with an empty paragraph between them: 0, 2 and 4 hold text, 1 and 3 are
    // empty. The next card has a single paragraph, so the blank lines belong to the card's text
    // and are not added to every card.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[1].empty() && lines[3].empty());
    EXPECT_FALSE(lines[0].empty() || lines[2].empty() || lines[4].empty());
    EXPECT_EQ(paragraphs(cardOf(voca, 1)->value(MU("z4 varia"))), 1);
    // On this sheet the tag holds the translated word, not the key z4newlb. A story written in
    // French therefore stores "MOT", which the test of the two editions relies on.
    EXPECT_EQ(say->findField(MU("z4newlb"))->myTag->text, MU("z4newlb"));
    for (int32_t i = 0; i < 18; ++i) {
        EXPECT_EQ(cardOf(voca, i)->value("z4 expli"), "");
        // Keys of the default texts can start with "ex", as exPHYSIQUE does. A value with that
        // start would mean the key was shown because its text was not found.
        EXPECT_NE(cardOf(voca, i)->value(MU("z4newlb")).substr(0, 2), "ex") << i;
    }
    ASSERT_EQ(cardCount(hints), 3);
    // Paragraphs of each strategy's explanation, by language and then by card: the English texts
    // run to 23, 16 and 36 paragraphs, the French ones to 1, 1 and 4.
    const int32_t explanations[2][3] = {{23, 16, 36}, {1, 1, 4}};
    for (int32_t i = 0; i < 3; ++i) {
        kivRecordRef c = cardOf(hints, i);
        EXPECT_EQ(paragraphs(c.get() ? c->value("z4 expli") : ""), explanations[lang()][i]) << i;
        EXPECT_NE(c->value("z4Bnewlb").substr(0, 2), "ex");
        EXPECT_NE(c->value("z4 comm"), "");
        EXPECT_NE(c->value("z4 comm").substr(0, 2), "ex");
    }
    if (lang() == 1) {
        EXPECT_EQ(paragraphs(cardOf(hints, 2)->value("z4 exemp")), 11);
    }
    const std::string line = std::string("drelHintView.loadDefaultContent()  strategieHeads=") + MU("theStrategieHeads");
    EXPECT_NE(std::find(trace.lines.begin(), trace.lines.end(), line), trace.lines.end());
    EXPECT_EQ(voca->paperZone, globLiDB::vocaPaperZone);
    EXPECT_EQ(hints->paperZone, voca->paperZone);
    EXPECT_EQ(voca->navigators->uBound(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<btnTool>(voca->myButtons->get(0))->kind, "ico NEWRECORD");
    d->close();
}

TEST_P(StorySheets, TwoStoriesShareTemplatesAndPaper) {
    auto first = newStory(1);
    auto second = newStory(2);
    auto c1 = sheetOf<drelLiDBView>(first->charDBView[0]), c2 = sheetOf<drelLiDBView>(second->charDBView[0]);
    // These compare pointers: the template list and the paper are one object for both stories,
    // whereas the cards must be separate, or writing in one story would change the other.
    EXPECT_EQ(c1->template_, c2->template_);
    EXPECT_EQ(c1->paperZone, c2->paperZone);
    EXPECT_EQ(sheetOf<drelLiDBView>(first->vocaDBView[1])->paperZone, sheetOf<drelLiDBView>(second->vocaDBView[0])->paperZone);
    EXPECT_EQ(project(first)->template_, project(second)->template_);
    EXPECT_NE(cardOf(c1, 0), cardOf(c2, 0));
    first->close();
    first.reset();
    // The second story draws whole once the first is gone.
    second->zoneGo(2);
    auto g = bGraphics::make();
    g->use(plat::Picture::NewPicture(1000, 800, 32), nullptr);
    c2->needDecoration = true;
    c2->draw(eventOf(second), g, nullptr);
    EXPECT_FALSE(c2->needDecoration);
    EXPECT_GT(c2->paperZone->h(), 0);
    auto newCard = c2->recordNew(nullptr, true);
    ASSERT_TRUE(newCard);
    // Last index 10, so 11 fields, the same as the default character card: the shared template
    // still gives a whole card after the first story has been released.
    EXPECT_EQ(newCard->content->uBound(), 10);
    second->close();
}

TEST_P(StorySheets, FrenchStoryOpenedInEnglishAndBack) {
    // The languages are set here outright, so both runs of this test take the same way: written in
    // French, opened and saved in English, opened again in French.
    useLanguage(1);
    auto d = newStory();
    const std::string path = saveAs(d, "histoire.jux").string();
    d->close();
    d.reset();
    useLanguage(0);
    auto english = openStory(path);
    ASSERT_TRUE(english);
    auto voca = sheetOf<drelLiDBView>(english->vocaDBView[0]);
    kivRecordRef say = cardOf(voca, 0);
    EXPECT_EQ(say->findField("z4newlb")->label(), "WORD");
    EXPECT_EQ(say->content->getObj(1) ? std::dynamic_pointer_cast<kivField>(say->content->getObj(1))->label() : "",
              "Variations");
    // The stored tags stay as written; the index and the export read the cards.
    EXPECT_EQ(say->findField("WORD")->myTag->text, "MOT");
    EXPECT_EQ(say->value("WORD"), "Dire");
    const std::string exported = voca->exportAsTXT(eventOf(english));
    // The heading line of the export: each column's label is followed by a tab, the last one
    // included, before the line ends.
    EXPECT_NE(exported.find("WORD\tVariations\t\n"), std::string::npos);
    EXPECT_NE(exported.find("Dire\t"), std::string::npos);
    auto characters = sheetOf<drelLiDBView>(english->charDBView[0]);
    EXPECT_EQ(cardOf(characters, 0)->findField("z3 rol")->label(), "Role in the Story");
    EXPECT_EQ(cardOf(project(english), 0)->findField("tplMire")->label(), globDrel::MU("tplMire"));
    // Translating on opening counts as a change, so the save that follows writes the English
    // labels and the French opening below has something to translate back.
    EXPECT_TRUE(english->changed());
    ASSERT_TRUE(english->save());
    english->close();
    english.reset();
    useLanguage(1);
    auto french = openStory(path);
    ASSERT_TRUE(french);
    auto again = cardOf(sheetOf<drelLiDBView>(french->vocaDBView[0]), 0);
    EXPECT_EQ(again->findField("z4newlb")->label(), "MOT");
    EXPECT_EQ(cardOf(sheetOf<drelLiDBView>(french->charDBView[0]), 0)->findField("z3 rol")->label(),
              "R\xC3\xB4le dans l'histoire");
    french->close();
}

// A field keeps its key when the writer leaves its label, also when another
// key has the same text ("Physical Description" of a character, "Physical
// description" of a vocabulary word): a story translated on opening, its
// labels left, saved and read in either edition shows the character's texts.
// A label retyped with that text takes the key of the card's own family.
TEST_P(StorySheets, ALeftLabelKeepsItsKeyAmongKeysOfTheSameText) {
    // The edition that is not running: 1 - 0 = 1 and 1 - 1 = 0. Writing the story there makes the
    // opening below translate it.
    const int32_t other = 1 - lang();
    useLanguage(other);
    auto d = newStory();
    const std::string path = saveAs(d, "keys.jux").string();
    d->close();
    d.reset();
    useLanguage(lang());
    auto story = openStory(path);
    ASSERT_TRUE(story);
    auto characters = sheetOf<drelLiDBView>(story->charDBView[0]);
    kivRecordRef card = cardOf(characters, 0);
    kivFieldRef desc = card->findField("z3 desc"), quality = card->findField("z3 qua");
    ASSERT_TRUE(desc && quality);
    ASSERT_EQ(desc->label(), MU("z3 desc"));
    // This is the trap the test needs. Looking the label up by its text alone gives exPHYSIQUE, a
    // key of another family, so a field that lost its own key here would change its text in the
    // other edition.
    ASSERT_EQ(globDrel::getTagDictionary(MU("z3 desc"), lang()), "exPHYSIQUE");  // the first key of that text
    // The writer clicks into each label and out again; the second one retyped.
    quality->myLabel->changeSrcData(plat::Lowercase(MU("z3 desc")));
    uiCanvasRef canvas = story->theCanvas();
    for (const kivFieldRef& f : {desc, quality}) {
        canvas->activateEditor(eventOf(story), f->myLabel->asFocusABLE());
        ASSERT_EQ(canvas->theEditor, f->myLabel->asFocusABLE());
        // Activating no editor closes the label's editor. That ends the edit, and the tags are
        // checked only afterwards.
        canvas->activateEditor(eventOf(story), nullptr);
    }
    EXPECT_EQ(desc->myTag->text, "z3 desc");
    EXPECT_EQ(quality->myTag->text, "z3 desc");
    ASSERT_TRUE(story->save());
    story->close();
    story.reset();
    // The other edition comes first, because the file was last saved in lang(). Each pass saves
    // what it translated, so the second pass reads the first one's result and has to translate it
    // back.
    for (int32_t language : {other, lang()}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        auto again = openStory(path);
        ASSERT_TRUE(again);
        kivRecordRef reread = cardOf(sheetOf<drelLiDBView>(again->charDBView[0]), 0);
        EXPECT_EQ(reread->findField("z3 desc")->label(), globDrel::MU("z3 desc"));
        EXPECT_EQ(reread->findField("z3 desc")->myTag->text, "z3 desc");
        ASSERT_TRUE(again->save());
        again->close();
    }
}

// The characters index with its tabs and a character card, drawn as the
// canvas draws the sheet; JUX_CARDS_PNG_DIR keeps them (sheet-index.png,
// sheet-card.png) to be looked at.
TEST_P(StorySheets, PicturesOfTheIndexAndOfACard) {
    auto d = newStory();
    auto s = sheetOf<drelLiDBView>(d->charDBView[0]);
    s->addNewRecord(nullptr, true);
    cardOf(s, 0)->setValue("z3 rol", "Hunts at night.\rFears fire.");
    auto picture = [&](const std::string& name) {
        auto pic = plat::Picture::NewPicture(800, 700, 32);
        auto ctx = bGContext::make();
        // The sheet's origin goes to pixel (400, 330). The fill from (-400, -330), 800 by 700,
        // therefore covers exactly the picture, and at() adds the same shift: sheet point (0, 100)
        // is pixel (400, 430).
        ctx->sx = 400;
        ctx->sy = 330;
        auto g = bGraphics::make();
        g->use(pic, ctx);
        auto finder = bGraphics::make();
        finder->use(plat::Picture::NewPicture(800, 700, 32), ctx);
        g->setForeColor(s->backgroundColor);
        g->fillRect(-400, -330, 800, 700);
        s->needDecoration = true;
        // This call arranges the sheet, with a surface that is thrown away; drawVisible then
        // paints the arranged sheet into the picture. Without the first step the page just chosen
        // would not be laid out.
        s->draw(eventOf(d), bGraphics::make(), nullptr);
        s->drawVisible(eventOf(d), g, finder);
        if (const char* dir = std::getenv("JUX_CARDS_PNG_DIR")) {
            const auto png = pic->encodePNG();
            // The language name is part of the file name, so the runs of the two editions do not
            // overwrite each other's pictures.
            std::ofstream(std::string(dir) + "/" + name + "-" + productTest::languageName(lang()) + ".png",
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        return pic;
    };
    d->zoneGo(2);
    auto index = picture("sheet-index");
    auto at = [](const plat::PictureRef& pic, double x, double y) {
        auto g = bGraphics::make();
        g->use(pic, nullptr);
        return g->pixel(int(x) + 400, int(y) + 330);
    };
    // The paper in the card colour, the raised tab of the sheet in the index colour.
    EXPECT_EQ(at(index, 0, 100), s->palette()->cardColor);
    s->showRecord(0);
    auto card = picture("sheet-card");
    EXPECT_EQ(at(card, 0, 230), s->palette()->cardColor);
    d->close();
}

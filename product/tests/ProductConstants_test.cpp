// The product's look and constants after start-up, in both languages: every
// value, the style sets as independent copies, the font choice over the font
// list, the roll-over displays made through their maker, note numbering and
// the plan's sections.
#include <gtest/gtest.h>

#include <functional>

#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "product/drelTargetSprite.h"
#include "productTestSupport.h"

using mathAndGraphics::HSB;

namespace {

// Each test runs twice, once per interface language, on a freshly started product. What the tests
// read and change are globals, so the set-up starts the product with the language under test and
// the tear-down puts back language 0 and clears both hooks, leaving nothing of one test for the
// next.
class ProductConstants : public ::testing::TestWithParam<int32_t> {
protected:
    // Several tests overwrite style sets or plan texts and expect start-up values on their second
    // run, so they count on this call to rebuild them when both runs share a process.
    void SetUp() override { productTest::startProduct(GetParam()); }
    void TearDown() override {
        globDrel::theApplicationLanguage = 0;
        globDrel::fontChoicesHook = nullptr;
        // The maker installed by the roll-over test writes into a local vector of that test. Left
        // in place, it would be called by the next start-up with a reference to a vector that is
        // gone.
        globDrel::rollOverDisplayMaker = nullptr;
    }
};

// Parameter 0 is English and 1 is French, and the generator puts the language's name into the
// test's name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ProductConstants, ::testing::Values(0, 1),
                         [](const auto& info) { return productTest::languageName(info.param); });

// One row of the table of values. Variants let numbers, texts, colours and flags stand in the same
// table, and the name tells which row failed.
struct Constant {
    const char* name;
    plat::Variant actual;
    plat::Variant expected;
};

void expectAll(const std::vector<Constant>& table) {
    // The checks are EXPECT, not ASSERT, so one run reports every wrong constant and not just the
    // first.
    for (const Constant& c : table) {
        // The type is checked apart from the value, so a row pins both: siderH is written 18.0
        // because it must be a floating value, while margeXY is written 8 because it must be an
        // integer. Dropping the decimal in a row changes what it asks for.
        EXPECT_EQ(c.actual.type(), c.expected.type()) << c.name;
        EXPECT_EQ(c.actual, c.expected) << c.name << ": " << c.actual.stringValue() << " instead of "
                                        << c.expected.stringValue();
    }
}

// The keys and values of a style set, in its order, as text.
std::string contents(const someParamsRef& s) {
    std::string out;
    // Walking by index keeps the set's own order, so comparing two of these texts also compares
    // the order of the keys. A set holding align 1 and then size 11 gives "align=1;size=11;".
    for (int i = 0; i < s->Count(); ++i)
        out += s->Key(i).stringValue() + "=" + s->ValueAt(i).stringValue() + ";";
    return out;
}

// The expected values are written out again here on purpose. Fonts are the exception: sections
// that use one of the two chosen names are compared with that name, which the first two rows pin.
TEST_P(ProductConstants, EveryValueAfterStartUp) {
    const std::string sans = globDrel::theFontSystem, serif = globDrel::theFontWriting;
    expectAll({
        // Fonts: names every machine has, through the platform's font table.
        {"theFontSystem", sans, std::string("Verdana")},
        {"theFontWriting", serif, std::string("Times New Roman")},
        {"documentFileExtension", std::string(globDrel::kDocumentFileExtension), std::string(".jux")},
        {"documentFileType", std::string(globDrel::kDocumentFileType), std::string("document/jux")},
        // Colours.
        {"tableColor", globDrel::tableColor, HSB(40, 15, 94)},
        {"tableColorDK", globDrel::tableColorDK, HSB(42, 18, 88)},
        {"theSelectionColor", globDrel::theSelectionColor, HSB(55, 50, 100)},
        {"theSelectionColorDK", globDrel::theSelectionColorDK, HSB(50, 90, 100)},
        {"theTargetColorLT", globDrel::theTargetColorLT, HSB(44, 32, 100)},
        {"theTargetColor", globDrel::theTargetColor, HSB(44, 50, 65)},
        {"theTargetColorDK", globDrel::theTargetColorDK, HSB(10, 100, 85)},
        {"tableTitleSize", globDrel::tableTitleSize, 72},
        {"margeDragOut", globDrel::margeDragOut, 24},
        {"spaceBetweenTools", globDrel::spaceBetweenTools, 16},
        // Card fields.
        {"globChars.margeXY", globChars::margeXY, 8},
        {"globChars.startWidth", globChars::startWidth, 124},
        {"globChars.startHeight", globChars::startHeight, 44},
        {"globChars.startWidthLabel", globChars::startWidthLabel, 100},
        {"globChars.fontSizeRatio", globChars::fontSizeRatio, 0.5},
        {"globChars.fontSize", globChars::fontSize, 22},
        // Elastickers and paper.
        {"globElastikers.siderWratio", globElastikers::siderWratio, 0.35},
        {"globElastikers.siderH", globElastikers::siderH, 18.0},
        {"globElastikers.marg", globElastikers::marg, 3.0},
        {"globElastikers.minWidth", globElastikers::minWidth, 100.0},
        {"globElastikers.tinyWidth", globElastikers::tinyWidth, 33},
        {"globElastikers.distanceFromPage", globElastikers::distanceFromPage, 59},
        {"globElastikers.fontName", globElastikers::fontName, sans},
        {"globElastikers.fontSizeRatio", globElastikers::fontSizeRatio, 0.6},
        {"globElastikers.fontSize", globElastikers::fontSize, 10},  // floor(10.8), not 11
        {"globElastikers.borderColor", globElastikers::borderColor, HSB(44, 70, 15)},
        {"globElastikers.paperColor", globElastikers::paperColor, HSB(40, 4, 100)},
        {"globElastikers.paperColorLighter", globElastikers::paperColorLighter, HSB(40, 8, 92)},
        // Card sheets.
        {"globLiDB.navigHeight", globLiDB::navigHeight, 23},
        {"globLiDB.charViewInitedOnce", globLiDB::charViewInitedOnce, false},
        {"globLiDB.vocaViewInitedOnce", globLiDB::vocaViewInitedOnce, false},
        // Notes.
        {"globNotes.margeXY", globNotes::margeXY, 8},
        {"globNotes.margeHead", globNotes::margeHead, 17},
        {"globNotes.startWidth", globNotes::startWidth, 184},
        {"globNotes.startHeight", globNotes::startHeight, 133},
        {"globNotes.fontName", globNotes::fontName, serif},
        {"globNotes.fontSizeRatio", globNotes::fontSizeRatio, 0.6},
        {"globNotes.miniW", globNotes::miniW, 52},
        {"globNotes.miniH", globNotes::miniH, 26},
        // Plan.
        {"globPlan.margeX", globPlan::margeX, 5.0},
        {"globPlan.planWidth", globPlan::planWidth, 790.0},
        {"globPlan.minSectionH", globPlan::minSectionH, 200.0},
        {"globPlan.sectionColor 0", globPlan::sectionColor[0], HSB(260, 21, 97)},
        {"globPlan.sectionColor 1", globPlan::sectionColor[1], HSB(320, 21, 94)},
        {"globPlan.sectionColor 2", globPlan::sectionColor[2], HSB(16, 33, 96)},
        {"globPlan.sectionColor 3", globPlan::sectionColor[3], HSB(60, 40, 88)},
        {"globPlan.sectionColor 4", globPlan::sectionColor[4], HSB(96, 30, 90)},
    });
    // The paper zones are pointers, checked here by themselves and not through the table. Start-up
    // must leave both null.
    EXPECT_EQ(globLiDB::charPaperZone, nullptr);
    EXPECT_EQ(globLiDB::vocaPaperZone, nullptr);
    // Both chosen names draw with the installed DejaVu families.
    EXPECT_EQ(plat::resolveFontFamily(sans), "DejaVu Sans");
    EXPECT_EQ(plat::resolveFontFamily(serif), "DejaVu Serif");

    // The default paragraph keys come first, then the set's own values.
    const std::string paragraph = "dxFirst=0;dxLeft=0;dxRight=0;dyBefore=0;dyAfter=0;";
    // The size here is the rounded-down 10 that the table above expects for
    // globElastikers::fontSize. This set has no colour key, unlike the two that follow.
    EXPECT_EQ(contents(globElastikers::sty), paragraph + "dyLine=0;align=1;name=;font=" + sans + ";size=10;");
    EXPECT_EQ(contents(globNotes::sty), paragraph + "dyLine=1;align=1;name=;font=" + serif + ";size=14;color=" +
                                            plat::Color(17, 17, 119).toString() + ";");
    EXPECT_EQ(contents(globPlan::sty), paragraph + "dyLine=2;align=1;name=;font=" + serif + ";size=14;color=" +
                                           plat::Color(0, 0, 0).toString() + ";");
}

TEST_P(ProductConstants, TextMetricsAndTheFocusPointSprite) {
    struct Case {
        const char* name;
        textMetricsRef m;
        std::string font;
        int32_t size;
        bool bold, italic;
        plat::Color colour;
    } cases[] = {
        {"btnWtxtMetrics", globDrel::btnWtxtMetrics, globDrel::theFontSystem, 12, true, false, plat::Color(0, 0, 0)},
        {"ROzoneMetrics", globDrel::ROzoneMetrics, globDrel::theFontWriting, 24, true, true, plat::Color(0, 0, 0)},
        {"ROtoptoolMetrics", globDrel::ROtoptoolMetrics, globDrel::theFontWriting, 16, true, false,
         plat::Color(0, 0, 0)},
        {"theTargetMetrics", globDrel::theTargetMetrics, globDrel::theFontWriting, 13, true, false,
         HSB(10, 100, 85)},
    };
    // The loop compares font, size and the three style flags for each object. Underline has no
    // column because none of the four may have it.
    for (const Case& c : cases) {
        ASSERT_NE(c.m, nullptr) << c.name;
        EXPECT_EQ(c.m->tFont, c.font) << c.name;
        EXPECT_EQ(c.m->tSize, c.size) << c.name;
        EXPECT_EQ(c.m->tBold, c.bold) << c.name;
        EXPECT_EQ(c.m->tItalic, c.italic) << c.name;
        EXPECT_FALSE(c.m->tUnderline) << c.name;
        EXPECT_EQ(c.m->tColor, c.colour) << c.name;
    }
    // The caption metrics are measured on their text.
    EXPECT_EQ(globDrel::btnWtxtMetrics->tData, "annule");
    // The bounds are loose because the exact size depends on the font that draws the text. They
    // only show that a measure was really taken, since unmeasured metrics would not reach them.
    EXPECT_GT(globDrel::btnWtxtMetrics->width, 20);
    EXPECT_GT(globDrel::btnWtxtMetrics->height, 10);
    // The focus-point sprite has its hit colour from the start and takes presses.
    ASSERT_NE(globDrel::theTargetSprite, nullptr);
    // These two are ASSERT because the lines after them go through the pointers, and a null one
    // would crash the whole run instead of failing this test.
    ASSERT_NE(globDrel::theTargetSprite->CLKID, nullptr);
    EXPECT_TRUE(globDrel::theTargetSprite->mouseDown(uiEvent::make(nullptr)));
}

// The first half pins the contents of the seven sets, the second writes into some and looks at the
// others. Equal contents alone would not do: styOthers, styLocked and styTarget read the same, and
// would also if they were one shared object.
TEST_P(ProductConstants, StyleSetsAreIndependentCopies) {
    const std::string sans = globDrel::theFontSystem, serif = globDrel::theFontWriting;
    struct Case {
        const char* name;
        someParamsRef set;
        std::string expected;
    } cases[] = {
        {"styLabel", globDrel::styLabel, "align=1;size=11;font=" + sans + ";"},
        {"styLabelLocked", globDrel::styLabelLocked, "align=1;size=11;font=" + sans + ";bold=True;"},
        {"styTitle", globDrel::styTitle, "align=1;font=" + serif + ";size=36;italic=True;bold=False;"},
        {"styOthers", globDrel::styOthers, "align=1;font=" + serif + ";size=14;"},
        {"styLocked", globDrel::styLocked, "align=1;font=" + serif + ";size=14;"},
        {"styTarget", globDrel::styTarget, "align=1;font=" + serif + ";size=14;"},
        {"styTargetLabel", globDrel::styTargetLabel,
         "align=1;size=11;font=" + sans + ";bold=True;color=" + plat::Variant(HSB(15, 100, 60)).stringValue() + ";"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.set, nullptr) << c.name;
        EXPECT_EQ(contents(c.set), c.expected) << c.name;
    }

    // A card sheet writes its palette's colours into the two shared label sets
    // and could change the value sets: the copies keep what they had.
    globDrel::styLabel->setValue("color", plat::Color(1, 2, 3));
    globDrel::styLabelLocked->setValue("color", plat::Color(4, 5, 6));
    // styTargetLabel has the same align, size, font and bold as this set. Were they one object,
    // the 99 would show up there, where 11 is expected below.
    globDrel::styLabelLocked->setValue("size", 99);
    globDrel::styOthers->setValue("color", plat::Color(7, 8, 9));
    EXPECT_EQ(globDrel::styTargetLabel->Value("color"), plat::Variant(HSB(15, 100, 60)));
    EXPECT_EQ(globDrel::styTargetLabel->Value("size"), plat::Variant(11));
    // The colour was written into styOthers only. The key must be absent here, not merely
    // different, because these sets have no colour from start-up.
    EXPECT_FALSE(globDrel::styLocked->HasKey("color"));
    EXPECT_FALSE(globDrel::styTarget->HasKey("color"));
    // The second label set got another colour after this one, so finding the first colour still
    // here shows that the two label sets are separate as well.
    EXPECT_EQ(globDrel::styLabel->Value("color"), plat::Variant(plat::Color(1, 2, 3)));
}

TEST_P(ProductConstants, RollOverDisplaysComeFromTheirMaker) {
    // No maker (the canvas buttons are not wired): no display, nothing fails.
    EXPECT_EQ(globDrel::ROzoneDisplay, nullptr);
    // In the second language's run the first run may have left displays behind, so null here also
    // requires start-up without a maker to clear the old ones.
    EXPECT_EQ(globDrel::ROtoptoolDisplay, nullptr);
    EXPECT_EQ(globDrel::RObottoolDisplay, nullptr);

    // Records the arguments of one call to the maker, with the sprite it handed back, so that each
    // global display can be matched to the call that made it.
    struct Made {
        textMetricsRef metrics;
        int32_t place, align, cx, cy;
        uiSpriteRef sprite;
    };
    std::vector<Made> made;
    // The vector is captured by reference, so the calls made during the start-up below can be read
    // here afterwards.
    globDrel::rollOverDisplayMaker = [&made](const textMetricsRef& m, int32_t place, int32_t align, int32_t cx,
                                             int32_t cy) {
        made.push_back({m, place, align, cx, cy, std::make_shared<uiSprite>()});
        return made.back().sprite;
    };
    // The product was started before the maker existed, so the start-up of the constants has to
    // run again for the displays to be made.
    globDrel::initGlobDrel();
    // ASSERT, because the checks below index the three entries. They also fix the order of the
    // calls: zone, top tools, bottom tools.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(globDrel::ROzoneDisplay, made[0].sprite);
    EXPECT_EQ(made[0].metrics, globDrel::ROzoneMetrics);
    EXPECT_EQ(std::vector<int32_t>({made[0].place, made[0].align, made[0].cx, made[0].cy}),
              std::vector<int32_t>({2, 1, -24, 2}));
    EXPECT_EQ(globDrel::ROtoptoolDisplay, made[1].sprite);
    EXPECT_EQ(std::vector<int32_t>({made[1].place, made[1].align, made[1].cx, made[1].cy}),
              std::vector<int32_t>({1, 0, 0, 0}));  // centred on the pointer
    EXPECT_EQ(globDrel::RObottoolDisplay, made[2].sprite);
    EXPECT_EQ(std::vector<int32_t>({made[2].place, made[2].align, made[2].cx, made[2].cy}),
              std::vector<int32_t>({2, 0, 0, 0}));
    // The two tool-panel displays share one metrics object.
    EXPECT_EQ(made[1].metrics, globDrel::ROtoptoolMetrics);
    // This compares the pointers, not the contents: a second object with equal values would fail.
    EXPECT_EQ(made[2].metrics, made[1].metrics);
}

TEST_P(ProductConstants, PlanSectionsFollowTheInterfaceLanguage) {
    const bool english = GetParam() == 0;
    const char* names[2][5] = {
        {"1. Exposition", "2. Trigger", "3. Rising Action and Climax", "4. Falling Action", "5. Denouement"},
        {"1. Situation initiale", "2. Déclencheur", "3. Péripéties", "4. Dénouement", "5. Situation finale"},
    };
    // The table of names has five columns, so kSections must not exceed five without new names
    // being added here.
    for (int i = 0; i < globPlan::kSections; ++i) {
        EXPECT_EQ(globPlan::sectionName[i], names[english ? 0 : 1][i]);
        // The prefix is the first two characters of the name: "1. Exposition" gives "1.".
        EXPECT_EQ(globPlan::sectionPrefix[i], std::to_string(i + 1) + ".");
    }
    // The prefix counts characters, and a short name is its own prefix.
    globDrel::def("storyline01", "1", "1");
    // Two characters but four bytes in UTF-8. A cut after two bytes would leave only "É", so this
    // case tells counting characters from counting bytes. Both texts are the same so that the
    // result holds in either language.
    globDrel::def("storyline02", "Éé", "Éé");
    globDrel::def("storyline03", "", "");
    // Names and prefixes are worked out here from the text table, so the new texts take effect
    // only after this call.
    globPlan::initGlobPlan();
    EXPECT_EQ(globPlan::sectionPrefix[0], "1");
    EXPECT_EQ(globPlan::sectionPrefix[1], "Éé");
    EXPECT_EQ(globPlan::sectionPrefix[2], "");
    // The three replaced texts would otherwise stay in the shared table and reach later tests.
    productTest::loadShippedTable();
}

TEST_P(ProductConstants, NotesAreNumberedForTheWholeRun) {
    // The counter belongs to the process and other tests may have used it, so it is set to a known
    // start.
    globNotes::numNote = 0;
    EXPECT_EQ(globNotes::nextNote(), 1);
    EXPECT_EQ(globNotes::nextNote(), 2);
    EXPECT_EQ(globNotes::nextNote(), 3);
    // Another story of the same run goes on counting; start-up does not run again.
    EXPECT_EQ(globNotes::nextNote(), 4);
    // The counter holds the last number given out, not the next one to give.
    EXPECT_EQ(globNotes::numNote, 4);
}

// These tests take no language parameter and no fixture, so this one loads the texts and binds a
// measuring surface itself, which the metrics made at start-up need.
TEST(ProductFonts, TheChoiceScansTheFontListWithItsTraces) {
    productTest::loadShippedTable();
    productTest::bindMeasuringSurface();
    struct Case {
        const char* what;
        std::vector<std::string> list;
        const char* system;
        const char* writing;
    } cases[] = {
        {"no font at all", {}, "System", "System"},
        {"Verdana Pro found first", {"Arial", "Verdana Pro", "Verdana", "Times"}, "Verdana Pro", "Times"},
        {"containment ignores case", {"my verdana", "TIMES NEW ROMAN PS"}, "my verdana", "TIMES NEW ROMAN PS"},
        {"Times New Roman before an earlier Times", {"Times", "Times New Roman"}, "System", "Times New Roman"},
        {"Times only", {"DejaVu Sans", "Times Ten", "Times"}, "System", "Times Ten"},
        {"a Sans Serif font", {"DejaVu Sans", "Microsoft Sans Serif", "Serifa"}, "System", "Microsoft Sans Serif"},
        {"no serif at all", {"DejaVu Sans", "Verdana"}, "Verdana", "System"},
    };
    // The results show the search order. The system font is the first name containing "verdana".
    // The writing font is the first containing "times new roman", and only if there is none, the
    // first containing "times": {"Times", "Times New Roman"} gives the second, {"Times Ten",
    // "Times"} the first. A serif name comes after that, and "System" is the last resort.
    for (const Case& c : cases) {
        globDrel::fontChoicesHook = [&c] { return c.list; };
        // Made anew in each round, so it holds the lines of this start-up alone. The comparison
        // below wants exactly two, the system font first.
        productTest::TraceCatcher traces;
        globDrel::initGlobDrel();
        EXPECT_EQ(globDrel::theFontSystem, c.system) << c.what;
        EXPECT_EQ(globDrel::theFontWriting, c.writing) << c.what;
        EXPECT_EQ(traces.lines, std::vector<std::string>({std::string("TheFontSystem = ") + c.system,
                                                          std::string("theFontWriting = ") + c.writing}))
            << c.what;
        // The metrics take the names chosen.
        EXPECT_EQ(globDrel::btnWtxtMetrics->tFont, c.system) << c.what;
        EXPECT_EQ(globDrel::theTargetMetrics->tFont, c.writing) << c.what;
    }
    // The hook refers to the loop's case, which no longer exists, so it must be cleared before
    // anything runs the start-up again.
    globDrel::fontChoicesHook = nullptr;
    // Without a list from the shell, the two names of the font table come first.
    const std::vector<std::string> defaults = globDrel::defaultFontChoices();
    // The list may hold more names after these two, hence a lower bound. ASSERT protects the two
    // index reads.
    ASSERT_GE(defaults.size(), 2u);
    EXPECT_EQ(defaults[0], "Verdana");
    EXPECT_EQ(defaults[1], "Times New Roman");
    // The last case left "System" as the writing font, so this start-up brings the default choice
    // back for whatever test comes next.
    globDrel::initGlobDrel();
}

TEST(ProductFonts, SectionFontSetUpOnBothKindsOfSurface) {
    productTest::startProduct(0);
    plat::PictureRef picture = plat::Picture::NewPicture(20, 20, 32);
    plat::GraphicsRef g = picture->Graphics();
    // Every setting starts out different from what is expected afterwards: serif, 30, not bold,
    // italic, underlined. A setting the function forgot would therefore show.
    g->setTextFont("DejaVu Serif");
    g->setTextSize(30);
    g->setBold(false);
    g->setItalic(true);
    g->setUnderline(true);
    globPlan::setupFontSection(g);
    EXPECT_EQ(g->TextSize(), 10);
    EXPECT_TRUE(g->Bold());
    EXPECT_FALSE(g->Italic());
    EXPECT_FALSE(g->Underline());
    // The family is compared after resolving, because the surface may hold the requested name,
    // Verdana, which the font table maps to DejaVu Sans.
    EXPECT_EQ(plat::resolveFontFamily(g->TextFont()), "DejaVu Sans");

    // The second half repeats the check on a bGraphics, whose settings are read back from the
    // plain graphics beneath it. No transform is given, so no zoom comes into the size of 10.
    bGraphicsRef world = bGraphics::make();
    world->use(plat::Picture::NewPicture(20, 20, 32), nullptr);
    world->textSettings("Times", 40, false, true, true);
    globPlan::setupFontSection(world);
    EXPECT_TRUE(world->graphics()->Bold());
    EXPECT_FALSE(world->graphics()->Italic());
    EXPECT_FALSE(world->graphics()->Underline());
    EXPECT_EQ(world->graphics()->TextSize(), 10);
    EXPECT_EQ(plat::resolveFontFamily(world->graphics()->TextFont()), "DejaVu Sans");
}

}  // namespace

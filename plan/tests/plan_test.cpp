// The storyline plan: its columns and their geometry, the plan elastickers'
// limits, zones, boxes and numbers, the plan order, a new and a stored
// story, Tab, copies, damaged stories, the placed status and the jump.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlanTestSupport.h"
#include "buttons/btnHooks.h"
#include "buttons/rrContext.h"
#include "docframe/bVContext.h"
#include "editing/bEContext.h"
#include "editing/undoStack.h"
#include "foundation/trace.h"
#include "store/pPoint.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelElastiSider.h"
#include "platform/core/Numbers.h"
#include "product/globElastikers.h"
#include "text/model/textUtils.h"

using namespace planTest;

namespace {

// Drives the storyline plan through its view and reads back what the view worked out. The usual
// path is addAt, which inserts an elasticker that is then held within limits, given a zone, ranked
// and numbered; a test that moves one itself calls sortElastiPlan before it reads numbers again.
// Content index 0 is the plan, and markers and elastickers follow, so loops over elastickers start
// at 1. After saveAndReopen the tests look their objects up again through view and markers(),
// since those held from before belong to the earlier load. Smaller y is higher up.
class PlanTest : public PlanFixture {};

TEST_F(PlanTest, WhichZoneGivesTheColumnUnderX) {
    struct Case {
        double x;
        int32_t zone;
    };
    // An edge belongs to the column on its left: -255 is still zone 0 and -254.5 is already zone
    // 1. An x beyond the outer columns gives the nearest one, so the result can be used as an
    // index from 0 to 4.
    for (const Case& c : {Case{-255, 0}, Case{-254.5, 1}, Case{135, 2}, Case{135.5, 3}, Case{-1000, 0}, Case{375, 4},
                          Case{1000, 4}})
        EXPECT_EQ(plan->whichZone(c.x), c.zone) << c.x;
}

TEST_F(PlanTest, AnEmptyPlanIs200HighAndDrawsItsBounds) {
    EXPECT_DOUBLE_EQ(plan->columnHeight(), 200);
    EXPECT_DOUBLE_EQ(plan->yEchelle(), -33);
    auto g = std::make_shared<RecordingGraphics>();
    auto finder = std::make_shared<RecordingGraphics>();
    plan->draw(event(), g, finder);
    // The bounds run from -380 to 380 across and from -38 to 200 down: the bottom is the column
    // height, and the top lies 5 above yEchelle.
    EXPECT_DOUBLE_EQ(plan->bounds->x(), -380);
    EXPECT_DOUBLE_EQ(plan->bounds->y(), -38);
    EXPECT_DOUBLE_EQ(plan->bounds->w(), 760);
    EXPECT_DOUBLE_EQ(plan->bounds->h(), 238);
    // Each column's text area, full height, reaches its text part.
    for (const auto& t : plan->myEditor) EXPECT_EQ(finder->of("fill", t->CLKID->c).size(), 1u);
    // Each text starts 5 to the right of its column's left edge, for example -250 for the column
    // that starts at -255.
    const std::vector<double> xs = {-370, -250, -130, 140, 260};
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(plan->myEditor[i]->topX, xs[i]);
}

TEST_F(PlanTest, AnElastickerStaysWithinThePlanAndTakesTheZoneUnderIt) {
    struct Case {
        double x, y;
        double atX, atY;
        int32_t zone;
    };
    // The limits are -375 to 375 across and at most -53 down; nothing here limits how high an
    // elasticker stands. The zone is that of the limited place: x 500 becomes 375 and gives zone
    // 4. The last two cases stand on either side of an edge and keep their fractions.
    for (const Case& c : {Case{100, 0, 100, -53, 2}, Case{500, -200, 375, -200, 4}, Case{-1000, -60, -375, -60, 0},
                          Case{-255, -80, -255, -80, 0}, Case{-254.5, -80, -254.5, -80, 1}}) {
        // Earlier elastickers stay on the plan, so each case also shows that the others do not
        // disturb its place.
        auto e = addAt(c.x, c.y);
        EXPECT_DOUBLE_EQ(e->loc->x, c.atX) << c.x;
        EXPECT_DOUBLE_EQ(e->loc->y, c.atY) << c.x;
        EXPECT_EQ(e->zone, c.zone) << c.x;
        // The stored position is the place itself.
        EXPECT_EQ(e->stuff->at("POSITION").objectAs<pPoint>().get(), e->loc.get());
    }
}

TEST_F(PlanTest, TheBoxIsWidthNumPlus106WideAndTheStemEndsAboveTheBands) {
    auto e = addAt(-50, -100);
    ASSERT_FALSE(e->number.empty());
    EXPECT_GT(e->widthNum, 6);
    // The number patch lies to the left of loc->x, so the box grows leftwards with a longer number
    // while the text stays where it is.
    EXPECT_DOUBLE_EQ(e->bounds->w(), e->widthNum + 106);
    EXPECT_DOUBLE_EQ(e->bounds->h(), 18);
    EXPECT_DOUBLE_EQ(e->bounds->x(), -50 - e->widthNum);
    auto g = std::make_shared<RecordingGraphics>();
    e->draw(event(), g, nullptr);
    // The stem is picked out by its shade, derived from the section's colour, so the lookup
    // depends on the zone being right.
    auto stem = g->of("rect", mathAndGraphics::HSB(globPlan::sectionColor[size_t(e->zone)], 0, 10, -20));
    ASSERT_EQ(stem.size(), 1u);
    EXPECT_DOUBLE_EQ(stem[0].x, -50);
    // The stem starts 1 below the elasticker's y and ends at -99 + 65 = -34, 1 above the -33 that
    // yEchelle gives for an empty plan.
    EXPECT_DOUBLE_EQ(stem[0].y, -99);
    EXPECT_DOUBLE_EQ(stem[0].w, 1);
    EXPECT_DOUBLE_EQ(stem[0].h, 65);
}

TEST_F(PlanTest, OnlyWhatIsInSightIsDrawnButAStemReachesDownIntoSight) {
    // A surface of 1000 x 600 pixels whose top left corner shows the world
    // point (-sx, -sy).
    class EdgedSurface : public RecordingGraphics {
    public:
        // Calls the bGraphics test by name, so that the surface's size and scroll decide what is
        // in sight instead of the recording class's own answer.
        bool inView(double x, double y, double w, double h) const override { return bGraphics::inView(x, y, w, h); }
    };
    struct Case {
        const char* what;
        double x, y;
        int32_t sx, sy;
        bool placed, box, stem;
    };
    // With sx 500 and sy 300 the surface shows x from -500 to 500 and y from -300 to 300. With sx
    // 100 the left edge is at world x -100, which a box at -375 does not reach. With sy -100 the
    // top edge is at world y 100, below the whole stem.
    const Case cases[] = {
        {"in sight", 0, -100, 500, 300, false, true, true},
        {"its box cut by the top edge", 0, -290, 500, 300, false, true, true},
        {"above the top edge", 0, -306, 500, 300, false, false, true},
        {"above, its jump button reaching in", 0, -306, 500, 300, true, true, true},
        {"left of the surface", -375, -100, 100, 300, false, false, false},
        {"above the surface, its stem too", 0, -100, 500, -100, false, false, false},
    };
    for (const Case& c : cases) {
        auto e = addAt(c.x, c.y, "Une pomme");
        // The status is set by hand, without a manuscript elasticker: 0 or more means placed and
        // brings the jump button, -1 means not placed.
        e->placedOnPage = c.placed ? 0 : -1;
        auto g = std::make_shared<EdgedSurface>();
        g->trickWidth = 1000;
        g->trickHeight = 600;
        g->c = bGContext::make();
        g->c->sx = c.sx;
        g->c->sy = c.sy;
        e->draw(event(), g, nullptr);
        // Other parts may be filled white as well, so only a white fill at the box's own top left
        // corner counts as the box.
        bool box = false;
        for (const auto& op : g->of("fill", plat::Color(255, 255, 255)))
            box = box || (op.x == e->bounds->x() && op.y == e->bounds->y());
        EXPECT_EQ(box, c.box) << c.what;
        auto stem = g->of("rect", mathAndGraphics::HSB(globPlan::sectionColor[size_t(e->zone)], 0, 10, -20));
        EXPECT_EQ(stem.size(), c.stem ? 1u : 0u) << c.what;
        if (!stem.empty()) {
            // The stem is drawn from its true start even when that lies above the top edge; it is
            // not shortened to what is in sight.
            EXPECT_DOUBLE_EQ(stem[0].y, c.y + 1) << c.what;
        }
    }
}

TEST_F(PlanTest, NumbersFollowThePlanOrderSectionBySection) {
    auto a = addAt(-370, -80);
    auto b = addAt(-300, -80);
    auto c = addAt(0, -80);
    EXPECT_EQ(a->number, "1.1");
    EXPECT_EQ(b->number, "1.2");
    EXPECT_EQ(c->number, "3.1");
    // An elasticker added to section 2 takes 2.1 and leaves the numbers on either side alone,
    // since counting starts again at 1 in each section.
    auto d = addAt(-200, -80);
    EXPECT_EQ(d->number, "2.1");
    EXPECT_EQ(c->number, "3.1");
    EXPECT_EQ(b->number, "1.2");
    for (const auto& m : markers()) EXPECT_TRUE(m->number.empty());
}

TEST_F(PlanTest, TheNumberPatchIsAsWideAsTheNumberAfterEachRenumbering) {
    // Measures the number afresh in the section font. The font is set on the shared measuring
    // graphics at each call, because other code may have left another one there.
    auto widthOf = [](const std::string& number) {
        bGraphicsRef g = textUtils::PRIVbGraphics;
        globPlan::setupFontSection(g);
        return plat::toInt32(g->stringWidth(number) + 2 * globElastikers::marg);
    };
    std::vector<drelElastiPlanRef> all;
    // The tenth stands at -370 + 7 * 9 = -307, still left of the edge at -255, so all ten fall in
    // the first section and the last number gets two digits.
    for (int i = 0; i < 10; ++i) all.push_back(addAt(-370 + 7 * i, -80 - 20 * i));
    auto check = [&](const char* when) {
        for (const auto& e : all) {
            EXPECT_EQ(e->widthNum, widthOf(e->number)) << when << " " << e->number;
            EXPECT_DOUBLE_EQ(e->bounds->w(), e->textZoneWidth() + e->widthNum + 2 * globElastikers::marg) << when;
        }
    };
    ASSERT_EQ(all.back()->number, "1.10");
    check("ten in the first section");
    // The widest number moves to another section, then comes back to the
    // front of the first one, and every number after it grows again.
    all.back()->moveTo(200, -80);
    // moveTo is followed by an explicit sort, and only then are numbers and patch widths compared.
    // The patch of the moved one must shrink from the width of 1.10 to that of 4.1.
    view->sortElastiPlan();
    ASSERT_EQ(all.back()->number, "4.1");
    check("one moved away");
    all.back()->moveTo(-370, -80);
    view->sortElastiPlan();
    check("moved back first");
}

TEST_F(PlanTest, TiesInTheWholePartOfXGoInContentOrder) {
    struct Case {
        double first, second;
    };
    // 100.9 and 100.2 share the whole part 100, so the first added stays first although its x is
    // larger. 0.4 and -0.6 share 0, because the whole part is cut towards zero and not rounded
    // down.
    for (const Case& c : {Case{100.9, 100.2}, Case{0.4, -0.6}}) {
        SCOPED_TRACE(c.first);
        auto a = addAt(c.first, -80);
        auto b = addAt(c.second, -80);
        view->sortElastiPlan();
        int32_t ra = -1, rb = -1;
        for (int32_t r = 0; r < view->elasCount(); ++r) {
            // elasticK turns a rank into a content index, so the loop finds the rank of each of
            // the two; they must be neighbours, in the order they were added.
            if (view->content->getObjBlindly(view->elasticK(r)) == a) ra = r;
            if (view->content->getObjBlindly(view->elasticK(r)) == b) rb = r;
        }
        EXPECT_EQ(rb, ra + 1);
        // Both are removed so that the next pair is ranked among the markers alone.
        view->actionRemoveMany(event(), {a, b}, "");
    }
}

TEST_F(PlanTest, TheScaleGrowsWithTheContent) {
    // The plan and five markers: content index 5 is the last.
    view->sortElastiPlan();
    EXPECT_DOUBLE_EQ(view->decimals2int, 100);
    // Four more bring the last index from 5 to 9, which still fits a scale of 100; index 10 needs
    // another digit, and the scale becomes 1000.
    for (int32_t i = 0; i < 4; ++i) addAt(-300 + 60 * i, -80);
    EXPECT_EQ(view->content->uBound(), 9);
    EXPECT_DOUBLE_EQ(view->decimals2int, 100);
    addAt(200, -80);
    EXPECT_DOUBLE_EQ(view->decimals2int, 1000);
    for (int32_t r = 0; r < view->elasCount(); ++r) {
        const int32_t i = view->elasticK(r);
        // Each rank must still give back a real content index. Index 0 is the plan, which is not
        // ranked, so the range is 1 to 10.
        EXPECT_GE(i, 1);
        EXPECT_LE(i, 10);
    }
}

TEST_F(PlanTest, ANewStoryHasThePlanAndFiveMarkersSavedAsQuiet) {
    ASSERT_EQ(view->content->uBound(), 5);
    EXPECT_EQ(view->content->getObjBlindly(0), plan);
    auto m = markers();
    ASSERT_EQ(m.size(), 5u);
    // Markers stand on the left edge of their column at y 0, which the -53 limit of numbered
    // elastickers would not allow.
    const std::vector<double> xs = {-375, -255, -135, 135, 255};
    for (size_t z = 0; z < 5; ++z) {
        EXPECT_DOUBLE_EQ(m[z]->loc->x, xs[z]);
        EXPECT_DOUBLE_EQ(m[z]->loc->y, 0);
        EXPECT_EQ(m[z]->zone, int32_t(z));
        EXPECT_TRUE(m[z]->dontSelect);
        EXPECT_FALSE(m[z]->hasEditor(event()));
        EXPECT_FALSE(m[z]->clone());
    }
    // Without a numbered elasticker to go to, Tab goes straight to the plan.
    EXPECT_EQ(view->getNextObject(event(), nullptr), plan);
    saveAndReopen();
    auto again = markers();
    ASSERT_EQ(again.size(), 5u);
    for (size_t z = 0; z < 5; ++z) {
        auto list = again[z]->stuff->at("ZONE&QUIET").objectAs<ddArray>();
        ASSERT_TRUE(list);
        // The list starts with the zone, then 1 for quiet. No position is stored for a marker, so
        // its place has to come from its zone when the story is read.
        EXPECT_EQ(list->a, (std::vector<int32_t>{int32_t(z), 1, 0}));
        EXPECT_FALSE(again[z]->stuff->at("POSITION").objectAs<pPoint>());
    }
}

TEST_F(PlanTest, AReopenedStoryPutsAMovedMarkerBackAndKeepsTheNumberedOnes) {
    auto e = addAt(200, -90, "Le dragon");
    // Moves the fourth marker directly, past any limit. As markers store no position, the reopened
    // one is back at 135, the left edge of zone 3.
    markers()[3]->loc->x = 40;
    saveAndReopen();
    auto m = markers();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_DOUBLE_EQ(m[3]->loc->x, 135);
    ASSERT_EQ(view->content->uBound(), 6);
    drelElastiPlanRef back;
    // The reopened story has new objects, so the elasticker is found again as the only one that is
    // not quiet.
    for (int32_t i = 1; i <= 6; ++i)
        if (auto x = view->elasAt(i); x && !x->quiet) back = x;
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->loc->x, 200);
    EXPECT_DOUBLE_EQ(back->loc->y, -90);
    EXPECT_EQ(back->planText(), "Le dragon");
    EXPECT_EQ(back->number, "4.1");
    (void)e;
}

TEST_F(PlanTest, OfTwoStoredPlansTheFirstIsShown) {
    ddIDRef first = plan->pID();
    auto second = drelPlan::make(view);
    // The second plan needs an ID of its own before the content list can name it.
    view->newIDforObject(second);
    view->contentID->empty();
    view->contentID->append(first);
    view->contentID->append(second->pID());
    // A new view made on the same ID reads the rewritten list. Plans are then compared by ID
    // number, since the new view loads its own objects.
    auto again = drelPlanView::make(view->privID);
    ASSERT_TRUE(again->thePlan);
    EXPECT_EQ(again->thePlan->pID()->no(), first->no());
    int32_t plans = 0;
    for (int32_t i = 0; i <= again->content->uBound(); ++i)
        if (std::dynamic_pointer_cast<drelPlan>(again->content->getObjBlindly(i))) ++plans;
    EXPECT_EQ(plans, 1);
}

TEST_F(PlanTest, TabWalksTheNumberedElastickersThenThePlan) {
    auto a = addAt(-300, -80);
    auto b = addAt(0, -80);
    docframeTest::TraceCatcher traces;
    const bool wasOff = trace::PUTTRACEOFF;
    // Traces are switched on for the catcher to receive the line checked below, and the former
    // setting is put back afterwards for the tests that follow.
    trace::PUTTRACEOFF = false;
    EXPECT_EQ(view->getNextObject(event(), nullptr), a);
    EXPECT_EQ(view->getNextObject(event(), a), b);
    EXPECT_EQ(view->getNextObject(event(), b), plan);
    EXPECT_TRUE(traces.has("  après le dernier elastiPlan, jumper dans le plan 5 colonnes"));
    EXPECT_EQ(view->getNextObject(event(), plan), a);
    trace::PUTTRACEOFF = wasOff;
    // The plan's own Tab walks its five columns, then hands Tab back.
    plan->lastEdited = 3;
    // The plan keeps Tab while a later column remains, so 3 goes to 4. From the last column it
    // returns false, which leaves Tab to the caller, and starts over at 0.
    EXPECT_TRUE(plan->keyDown(event(), "\t"));
    EXPECT_EQ(plan->lastEdited, 4);
    EXPECT_FALSE(plan->keyDown(event(), "\t"));
    EXPECT_EQ(plan->lastEdited, 0);
    // An index past the last column is brought back to 4 by hasEditor, which also stores the
    // corrected value.
    plan->lastEdited = 7;
    EXPECT_EQ(plan->hasEditor(event()), plan->myEditor[4]);
    EXPECT_EQ(plan->lastEdited, 4);
}

TEST_F(PlanTest, ADuplicateLands14AboveItsSourceOnceAndRedoPutsItBack) {
    auto e = addAt(50, -100, "Pomme");
    // A source that is already placed shows that the copy does not inherit the status: no
    // manuscript elasticker refers to the copy, so it must start at -1.
    e->placedOnPage = 2;
    view->selectAddAlone(e);
    const int32_t before = view->content->uBound();
    view->clipDuplicate(event());
    ASSERT_EQ(view->content->uBound(), before + 1);
    // The copy is appended, so it is the last in the content.
    auto copy = view->elasAt(view->content->uBound());
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, e);
    EXPECT_DOUBLE_EQ(copy->loc->x, 50);
    EXPECT_DOUBLE_EQ(copy->loc->y, -114);
    EXPECT_EQ(copy->placedOnPage, -1);
    EXPECT_EQ(copy->planText(), "Pomme");
    doc->undoMem()->undo(event());
    EXPECT_EQ(view->content->has(copy), -1);
    doc->undoMem()->redo(event());
    // Redo must bring back the same object at -114. Applying the 14 a second time would put it at
    // -128.
    EXPECT_NE(view->content->has(copy), -1);
    EXPECT_DOUBLE_EQ(copy->loc->x, 50);
    EXPECT_DOUBLE_EQ(copy->loc->y, -114);
}

TEST_F(PlanTest, AMarkersNameIsItsNumberPrefixAndQuiet) {
    auto m = markers()[0];
    EXPECT_EQ(m->myName(), "<" + std::to_string(m->pID()->no()) + ">" + globPlan::sectionPrefix[0] + "  (QUIET)");
    auto e = addAt(0, -80, "Une pomme");
    EXPECT_EQ(e->myName(), "<" + std::to_string(e->pID()->no()) + ">Une pomme");
}

// ---- Damaged stories

struct Damage {
    const char* name;
    // Runs on the open story before it is saved; check then runs on the fixture once its view and
    // plan are those read back.
    std::function<void(PlanFixture&, const drelElastiPlanRef&)> spoil;
    std::function<void(PlanFixture&)> check;
};

TEST_F(PlanTest, DamagedStoriesLoadCleanly) {
    const std::vector<Damage> cases = {
        {"a one-value list",
         [](PlanFixture&, const drelElastiPlanRef& e) { e->stuff->setAt("ZONE&QUIET", plat::Variant([] {
                                                            auto l = ddArray::make();
                                                            l->append(int32_t(1));
                                                            return l;
                                                        }())); },
         [](PlanFixture& f) {
             drelElastiPlanRef n;
             for (int32_t i = 1; i <= f.view->content->uBound(); ++i)
                 if (auto x = f.view->elasAt(i); x && !x->quiet) n = x;
             ASSERT_TRUE(n);
             // A list too short to hold both zone and quiet must not decide the zone; it comes
             // from the column under x instead, and the elasticker stays a numbered one.
             EXPECT_EQ(n->zone, f.plan->whichZone(n->loc->x));
         }},
        {"zone 9 on a marker",
         [](PlanFixture& f, const drelElastiPlanRef&) {
             auto m = f.markers()[2];
             m->zone = 9;
         },
         [](PlanFixture& f) {
             for (const auto& m : f.markers()) {
                 EXPECT_GE(m->zone, 0);
                 EXPECT_LE(m->zone, 4);
             }
             // The decor is drawn as well, because it is drawn per section and a zone outside 0 to
             // 4 has none.
             auto g = std::make_shared<RecordingGraphics>();
             for (const auto& m : f.markers()) m->drawDecor(g, 0, 0, 100, 18);
         }},
        {"a position that is no number",
         [](PlanFixture&, const drelElastiPlanRef& e) {
             // Written straight into the stored place, so the limits applied on insertion do not
             // catch it before saving.
             e->loc->x = std::numeric_limits<double>::quiet_NaN();
         },
         [](PlanFixture& f) {
             for (int32_t i = 1; i <= f.view->content->uBound(); ++i) {
                 auto x = f.view->elasAt(i);
                 ASSERT_TRUE(x);
                 EXPECT_TRUE(std::isfinite(x->loc->x));
                 // The sort keys have no entry for the plan, so content index i has key i - 1. A
                 // key that is no number compares false with everything and would leave the sort
                 // without a valid order.
                 EXPECT_TRUE(std::isfinite(f.view->elasINDEX[size_t(i) - 1]));
             }
         }},
        {"no plan record",
         [](PlanFixture&, const drelElastiPlanRef&) {},
         [](PlanFixture& f) {
             EXPECT_EQ(f.markers().size(), 5u);
             int32_t numbered = 0;
             for (int32_t i = 1; i <= f.view->content->uBound(); ++i)
                 if (auto x = f.view->elasAt(i); x && !x->quiet) ++numbered;
             EXPECT_EQ(numbered, 1);
         }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh story, so that one damage does not carry over into the next.
        open(kivDocument::makeNew<PlanStory>(1));
        auto e = addAt(100, -80, "Le dragon");
        c.spoil(*this, e);
        if (std::string(c.name) == "no plan record") {
            // Saved (the markers' lists get their values), then read back
            // from a content list without the plan.
            plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("noplan.jux"))});
            ASSERT_TRUE(doc->saveAs());
            auto ids = view->contentID;
            ids->empty();
            // Starts at 1 to leave out the plan, and keeps the other IDs in their order.
            for (int32_t i = 1; i <= view->content->uBound(); ++i) ids->append(view->content->getObjBlindly(i)->pID());
            auto again = drelPlanView::make(view->privID);
            // The fixture takes over the new view and its plan, so that check looks at what was
            // read and not at the view that was spoiled.
            view = again;
            plan = again->thePlan;
        } else {
            saveAndReopen("damaged.jux");
        }
        c.check(*this);
    }
}

TEST_F(PlanTest, APlanIDNamingThePlanFindsNoPlanElasticker) {
    // The plan does stand in the content, at index 0, but it is no plan elasticker, so the answer
    // is -1 as for an ID that is not found.
    EXPECT_EQ(view->findThisElasID(plan->pID()), -1);
    auto e = addAt(0, -80);
    const int32_t index = view->findThisElasID(e->pID());
    EXPECT_EQ(view->content->getObjBlindly(index), e);
    // Asking changes nothing that the plan stores.
    const std::vector<int32_t> stored = view->contentID->a;
    view->findThisElasID(e->pID());
    // A lookup that added to the stored ID list would change the saved story merely by being
    // asked.
    EXPECT_EQ(view->contentID->a, stored);
    EXPECT_EQ(view->findThisElasID(nullptr), -1);
}

TEST_F(PlanTest, AManuscriptElastickerPlacesItsPlanElastickerAndArmsTheJump) {
    // The jump target is recorded through this hook, which gives the view and page of a layer, or
    // false when the layer is no view or has no view info.
    btnHooks::viewInfoOf = [](const uiLayerRef& l, int32_t& id, int32_t& page) {
        auto v = std::dynamic_pointer_cast<kivView>(l);
        bVContextRef info = v ? v->viewInfo() : nullptr;
        if (!info) return false;
        id = info->viewID;
        page = info->pageID;
        return true;
    };
    auto e = addAt(0, -80, "Le combat");
    auto m = doc->manuscript;
    auto page = m->thePage;
    auto story = page->story();
    story->paste(1, 0, "Il etait une fois un dragon.", page->styles[0]);
    story->touchRESETALL();
    // The text has to be laid out again before char2Loc can turn a character into a place on the
    // page.
    page->myEditor->recalcIntern();
    auto at = textLocator::make();
    // Character 14 is the f of "fois". Being the first letter of its word, it is also where the
    // jump is expected to lead.
    page->myEditor->char2Loc(14, at);
    auto linked = drelElasticker::make(m, e->pID());
    linked->prepareNew(page, at);
    m->actionInsert(event(), linked, "");
    // Entering the plan view is what brings the placed status up to date; inserting in the
    // manuscript is not relied on for that. The 0 expected next is the first page.
    view->viewEntering(event());
    EXPECT_EQ(e->placedOnPage, 0);
    ASSERT_TRUE(e->placedSP->labas);
    ASSERT_TRUE(e->placedSP->labas->viewInfo);
    EXPECT_EQ(e->placedSP->labas->viewInfo->viewID, m->pID());
    ASSERT_TRUE(e->placedSP->labas->editCtx);
    EXPECT_EQ(e->placedSP->labas->editCtx->chBegin->ch, 14);
    for (const auto& q : markers()) EXPECT_EQ(q->placedOnPage, -1);
    // The button is drawn on the box's bottom-right corner.
    auto g = std::make_shared<RecordingGraphics>();
    auto finder = std::make_shared<RecordingGraphics>();
    e->draw(event(), g, finder);
    // The finder gets the button's click colour, so a single fill there means the button can be
    // hit as well as seen.
    EXPECT_EQ(finder->of("fill", e->placedSP->CLKID->c).size(), 1u);
    // The manuscript's label of the linked elasticker shows the plan tab and text.
    EXPECT_EQ(linked->sideKick->extract, "");
    // The label is given a size before it is drawn, and its extract is filled in only by drawAt,
    // which is why it was still empty above.
    linked->reset(0, 0, 163.8, 18);
    linked->sideKick->drawAt(event(), g, nullptr, 0, 0, false);
    EXPECT_EQ(linked->sideKick->extract, "Le combat");
    // Gone from the manuscript: no longer placed at the next entering.
    m->actionRemove(event(), linked, "");
    view->viewEntering(event());
    EXPECT_EQ(e->placedOnPage, -1);
    // The hook is global, so it is cleared to keep later tests from running with this one.
    btnHooks::viewInfoOf = nullptr;
}

}  // namespace

// The kept view state and the jump-back button.
#include "buttonsFixture.h"

#include "buttons/btnLiCircle.h"
#include "buttons/rrContext.h"
#include "editing/tests/EditingTestSupport.h"
#include "product/globNotes.h"

namespace {
using namespace buttonsTest;

// Checks the snapshot of a view's state: taking it, merging it, jumping back to it, and the button
// that carries one. The fixture replaces the application hooks with lambdas that identify one
// view, hand out a selection and log each activation as a record of this type. Tests snap from
// that view, change the originals or combine snapshots, then compare the parts held or the jumps
// logged. A part left null means the jump passes nothing for it.
struct Jump {
    int32_t viewID, pageID;
    bGContextRef ctx;
    uiListRef sel;
    bEContextRef editCtx;
};

// The hooks are shared statics whose lambdas capture this fixture, so they may live no longer than
// one test.
class Snapshots : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        // Any layer other than the test's view is refused by returning false, leaving the two
        // outputs untouched.
        btnHooks::viewInfoOf = [this](const uiLayerRef& l, int32_t& id, int32_t& page) {
            if (l != view) return false;
            id = 42;
            page = 3;
            return true;
        };
        // The member is read when the hook is called, so it may be filled further down in SetUp.
        btnHooks::selectionOf = [this](const uiLayerRef& l) { return l == view ? selection : nullptr; };
        btnHooks::viewActivate = [this](const uiEventRef&, int32_t id, int32_t page, const bGContextRef& c,
                                        const uiListRef& s, const bEContextRef& e) {
            jumps.push_back({id, page, c, s, e});
        };
        view->ctx = bGContext::make();
        // Values unlike each other and easy to recognise, so a copied context can be told from a
        // new one.
        view->ctx->sx = -120;
        view->ctx->z = 2;
        selection = uiList::make();
        a = std::make_shared<uiSprite>();
        b = std::make_shared<uiSprite>();
        selection->add(a);
        selection->add(b);
    }
    void TearDown() override {
        // Cleared before the base is torn down, since the lambdas would otherwise point to a
        // destroyed fixture in the next test.
        btnHooks::viewInfoOf = nullptr;
        btnHooks::selectionOf = nullptr;
        btnHooks::viewActivate = nullptr;
        Bench::TearDown();
    }
    uiListRef selection;
    uiSpriteRef a, b;
    std::vector<Jump> jumps;
};

TEST_F(Snapshots, AllViewStateIsTheSnapshotsOwnCopy) {
    auto r = rrContext::make();
    // A null view is accepted and leaves the snapshot empty.
    r->snapAllViewState(event(), nullptr);
    EXPECT_EQ(r->viewInfo, nullptr);
    r->snapAllViewState(event(), view);
    ASSERT_NE(r->viewInfo, nullptr);
    EXPECT_EQ(r->viewInfo->viewID, 42);
    EXPECT_EQ(r->viewInfo->pageID, 3);
    ASSERT_NE(r->ctx, nullptr);
    EXPECT_NE(r->ctx, view->ctx);
    EXPECT_EQ(r->ctx->sx, -120);
    EXPECT_EQ(r->ctx->z, 2);
    ASSERT_NE(r->sel, nullptr);
    EXPECT_NE(r->sel, selection);
    // The list is a new object but its entries are the same sprites: the copy is one level deep.
    EXPECT_EQ(r->sel->spList, selection->spList);
    EXPECT_EQ(r->editCtx, nullptr);  // no focused text editor
    // Changing the originals is the real proof of the copy: the snapshot still holds -120 and both
    // sprites, last index 1.
    view->ctx->sx = 0;
    selection->removeAll();
    EXPECT_EQ(r->ctx->sx, -120);
    EXPECT_EQ(r->sel->uBound(), 1);
}

TEST_F(Snapshots, SnapTheseWithAViewAloneDropsTheOtherParts) {
    auto r = rrContext::make();
    r->snapAllViewState(event(), view);
    // Put in by hand because the view snapshot leaves this part null; without it the drop checked
    // below would prove nothing.
    r->editCtx = bEContext::make();
    r->snapThese(view, nullptr, nullptr, nullptr);
    EXPECT_NE(r->viewInfo, nullptr);
    EXPECT_EQ(r->ctx, nullptr);
    EXPECT_EQ(r->sel, nullptr);
    EXPECT_EQ(r->editCtx, nullptr);
    // Then a caret only: the anchor is inactive.
    auto editor = std::make_shared<uiTextEditor>();
    auto caret = textLocator::make();
    caret->ch = 12;
    r->snapThisTextLocations(editor, caret, nullptr);
    ASSERT_NE(r->editCtx, nullptr);
    EXPECT_EQ(r->editCtx->ed.lock(), editor);
    EXPECT_EQ(r->editCtx->chBegin->ch, 12);
    EXPECT_NE(r->editCtx->chBegin, caret);
    EXPECT_TRUE(r->editCtx->chEnd->inactive);
    // A second snap with an end given replaces the first and makes the anchor active again.
    auto end = textLocator::make();
    end->ch = 20;
    r->snapThisTextLocations(editor, caret, end);
    EXPECT_EQ(r->editCtx->chEnd->ch, 20);
    EXPECT_FALSE(r->editCtx->chEnd->inactive);
    // With every part: copies, not the objects given.
    auto g = bGContext::make();
    g->sy = 7;
    auto e = bEContext::make();
    e->chBegin->ch = 5;
    // The null view clears the view info of the earlier snap, so the parts are replaced as a set,
    // not merged as in becomes.
    r->snapThese(nullptr, g, selection, e);
    EXPECT_EQ(r->viewInfo, nullptr);
    EXPECT_EQ(r->ctx->sy, 7);
    EXPECT_NE(r->ctx, g);
    EXPECT_EQ(r->sel->spList, selection->spList);
    EXPECT_NE(r->editCtx, e);
    EXPECT_EQ(r->editCtx->chBegin->ch, 5);
}

TEST_F(Snapshots, BecomesKeepsThePartsTheOtherLacks) {
    auto mine = rrContext::make();
    mine->snapAllViewState(event(), view);
    auto other = rrContext::make();
    // This snapshot carries view info and nothing else, so the context and selection can survive
    // only from the receiver.
    other->viewInfo = std::make_shared<rrViewInfo>(rrViewInfo{7, -999});
    mine->becomes(other);
    EXPECT_EQ(mine->viewInfo->viewID, 7);
    EXPECT_NE(mine->viewInfo, other->viewInfo);
    EXPECT_EQ(mine->ctx->sx, -120);  // kept
    EXPECT_EQ(mine->sel->uBound(), 1);
    auto empty = rrContext::make();
    // Null is accepted and changes nothing; the next call then fills the empty snapshot with
    // copies of what the other has.
    empty->becomes(nullptr);
    empty->becomes(mine);
    EXPECT_EQ(empty->ctx->z, 2);
    EXPECT_NE(empty->ctx, mine->ctx);
    EXPECT_EQ(empty->editCtx, nullptr);
}

TEST_F(Snapshots, JumpsAreRepeatableAndTraceTheEditorContext) {
    auto r = rrContext::make();
    r->snapThese(view, nullptr, nullptr, nullptr);
    auto caret = textLocator::make();
    caret->ch = 4;
    r->snapThisTextLocations(std::make_shared<uiTextEditor>(), caret, nullptr);
    // Must be in place before the first jump to catch its lines.
    editingTest::TraceCatcher trace;
    r->jumpNow(event());
    r->jumpNow(event());
    ASSERT_EQ(jumps.size(), 2u);
    for (const auto& j : jumps) {
        // Both jumps give the same record, so jumping does not use the snapshot up.
        EXPECT_EQ(std::make_pair(j.viewID, j.pageID), std::make_pair(42, 3));
        EXPECT_EQ(j.ctx, nullptr);  // the view keeps its transform and selection
        EXPECT_EQ(j.sel, nullptr);
        // The snapshot's own context object is passed on, not a copy.
        EXPECT_EQ(j.editCtx, r->editCtx);
    }
    // One dump is 4 lines, header at 0 and footer at 3, so two jumps give 8 and the second header
    // is at 4.
    ASSERT_EQ(trace.lines.size(), 8u);
    EXPECT_EQ(trace.lines[0], "******--bEContext--");
    EXPECT_EQ(trace.lines[3], "******-------------");
    EXPECT_EQ(trace.lines[4], "******--bEContext--");

    // Without an editor context: no dump, the other parts jump.
    trace.lines.clear();
    // Replaces the whole snapshot, which drops the editor context set earlier.
    r->snapThese(view, view->ctx, selection, nullptr);
    r->jumpNow(event());
    EXPECT_TRUE(trace.lines.empty());
    ASSERT_EQ(jumps.size(), 3u);
    EXPECT_EQ(jumps[2].ctx->sx, -120);
    EXPECT_EQ(jumps[2].editCtx, nullptr);
    // A snapshot that names no view does nothing.
    auto nowhere = rrContext::make();
    nowhere->jumpNow(event());
    EXPECT_EQ(jumps.size(), 3u);
}

// Records the values and does not jump itself, so a jump logged while it is the owner would have
// come from the button.
class SnapshotOwner : public uiSprite {
public:
    std::vector<plat::Variant> values;
    void action(const uiEventRef&, const uiSpriteRef&, const plat::Variant& value) override { values.push_back(value); }
};

TEST_F(Snapshots, JumpBackButtonDefaultsAndClicks) {
    // The default diameter depends on this global when the button is made, so it is set around the
    // call and put back before any check can fail.
    const int32_t kept = globNotes::margeHead;
    globNotes::margeHead = 17;  // as the note constants set it
    auto button = btnRemoteRef::make(nullptr);
    globNotes::margeHead = kept;
    EXPECT_EQ(button->diametre, 14);
    EXPECT_TRUE(button->isRound);
    EXPECT_EQ(button->letter, "t");
    EXPECT_EQ(button->lequel, 1);
    EXPECT_EQ(button->corY, -2);
    ASSERT_NE(button->labas, nullptr);
    EXPECT_EQ(button->labas->viewInfo, nullptr);
    // A diameter given explicitly takes the place of the default.
    EXPECT_EQ(btnRemoteRef::make(nullptr, 20)->diametre, 20);
    // Without an owner it jumps by itself; an empty snapshot does nothing.
    auto ev = event();
    // The handlers are called directly, without drawing or hit testing; the jump comes with the
    // complete press and release.
    button->mouseDown(ev);
    button->mouseUp(ev, ev);
    EXPECT_TRUE(jumps.empty());
    button->labas->snapAllViewState(ev, view);
    button->mouseDown(ev);
    button->mouseUp(ev, ev);
    EXPECT_EQ(jumps.size(), 1u);
    // With an owner, the owner gets the snapshot as the value.
    auto owner = std::make_shared<SnapshotOwner>();
    auto owned = btnRemoteRef::make(owner);
    owned->mouseDown(ev);
    owned->mouseUp(ev, ev);
    ASSERT_EQ(owner->values.size(), 1u);
    // The value holds the button's own snapshot object, so an owner that alters it alters the
    // button's.
    EXPECT_EQ(owner->values[0].objectAs<rrContext>(), owned->labas);
    // Still the single jump from the button without an owner: given one, the button leaves the
    // jump to it.
    EXPECT_EQ(jumps.size(), 1u);
}

}  // namespace

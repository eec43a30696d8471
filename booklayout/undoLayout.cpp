// The book layout view's undo: the records of its settings, page styles,
// text positions and pictures, made before anything changes; applying one
// (undo and redo alike) puts the recorded state back, answers the record of
// the opposite command and brings the view back, laid out again.
#include "booklayout/undoLayout.h"

#include "booklayout/drelLayoutView.h"
#include "docframe/viewActivation.h"
#include "editing/undos.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"

namespace {

// The view must already be owned by a shared_ptr, since shared_from_this throws otherwise.
undoABLERef responderOf(drelLayoutView* view) {
    return std::dynamic_pointer_cast<undoABLE>(view->shared_from_this());
}

// A separate copy of the view's layout information.
layoutInfoRef copyOf(const layoutInfoRef& info) {
    // A record has to own its copy: undoApply writes into the view's infoLayout in place, so a
    // record holding the same object would change along with it.
    auto copy = layoutInfo::make(96);
    copy->becomes(info);
    return copy;
}

// A value holding the page's picture object and mask flag.
bBitmapRef pictureOf(const layoutPageRef& page) {
    // The value is made even when the page has no image object, because kind() knows a picture
    // record by a non-null ima; left null, the record would pass for a pages record.
    auto value = bBitmap::make();
    if (page->myImage) value->share(page->myImage);
    return value;
}

}  // namespace

// Without a list this records the settings, with one it records the pages listed. The depth is
// used when a settings record is applied, as the point the layout restarts from.
void drelLayoutView::undoPrepare(const uiEventRef& ev, const kivListRef& list, int32_t depth) {
    auto record = undoLayout::make(responderOf(this));
    record->snapView(ev, std::static_pointer_cast<kivView>(shared_from_this()));
    record->phase = depth;
    if (!list) {
        record->undoDescription = globDrel::MU("undoLayoutInfo");
        record->layInfo = copyOf(infoLayout);
    } else {
        const int32_t last = list->uBound();
        if (last < 0) return;  // nothing to record: nothing is pushed
        // uBound() is the last index, so three selected pages give last = 2 and the text says 3.
        record->undoDescription =
            globDrel::MU("undoLayout") + plat::Str(int64_t(last) + 1) + globDrel::MU("undoLayout2");
        for (int32_t i = 0; i <= last; ++i) {
            // Entries that are not layout pages are passed over. The three vectors grow together,
            // so one index means the same page in each.
            if (auto page = std::dynamic_pointer_cast<layoutPage>(list->getObj(i))) {
                record->pg.push_back(page);
                record->layStyle.push_back(page->layStyle);
                record->txtTop.push_back(page->textOnTop);
            }
            ddUtils::yieldNow();
        }
    }
    undos::doAdd(ev, record);
}

void drelLayoutView::undoPrepare(const uiEventRef& ev, const layoutPageRef& page) {
    plat::require(page, "drelLayoutView.undoPrepare: no page");
    auto record = undoLayout::make(responderOf(this));
    record->snapView(ev, std::static_pointer_cast<kivView>(shared_from_this()));
    record->phase = 0;
    record->undoDescription = globDrel::MU("undoLayoutImage");
    record->pg.push_back(page);
    record->ima = pictureOf(page);
    undos::doAdd(ev, record);
}

// Records of another type belong to the base view.
undoContextRef drelLayoutView::undo(const uiEventRef& ev, const undoContextRef& record) {
    if (auto mine = std::dynamic_pointer_cast<undoLayout>(record)) return undoApply(ev, mine);
    return drelView::undo(ev, record);
}

undoLayoutRef drelLayoutView::undoApply(const uiEventRef& ev, const undoLayoutRef& record) {
    plat::require(record, "drelLayoutView.undoApply: no record");
    // The view stays while the loops yield.
    auto keep = shared_from_this();
    auto inverse = undoLayout::make(responderOf(this));
    inverse->snapREDO(record);
    inverse->undoDescription = record->undoDescription;
    // This must come before the switch, while the view still holds the state to be replaced. With
    // a style changed from 1 to 4, the record holds 1 and the inverse reads 4 here; read
    // afterwards, it would hold 1 and redo would change nothing.
    undoBeforeApply(record, inverse);
    switch (record->kind()) {
        case undoLayout::Kind::Settings:
            // The view keeps its own stored record; only its fields change.
            infoLayout->becomes(record->layInfo);
            changePhase(ev, 2, record->phase);
            break;
        case undoLayout::Kind::Picture:
            if (!record->pg.empty() && record->pg[0]) {
                const layoutPageRef& page = record->pg[0];
                if (page->myImage) page->myImage->share(record->ima);
            }
            break;
        case undoLayout::Kind::Pages:
            // The record's own references keep these pages alive, even when the view no longer
            // lists them.
            for (size_t i = 0; i < record->pg.size(); ++i) {
                if (const layoutPageRef& page = record->pg[i]) {
                    if (i < record->layStyle.size()) page->layStyle = record->layStyle[i];
                    if (i < record->txtTop.size()) page->textOnTop = record->txtTop[i];
                }
                ddUtils::yieldNow();
            }
            break;
    }
    // The activation follows the restoring, so the view comes back with the recorded values in
    // place. It is given the applied record, not the inverse.
    kiv::doViewActivate(ev, std::static_pointer_cast<undoKIV>(record));
    return inverse;
}

void drelLayoutView::undoBeforeApply(const undoLayoutRef& record, const undoLayoutRef& inverse) {
    plat::require(record && inverse, "drelLayoutView.undoBeforeApply: no record");
    // The kind is asked of the record, as the inverse is still empty and would answer Pages.
    switch (record->kind()) {
        case undoLayout::Kind::Settings:
            inverse->layInfo = copyOf(infoLayout);
            break;
        case undoLayout::Kind::Picture:
            if (!record->pg.empty() && record->pg[0]) {
                inverse->pg.push_back(record->pg[0]);
                inverse->ima = pictureOf(record->pg[0]);
            }
            break;
        case undoLayout::Kind::Pages:
            for (const layoutPageRef& page : record->pg) {
                // Null pages are left out of all three vectors alike, so the inverse stays aligned
                // even where its indices differ from the record's.
                if (page) {
                    inverse->pg.push_back(page);
                    inverse->layStyle.push_back(page->layStyle);
                    inverse->txtTop.push_back(page->textOnTop);
                }
                ddUtils::yieldNow();
            }
            break;
    }
}

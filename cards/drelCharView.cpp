/*
 * Prepares the paper, buttons and card templates of three sibling sheets. State that outlives a
 * single sheet sits in globals: the first-draw flag, the paper rectangle and one template array
 * per sheet kind. Whichever sheet comes first fills the flag and the paper, and the others reuse
 * them. Each initTemplate is a table of rows that buildTemplate turns into one card.
 */
#include "cards/drelCharView.h"

#include "buttons/rollOverDisplay.h"
#include "cards/sheetButtons.h"
#include "cards/kivFldImage.h"
#include "cards/kivFldText.h"
#include "product/globDrelTexts.h"
#include "product/globDrelLook.h"
#include "product/globLiDB.h"

// The flag is global and the place and prop sheets inherit this method, so the base preparation
// runs for the first sheet drawn and is skipped by its siblings.
void drelCharView::beforeFirstDraw(const uiEventRef& ev) {
    if (globLiDB::charViewInitedOnce) return;
    drelLiDBView::beforeFirstDraw(ev);
    globLiDB::charViewInitedOnce = true;
}

void drelCharView::ConstructorInitPaper() {
    // Set before the early return, so a sheet that reuses the shared paper gets its second column
    // too.
    colSecondaire = globDrel::MU("z3 rol");
    if (globLiDB::charPaperZone) {
        paperZone = globLiDB::charPaperZone;
        return;
    }
    drelLiDBView::ConstructorInitPaper();
    // Later sheets take this same pointer, not a copy: a change of size made through one sheet is
    // seen by the others.
    globLiDB::charPaperZone = paperZone;
}

void drelCharView::ConstructorInitButtons() {
    using globDrel::MU;
    auto display = std::dynamic_pointer_cast<rollOverDisplay>(globDrel::ROtoptoolDisplay);
    drelLiDBViewRef self = selfSheet();
    myButtons = uiList::make();
    uiSpriteRef hat = sheetButtons::makeMagicHat(globDrel::ROtoptoolDisplay);
    myButtons->addBlindly(hat ? hat : std::make_shared<uiSprite>());  // a gap while no maker is set
    myButtons->addBlindly(std::make_shared<uiSprite>());  // a gap in the panel
    myButtons->addBlindly(std::make_shared<btnTool>(self, "tool", "ico NEWRECORD", false, false, nullptr, display,
                                                    MU("ro rec")));
    btnAddField = std::make_shared<btnTool>(self, "tool", "ico NEWFIELD", false, false, nullptr, display, MU("ro fld"));
    // The list and btnAddField hold the same button, so a change made through the member shows in
    // the panel.
    myButtons->addBlindly(btnAddField);
}

// An array that already holds a card is left as it is, so changed rows have no effect on a
// template built earlier in the run. The card is stored before its fields exist, which works
// because the array and the local variable share it.
void drelCharView::buildTemplate(const templateArrayRef& array, std::initializer_list<templateRow> rows) {
    template_ = array;
    if (!template_->empty()) return;
    auto card = kivRecord::make();
    card->myView = selfSheet();
    template_->push_back(card);
    bool first = true;
    for (const templateRow& r : rows) {
        kivFieldRef field;
        // A picture row uses its tag alone; its initialName, minHeight and locked values are
        // ignored.
        if (r.picture) {
            auto f = kivFldImage::make();
            f->prepareNew(r.tag, styLabel, nullptr, 0, false);
            field = f;
        } else {
            // The locked flag picks both styles and is also passed to the field. For example {"z3
            // desc", false, false, 60, false} gives an unlocked text field with an empty value and
            // a least height of 60.
            auto f = kivFldText::make();
            f->prepareNew(r.tag, r.locked ? styLabelLocked : styLabel, r.initialName ? globDrel::MU("z3newNo") : "",
                          r.locked ? styLocked : styOthers, r.minHeight, r.locked);
            field = f;
        }
        // Only the first row's field gets autoSearch, so moving another row to the top moves that
        // setting with it.
        if (first) field->autoSearch = true;
        first = false;
        card->content->add(field);
    }
}

std::vector<templateArrayRef> drelCharView::familyTemplates() {
    return {globTemplates::charView(), globTemplates::placeView(), globTemplates::propView()};
}

void drelCharView::initTemplate() {
    // Rows are added to the card in this order. "z3 rol" is also the key ConstructorInitPaper uses
    // for the second column, so the two must change together.
    buildTemplate(globTemplates::charView(), {{"z3newlb", false, true, 0, true},
                                              {"z3 desc", false, false, 60, false},
                                              {"z3 pho", true, false, 0, false},
                                              {"z3 sitper", false, false, 0, false},
                                              {"z3 qua", false, false, 0, false},
                                              {"z3 def", false, false, 0, false},
                                              {"z3 aim", false, false, 0, false},
                                              {"z3 aimpa", false, false, 0, false},
                                              {"z3 carpar", false, false, 0, false},
                                              {"z3 evepas", false, false, 0, false},
                                              {"z3 rol", false, false, 0, true}});
}

void drelPlaceView::initTemplate() {
    buildTemplate(globTemplates::placeView(), {{"z3newlb", false, true, 0, true},
                                               {"z3 sitgeo", false, false, 60, false},
                                               {"z3 desc", false, false, 60, false},
                                               {"z3 pho", true, false, 0, false},
                                               {"z3 atmos", false, false, 0, false},
                                               {"z3 carpar", false, false, 0, false},
                                               {"z3 rol", false, false, 0, true}});
}

void drelPropView::initTemplate() {
    buildTemplate(globTemplates::propView(), {{"z3newlb", false, true, 0, true},
                                              {"z3 desc", false, false, 60, false},
                                              {"z3 pho", true, false, 0, false},
                                              {"z3 hist", false, false, 0, false},
                                              {"z3 carpar", false, false, 0, false},
                                              {"z3 rol", false, false, 0, true}});
}

#pragma once
// A card sheet of three fields (the name, a picture, the role) standing for
// the real sheets, made in the test document's store, and the fixture that
// builds it in the language of the test.
#include <memory>
#include <string>

#include "CardsTestSupport.h"
#include "cards/drelLiDBView.h"
#include "cards/kivFldImage.h"
#include "docframe/theTools.h"
#include "editing/undos.h"
#include "platform/gui/Beep.h"
#include "product/globDrelTexts.h"

namespace cardsTest {

// The test sheet's template array, emptied by each fixture.
inline templateArrayRef& testTemplates() {
    static templateArrayRef a = std::make_shared<templateArray>();
    return a;
}

class TestSheet : public drelLiDBView {
public:
    void ConstructorInitPaper() override {
        colSecondaire = globDrel::MU("z3 rol");
        drelLiDBView::ConstructorInitPaper();
    }
    void initTemplate() override {
        template_ = testTemplates();
        if (!template_->empty()) return;
        auto card = kivRecord::make();
        card->myView = selfSheet();
        template_->push_back(card);
        auto name = kivFldText::make();
        name->prepareNew("z3newlb", styLabelLocked, globDrel::MU("z3newNo"), styLocked, 0, true);
        auto picture = kivFldImage::make();
        picture->prepareNew("z3 pho", styLabel, nullptr, 0, false);
        auto role = kivFldText::make();
        role->prepareNew("z3 rol", styLabel, "", styOthers, 0, false);
        card->content->add(name);
        card->content->add(picture);
        card->content->add(role);
    }
};
using TestSheetRef = std::shared_ptr<TestSheet>;

class SheetFixture : public CardsFixture {
public:
    void SetUp() override {
        CardsFixture::SetUp();
        testTemplates()->clear();
        sheet = makeSheetIn(doc->depot, true);
        canvas->theDocument = sheet;
    }
    void TearDown() override {
        // The focused editor and the current tool let go of the sheet's objects.
        canvas->activateEditor(event(), nullptr);
        theTools::setTool(int32_t(0));
        canvas->theDocument = nullptr;
        sheet.reset();
        testTemplates()->clear();
        CardsFixture::TearDown();
    }
    // A characters-like sheet on the store's object "SHEET", with or without its title.
    static TestSheetRef makeSheetIn(const ddDepotRef& store, bool titled = true) {
        auto s = drelLiDBView::makeSheet<TestSheet>(store->asIDsystem(std::string("SHEET")), globDrel::MU("z3newlb"),
                                                    globDrel::MU("z3newNo"), "zon3",
                                                    titled ? globDrel::MU("zon3a") : std::string());
        s->setNameOfView(globDrel::MU("zon3a"));
        return s;
    }
    kivRecordRef card(int32_t i) { return std::dynamic_pointer_cast<kivRecord>(sheet->stack->content->get(i)); }
    kivFieldRef field(int32_t c, int32_t f) { return std::dynamic_pointer_cast<kivField>(card(c)->content->get(f)); }
    int32_t cards() { return sheet->stack->content->uBound() + 1; }
    // Cards added until the stack holds n (each named as the button names it).
    void fillTo(int32_t n) {
        while (cards() < n) sheet->addNewRecord(event(), true);
    }

    TestSheetRef sheet;
};

}  // namespace cardsTest

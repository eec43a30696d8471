/*
 * Sets up and serves a card sheet that starts with four prepared cards and has one tab for each,
 * with no index page. A constant table describes the fields; initTemplate builds model cards from
 * it, loadDefaultContent puts clones of them into the stack, and the first card is then shown.
 * Each time the view is entered, it also hands its target field to the story. The lookups at the
 * end give other code values and pictures by field name.
 */
#include "cards/drelProjView.h"

#include "buttons/rollOverDisplay.h"
#include "cards/sheetButtons.h"
#include "cards/drelDecoratorPlain.h"
#include "cards/drelLiDBnavigator.h"
#include "cards/kivFldImage.h"
#include "cards/kivFldText.h"
#include "docframe/kivDocuments.h"
#include "foundation/bBitmap.h"
#include "foundation/trace.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"

namespace {

// The table can only name its styles; initTemplate turns these names into the style objects, which
// exist only at run time.
enum Style { kLabel, kLabelLocked, kTargetLabel };
enum Value { kOthers, kTitle, kTarget, kPicture };

// card is an index into the template list and is used unchecked, so it must stay between 0 and 3.
// minHeight counts for text fields only, as picture fields are prepared with 0.
struct Row {
    int32_t card;
    const char* tag;
    Style label;
    Value value;
    int32_t minHeight;
    bool locked;
};

// Fields are added in the order of the rows. The row {1, "tplBio", kLabel, kOthers, 80, false}
// becomes an unlocked text field on card 1 with a minimum height of 80.
const Row kRows[] = {
    {0, "tplTit", kLabelLocked, kTitle, 0, true},      {0, "tplSuj", kLabelLocked, kOthers, 0, true},
    {0, "tplTypReci", kLabel, kOthers, 0, false},      {0, "tplIntent", kLabel, kOthers, 0, false},
    {0, "tplDest", kLabel, kOthers, 0, false},         {0, "tplAbs", kLabelLocked, kOthers, 100, true},
    {0, "tplIMA1", kLabelLocked, kPicture, 0, true},   {0, "tplMire", kTargetLabel, kTarget, 0, true},
    {1, "tplNom", kLabelLocked, kTitle, 0, true},      {1, "tplAge", kLabel, kOthers, 0, false},
    {1, "tplGrp", kLabel, kOthers, 0, false},          {1, "tplEcol", kLabel, kOthers, 0, false},
    {1, "tplBio", kLabel, kOthers, 80, false},         {1, "tplAutres", kLabel, kOthers, 80, false},
    {1, "tplIMA3", kLabel, kPicture, 0, false},        {2, "tplDate", kLabelLocked, kOthers, 0, true},
    {2, "tplConsExi", kLabel, kOthers, 80, false},     {2, "tplCompHab", kLabel, kOthers, 80, false},
    {2, "tplpub", kLabel, kOthers, 80, false},         {3, "tpl4a", kLabel, kOthers, 60, false},
    {3, "tpl4b", kLabel, kOthers, 60, false},          {3, "tpl4c", kLabel, kOthers, 60, false},
    {3, "tpl4d", kLabel, kOthers, 60, false},
};

// Entry i names the tab of card i, so the order must follow the card numbers in kRows, and the
// count must match the loops that run to 4.
const char* const kTabs[] = {"tplRecit", "tplAut", "tplObjectif", "tpl4Tit"};

}  // namespace

void drelProjView::initTemplate() {
    template_ = globTemplates::projView();
    // A list that is already filled is used as it stands; building again would append four more
    // cards to it.
    if (!template_->empty()) return;
    for (int32_t i = 0; i < 4; ++i) {
        auto card = kivRecord::make();
        card->myView = selfSheet();
        template_->push_back(card);
    }
    for (const Row& r : kRows) {
        const someParamsRef label = r.label == kLabel         ? styLabel
                                    : r.label == kLabelLocked ? styLabelLocked
                                                              : globDrel::styTargetLabel;
        kivFieldRef field;
        // The two field types have different prepareNew arguments, so each is prepared under its
        // own type and only then kept as a plain field.
        if (r.value == kPicture) {
            auto f = kivFldImage::make();
            f->prepareNew(r.tag, label, nullptr, 0, r.locked);
            field = f;
        } else {
            const someParamsRef value = r.value == kTitle ? styTitle : r.value == kTarget ? globDrel::styTarget : styOthers;
            auto f = kivFldText::make();
            f->prepareNew(r.tag, label, "", value, r.minHeight, r.locked);
            field = f;
        }
        (*template_)[size_t(r.card)]->content->add(field);
    }
}

// The stack receives clones, so that editing a card leaves its model unchanged for the next sheet.
void drelProjView::loadDefaultContent() {
    for (const kivRecordRef& model : *template_)
        if (model) appendCard(model->cloneTemplate());
}

void drelProjView::ConstructorInitButtons() {
    auto display = std::dynamic_pointer_cast<rollOverDisplay>(globDrel::ROtoptoolDisplay);
    myButtons = uiList::make();
    uiSpriteRef hat = sheetButtons::makeMagicHat(globDrel::ROtoptoolDisplay);
    myButtons->addBlindly(hat ? hat : std::make_shared<uiSprite>());  // a gap while no maker is set
    myButtons->addBlindly(std::make_shared<uiSprite>());  // a gap in the panel
    // The kind "ico NEWFIELD" is the text that drelLiDBView::action compares, so the two must stay
    // identical. No button for new cards is added here.
    myButtons->addBlindly(std::make_shared<btnTool>(selfSheet(), "tool", "ico NEWFIELD", false, false, nullptr, display,
                                                    globDrel::MU("ro fld")));
}

void drelProjView::ConstructorInitDecorators() {
    recDecorator = drelDecoratorPlain::make(asSheet(), paperZone, 80);
}

void drelProjView::ConstructorInitNavigators() {
    // The page number given to each tab is the card's position, which the tab later passes to
    // actionNavig.
    for (int32_t i = 0; i < 4; ++i) navigators->add(drelLiDBnavigator::make(selfSheet(), globDrel::MU(kTabs[i]), i));
}

void drelProjView::ConstructorShowFirst() {
    // An empty stack has no first card: the problem is traced and no page is opened.
    auto first = std::dynamic_pointer_cast<kivRecord>(stack->content->get(0));
    if (!first) {
        trace::put("ERROR!! kivRecord( stack.content.getBlindly(0) ) = NIL");
        return;
    }
    showRecord(first);
}

// Replaces the base method with nothing, so a request for page -1 leaves the card on screen.
void drelProjView::showIndex() {}

void drelProjView::viewEntering(const uiEventRef& ev) {
    drelLiDBView::viewEntering(ev);
    findSourceOfTarget(ev);
}

void drelProjView::findSourceOfTarget(const uiEventRef& ev) {
    auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
    // The target is set again at each entry, so the story follows the sheet entered last.
    // Documents of another type are left alone.
    if (story) story->targetField = findField("tplMire");
}

std::string drelProjView::findFieldValue(const std::string& key) { return drelLiDBView::findFieldValue(key); }

plat::PictureRef drelProjView::findFieldPicture(const std::string& key) {
    auto f = std::dynamic_pointer_cast<kivFldImage>(findField(key));
    // Each link can be absent: no such field, a field that is not a picture, no value yet, or a
    // value without a bitmap. All of these give null.
    if (!f || !f->myValue || !f->myValue->bitmap) return nullptr;
    return f->myValue->bitmap->pic;
}

uiSpriteRef drelProjView::findSheetField(const std::string& name) { return findField(name); }

// Accepts any sprite; one that is not a field gives an empty text, the same result as a field with
// no text.
std::string drelProjView::fieldValue(const uiSpriteRef& field) {
    auto f = std::dynamic_pointer_cast<kivField>(field);
    return f ? f->value() : std::string();
}

void drelProjView::showCard(const uiEventRef&, int32_t index) { showRecord(index); }

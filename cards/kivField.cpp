/*
 * Carries what the card fields have in common: a label editor, a value editor reached through
 * valueEditor, and a tag that says which field this is. The tag is the identity behind the visible
 * label: isLabel matches a name against both, and when the focus leaves, tagOfLabel works the tag
 * out again from the label's text. Linking binds position, label and tag under their own names;
 * linkPosition comes before linkLabelAndTag, which places the label from the linked position.
 */
#include "foundation/pictureSurface.h"
#include "cards/kivField.h"

#include "cards/cardSheetABLE.h"
#include "cards/cardsBinding.h"
#include "cards/kivRecord.h"
#include "cards/kivStack.h"
#include "docframe/kivView.h"
#include "editing/uiBitmapEditor.h"
#include "foundation/bGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/pPoint.h"
#include "product/focusPoint.h"
#include "product/globChars.h"
#include "product/globDrelTexts.h"
#include "product/globLiDB.h"

namespace {
const plat::Color kWhite(255, 255, 255);

// The first typographic apostrophe as a plain one.
std::string firstApostrophePlain(std::string s) {
    static const std::string curly = "\xE2\x80\x99";
    const auto at = s.find(curly);
    if (at != std::string::npos) s.replace(at, curly.size(), "'");
    return s;
}
}  // namespace

void kivField::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (hidden) return;
    // boundsAroundValue makes selectBounds, so the bounds must be worked out before the first
    // draw. A hidden field has already returned and needs none.
    plat::require(selectBounds, "kivField.draw: no bounds yet");
    const double x = selectBounds->x(), y = selectBounds->y(), w = selectBounds->w(), h = selectBounds->h();
    LiDBcolorPaletteRef p = palette();
    if (myLabel) {
        const bool editing = myLabel->inEdition;
        // A label being edited gets a ground even when doClearUnderneath is off or the label is
        // not shown. The ground is painted before the label itself, or it would cover the text.
        if (editing || (doClearUnderneath && !dontShowLabel)) {
            g->setForeColor(editing ? (g->forPrinting ? kWhite : p->cardColorLT) : p->cardColor);
            g->fillRect(myLabel->topX - 1, myLabel->topY - 1, myLabel->topW + 2, myLabel->topH + 2);
        }
        drawLabel(ev, g, finder);
    }
    // The little buttons are the screen's: a picture of the view shows the content alone.
    if (!pictureSurface::isPicture(g.get())) drawLiButtons(ev, x + w, y, 4, g, finder);
    if (uiEditorRef value = valueEditor()) {
        const bool editing = value->inEdition;
        if (editing || doClearUnderneath) {
            g->setForeColor(editing ? (g->forPrinting ? kWhite : p->cardColorLT) : p->cardColor);
            bRectRef r = getBounds();
            // A picture fills its own box; a text gets one unit more all round.
            const double grow = std::dynamic_pointer_cast<uiBitmapEditor>(value) ? 0 : 1;
            g->fillRect(r->x() - grow, r->y() - grow, r->w() + 2 * grow, r->h() + 2 * grow);
        }
        drawValue(ev, g, finder);
    }
    if (finder && selected()) globDrel::drawSelectionHalo(g, x - 4, y - 4, w + 8, h + 8, 0);
}

void kivField::drawLabel(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (dontShowLabel) return;
    plat::require(myLabel, "kivField.drawLabel: no label part");
    myLabel->draw(ev, g, dontEdit ? nullptr : finder);
}

void kivField::drawValue(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (uiEditorRef value = valueEditor()) value->draw(ev, g, finder);
}

void kivField::drawLiButtons(const uiEventRef& ev, double right, double top, double gap, const bGraphicsRef& g,
                             const bGraphicsRef& finder) {
    if (btnLittle.empty()) return;
    // Buttons run leftwards from the last one. With right 100, diameter 12 and gap 4, the last is
    // centred at 92 and the one before it at 76; a null entry between them moves that one to 68.
    const double r = btnLittle.back() ? btnLittle.back()->diametre / 2 : 0;
    double cx = right - r - 2;
    const double cy = top + r - 2;
    for (auto it = btnLittle.rbegin(); it != btnLittle.rend(); ++it) {
        if (!*it) {
            cx -= 2 * gap;
            continue;
        }
        (*it)->drawAt(ev, g, finder, cx, cy);
        cx -= (*it)->diametre + gap;
    }
}

void kivField::internalChange(const uiEventRef& ev, const plat::Variant& changed) {
    // The old size is read before recalcBounds, missing bounds counting as 0. The view's
    // internalChange is called only if the width or height differs, so an edit that keeps the box
    // does not raise it.
    const double oldW = bounds ? bounds->w() : 0, oldH = bounds ? bounds->h() : 0;
    recalcBounds();
    std::shared_ptr<kivView> v = view();
    if (bounds && (bounds->w() != oldW || bounds->h() != oldH) && v) v->internalChange(ev, plat::Variant(selfField()));
    if (!v) return;
    uiEditorRef value = valueEditor();
    // The changed object is compared by address. If it is the label or the value itself, the view
    // scrolls with the field's bounds; if it merely belongs to one of them, it scrolls with null
    // bounds. The value is asked before the label.
    const plat::Object* thing = changed.objectValue().get();
    auto is = [thing](const uiEditorRef& e) { return e && thing == static_cast<const plat::Object*>(e.get()); };
    if (is(myLabel)) {
        v->scrollForEditor(ev, getBounds(), myLabel);
    } else if (is(value)) {
        v->scrollForEditor(ev, getBounds(), value);
    } else if (value && value->isMine(changed)) {
        v->scrollForEditor(ev, nullptr, value);
    } else if (myLabel && myLabel->isMine(changed)) {
        v->scrollForEditor(ev, nullptr, myLabel);
    }
}

bool kivField::focusGetting(const uiEventRef& ev) {
    auto card = std::dynamic_pointer_cast<kivRecord>(container());
    auto stack = card ? std::dynamic_pointer_cast<kivStack>(card->container()) : nullptr;
    // A field whose card is no longer in its stack's content refuses the focus; a field with no
    // card or stack around it goes on to the base.
    if (stack && stack->content && stack->content->has(card) < 0) return false;
    return kivObject::focusGetting(ev);
}

void kivField::focusLoosing(const uiEventRef&) {
    plat::require(myTag, "kivField.focusLoosing: no tag");
    myTag->text = tagOfLabel(globDrel::theApplicationLanguage);
}

std::string kivField::tagOfLabel(int32_t language) {
    plat::require(myTag, "kivField.tagOfLabel: no tag");
    const std::string text = label();
    // Several keys may share a text ("Physical Description" of a character,
    // "Physical description" of a vocabulary word): the field keeps its own.
    auto textOf = [language](const std::string& key) { return globDrel::dictTranslator.find(key, language); };
    // Three tries in order: the field's own key, the keys of the sheet's family, the whole
    // dictionary. Going to the dictionary first could swap the key for another with the same text.
    // The first try returns the stored tag as it stands, not the key it is read as, so a tag made
    // of visible text is kept.
    if (!myTag->text.empty())
        if (const std::string* own = textOf(tagKey()); own && plat::EqualsText(*own, text)) return myTag->text;
    if (auto sheet = std::dynamic_pointer_cast<cardSheetABLE>(view()))
        for (const std::string& key : sheet->sheetFamilyKeys())
            if (const std::string* t = textOf(key); t && plat::EqualsText(*t, text)) return key;
    return globDrel::getTagDictionary(text, language);
}

void kivField::becomes(const kivObjectRef& other) {
    auto f = std::dynamic_pointer_cast<kivField>(plat::require(other, "kivField.becomes: no field"));
    if (f) beKivField(f);
}

// Copies the flags and the tag, not the label text, the value or the bounds. A source without a
// tag empties this field's tag.
void kivField::beKivField(const kivFieldRef& other) {
    plat::require(other, "kivField.beKivField: no field");
    plat::require(myTag, "kivField.beKivField: no tag");
    dontEdit = other->dontEdit;
    dontSelect = other->dontSelect;
    doClearUnderneath = other->doClearUnderneath;
    hidden = other->hidden;
    autoSearch = other->autoSearch;
    myTag->text = other->myTag ? other->myTag->text.str() : std::string();
}

std::string kivField::label() {
    plat::require(myLabel, "kivField.label: no label part");
    return myLabel->src ? myLabel->text() : std::string();
}

uiEditorRef kivField::labelEditor() { return myLabel; }

double kivField::moveAndResize(double, double, double, double) { return 0; }

double kivField::moveAndResizeLabel(double x, double y, double width, double height) {
    return globLiDB::moveAndResizeTextEditor(myLabel, x, y, width, height, false);
}

double kivField::labelTopY() { return myLabel ? myLabel->topY : 0; }

double kivField::topA() {
    uiEditorRef value = valueEditor();
    return value ? value->topA : 0;
}

LiDBcolorPaletteRef kivField::palette() {
    // A field that was given no palette falls back to the "zon1" one and keeps it from then on.
    if (!myPalette) myPalette = LiDB::newLiDBcolorPalette("zon1");
    return myPalette;
}

const std::string& kivField::nameLookup::mu() {
    if (!mu_) mu_ = globDrel::MU(name);
    return *mu_;
}

const std::string& kivField::nameLookup::key() {
    if (!key_) key_ = globDrel::getTagDictionary(name, globDrel::theApplicationLanguage);
    return *key_;
}

bool kivField::isLabel(const std::string& name) {
    nameLookup n(name);
    return isLabel(n);
}

bool kivField::isLabel(nameLookup& n) {
    plat::require(myTag, "kivField.isLabel: no tag");
    const std::string& tag = myTag->text;
    // The tag and the label text are tried first; the dictionary lookups run only if these fail,
    // and n keeps their results, so one nameLookup can be tried on many fields without repeating
    // them.
    if (plat::EqualsText(n.name, tag)) return true;
    const std::string lab = firstApostrophePlain(label());
    if (plat::EqualsText(n.name, lab)) return true;
    if (plat::EqualsText(n.mu(), lab)) return true;
    // An empty tag is ruled out first: otherwise a name whose key came back empty would match a
    // field without a tag.
    return !tag.empty() && plat::EqualsText(n.key(), tagKey());
}

std::string kivField::tagKey() const {
    plat::require(myTag, "kivField.tagKey: no tag");
    const std::string& tag = myTag->text;
    if (tag.empty()) return tag;
    // The vocabulary's first two fields are tagged with the visible texts of
    // these keys, in the language the card was made in.
    for (const char* key : {"z4newlb", "z4 varia"})
        for (int32_t language : {0, 1})
            if (plat::EqualsText(tag, globDrel::MU(key, language))) return key;
    return tag;
}

void kivField::boundsAroundValue(const uiEditor& value, bool labelCounts) {
    // bounds takes the value's box alone, while selectBounds, which places the halo and the little
    // buttons, also takes in the label when labelCounts is set. bounds must exist already;
    // selectBounds is made here if needed.
    bounds->becomes(value.topX, value.topY, value.topW, value.topH);
    if (!selectBounds) selectBounds = bRect::make();
    if (!myLabel || !labelCounts) {
        selectBounds->becomes(bounds);
    } else {
        selectBounds->becomes(myLabel->getBounds(nullptr));
        selectBounds->addRect(bounds);
    }
}

void kivField::linkPosition() {
    kivObject::linkStuff();
    loc = cardsBinding::boundValue<pPoint>(*this, "POSITION", pPoint::make(loc->x, loc->y));
}

void kivField::linkLabelAndTag() {
    // The label starts one font size and one margin above the field's position.
    myLabel->linkStuff("LABEL", bPoint::make(loc->x, loc->y - globChars::fontSize - globChars::margeXY));
    myLabel->active();
    if (myLabel->src) myLabel->src->setWrapAndWidth(globChars::startWidthLabel, false);
    myLabel->recalcIntern();
    myTag = cardsBinding::boundValue<pPlainString>(*this, "LABELTAG", myTag);
    // The bounds may take in the label, so they are worked out after the label has its width and
    // has been recalculated.
    recalcBounds();
}

// The manuscript's three paragraph styles: their default requests, their
// stored form under "STYLES" (paragraphs "T", "E", "C" whose styles are the
// styles), applying one to paragraphs, changing all three for the whole
// story, and the page break.
#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "docframe/kivDocument.h"
#include "docframe/kivDocuments.h"
#include "foundation/trace.h"
#include "manuscript/drelPage.h"
#include "platform/core/Color.h"
#include "product/globDrelLook.h"
#include "text/model/textUtils.h"

namespace {

const char* const kNames[3] = {"texte", "extrait", "chapitre"};
const char* const kMarks[3] = {"T", "E", "C"};

// Bounds of a usable stored style: a measure beyond the sheet or a size no
// one would type can only come from a damaged file, and would make the
// layout of the whole story absurd.
constexpr double kMeasureLimit = 1000;
constexpr int32_t kSizeMin = 1, kSizeMax = 500;

bool measureUsable(double v) { return std::isfinite(v) && std::fabs(v) <= kMeasureLimit; }

bool paragUsable(const paragStyle& p) {
    return measureUsable(p.dxFirst) && measureUsable(p.dxLeft) && measureUsable(p.dxRight) &&
           measureUsable(p.dyBefore) && measureUsable(p.dyAfter) && measureUsable(p.dyLine);
}

bool charUsable(const textStyle& t) { return t.tSize >= kSizeMin && t.tSize <= kSizeMax; }

int32_t styleIndexOf(const std::string& name) {
    for (int32_t k = 0; k < 3; ++k)
        if (name == kNames[k]) return k;
    return -1;
}

}  // namespace

someParamsRef drelPage::defaultRequest(int32_t index) const {
    const plat::Color black(0, 0, 0);
    const std::string& font = globDrel::theFontWriting;
    switch (index) {
        case kExtrait:
            return someParams::make("font", font, "size", drelFontsize, "align", 1, "dxFirst", 0, "dxLeft", 72,
                                    "dxRight", 72, "dyLine", drelInterligne + 2, "dyBefore", drelInterparag,
                                    "dyAfter", drelInterparag, "color", black, "italic", true, "pageFeed", false,
                                    "name", kNames[kExtrait]);
        case kChapitre:
            return someParams::make("font", font, "size", 2 * drelFontsize, "align", 2, "dxFirst", 0, "dxLeft", 0,
                                    "dxRight", 0, "dyLine", 0, "dyBefore", 2 * drelFontsize, "dyAfter",
                                    2 * drelFontsize, "color", black, "pageFeed", true, "name", kNames[kChapitre]);
        default:
            return someParams::make("font", font, "size", drelFontsize, "align", 1, "dxFirst", drelAlinea,
                                    "dxLeft", 0, "dxRight", 0, "dyLine", drelInterligne, "dyBefore", 0, "dyAfter",
                                    drelInterparag, "color", black, "pageFeed", false, "noBIU", true, "name",
                                    kNames[kTexte]);
    }
}

bool drelPage::styleSetUsable(const pTextPresenterRef& set) {
    if (!set || set->chops.size() < 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        const paragObjRef& p = set->chops[i];
        if (!p || !p->pStyle || p->tString.empty() || !p->tString[0] || !p->tString[0]->tStyle) return false;
        if (!paragUsable(*p->pStyle) || !charUsable(*p->tString[0]->tStyle)) return false;
    }
    return true;
}

void drelPage::linkStyles() {
    plat::require(stuff, "drelPage.linkStyles: the page is not linked");
    plat::Variant stored = stuff->at("STYLES");
    styleSaver = stored.objectAs<pTextPresenter>();
    if (!styleSetUsable(styleSaver)) {
        if (!stored.isNil()) trace::put("drelPage.linkStyles: the stored style set is damaged; it is built again");
        paragStyleRef parag[3];
        textStyleRef chars[3];
        for (size_t i = 0; i < 3; ++i) {
            parag[i] = textUtils::someParams2paragStyle(styles[i], nullptr, nullptr, paragStyle::make());
            chars[i] = textUtils::someParams2textStyle(styles[i], nullptr, nullptr, textStyle::make());
            textUtils::yield();
        }
        styleSaver = pTextPresenter::make();
        stuff->setAt("STYLES", plat::Variant(styleSaver));
        for (size_t i = 0; i < 3; ++i) styleSaver->addQuick(kMarks[i], parag[i], chars[i]);
        return;
    }
    for (size_t i = 0; i < 3; ++i) {
        const paragObjRef& p = styleSaver->chops[i];
        auto request = std::make_shared<someParams>();
        p->pStyle->intoSomeParams(request);
        p->tString[0]->tStyle->intoSomeParams(request);
        styles[i] = request;
        textUtils::yield();
    }
}

void drelPage::styleApplySpecial(const uiEventRef& ev, int32_t index) {
    index = std::clamp(index, 0, 2);
    myEditor->styleForce(ev, styles[size_t(index)], false);
    mustRedraw(ev, 3);
}

void drelPage::styleApplyPageBreak(const uiEventRef& ev) {
    // Not through keyDown: reached by its shortcut, the command arrives with
    // the command key down, and the key path takes no key then.
    myEditor->typeIgnoringModifiers(ev, "\r\f");
    mustRedraw(ev, 3);
}

void drelPage::allStylesChanged(const uiEventRef& ev, const std::vector<someParamsRef>& requests) {
    if (requests.size() != 3) return;
    for (const someParamsRef& r : requests)
        if (!r) return;
    // The loops below yield: the document and the page stay alive meanwhile.
    kivDocumentRef document = kiv::documentOfEvent(ev);
    auto keep = shared_from_this();
    for (size_t i = 0; i < 3; ++i) {
        styles[i] = requests[i];
        textUtils::yield();
    }
    for (const char* key : {"bold", "italic", "underline"})
        if (styles[0]->HasKey(key)) styles[0]->Remove(key);
    textPresenterRef text = story();
    if (!text) return;
    text->becomesStyle(styles[0]);
    std::vector<paragStyleRef> doneParag;
    std::vector<textStyleRef> doneChar;
    if (styleSaver) allStylesChangedApply(styleSaver, doneParag, doneChar);
    allStylesChangedApply(text, doneParag, doneChar);
    text->recalcWrapOrWidth();
    myEditor->chBegin->pleaseRefresh = 1;
    myEditor->chEnd->pleaseRefresh = 1;
    // No undo record: the document is marked changed until its next save.
    if (document) document->changedWithoutUndo();
}

void drelPage::allStylesChangedApply(const textPresenterRef& text, std::vector<paragStyleRef>& doneParag,
                                     std::vector<textStyleRef>& doneChar) {
    if (!text) return;
    for (const paragObjRef& paragraph : text->chops) {
        if (!paragraph) continue;
        const paragStyleRef& p = paragraph->pStyle;
        if (!p) continue;
        const int32_t k = styleIndexOf(p->name);
        if (k < 0) continue;
        // A paragraph style shared with an earlier paragraph is updated once,
        // but this paragraph's runs may carry character styles of their own.
        if (std::find(doneParag.begin(), doneParag.end(), p) == doneParag.end()) {
            doneParag.push_back(p);
            textUtils::someParams2paragStyle(styles[size_t(k)], nullptr, nullptr, p);
        }
        for (const textStringRef& run : paragraph->tString) {
            const textStyleRef t = run ? run->tStyle : nullptr;
            if (t && std::find(doneChar.begin(), doneChar.end(), t) == doneChar.end()) {
                doneChar.push_back(t);
                textUtils::someParams2textStyle(styles[size_t(k)], nullptr, nullptr, t);
            }
            textUtils::yield();
        }
        textUtils::yield();
    }
    text->recalcWrapOrWidth();
}

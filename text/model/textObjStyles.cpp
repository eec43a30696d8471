// Styles over ranges: applying styles and requests, reporting the styles at
// a position, styling whole paragraphs, and the style lock.
#include <algorithm>

#include "platform/core/Exceptions.h"
#include "text/model/textObj.h"
#include "text/model/textUtils.h"

void textObj::styleApply(int start, int len, const paragStyleRef& style, const textStyleRef& charStyle) {
    stylesChanged();
    int a = start;
    int b = len;
    for (const paragObjRef& p : chops) {
        int f = plat::require(p)->length();
        if (a <= f) {
            p->styleApply(a, b, style, charStyle);
            b -= f - a + 1;
        }
        a = std::max(1, a - f);
        if (b <= 0) break;
    }
}

void textObj::pasteStyle(int start, int len, const someParamsRef& request) {
    stylesChanged();
    if (!request) return;
    paragStyleRef p = textUtils::someParams2paragStyle(request, nullptr, nullptr, nullptr);
    textStyleRef t = textUtils::someParams2textStyle(request, nullptr, nullptr, nullptr);
    styleApply(start, len, p, t);
    if (styleRestrictions) styleRestrict(shared_from_this());
}

someParamsRef textObj::styleExtract(const uiEventRef&, int position, const someParamsRef& request0) {
    int p = position;
    int i = findChop(p);
    if (i < 0) return request0;
    someParamsRef request = request0 ? request0 : std::make_shared<someParams>();
    const paragObjRef& para = chops[size_t(i)];
    const paragStyleRef& ps = para->pStyle ? para->pStyle : defaultParagStyle;
    if (ps) ps->intoSomeParams(request);
    if (para->tString.empty()) return request;
    int j = para->findChop(p);
    const textStyleRef& ts = para->tString[size_t(j)]->tStyle ? para->tString[size_t(j)]->tStyle : defaultTextStyle;
    if (ts) ts->intoSomeParams(request);
    return request;
}

someParamsRef textObj::styleExtract(const uiEventRef& event, int start, int, const someParamsRef& request) {
    return styleExtract(event, start, request);
}

int32_t textObj::lockStyle() const {
    if (!styleRestrictions || !styleRestrictions->itHas("lockStyle")) return 0;
    return styleRestrictions->itis.intValue();
}

void textObj::setLockStyle(int32_t level) {
    if (level == 0) {
        styleRestrictions = nullptr;
        return;
    }
    if (!styleRestrictions) styleRestrictions = std::make_shared<someParams>();
    styleRestrictions->setValue("lockStyle", plat::Variant(level));
}

void textObj::wholeParagStyle(int index, const paragStyleRef& style, const textStyleRef& charStyle) {
    stylesChanged();
    if (index < 0 || size_t(index) >= chops.size()) return;
    chops[size_t(index)]->styleApply(style, charStyle);
}

void textObj::wholeTextStyle(int start, int len, const textStyleRef& charStyle) {
    stylesChanged();
    int p = start;
    int i = findChop(p);
    if (i < 0) return;
    chops[size_t(i)]->textStyleApply(p, len, charStyle);
}

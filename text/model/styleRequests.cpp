// Style requests and restrictions: turning a request into styles, forcing
// restricted attributes onto styles, and writing styles back into requests.
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"
#include "text/model/textUtils.h"

using plat::Variant;

namespace {

// The six character attributes in their order.
enum { kFont, kSize, kColor, kBold, kItalic, kUnderline, kCharKeys };
// The order must follow the enum above: the same index picks the key here and the attribute in
// takeChar.
const char* const kCharKey[kCharKeys] = {"font", "size", "color", "bold", "italic", "underline"};

// Which character attributes the restrictions block: their own keys, and the
// lock level (1: font and size, 2: also bold, italic, underline).
void charBlocked(someParams& restrictions, bool blocked[kCharKeys]) {
    for (int i = 0; i < kCharKeys; ++i) blocked[i] = restrictions.itHas(kCharKey[i]);
    // itis holds the value of the key itHas has just found, so it is read straight after the test.
    // Without "lockStyle" the level is 0 and blocks nothing. The level adds to the keys: level 2
    // blocks five attributes, and the colour stays free unless "color" is there as well.
    int level = restrictions.itHas("lockStyle") ? restrictions.itis.intValue() : 0;
    if (level >= 1) blocked[kFont] = blocked[kSize] = true;
    if (level >= 2) blocked[kBold] = blocked[kItalic] = blocked[kUnderline] = true;
}

void takeChar(textStyle& to, const textStyle& from, int i) {
    switch (i) {
        case kFont: to.tFont = from.tFont; break;
        case kSize: to.tSize = from.tSize; break;
        case kColor: to.tColor = from.tColor; break;
        case kBold: to.tBold = from.tBold; break;
        case kItalic: to.tItalic = from.tItalic; break;
        case kUnderline: to.tUnderline = from.tUnderline; break;
    }
}

// Gives a reference, so one index serves for reading and writing. The cases follow the first six
// entries of sixParagStyleTag; any other index falls to dyLine, which is why takeParag handles 6
// (align) before coming here.
double& paragLength(paragStyle& s, int i) {
    switch (i) {
        case 0: return s.dxFirst;
        case 1: return s.dxLeft;
        case 2: return s.dxRight;
        case 3: return s.dyBefore;
        case 4: return s.dyAfter;
        default: return s.dyLine;
    }
}

// Key i of the seven paragraph keys from one style into another.
void takeParag(paragStyle& to, paragStyle& from, int i) {
    if (i == 6) to.align = from.align;
    else paragLength(to, i) = paragLength(from, i);
}

// These have no place among the seven keys and travel together once a caller has decided that
// something is taken. The ID is not among them.
void takeNameFeedTabs(paragStyle& to, const paragStyle& from) {
    to.name = from.name;
    to.pageFeed = from.pageFeed;
    to.tabsX.assign(from.tabsX.begin(), from.tabsX.end());
    to.tabsI.assign(from.tabsI.begin(), from.tabsI.end());
}

}  // namespace

// ---- character style -------------------------------------------------------

void textStyle::becomes(const textStyleRef& other, const someParamsRef& restrictions) {
    if (!other) return;
    if (!restrictions) {
        becomes(other);
        return;
    }
    // "ALL" blocks everything, so this style stays as it is.
    if (restrictions->itHas("ALL")) return;
    bool blocked[kCharKeys];
    charBlocked(*restrictions, blocked);
    bool took = false;
    for (int i = 0; i < kCharKeys; ++i) {
        if (blocked[i]) continue;
        takeChar(*this, *other, i);
        took = true;
    }
    // tSpecial has no key of its own: it comes along as soon as one attribute was taken, and stays
    // when all six are blocked.
    if (took) tSpecial = other->tSpecial;
}

// The result may be this very style, the reference itself or a new one, so a caller must not
// change it as if it were its own. This style must already be held by a shared_ptr, or
// shared_from_this fails.
textStyleRef textStyle::restrict(const textStyleRef& reference, const someParamsRef& restrictions) {
    if (!reference || !restrictions) return shared_from_this();
    if (restrictions->itHas("ALL")) return reference;
    bool blocked[kCharKeys];
    charBlocked(*restrictions, blocked);
    bool any = false;
    for (bool b : blocked) any = any || b;
    if (!any) return shared_from_this();
    // The forced values go into a copy, because other runs may hold this same style by reference.
    textStyleRef n = textStyle::make(shared_from_this());
    for (int i = 0; i < kCharKeys; ++i)
        if (blocked[i]) takeChar(*n, *reference, i);
    n->tSpecial = reference->tSpecial;
    return n;
}

void textStyle::intoSomeParams(const someParamsRef& request) const {
    if (!request) return;
    request->setValue("font", tFont);
    request->setValue("size", Variant(tSize));
    request->setValue("color", tColor);
    request->setValue("bold", tBold);
    request->setValue("italic", tItalic);
    request->setValue("underline", tUnderline);
}

// ---- paragraph style -------------------------------------------------------

void paragStyle::becomes(const paragStyleRef& other, const someParamsRef& restrictions) {
    if (!other) return;
    if (!restrictions) {
        becomes(other);
        return;
    }
    if (restrictions->itHas("ALL")) return;
    const std::vector<std::string>& keys = textUtils::sixParagStyleTag();
    // Works the other way round from restrict: here the keys that are not blocked come from the
    // other style. With only "align" blocked, the six lengths are taken and name, page feed and
    // tabs follow them; with all seven blocked nothing changes.
    bool took = false;
    for (int i = 0; i < 7; ++i) {
        if (restrictions->itHas(keys[size_t(i)])) continue;
        takeParag(*this, *other, i);
        took = true;
    }
    if (took) takeNameFeedTabs(*this, *other);
}

paragStyleRef paragStyle::restrict(const paragStyleRef& reference, const someParamsRef& restrictions) {
    if (!reference || !restrictions) return shared_from_this();
    if (restrictions->itHas("ALL")) return reference;
    const std::vector<std::string>& keys = textUtils::sixParagStyleTag();
    bool blocked[7];
    bool any = false;
    for (int i = 0; i < 7; ++i) {
        blocked[i] = restrictions->itHas(keys[size_t(i)]);
        any = any || blocked[i];
    }
    if (!any) return shared_from_this();
    // make does not carry pageFeed over; takeNameFeedTabs below sets it from the reference. With
    // only "align" blocked, the new style keeps its own six lengths and takes the reference's
    // align, name, page feed and tabs.
    paragStyleRef n = paragStyle::make(shared_from_this());
    for (int i = 0; i < 7; ++i)
        if (blocked[i]) takeParag(*n, *reference, i);
    takeNameFeedTabs(*n, *reference);
    trace::put(n->toStr());
    return n;
}

void paragStyle::intoSomeParams(const someParamsRef& request) const {
    if (!request) return;
    request->setValue("dxFirst", dxFirst);
    request->setValue("dxLeft", dxLeft);
    request->setValue("dxRight", dxRight);
    request->setValue("dyBefore", dyBefore);
    request->setValue("dyAfter", dyAfter);
    request->setValue("dyLine", dyLine);
    request->setValue("align", Variant(align));
    request->setValue("name", name);
}

// ---- requests into styles ----------------------------------------------------

namespace textUtils {

namespace {
std::vector<std::string> PRIVsixParagStyleTag;
}  // namespace

// The list is filled at the first call. Its order is a contract: entries 0 to 5 match the cases of
// paragLength and entry 6 is align, and the loops here count to 7.
const std::vector<std::string>& sixParagStyleTag() {
    if (PRIVsixParagStyleTag.empty())
        PRIVsixParagStyleTag = {"dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter", "dyLine", "align"};
    return PRIVsixParagStyleTag;
}

// A given target is changed in place and keeps the attributes not asked for; base serves as the
// answer when nothing is to be set, and as the model when a new style must be made. So the result
// may be a shared object.
textStyleRef someParams2textStyle(const someParamsRef& request, const someParamsRef& restrictions,
                                  const textStyleRef& base0, const textStyleRef& target0) {
    textStyleRef base = base0 ? base0 : (target0 ? target0 : getDefaultTextStyle());
    if (restrictions && restrictions->itHas("ALL")) return base;
    plat::require(request);
    bool asked[kCharKeys];
    Variant value[kCharKeys];
    bool any = false;
    for (int i = 0; i < kCharKeys; ++i) {
        asked[i] = request->itHas(kCharKey[i]);
        // Each value is put aside at once, since the next itHas may leave another one in itis.
        if (asked[i]) value[i] = request->itis;
    }
    if (restrictions) {
        bool blocked[kCharKeys];
        charBlocked(*restrictions, blocked);
        for (int i = 0; i < kCharKeys; ++i) asked[i] = asked[i] && !blocked[i];
    }
    for (bool a : asked) any = any || a;
    if (!any) return base;
    // The shared default is never changed in place: a text whose default is
    // that very object gets its own copy.
    textStyleRef target = target0 == PRIVtextStyle ? nullptr : target0;
    if (!target) target = textStyle::make(base);
    // Comes after the test for any attribute, so a request with only "bold" and "noBIU" still
    // answers the target, or a new copy of base, with its bold unchanged.
    if (request->itHas("noBIU")) asked[kBold] = asked[kItalic] = asked[kUnderline] = false;
    if (asked[kFont]) target->tFont = value[kFont].stringValue();
    if (asked[kSize]) target->tSize = value[kSize].intValue();
    if (asked[kColor]) target->tColor = value[kColor].colorValue();
    if (asked[kBold]) target->tBold = value[kBold].boolValue();
    if (asked[kItalic]) target->tItalic = value[kItalic].boolValue();
    if (asked[kUnderline]) target->tUnderline = value[kUnderline].boolValue();
    return target;
}

// Follows the same path as someParams2textStyle: choose a base, stop at "ALL", collect what is
// asked, drop what is blocked, then write into the target or a new copy of base.
paragStyleRef someParams2paragStyle(const someParamsRef& request, const someParamsRef& restrictions,
                                    const paragStyleRef& base0, const paragStyleRef& target0) {
    paragStyleRef base = base0 ? base0 : (target0 ? target0 : getDefaultParagStyle());
    if (restrictions && restrictions->itHas("ALL")) return base;
    plat::require(request);
    const std::vector<std::string>& keys = sixParagStyleTag();
    // Slots 0 to 6 are the seven keys in their order, 7 is the name and 8 the page feed.
    bool asked[9];
    int32_t num[7] = {};
    for (int i = 0; i < 7; ++i) {
        asked[i] = request->itHas(keys[size_t(i)]);
        if (asked[i]) num[i] = request->itis.intValue();
    }
    std::string name;
    bool feed = false;
    asked[7] = request->itHas("name");
    if (asked[7]) name = request->itis.stringValue();
    asked[8] = request->itHas("pageFeed");
    if (asked[8]) feed = request->itis.boolValue();
    // Only the seven keys can be blocked one by one; a name or page feed in the request still goes
    // through, short of "ALL".
    if (restrictions)
        for (int i = 0; i < 7; ++i)
            if (restrictions->itHas(keys[size_t(i)])) asked[i] = false;
    bool any = false;
    for (bool a : asked) any = any || a;
    if (!any) return base;
    // The shared default must not be written to, as every text using it would change; a copy of
    // base takes its place.
    paragStyleRef target = target0 == PRIVparagStyle ? nullptr : target0;
    if (!target) target = paragStyle::make(base);
    for (int i = 0; i < 6; ++i)
        if (asked[i]) paragLength(*target, i) = double(num[i]);
    if (asked[6]) target->align = num[6];
    if (asked[7]) target->name = name;
    if (asked[8]) target->pageFeed = feed;
    return target;
}

}  // namespace textUtils

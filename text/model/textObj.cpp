// Building, replacing, copying and pasting whole texts and strings.
#include "text/model/textObj.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

namespace {
const char* tfObj(bool v) { return v ? "True" : "False"; }
const char kCR[] = "\r";
}  // namespace

// Replaces the whole content: "a\rb" becomes two paragraphs of one run each, which share the style
// objects given. An empty text leaves no paragraphs at all, not one empty paragraph.
void textObj::chopInParags(const std::string& text0, const paragStyleRef& style, const textStyleRef& charStyle) {
    contentChanged();
    if (text0.empty()) {
        chops.clear();
        return;
    }
    std::string text = textUtils::asUTF8(text0);
    std::vector<std::string> pieces = plat::Split(text, kCR);
    // A single-line text keeps what stands before the first CR and drops the rest.
    if (singleLineOnly) pieces.resize(1);
    std::vector<paragObjRef> paras;
    paras.reserve(pieces.size());
    for (const std::string& piece : pieces) paras.push_back(paragObj::make(piece, style, charStyle));
    // The new paragraphs are built aside and moved in at the end, so the old ones stay in place if
    // making one of them throws.
    chops = std::move(paras);
}

void textObj::chopInParags(const std::string& text) { chopInParags(text, defaultParagStyle, defaultTextStyle); }

int textObj::length() const {
    if (chops.empty()) return 0;
    if (!indexCurrent()) indexRebuild();
    // Paragraphs still without runs count nothing: never below 0.
    return std::max(0, index_.total - 1);
}

namespace {
bool unwantedControl(char ch) {
    // The cast matters where char is signed: the bytes of a UTF-8 sequence from 0x80 up would be
    // negative there, pass as below 0x20 and be removed.
    const unsigned char c = static_cast<unsigned char>(ch);
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
}
}  // namespace

std::string textUtils::withoutControlCharacters(const std::string& text) {
    std::string out = text;
    out.erase(std::remove_if(out.begin(), out.end(), unwantedControl), out.end());
    return out;
}

bool textObj::dropControlCharacters() {
    auto unwanted = unwantedControl;
    bool dropped = false;
    for (const paragObjRef& p : chops) {
        for (const textStringRef& run : p->tString) {
            std::string& t = run->tData;
            const auto end = std::remove_if(t.begin(), t.end(), unwanted);
            if (end == t.end()) continue;
            t.erase(end, t.end());
            // Both values were kept for the text before the removal, so they are reset along with
            // it.
            run->lastW = 0;
            run->lastTSUB.clear();
            dropped = true;
        }
        auto& runs = p->tString;
        // Going backwards keeps the indexes still to come valid after an erase. One run is left
        // even if it is empty, because a paragraph without runs has length 0 and no style for the
        // next character. Removing empty runs changes no length, so it does not set dropped.
        for (size_t i = runs.size(); i-- > 0 && runs.size() > 1;)
            if (runs[i]->tData.empty()) runs.erase(runs.begin() + long(i));
    }
    // The paragraphs' lengths changed: nothing counted before is trusted.
    if (dropped) contentChanged();
    return dropped;
}

int textObj::findChop(int& position) const {
    if (chops.empty()) {
        position = -1;
        return -1;
    }
    // The first paragraph whose characters and CR reach the position, else
    // the last; the position becomes the offset inside it.
    if (position <= 0) return 0;
    // The index is filled only as far as needed: it must be current before it is extended, and
    // reach the position before it is searched.
    if (!indexCurrent()) indexRebuild();
    indexExtendTo(position);
    const std::vector<int>& starts = index_.starts;
    const auto end = starts.begin() + long(index_.known);
    // Finds the first later start that is not below the position; the paragraph before it is the
    // one wanted. With "ab" and "c" the starts are 0, 3, 5: position 3 gives paragraph 0 and
    // offset 3, its CR; position 4 gives paragraph 1 and offset 1. Position 9 finds none and gives
    // paragraph 1 and offset 6, beyond its end.
    const auto hit = std::lower_bound(starts.begin() + 1, end, position);
    const size_t i = hit == end ? chops.size() - 1 : size_t(hit - starts.begin()) - 1;
    // When the search ran to the end, the last paragraph's start may not be counted yet; it must
    // be before it is read.
    indexExtendToIndex(i);
    position -= starts[i];
    return int(i);
}

void textObj::becomesFrom(const textObj& other) {
    defaultStyle(other.defaultParagStyle, other.defaultTextStyle, other.styleRestrictions);
    // Must be set before contentFrom, which uses it to decide how many paragraphs to take.
    singleLineOnly = other.singleLineOnly;
    contentFrom(other);
}

void textObj::contentFrom(const textObj& other) {
    size_t n = other.chops.size();
    if (singleLineOnly && n > 1) n = 1;
    std::vector<paragObjRef> paras;
    paras.reserve(n);
    // Copies go into a separate list first, so a text can even be given its own content.
    for (size_t i = 0; i < n; ++i) paras.push_back(plat::require(other.chops[i])->duplicate());
    chops = std::move(paras);
    contentChanged();
}

void textObj::becomes(const textObjRef& other) { becomesFrom(*plat::require(other)); }

void textObj::becomesContent(const textObjRef& other) { contentFrom(*plat::require(other)); }

// Takes the paragraphs themselves, without copying. The other text still refers to them, so an
// edit in one would show in both: it should be a text that is about to be given up, like the one
// paste builds.
void textObj::absorbContent(const textObjRef& other) {
    plat::require(other);
    size_t n = other->chops.size();
    if (singleLineOnly && n > 1) n = 1;
    std::vector<paragObjRef> paras(other->chops.begin(), other->chops.begin() + long(n));
    // Its paragraphs are this text's now: what the other counted of them is not to be trusted.
    other->contentChanged();
    // These paragraphs come from another text, so each is to be laid out again from its first
    // position.
    for (const paragObjRef& p : paras) plat::require(p)->dirtyAt = 1;
    chops = std::move(paras);
    contentChanged();
}

textObjRef textObj::duplicate() const {
    textObjRef d = make();
    d->becomesFrom(*this);
    return d;
}

void textObj::defaultStyle(const paragStyleRef& style, const textStyleRef& charStyle,
                           const someParamsRef& restrictions) {
    defaultParagStyle = style;
    defaultTextStyle = charStyle;
    styleRestrictions = restrictions;
}

void textObj::becomesStyle(const someParamsRef& request) {
    if (!request) return;
    // The own default is passed as the target, so what the request sets is written into that
    // object, and whoever shares it sees the change.
    defaultParagStyle = textUtils::someParams2paragStyle(request, styleRestrictions, nullptr, defaultParagStyle);
    defaultTextStyle = textUtils::someParams2textStyle(request, styleRestrictions, nullptr, defaultTextStyle);
    // A request that sets nothing of a kind answers the application's shared
    // default; the text's own default is a copy of it, which the text may
    // change without changing every other text's.
    if (defaultParagStyle == textUtils::getDefaultParagStyle()) defaultParagStyle = paragStyle::make(defaultParagStyle);
    if (defaultTextStyle == textUtils::getDefaultTextStyle()) defaultTextStyle = textStyle::make(defaultTextStyle);
}

void textObj::becomesWith(const std::string& text, const someParamsRef& request) {
    // The style comes first because chopInParags gives the new paragraphs the defaults it finds.
    if (request) becomesStyle(request);
    chopInParags(text);
}

textObjRef textObj::copy(int start, int len) { return internCopy(start, len); }

textObjRef textObj::cut(int start, int len) {
    // The copy must be taken before the clearing, which removes the characters.
    textObjRef r = internCopy(start, len);
    internClear(start, len);
    return r;
}

void textObj::clear(int start, int len) { internClear(start, len); }

void textObj::paste(int start, int len, const std::string& text, const someParamsRef& request) {
    // This one text also writes the whole content to the trace; the paste then goes on as usual.
    if (text == "\xC2\xB0") dump("PEEK of a GEEK");
    textObjRef s;
    bool restyle = false;
    // Four ways from here: a request builds a styled text held to this text's restrictions, a lone
    // CR and a text without CR have short paths of their own, and a text with CRs is chopped
    // without styles and marked for restyling. An empty text leaves s nil, and an empty content
    // then stays empty.
    if (!text.empty()) {
        if (request) {
            s = make();
            s->becomesWith(text, request);
            s->styleRestrict(shared_from_this());
        } else if (text == kCR) {
            internPasteReturn(start, len);
            return;
        } else if (text.find('\r') != std::string::npos) {
            s = make();
            s->chopInParags(text, nullptr, nullptr);
            restyle = true;
        } else {
            internPastePlain(start, len, text);
            return;
        }
    }
    if (!chops.empty()) internPaste(start, len, s, restyle);
    else if (s) absorbContent(s);
}

void textObj::internPastePlain(int start, int len, const std::string& text) {
    if (len > 0) internClear(start, len);
    // Looked up after the clearing, which may have changed the paragraphs. findChop turns p into
    // the offset inside paragraph i.
    int p = start;
    int i = findChop(p);
    if (i < 0) {
        chopInParags(text, defaultParagStyle, defaultTextStyle);
        return;
    }
    const bool current = indexCurrent();
    // insert wants the number of characters in front, hence p - 1: with "ab" and "c", start 4
    // gives paragraph 1, p = 1, and the text goes before the "c". The text must hold no CR, since
    // it all lands in one paragraph; paste sees to that.
    chops[size_t(i)]->insert(p - 1, textUtils::asUTF8(text));
    paragraphsReplaced(current, size_t(i), 1, 1);
}

void textObj::paste(int start, int len, const textObjRef& text) {
    plat::require(text);
    if (chops.empty()) {
        becomesContent(text);
        styleRestrict(shared_from_this());
        return;
    }
    // Restrictions are forced onto a duplicate, so the text handed in keeps its styles and
    // paragraphs.
    textObjRef d = text->duplicate();
    d->styleRestrict(shared_from_this());
    internPaste(start, len, d, false);
}

void textObj::styleRestrict(const textObjRef& other) { styleRestrict(other, plat::require(other)->styleRestrictions); }

// The defaults come from the other text, which may be this one: paste passes itself to hold new
// content to its own defaults. Without restrictions nothing is marked as changed.
void textObj::styleRestrict(const textObjRef& other, const someParamsRef& restrictions) {
    plat::require(other);
    if (!restrictions) return;
    stylesChanged();
    for (const paragObjRef& p : chops)
        p->styleRestrict(other->defaultParagStyle, other->defaultTextStyle, restrictions);
}

std::string textObj::xtractData(const std::string& separator) const {
    if (chops.empty()) return {};
    // An empty separator stands for CR. It goes between paragraphs and not after the last: "ab"
    // and "c" with "-" give "ab-c".
    const std::string& sep = separator.empty() ? std::string(kCR) : separator;
    std::string s = chops[0]->xtractData();
    for (size_t i = 1; i < chops.size(); ++i) s += sep + chops[i]->xtractData();
    return s;
}

namespace {

// A paragraph whose runs all hold characters: a copy of all of them is the
// same runs, so an edit may join to the paragraph itself.
bool wholeRuns(const paragObj& p) {
    if (p.tString.empty()) return false;
    for (const textStringRef& r : p.tString)
        if (!r || r->tData.empty()) return false;
    return true;
}

}  // namespace

void textObj::undoKeyAdd(int start, int count, const textObjRef& source) {
    textObjRef c = plat::require(source)->internCopy(start, count);
    // Typing appends to the last paragraph over and over: join there in
    // place (what a paste at the end gives) rather than copying it each time.
    if (!chops.empty() && c && c->chops.size() == 1 && !c->chops[0]->tString.empty() && chops.back() &&
        wholeRuns(*chops.back())) {
        paragObj& last = *chops.back();
        // Asked before the edit, as the paragraph's length changes with the merge;
        // paragraphsReplaced then learns that one paragraph took the place of one.
        const bool current = indexCurrent();
        // The paste's tail: an empty run in the style of the last run.
        paragObjRef tail = paragObj::make();
        // The style is read before the merges: afterwards the last run may be one that came from
        // the source.
        tail->tString.push_back(textString::make(std::string(), last.tString.back()->tStyle));
        last.merge(c->chops[0]);
        last.merge(tail);
        paragraphsReplaced(current, chops.size() - 1, 1, 1);
        return;
    }
    // The position after the last character with nothing to replace, so the paste appends.
    internPaste(length() + 1, 0, c, false);
}

void textObj::undoKeyAdd(int position, const textObjRef& source) { undoKeyAdd(position, 1, source); }

void textObj::undoKeyDel(int position, const textObjRef& source) {
    textObjRef c = plat::require(source)->internCopy(position, 1);
    // A Backspace puts its character in front of the first paragraph: that
    // character's paragraph takes the first paragraph's runs after it.
    if (!chops.empty() && c && c->chops.size() == 1 && !c->chops[0]->tString.empty() && chops[0] &&
        wholeRuns(*chops[0])) {
        const bool current = indexCurrent();
        // internCopy made this paragraph, so it can be extended freely. merge keeps the paragraph
        // style of the one it is called on, so the joined paragraph has the style from the source.
        paragObjRef head = c->chops[0];
        head->merge(chops[0]);
        head->dirtyAt = 1;
        chops.set(0, head);
        paragraphsReplaced(current, 0, 1, 1);
        return;
    }
    internPaste(1, 0, c, false);
}

// The text is stored as given, in one run: no chopping at CRs and no conversion, unlike
// chopInParags.
void textObj::addQuick(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle) {
    paragObjRef p = paragObj::make();
    if (style) p->pStyle = style;
    p->tString.push_back(textString::make(text, charStyle));
    chops.push_back(std::move(p));
    contentChanged();
}

// The paragraph has no runs and counts nothing until some are added; the index returned is the one
// addQuickStr and addQuickTxt expect, counted from 0.
int textObj::addPrep(const paragStyleRef& style) {
    paragObjRef p = paragObj::make();
    if (style) p->pStyle = style;
    chops.push_back(std::move(p));
    contentChanged();
    return int(chops.size()) - 1;
}

void textObj::addQuickStr(int index, const std::string& text, const textStyleRef& charStyle) {
    if (index < 0 || size_t(index) >= chops.size()) throw plat::OutOfBoundsException();
    chops[size_t(index)]->tString.push_back(textString::make(text, charStyle));
    contentChanged();
}

void textObj::addQuickTxt(int index, const textStringRef& run) {
    if (index < 0 || size_t(index) >= chops.size()) throw plat::OutOfBoundsException();
    plat::require(run);
    // The run itself is stored, not a copy: a caller who changes its text later changes this text
    // without contentChanged being called.
    chops[size_t(index)]->tString.push_back(run);
    contentChanged();
}

void textObj::dump(const std::string& title) const {
    trace::put("----" + title + ".dump(length=" + plat::Str(length()) + ")---");
    trace::put(std::string("   STYL-RESTRICTIONS?=") + tfObj(styleRestrictions != nullptr));
    trace::put(std::string("   SINGLE-LINE-ONLY=") + tfObj(singleLineOnly));
    trace::put(defaultParagStyle ? "   DEF-PARAG-STY: " + defaultParagStyle->toStr() : "   DEF-PARAG-STY: <NIL>");
    trace::put(defaultTextStyle ? "   DEF-TEXT-STY: " + defaultTextStyle->toStr() : "   DEF-TEXT-STY: <NIL>");
    // Paragraphs are numbered from 1 here, while the index of addQuickStr starts at 0.
    for (size_t i = 0; i < chops.size(); ++i) chops[i]->dump("   " + plat::Str(int(i + 1)) + ":");
    trace::put("--------------------");
}

#pragma once
// The styled text: paragraphs of styled runs, with default styles, style
// restrictions and a single-line flag.
//
// Positions are 1-based characters. A paragraph occupies its characters and
// then one position for its closing CR; the text's length does not count the
// last paragraph's CR. An insertion point is the position of the character
// that follows it (1 to length + 1); a range is (start, length). Every edit
// changes the text's length by exactly what it removes and inserts.
//
// Texts, paragraphs, runs and styles are always held by shared_ptr (make):
// some operations hand themselves on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/someParams.h"
#include "text/model/paragList.h"
#include "text/model/paragObj.h"
#include "text/model/paragStyle.h"
#include "text/model/textString.h"
#include "text/model/textStyle.h"

class uiEvent;
using uiEventRef = std::shared_ptr<uiEvent>;

class textObj;
using textObjRef = std::shared_ptr<textObj>;

class textObj : public plat::Object, public std::enable_shared_from_this<textObj> {
public:
    bool singleLineOnly = false;          // at most one paragraph
    paragList chops;                      // the paragraphs; may be empty
    paragStyleRef defaultParagStyle;      // stands in for a paragraph without style
    someParamsRef styleRestrictions;      // "ALL", blocked keys, "lockStyle"; nil = none
    textStyleRef defaultTextStyle;        // stands in for a run without style

    textObj() = default;
    virtual ~textObj() = default;
    static textObjRef make() { return std::make_shared<textObj>(); }

    // ---- whole content (textObj.cpp) ----
    // The string cut into paragraphs at CR, in the given styles; the empty
    // string leaves no paragraphs.
    virtual void chopInParags(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle);
    virtual void chopInParags(const std::string& text);
    virtual int length() const;
    // The other's defaults and restrictions (shared), its flag and a
    // duplicate of its content.
    virtual void becomes(const textObjRef& other);
    // Default styles updated from the request, then the content replaced.
    virtual void becomesWith(const std::string& text, const someParamsRef& request);
    virtual void changeData(const std::string& text) { chopInParags(text); }
    virtual textObjRef copy(int start, int length);
    virtual textObjRef cut(int start, int length);
    virtual void clear(int start, int length);
    virtual void dump(const std::string& title) const;
    // Replaces the range by the string: with a request in the request's
    // styles, without one in the styles found at start.
    virtual void paste(int start, int length, const std::string& text, const someParamsRef& request);
    virtual void paste(int start, int length, const textObjRef& text);
    // Appends a copy of the source's range / character at the end.
    virtual void undoKeyAdd(int start, int count, const textObjRef& source);
    virtual void undoKeyAdd(int position, const textObjRef& source);
    // Puts a copy of the source's character at the beginning.
    virtual void undoKeyDel(int position, const textObjRef& source);
    // Paragraph index of a position (-1 without paragraphs); the position
    // becomes the offset inside that paragraph.
    virtual int findChop(int& position) const;
    // The plain text, paragraphs joined by the separator (empty: CR).
    virtual std::string xtractData(const std::string& separator) const;
    // This text's content brought within the other's restrictions (or the
    // given ones), the refused attributes taken from the other's defaults.
    virtual void styleRestrict(const textObjRef& other);
    virtual void styleRestrict(const textObjRef& other, const someParamsRef& restrictions);
    // A new plain textObj equal to this one.
    virtual textObjRef duplicate() const;
    virtual void becomesContent(const textObjRef& other);
    virtual void defaultStyle(const paragStyleRef& style, const textStyleRef& charStyle,
                              const someParamsRef& restrictions);
    virtual void becomesStyle(const someParamsRef& request);
    // Takes the other's paragraph objects themselves.
    virtual void absorbContent(const textObjRef& other);
    // A string without CR into the run at start.
    virtual void internPastePlain(int start, int length, const std::string& text);
    // Quick builders: no conversion, no cutting at CR.
    virtual void addQuick(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle);
    virtual int addPrep(const paragStyleRef& style);
    virtual void addQuickStr(int index, const std::string& text, const textStyleRef& charStyle);
    virtual void addQuickTxt(int index, const textStringRef& run);

    // ---- range edits (textObjRangeEdits.cpp) ----
    virtual void internClear(int start, int length);
    virtual textObjRef internCopy(int start, int length) const;
    // Removes the range, then splices the source's paragraphs in at start;
    // restyle: the source is plain text taking the styles at the paste point.
    virtual void internPaste(int start, int length, const textObjRef& source, bool restyle);
    // Removes the range, then breaks the paragraph at start.
    virtual void internPasteReturn(int start, int length);

    // ---- what the text knows of its paragraphs (textObjIndex.cpp) ----
    // Counts the edits of the content: every edit of this class moves it on.
    // A change made to the paragraphs or their runs by other means calls
    // contentChanged, so that nothing counted before it is trusted.
    // Replacing, adding or removing paragraphs moves it as well.
    uint64_t contentRevision() const { return revision_ + chops.changes(); }
    void contentChanged() {
        ++revision_;
        replaced_.valid = false;
    }
    // The same for a change of styles only: the characters are as they were.
    void stylesChanged();
    // Characters before paragraph index (0 .. paragraph count), CRs
    // included: the start of that paragraph less one.
    int charsBefore(size_t index) const;
    // How many paragraph lengths all texts have counted again from their
    // paragraphs so far (the whole count of the kept lengths): an edit that
    // keeps them current moves it on by nothing. Read by tests.
    static uint64_t paragraphsRecounted() { return recounted_; }

    // ---- styles over ranges (textObjStyles.cpp) ----
    virtual void styleApply(int start, int length, const paragStyleRef& style, const textStyleRef& charStyle);
    // The request's styles (over the application's defaults) onto the range.
    virtual void pasteStyle(int start, int length, const someParamsRef& request);
    // The styles at a position written into the request (a new one when
    // absent); the event is not read.
    virtual someParamsRef styleExtract(const uiEventRef& event, int position, const someParamsRef& request);
    virtual someParamsRef styleExtract(const uiEventRef& event, int start, int length, const someParamsRef& request);
    virtual int32_t lockStyle() const;
    // Level 0 drops the restrictions altogether.
    virtual void setLockStyle(int32_t level);
    virtual void wholeParagStyle(int index, const paragStyleRef& style, const textStyleRef& charStyle);
    virtual void wholeTextStyle(int start, int length, const textStyleRef& charStyle);

    // Drops the control characters that are no part of a text (C0 but the
    // tab, line ends and the page break's form feed, and DEL) from every
    // run; a run left empty goes unless it is its paragraph's only one.
    // True when anything was dropped.
    bool dropControlCharacters();

    // The paragraphs that the edits made since watchReplacedParagraphs
    // replaced, as one span: `removed` paragraphs from index `first`, as
    // they were, became the `added` ones from `first`; every paragraph
    // outside it is the object it was, unchanged. Valid only while every
    // change went through a replacement of paragraphs (any other change of
    // the content or the styles ends it), and only when `revision` is still
    // the content's revision.
    struct replacedParagraphs {
        bool valid = false;
        bool any = false;
        size_t first = 0, removed = 0, added = 0;
        uint64_t revision = 0;
    };
    void watchReplacedParagraphs() { replaced_ = {true, false, 0, 0, 0, 0}; }
    const replacedParagraphs& replacedSinceWatched() const { return replaced_; }

protected:
    // True when the kept lengths describe the paragraphs as they are.
    bool indexCurrent() const;
    // After an edit that replaced `removed` paragraphs from `first` by
    // `added` ones: the kept lengths follow when they were current before it.
    void paragraphsReplaced(bool wasCurrent, size_t first, size_t removed, size_t added);

private:
    void becomesFrom(const textObj& other);
    void contentFrom(const textObj& other);
    // The length of every paragraph and the characters before each, counted
    // once and kept between edits: a text of many paragraphs answers its
    // length and finds the paragraph of a position without counting all of
    // them again. starts[i] is valid for i < known.
    struct paragIndex {
        uint64_t revision = 0;
        size_t size = 0;
        bool counted = false;
        int total = 0;
        std::vector<int> lengths;
        std::vector<int> starts;
        size_t known = 0;
    };
    void indexRebuild() const;
    // Extends the known starts until one reaches the position or all are known.
    void indexExtendTo(int position) const;
    void indexExtendToIndex(size_t index) const;
    mutable paragIndex index_;
    static inline uint64_t recounted_ = 0;
    uint64_t revision_ = 1;
    replacedParagraphs replaced_;
};

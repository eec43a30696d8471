#pragma once
// One paragraph of a styled text: its runs, its paragraph style (shared by
// reference) and the layout's slot and dirty mark. Positions inside a
// paragraph are 1-based; the position after the last character stands for
// the closing CR, which no run stores.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/someParams.h"
#include "platform/base/Variant.h"
#include "text/model/paragStyle.h"
#include "text/model/textString.h"
#include "text/model/textStyle.h"

class paragObj;
using paragObjRef = std::shared_ptr<paragObj>;

class paragObj : public plat::Object, public std::enable_shared_from_this<paragObj> {
public:
    std::vector<textStringRef> tString;  // the runs in text order
    paragStyleRef pStyle;                // may be absent
    plat::Variant presenterData;         // the layout's, never copied
    // 0: the layout is current; above 0: lay out again from that position.
    int32_t dirtyAt = 0;

    // No runs: whoever makes it adds them.
    paragObj() = default;
    // One run holding the text; the styles stored by reference when given.
    paragObj(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle);
    virtual ~paragObj() = default;

    static paragObjRef make() { return std::make_shared<paragObj>(); }
    static paragObjRef make(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle) {
        return std::make_shared<paragObj>(text, style, charStyle);
    }

    // Characters plus one for the CR; 0 without runs.
    virtual int length() const;
    // A new paragraph with count characters from at (never the CR), in new
    // runs with the same styles; nil when at lies beyond length.
    virtual paragObjRef copy(int at, int count) const;
    // Removes count characters from at in place and gives the paragraph
    // itself; with dropIfEmpty, nil (the paragraph unchanged) when nothing
    // would be left.
    virtual paragObjRef clear(int at, int count, bool dropIfEmpty);
    virtual void dump(const std::string& prefix) const;
    // Appends the other's runs (joining where the styles allow); keeps this
    // paragraph's style. Nothing when the other is absent.
    virtual void merge(const paragObjRef& other);
    virtual void styleApply(int at, int count, const paragStyleRef& style, const textStyleRef& charStyle);
    virtual void styleApply(const paragStyleRef& style, const textStyleRef& charStyle);
    // Gives characters at..at+count-1 the style, splitting runs, then simplifies.
    virtual void textStyleApply(int at, int count, const textStyleRef& charStyle);
    virtual void styleApply(const paragStyleRef& style);
    virtual paragObjRef duplicate() const;
    // Joins neighbouring runs of the same style.
    virtual void simplify();
    // The runs' texts, without the CR.
    virtual std::string xtractData() const;
    // Restricted attributes of the paragraph's and runs' styles forced to
    // those of the given styles; nothing without restrictions.
    virtual void styleRestrict(const paragStyleRef& style, const textStyleRef& charStyle,
                               const someParamsRef& restrictions);
    // Index of the run holding pos; pos becomes the position inside it.
    virtual int findChop(int& pos) const;
    // The text after the first `at` characters, in the style of the run there.
    virtual void insert(int at, const std::string& text);
    paragObjRef clearNil(int at, int count) { return clear(at, count, true); }
    // The HTML of the runs in order (htmlFragments.cpp).
    virtual std::string xtractHtml(const std::string& linkPrefix) const;

    // An empty run in the style of the run holding position at (the style the
    // next typed character takes there); nil when there are no runs.
    textStringRef emptyRunAt(int at) const;
};

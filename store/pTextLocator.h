#pragma once
// A caret position in a text as a stored value (type code 103). It carries
// the fields of the text layout's locator; the body holds ch, pgiNo,
// wrapLine, h, x, y and inactive (37 bytes). The laid-out text, the styles
// and pleaseRefresh are not stored: a position read back asks to have its
// location computed again from ch (pleaseRefresh 1).
#include <memory>
#include <string>

#include "platform/Object.h"
#include "store/ddSerializable.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

class pTextLocator;
using pTextLocatorRef = std::shared_ptr<pTextLocator>;

class pTextLocator : public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 103;

    // The laid-out text the position belongs to; none until linked.
    std::shared_ptr<plat::Object> src;
    int32_t wrapLine = 0;     // line index
    double y = 0.0;
    double x = 0.0;
    double h = 0.0;           // line height
    int32_t ch = 0;           // 1-based character index; the caret stands before it
    bool inactive = false;    // for a selection's end: true means no selection
    int32_t pgiNo = 0;        // paragraph index
    int32_t pleaseRefresh = 0;  // 0 nothing, 1 location from ch, 2 ch from x and y
    textStyleRef peekTxStyle;
    paragStyleRef peekPgStyle;

    static pTextLocatorRef make() { return std::make_shared<pTextLocator>(); }

    // Sets src (nothing else changes).
    void linkToText(const std::shared_ptr<plat::Object>& text) { src = text; }
    // "CHLOC:[    ch    ] inactive style" (the style's toStr, or "PEEK=NIL").
    std::string toStr() const;

    int32_t serializTYP() const override { return kTypeCode; }
    int32_t serializeVALUE() const override { return 0; }
    std::string serializeDUMP() override { return toStr(); }
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
};

#pragma once
// The character style: font, size, bold, italic, underline and colour of a
// piece of text. Styles are shared by reference between runs, texts and
// request results; an operation that changes a style changes it for every
// holder, while restrict never changes its receiver.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bGraphics.h"
#include "foundation/bTextFace.h"
#include "foundation/someParams.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/base/Variant.h"

class textStyle;
using textStyleRef = std::shared_ptr<textStyle>;

class textStyle : public bTextFace, public std::enable_shared_from_this<textStyle> {
public:
    // Measures of the last recalc, in whole pixels at zoom 1.
    int32_t width = 0;
    int32_t height = 0;
    int32_t ascent = 0;
    // tFont, tSize, tBold, tItalic, tUnderline come from bTextFace.
    plat::Color tColor = plat::Color(0, 0, 0);
    // An attached value the text engine carries but never interprets.
    plat::Variant tSpecial;
    // Number of the style, 0 = none.
    int32_t ID = 0;

    // The defaults: the application's default font, 14, plain, black.
    textStyle();
    // A copy of the other, or the defaults when it is absent.
    explicit textStyle(const textStyleRef& other);
    virtual ~textStyle() = default;

    static textStyleRef make() { return std::make_shared<textStyle>(); }
    static textStyleRef make(const textStyleRef& other) { return std::make_shared<textStyle>(other); }

    // Font, size, bold, italic, underline and colour onto the surface (which
    // applies its own zoom when it measures and draws).
    virtual void applyTo(const bGraphicsRef& graphics) const;
    // The same onto a framework Graphics, at the plain size.
    virtual void applyTo(const plat::GraphicsRef& graphics) const;
    // Measures the text on the shared measuring surface into width, height, ascent.
    virtual void recalc(const std::string& text);
    virtual void set(const std::string& font, int32_t size, bool bold, bool italic, bool underline, plat::Color colour);
    // A full copy of the other (measures, attached value and number included).
    virtual void becomes(const textStyleRef& other);
    // Resets the visible attributes and the number ("default" is a C++ keyword).
    virtual void default_();
    // "font, size, colour, B:b I:i U:u" and "[ ID = n ]" when numbered.
    virtual std::string toStr() const;
    // Same font (ignoring case), size, colour, bold, italic and underline.
    virtual bool isSameAs(const textStyleRef& other) const;

    // Style requests and restrictions (textStyleRequests.cpp).
    // Takes from the other what the restrictions allow, in place.
    virtual void becomes(const textStyleRef& other, const someParamsRef& restrictions);
    // This style, the reference itself ("ALL"), or a new copy whose
    // restricted attributes are the reference's.
    virtual textStyleRef restrict(const textStyleRef& reference, const someParamsRef& restrictions);
    // Writes "font", "size", "color", "bold", "italic", "underline" into the request.
    virtual void intoSomeParams(const someParamsRef& request) const;
};

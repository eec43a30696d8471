#pragma once
// The paragraph style: indents, spacing, alignment and a name. Shared by
// reference like character styles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/someParams.h"
#include "platform/core/Object.h"

class paragStyle;
using paragStyleRef = std::shared_ptr<paragStyle>;

class paragStyle : public plat::Object, public std::enable_shared_from_this<paragStyle> {
public:
    // Lengths in world units.
    double dxLeft = 0;
    double dxRight = 0;
    double dxFirst = 0;   // added to dxLeft on the first line; may be negative
    double dyBefore = 0;
    double dyAfter = 0;
    double dyLine = 0;    // added below every line
    int32_t align = 1;    // 1 left, 2 centred, 3 right
    std::string name;     // "texte", "extrait", "chapitre"...
    std::vector<int32_t> tabsX;   // carried and stored, never interpreted
    std::vector<int32_t> tabsI;
    int32_t ID = 0;
    bool pageFeed = false;

    paragStyle();
    // A copy of the other (its pageFeed excepted), or the defaults.
    explicit paragStyle(const paragStyleRef& other);
    virtual ~paragStyle() = default;

    static paragStyleRef make() { return std::make_shared<paragStyle>(); }
    static paragStyleRef make(const paragStyleRef& other) { return std::make_shared<paragStyle>(other); }

    // Gives the style passed the defaults ("default" is a C++ keyword).
    virtual void default_(paragStyle& style);
    // Copies the other's values except pageFeed; nothing when it is absent.
    // The tab lists keep their identity and take the other's elements.
    virtual void becomes(const paragStyleRef& other);
    // "<name> DX.1LR:f,l,r DY.BAL:b,a,l ALIGN=n PF=b" and "[ ID = n ]" when numbered.
    virtual std::string toStr() const;
    // Stores the values; align is brought into 1..3.
    virtual void set(double dxFirst, double dxLeft, double dxRight, double dyBefore, double dyAfter, double dyLine,
                     int32_t align, bool pageFeed);

    // Style requests and restrictions (paragStyleRequests.cpp).
    virtual void becomes(const paragStyleRef& other, const someParamsRef& restrictions);
    virtual paragStyleRef restrict(const paragStyleRef& reference, const someParamsRef& restrictions);
    // Writes the six lengths, "align" and "name" into the request.
    virtual void intoSomeParams(const someParamsRef& request) const;
};

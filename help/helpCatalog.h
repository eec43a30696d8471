#pragma once
// The one catalogue of help pages and the style sheet they are written in.
// It holds no page at start-up: a page is built by its page builder on the
// first request for its code and kept for the run.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "help/hyperPresenter.h"
#include "platform/base/Dictionary.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

class helpCatalog;
using helpCatalogRef = std::shared_ptr<helpCatalog>;

class helpCatalog {
public:
    static constexpr size_t paragStyleCount = 11;
    static constexpr size_t charStyleCount = 16;

    // The pages built so far, by code (compared without regard to case),
    // in the order they were created.
    plat::Dictionary pageDict;
    // The help paragraph styles 0 to 10 and character styles 0 to 15; nil
    // until globBulle::initHelpStyles fills them.
    std::array<paragStyleRef, paragStyleCount> ps{};
    std::array<textStyleRef, charStyleCount> ts{};
    // Builds the page of a code not yet in pageDict: globBulle::initHelpPage
    // unless a test puts another in its place.
    std::function<hyperPresenterRef(const std::string&)> dispatcher;

    helpCatalog();
    virtual ~helpCatalog() = default;
    static helpCatalogRef make() { return std::make_shared<helpCatalog>(); }

    // The page of that code, built on its first request; nil for the empty
    // code and for a code outside the page directory (nothing is stored).
    virtual hyperPresenterRef pageGet(const std::string& code);
    // A new empty page with these values, recorded under the code (replacing
    // a page recorded there).
    virtual hyperPresenterRef pageNew(const std::string& code, int32_t subGroup, const std::string& parentCode);
    // The code of the page at that position of pageDict; "" out of range.
    virtual std::string pageGetNo(int32_t index) const;
};

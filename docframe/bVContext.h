#pragma once
// A view context: which view (the number of its store identifier, 0 for
// none) and which of its pages (-999 keeps the view on its current page).
#include <cstdint>
#include <memory>

#include "platform/core/Exceptions.h"

class bVContext;
using bVContextRef = std::shared_ptr<bVContext>;

class bVContext {
public:
    static constexpr int32_t kKeepPage = -999;

    bVContext() = default;
    bVContext(int32_t view, int32_t page) : viewID(view), pageID(page) {}
    static bVContextRef make(int32_t view = 0, int32_t page = kKeepPage) {
        return std::make_shared<bVContext>(view, page);
    }

    // Copies both fields of the other (required).
    void becomes(const bVContextRef& other);

    int32_t viewID = 0;
    int32_t pageID = kKeepPage;
};

inline void bVContext::becomes(const bVContextRef& other) {
    plat::require(other, "bVContext.becomes: no context");
    viewID = other->viewID;
    pageID = other->pageID;
}

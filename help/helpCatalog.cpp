/*
 * Builds help pages on demand: pageGet tries pageDict, then the dispatcher, whose builder comes
 * back through pageNew to record the page.
 */
#include "help/helpCatalog.h"

#include "help/globBulle.h"
#include "platform/base/Variant.h"

helpCatalog::helpCatalog() : dispatcher([](const std::string& code) { return globBulle::initHelpPage(code); }) {}

hyperPresenterRef helpCatalog::pageGet(const std::string& code) {
    if (code.empty()) return nullptr;
    if (pageDict.HasKey(code)) return pageDict.Value(code).objectAs<hyperPresenter>();
    // The builder records its page itself, through pageNew.
    return dispatcher ? dispatcher(code) : nullptr;
}

hyperPresenterRef helpCatalog::pageNew(const std::string& code, int32_t subGroup, const std::string& parentCode) {
    hyperPresenterRef page = hyperPresenter::make();
    page->pageCode = code;
    page->subGroup = subGroup;
    page->indexCode = parentCode;
    // Recorded while still empty, so a request for this code during the build finds this page
    // instead of starting a second build.
    pageDict.setValue(code, plat::Variant(page));
    return page;
}

std::string helpCatalog::pageGetNo(int32_t index) const {
    if (index < 0 || index >= pageDict.Count()) return std::string();
    return pageDict.Key(index).stringValue();
}

/*
 * Turns the calls of a page builder into the paragraphs of one hyperPresenter. The constructor
 * records the page and sets its default styles, the methods after it add whole paragraphs or
 * paragraphs made of runs, and finish lays the page out and returns it. Styles are indexes into
 * the catalogue's style sheet, so initBulleLibrary must have run before a page is built.
 */
#include "help/helpPageBuilder.h"

#include "help/globBulle.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

paragStyleRef helpPageBuilder::paragStyleAt(int index) {
    // none means no style and is answered before the catalogue is touched; another index outside 0
    // to 10 raises an exception.
    if (index == none) return nullptr;
    const helpCatalog& catalog = *plat::require(globBulle::bullePages);
    if (index < 0 || size_t(index) >= catalog.ps.size())
        throw plat::OutOfBoundsException("help paragraph style " + plat::Str(index));
    return catalog.ps[size_t(index)];
}

textStyleRef helpPageBuilder::charStyleAt(int index) {
    if (index == none) return nullptr;
    const helpCatalog& catalog = *plat::require(globBulle::bullePages);
    if (index < 0 || size_t(index) >= catalog.ts.size())
        throw plat::OutOfBoundsException("help character style " + plat::Str(index));
    return catalog.ts[size_t(index)];
}

helpPageBuilder::helpPageBuilder(const std::string& code, const std::string& parentCode, family kind)
    : kind_(kind) {
    page_ = plat::require(globBulle::bullePages)->pageNew(code, 0, parentCode);
    // Index pages start from the entry styles 4 and 9, the other families, top included, from the
    // body text styles.
    if (kind == family::index) page_->defaultStyle(paragStyleAt(4), charStyleAt(9));
    else page_->defaultStyle(paragStyleAt(1), charStyleAt(1));
    page_->setWrap(true);
}

bool helpPageBuilder::withPDF() const { return pdfFolderPresent; }

void helpPageBuilder::pdfBlock(const std::function<void()>& blocks) {
    // The second test matters because calling an empty std::function throws.
    if (withPDF() && blocks) blocks();
}

void helpPageBuilder::title(const std::string& text) { page_->addQuick(text, paragStyleAt(0), charStyleAt(0)); }

void helpPageBuilder::body(const std::string& text) { page_->addQuick(text, nullptr, nullptr); }

void helpPageBuilder::spacer() { page_->addQuick("", paragStyleAt(5), charStyleAt(8)); }

void helpPageBuilder::largeSpacer() { page_->addQuick("", paragStyleAt(6), charStyleAt(8)); }

void helpPageBuilder::item(const std::string& text, int paragStyle, int charStyle) {
    page_->addQuick(text, paragStyleAt(paragStyle), charStyleAt(charStyle));
}

void helpPageBuilder::entry(const std::string& code, const std::string& caption, const std::string& label) {
    const int32_t i = page_->addPrep(paragStyleAt(4));
    if (!label.empty()) page_->addQuickStr(i, label, charStyleAt(14));
    // The link joins the label's paragraph, after it. A top page uses character style 11, size 13,
    // and other pages style 9, size 14.
    link(i, helpLink::page, code, caption, kind_ == family::top ? 11 : 9);
}

void helpPageBuilder::leadIn(const std::string& text) {
    const int32_t i = page_->addPrep(paragStyleAt(1));
    page_->addQuickStr(i, text, charStyleAt(1));
}

void helpPageBuilder::pageLinkParagraph(const std::string& code, const std::string& caption) {
    link(page_->addPrep(paragStyleAt(3)), helpLink::page, code, caption, 3);
}

void helpPageBuilder::pdfLinkParagraph(const std::string& fileName, const std::string& caption) {
    link(page_->addPrep(paragStyleAt(3)), helpLink::pdf, fileName, caption, 10);
}

void helpPageBuilder::emptyParagraph(int paragStyle) { page_->addPrep(paragStyleAt(paragStyle)); }

helpRunParagraph helpPageBuilder::runs(int paragStyle) {
    // The new paragraph's index goes into the returned object, so the runs chained on it land in
    // this paragraph.
    return helpRunParagraph(*this, page_->addPrep(paragStyleAt(paragStyle)));
}

void helpPageBuilder::link(int32_t paragraph, int32_t mode, const std::string& dest, const std::string& caption,
                           int charStyle) {
    page_->addQuickTxt(paragraph, hyperString::make(mode, dest, caption, charStyleAt(charStyle)));
}

hyperPresenterRef helpPageBuilder::finish() {
    // The width is set before the recalculation, which would otherwise wrap without it. It is read
    // at build time, so a later change of bulleWidthAvailable does not reach pages already built.
    page_->setWidth(globBulle::bulleWidthAvailable);
    page_->recalcWrapOrWidth();
    return page_;
}

helpRunParagraph& helpRunParagraph::text(const std::string& text, int charStyle) {
    builder_.page_->addQuickStr(index_, text, helpPageBuilder::charStyleAt(charStyle));
    return *this;
}

helpRunParagraph& helpRunParagraph::page(const std::string& code, const std::string& caption, int charStyle) {
    builder_.link(index_, helpLink::page, code, caption, charStyle);
    return *this;
}

helpRunParagraph& helpRunParagraph::view(const std::string& zone, const std::string& caption, int charStyle) {
    builder_.link(index_, helpLink::view, zone, caption, charStyle);
    return *this;
}

helpRunParagraph& helpRunParagraph::pdf(const std::string& fileName, const std::string& caption, int charStyle) {
    builder_.link(index_, helpLink::pdf, fileName, caption, charStyle);
    return *this;
}

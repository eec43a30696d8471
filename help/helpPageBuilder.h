#pragma once
// The one way help pages are built. A builder makes its page in the help
// catalogue (recorded there at once), sets the defaults of its family and
// wrapping, adds its blocks in order and finishes: the page takes the
// bubble's width and is laid out once, after everything is in place.
//
// Styles are the catalogue's, by index: paragraph styles 0 to 10, character
// styles 0 to 15; `none` leaves the paragraph or run to the page's default.
#include <cstdint>
#include <functional>
#include <string>

#include "help/hyperPresenter.h"

class helpPageBuilder;

// The runs of one paragraph, appended in the order given (no separator:
// the spaces belong to the runs' texts).
class helpRunParagraph {
public:
    helpRunParagraph& text(const std::string& text, int charStyle);
    helpRunParagraph& page(const std::string& code, const std::string& caption, int charStyle);
    helpRunParagraph& view(const std::string& zone, const std::string& caption, int charStyle);
    helpRunParagraph& pdf(const std::string& fileName, const std::string& caption, int charStyle);
    int32_t index() const { return index_; }

private:
    friend class helpPageBuilder;
    helpRunParagraph(helpPageBuilder& builder, int32_t index) : builder_(builder), index_(index) {}
    helpPageBuilder& builder_;
    int32_t index_;
};

class helpPageBuilder {
public:
    static constexpr int none = -1;
    // The family fixes the default styles, the title and the entries' link style.
    enum class family {
        top,     // "I00", "PI-0": defaults 1 / 1, no title, entry links in 11
        index,   // index pages: defaults 4 / 9, entry links in 9
        advice,  // the "C" pages: defaults 1 / 1
    };

    // Creates the page in the catalogue (subGroup 0), its defaults and wrapping.
    helpPageBuilder(const std::string& code, const std::string& parentCode, family kind);

    // Whether the help PDFs are present: given by start-up
    // (fileUtils::checkFolderPDF), read as the page is built.
    static inline bool pdfFolderPresent = false;
    bool withPDF() const;
    // Runs the blocks only when the help PDFs are present.
    void pdfBlock(const std::function<void()>& blocks);

    void title(const std::string& text);                 // paragraph 0, character 0
    void body(const std::string& text);                  // in the page's defaults
    void spacer();                                       // empty, paragraph 5, character 8
    void largeSpacer();                                  // empty, paragraph 6, character 8
    void item(const std::string& text, int paragStyle, int charStyle);  // one run
    // An index entry (paragraph 4): an optional label (character 14), then a
    // page link in the family's entry style.
    void entry(const std::string& code, const std::string& caption, const std::string& label = "");
    void leadIn(const std::string& text);                // paragraph 1, one run in 1
    // A paragraph of one link and nothing else, in paragraph style 3: a page
    // link in character style 3, a PDF link in 10.
    void pageLinkParagraph(const std::string& code, const std::string& caption);
    void pdfLinkParagraph(const std::string& fileName, const std::string& caption);
    void emptyParagraph(int paragStyle);
    // A paragraph whose runs follow.
    helpRunParagraph runs(int paragStyle);

    // Width and layout; gives the page.
    hyperPresenterRef finish();

    const hyperPresenterRef& page() const { return page_; }
    static paragStyleRef paragStyleAt(int index);
    static textStyleRef charStyleAt(int index);

private:
    friend class helpRunParagraph;
    void link(int32_t paragraph, int32_t mode, const std::string& dest, const std::string& caption, int charStyle);
    hyperPresenterRef page_;
    family kind_;
};

namespace globBulle {
// The page's default style, as the pages' builders write it.
inline constexpr int none = helpPageBuilder::none;
}  // namespace globBulle

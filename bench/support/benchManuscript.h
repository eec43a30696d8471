#pragma once
// The manuscript view in a document of its own, for the benchmarks that
// time the manuscript page.
#include <string>

#include "bench/support/benchDocument.h"
#include "manuscript/drelEditView.h"

namespace benchSupport {

inline constexpr char kEditViewRecord[] = "DREL_EDIT_VIEW";
using ManuscriptDocument = OneViewDocument<drelEditView, kEditViewRecord>;

// Puts `text` in the page's story in its first style and lays the page out.
inline void putStory(const drelEditViewRef& view, const std::string& text) {
    auto story = view->thePage->story();
    story->paste(1, 0, text, view->thePage->styles[0]);
    view->thePage->myEditor->recalcIntern();
    view->thePage->recalcBounds();
}

}  // namespace benchSupport

#pragma once
// The book layout benchmarks' start-up, story and printer.
#include <string>
#include <vector>

#include "bench/support/benchRuns.h"
#include "bench/support/benchText.h"
#include "booklayout/pLayoutInfo.h"
#include "platform/print/PrintDialogs.h"
#include "platform/core/PrinterSetup.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"

namespace benchSupport {

inline bool startBookLayout() {
    bindMeasuringSurface();
    storeValues::registerAll();
    textValues::registerAll();
    booklayoutValues::registerAll();
    return true;
}

// The book: 100,000 words in 2,000 paragraphs of 50, a chapter every 100
// paragraphs, in the manuscript's body and chapter styles.
inline textPresenterRef bookStory() {
    static const std::vector<std::string> paragraphs = vocabularyParagraphs(scaled(2000), 50);
    return chapteredStory(paragraphs, 100);
}

// A Letter page at 600 dpi, for a printer that prints at 600 dpi: the book
// is laid out at the printer's resolution, which this machine's own printer
// would otherwise set.
inline plat::PrinterSetupRef letterAt600() {
    plat::setPrinterResolutionHandler([] { return int32_t(600); });
    auto setup = plat::PrinterSetup::make();
    setup->paper = plat::PrinterSetup::Paper::Letter;
    setup->resolution = 600;
    return setup;
}

}  // namespace benchSupport

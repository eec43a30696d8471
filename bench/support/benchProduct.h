#pragma once
// The product's values, texts, measuring surface and constant sets, made once
// for a benchmark that builds story views. The target defines
// JUX_PRODUCT_DATA_DIR, the folder holding the product's text tables.
#include <cstdlib>
#include <string>

#include "bench/support/benchText.h"
#include "foundation/trace.h"
#include "platform/io/FolderItem.h"
#include "product/globDrelTexts.h"
#include "product/productConstants.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"

namespace benchSupport {

inline void startProduct() {
    static bool done = false;
    if (done) return;
    done = true;
    storeValues::registerAll();
    textValues::registerAll();
    plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
    std::string why;
    if (!globDrel::initGlobDrelTranslationDictionary(&why)) std::abort();
    plat::FolderItem::overrideApplicationFolder({});
    bindMeasuringSurface();
    globDrel::initProductConstants();
    trace::PUTTRACEOFF = true;
}

}  // namespace benchSupport

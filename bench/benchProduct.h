#pragma once
// The product's values, texts, measuring surface and constant sets, made once
// for a benchmark that builds story views. The target defines
// JUX_PRODUCT_DATA_DIR, the folder holding the product's text tables.
#include <cstdlib>
#include <string>

#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "product/globDrelTexts.h"
#include "product/productConstants.h"
#include "store/storeValues.h"
#include "store/textValues.h"
#include "text/model/textUtils.h"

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
    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
    globDrel::initProductConstants();
    trace::PUTTRACEOFF = true;
}

}  // namespace benchSupport

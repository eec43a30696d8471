#pragma once
// Shared pieces of the product tests: the shipped text table, a real
// measuring surface, the start-up of the product constants and a catcher of
// trace lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/tests/EditingTestSupport.h"
#include "foundation/bGraphics.h"
#include "foundation/trace.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/productConstants.h"
#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "text/model/textUtils.h"

namespace productTest {

// Builds the table from the data files of the source tree, the way start-up
// does from the application's folder.
inline void loadShippedTable() {
    plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
    std::string why;
    const bool loaded = globDrel::initGlobDrelTranslationDictionary(&why);
    plat::FolderItem::overrideApplicationFolder({});
    ASSERT_TRUE(loaded) << why;
}

// Text is measured on a real picture, as in the program.
inline void bindMeasuringSurface() {
    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    if (!textUtils::PRIVbGraphics) textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
}

// The product part of start-up, in its order.
inline void initProductConstants() {
    globDrel::initProductConstants();
}

// Start-up in one language, with the hooks of the product unset.
inline void startProduct(int32_t language) {
    loadShippedTable();
    globDrel::theApplicationLanguage = language;
    globDrel::fontChoicesHook = nullptr;
    globDrel::rollOverDisplayMaker = nullptr;
    bindMeasuringSurface();
    initProductConstants();
}

// Collects the trace lines while it lives.
using editingTest::TraceCatcher;

inline const char* languageName(int32_t language) { return language == 0 ? "English" : "French"; }

}  // namespace productTest

#pragma once
// The start-up of the benchmarks that draw the interface from the bitmap
// library the build puts beside them (target appLib).
#include <string>

#include "bench/support/benchText.h"
#include "canvas/uiHooks.h"
#include "docframe/appLibrary.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/storeValues.h"

namespace benchSupport {

// The measuring surface, the stored values, the product's texts (none read
// from a file) and looks, and the bitmap library as the canvas's pictures;
// false when the library cannot be read.
inline bool startLookAndLibrary() {
    bindMeasuringSurface();
    storeValues::registerAll();
    globDrel::initGlobDrelTranslationDictionary(nullptr);
    globDrel::initGlobDrel();
    if (!kiv::initAppLibrary()) return false;
    uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef { return kiv::getAppBmp(name); };
    return true;
}

}  // namespace benchSupport

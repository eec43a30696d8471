#include "store/storeValues.h"

#include <memory>

#include "store/valueFactory.h"
#include "store/pBitmap.h"
#include "store/pClassID.h"
#include "store/pColor.h"
#include "store/pGContext.h"
#include "store/pParagStyle.h"
#include "store/pPlainString.h"
#include "store/pPoint.h"
#include "store/pShape.h"
#include "store/pTextStyle.h"

namespace storeValues {

void registerAll() {
    ddFIleUtils::registerValue<pPoint>();
    ddFIleUtils::registerValue<pGContext>();
    ddFIleUtils::registerValue<pClassID>();
    ddFIleUtils::registerValue<pPlainString>();
    ddFIleUtils::registerValue<pShape>();
    ddFIleUtils::registerValue<pBitmap>();
    ddFIleUtils::registerValue<pColor>();
}

void registerStyles() {
    ddFIleUtils::registerValue<pTextStyle>();
    ddFIleUtils::registerValue<pParagStyle>();
}

}  // namespace storeValues

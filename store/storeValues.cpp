/*
 * Hands the stored value classes to the value factory in two separate groups, so that the factory
 * can make values of these classes from their type codes.
 */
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
    valueFactory::registerValue<pPoint>();
    valueFactory::registerValue<pGContext>();
    valueFactory::registerValue<pClassID>();
    valueFactory::registerValue<pPlainString>();
    valueFactory::registerValue<pShape>();
    valueFactory::registerValue<pBitmap>();
    valueFactory::registerValue<pColor>();
}

// registerAll does not include these two, so a caller that needs styles must run this as well.
void registerStyles() {
    valueFactory::registerValue<pTextStyle>();
    valueFactory::registerValue<pParagStyle>();
}

}  // namespace storeValues

#include "store/storeValues.h"

#include <memory>

#include "store/valueFactory.h"
#include "store/ddValuePool.h"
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

namespace {
template <class T>
void add() {
    valueFactory::registerFactory(T::kTypeCode, [](ddDepot*) -> ddSerializableRef { return ddMakeValue<T>(); });
}
}  // namespace

void registerAll() {
    add<pPoint>();
    add<pGContext>();
    add<pClassID>();
    add<pPlainString>();
    add<pShape>();
    add<pBitmap>();
    add<pColor>();
}

void registerStyles() {
    add<pTextStyle>();
    add<pParagStyle>();
}

}  // namespace storeValues

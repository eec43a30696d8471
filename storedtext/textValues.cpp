#include "storedtext/textValues.h"

#include <memory>

#include "store/valueFactory.h"
#include "store/ddValuePool.h"
#include "store/storeValues.h"
#include "storedtext/pTextLocator.h"
#include "storedtext/pTextPresenter.h"

namespace textValues {

namespace {
template <class T>
void add() {
    valueFactory::registerFactory(T::kTypeCode, [](ddDepot*) -> ddSerializableRef { return ddMakeValue<T>(); });
}
}  // namespace

void registerAll() {
    add<pTextPresenter>();
    storeValues::registerStyles();
    add<pTextLocator>();
}

}  // namespace textValues

/*
 * Registers the three styled text value classes, each under its own type code; until registerAll
 * has run, the factory cannot make them for a reader.
 */
#include "store/textValues.h"

#include <memory>

#include "store/ddFIleUtils.h"
#include "store/ddValuePool.h"
#include "store/pParagStyle.h"
#include "store/pTextPresenter.h"
#include "store/pTextStyle.h"

namespace textValues {

namespace {
template <class T>
void add() {
    ddFIleUtils::registerFactory(T::kTypeCode, [](ddDepot*) -> ddSerializableRef { return ddMakeValue<T>(); });
}
}  // namespace

void registerAll() {
    add<pTextPresenter>();
    add<pTextStyle>();
    add<pParagStyle>();
}

}  // namespace textValues

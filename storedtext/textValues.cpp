/*
 * Registers the laid-out text and the caret position itself, and leaves the two style classes to
 * storeValues.
 */
#include "storedtext/textValues.h"

#include <memory>

#include "store/valueFactory.h"
#include "store/storeValues.h"
#include "storedtext/pTextLocator.h"
#include "storedtext/pTextPresenter.h"

namespace textValues {

void registerAll() {
    valueFactory::registerValue<pTextPresenter>();
    storeValues::registerStyles();
    valueFactory::registerValue<pTextLocator>();
}

}  // namespace textValues

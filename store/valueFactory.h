#pragma once
// The value factory: an empty stored value object for a type code, so that the
// store file reader can make the object before reading its body.
#include <cstdint>
#include <functional>
#include <map>

#include "store/ddSerializable.h"
#include "store/ddValuePool.h"

namespace valueFactory {

using ddSerialFactory = std::function<ddSerializableRef(ddDepot* store)>;

// Factories of the stored value classes beyond the store's own, by type code.
// Filled at start-up with registerFactory (storeValues::registerAll for the
// values of this folder; the styled text, styles and layout information by
// their own folders); empty until then.
extern std::map<int32_t, ddSerialFactory> ddSerialFactories;

// Registers the factory of a type code, replacing an earlier one. The codes the
// store itself knows (-2, -1, 1), the code 3 (which gives no value) and 0 (a
// plain text record) are refused: the answer is false and nothing changes.
bool registerFactory(int32_t typeCode, ddSerialFactory factory);

// Registers the class T under its type code (T::kTypeCode), its empty values
// made in the value pool (ddMakeValue).
template <class T>
bool registerValue() {
    return registerFactory(T::kTypeCode, [](ddDepot*) -> ddSerializableRef { return ddMakeValue<T>(); });
}

// -2 a record reference, -1 an identifier, 1 an identifier list, 3 none;
// any other code from the registry, or none.
ddSerializableRef ddCreateInstanceFrom(ddDepot* store, int32_t typeCode);

}  // namespace valueFactory

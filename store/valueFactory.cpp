/*
 * Turns a type code into an empty value: the store's own codes are answered by a fixed switch, the
 * others by factories registered at run time. Registration has to come before the first lookup of
 * a code.
 */
#include "store/valueFactory.h"

#include "store/ddArray.h"
#include "store/ddID.h"
#include "store/ddIndiRef.h"
#include "store/ddValuePool.h"

namespace valueFactory {

std::map<int32_t, ddSerialFactory> ddSerialFactories;

bool registerFactory(int32_t typeCode, ddSerialFactory factory) {
    if (typeCode == -2 || typeCode == -1 || typeCode == 0 || typeCode == 1 || typeCode == 3) return false;
    if (!factory) return false;
    ddSerialFactories[typeCode] = std::move(factory);
    return true;
}

ddSerializableRef ddCreateInstanceFrom(ddDepot* store, int32_t typeCode) {
    switch (typeCode) {
        case -2: return ddMakeValue<ddIndiRef>();
        case -1: return ddMakeValue<ddID>();
        case 1: return ddMakeValue<ddArray>();
        case 3: return nullptr;
        default: break;
    }
    // Uses find because operator[] would insert an empty factory for an unknown code, and calling
    // that throws.
    auto it = ddSerialFactories.find(typeCode);
    if (it == ddSerialFactories.end()) return nullptr;
    return it->second(store);
}

}  // namespace valueFactory

#pragma once
// A reference to a record of a store by its record number (which survives
// saving and reading, unlike the record index). Stored value type code -2.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "store/ddSerializable.h"

class ddDepot;
using ddDepotRef = std::shared_ptr<ddDepot>;

class ddIndiRef;
using ddIndiRefRef = std::shared_ptr<ddIndiRef>;

class ddIndiRef : public plat::Object, public ddSerializable {
public:
    ddIndiRef() = default;
    ddIndiRef(ddDepot* store, int32_t recordNumber);
    ddIndiRef(const ddDepotRef& store, int32_t recordNumber) : ddIndiRef(store.get(), recordNumber) {}

    int32_t rec() const { return rec_; }
    // The store of the record; null when none or gone.
    ddDepotRef dd() const { return dd_.lock(); }

    // 0 when other is this object or refers to the same record number; -1 otherwise.
    int32_t operator_compare(const ddIndiRefRef& other) const {
        return (other && (other.get() == this || other->rec_ == rec_)) ? 0 : -1;
    }

    std::string serializeDUMP() override;
    int32_t serializTYP() const override { return -2; }
    // Takes the store and the value as the record number; traces when the
    // store holds no such record, and keeps the number all the same.
    void serializeREAD(ddDepot* store, int32_t value, ddStream* stream) override;
    void serializeWRITE(ddDepot*, ddStream&) override {}
    int32_t serializeVALUE() const override { return rec_; }

private:
    void setStore(ddDepot* store);

    int32_t rec_ = 0;
    // Non-owning back reference to the store.
    std::weak_ptr<ddDepot> dd_;
};

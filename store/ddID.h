#pragma once
// An interned identifier of a store: a number with a name. User identifiers
// count up from 1, system identifiers count down from -1 and keep "•" in front
// of their name; 0 is no identifier. Also a stored value (type code -1): a
// record holding an identifier is how objects point at each other.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "store/ddSerializable.h"
#include "store/ddValuePool.h"

class ddDepot;
using ddDepotRef = std::shared_ptr<ddDepot>;

class ddID;
using ddIDRef = std::shared_ptr<ddID>;

class ddID : public plat::Object, public ddSerializable {
public:
    // Number 0, no store, empty name (the value factory makes them so).
    ddID() = default;
    ddID(ddDepot* store, int32_t number);
    ddID(ddDepot* store, int32_t number, std::string name);
    ddID(const ddDepotRef& store, int32_t number) : ddID(store.get(), number) {}
    ddID(const ddDepotRef& store, int32_t number, std::string name) : ddID(store.get(), number, std::move(name)) {}
    static ddIDRef make(ddDepot* store, int32_t number, std::string name = {}) {
        return ddMakeValue<ddID>(store, number, std::move(name));
    }

    int32_t no() const { return no_; }
    // The name as the store keeps it ("•" first for a named system identifier).
    const std::string& nm() const { return nm_; }
    // The store this identifier belongs to; null when it has none or is gone.
    ddDepotRef dd() const { return dd_.lock(); }
    // Whether it belongs to that store (a store that is gone owns nothing, even
    // when a new store takes its address).
    bool belongsTo(const ddDepot* store) const { return store && store_ == store && !dd_.expired(); }

    // 0 when other is this object or carries the same number; -1 otherwise
    // (and for no other). Identifiers are equal or unequal, never ordered.
    int32_t operator_compare(const ddIDRef& other) const {
        return (other && (other.get() == this || other->no_ == no_)) ? 0 : -1;
    }
    int32_t operator_compare(int32_t number) const { return number == no_ ? 0 : -1; }
    bool sameAs(const ddID* other) const { return other && (other == this || other->no_ == no_); }

    // "<number:stored name>"
    std::string operator_convert() const;
    bool isSystem() const { return no_ < 0; }
    // The stored name without the leading "•" of a system identifier.
    std::string name() const;

    // Takes the other's store, number and name. Only the store calls it, on its
    // own identifiers, when it merges one identifier into another.
    void becomes(const ddIDRef& other);

    std::string serializeDUMP() override { return operator_convert(); }
    int32_t serializTYP() const override { return -1; }
    // Takes the store and the value as the number; the name is left alone.
    void serializeREAD(ddDepot* store, int32_t value, ddStream* stream) override;
    void serializeWRITE(ddDepot*, ddStream&) override {}
    int32_t serializeVALUE() const override { return no_; }

private:
    friend class ddDepot;
    void setStore(ddDepot* store);

    int32_t no_ = 0;
    // Where the store that owns it keeps it for its records (checked against
    // that store's slot table before use; 0 for none). Beside the number, so
    // that the two share a word.
    int32_t slot_ = 0;
    // Non-owning: the store owns its identifiers, not the other way round.
    std::weak_ptr<ddDepot> dd_;
    const ddDepot* store_ = nullptr;
    std::string nm_;
};

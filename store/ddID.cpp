/*
 * Fills in identifiers and binds them to their store, which is held twice: as a plain address for
 * comparison and as a weak pointer that tells whether the store still lives.
 */
#include "store/ddID.h"

#include "platform/Exceptions.h"
#include "platform/Strings.h"
#include "store/ddDepot.h"

ddID::ddID(ddDepot* store, int32_t number) : no_(number) { setStore(store); }

ddID::ddID(ddDepot* store, int32_t number, std::string name) : no_(number), nm_(std::move(name)) {
    setStore(store);
}

void ddID::setStore(ddDepot* store) {
    store_ = store;
    // weak_from_this() gives an empty pointer unless a shared_ptr already owns the store; dd() is
    // then null and belongsTo() false.
    dd_ = store ? store->weak_from_this() : std::weak_ptr<ddDepot>();
}

std::string ddID::operator_convert() const {
    std::string s = "<";
    s += plat::Str(int64_t(no_));
    s += ':';
    s += nm_;
    s += '>';
    return s;
}

std::string ddID::name() const {
    // Mid counts from 1, so "•abc" gives "abc".
    if (!isSystem() || nm_.empty()) return nm_;
    // The first character, whatever it is (the store always puts "•" there).
    return plat::Mid(nm_, 2);
}

// slot_ is not taken over: it stays this object's own.
void ddID::becomes(const ddIDRef& other) {
    plat::require(other);
    no_ = other->no_;
    dd_ = other->dd_;
    store_ = other->store_;
    nm_ = other->nm_;
}

void ddID::serializeREAD(ddDepot* store, int32_t value, ddStream*) {
    setStore(store);
    no_ = value;
}

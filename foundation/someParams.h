#pragma once
// The parameter bag: named values handed between parts (style requests,
// restrictions, option sets). Keys are texts compared without regard to case.
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/base/Dictionary.h"

class someParams;
using someParamsRef = std::shared_ptr<someParams>;

class someParams : public plat::Dictionary {
public:
    // The value found by the last itHas, thisAsBoolean or def; nil after a
    // presence test that found nothing.
    plat::Variant itis;

    someParams() = default;
    // From a flat list key, value, key, value...; a repeated key keeps the later value.
    someParams(std::initializer_list<plat::Variant> pairs);
    explicit someParams(const std::vector<plat::Variant>& pairs);

    template <class... A>
    static someParamsRef make(A&&... pairs) {
        return std::make_shared<someParams>(std::initializer_list<plat::Variant>{plat::Variant(pairs)...});
    }

    // Present? Keeps the value in itis.
    virtual bool itHas(const plat::Variant& key);
    // The stored value, else the default, which is then stored (unless nil).
    virtual plat::Variant def(const plat::Variant& key, const plat::Variant& dflt);
    // Copies the other's entries into this bag; the other's values win.
    virtual void merge(const someParams& other);
    void merge(const someParamsRef& other);
    // The stored value as a Boolean, false when absent.
    virtual bool thisAsBoolean(const plat::Variant& key);
    // Writes the entries to the trace log.
    virtual void dump() const;

private:
    void fill(const plat::Variant* begin, size_t count);
};

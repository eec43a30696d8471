#pragma once
// Get-or-create binding of a card object's stored values that survives a
// damaged story: a value of another class under the key is replaced by the
// default (with a trace line), so the object keeps working on a live value.
#include <memory>
#include <string>

#include "docframe/kivObject.h"
#include "foundation/trace.h"
#include "store/ddArray.h"

namespace cardsBinding {

// The object must be linked.
template <class T>
std::shared_ptr<T> boundValue(kivObject& o, const std::string& key, const std::shared_ptr<T>& dflt) {
    plat::Variant stored = o.stuff->at(key, plat::Variant(dflt));
    if (auto v = stored.objectAs<T>()) return v;
    trace::put("cards: the value under " + key + " of " + o.myName() + " is of another class; the default replaces it");
    o.stuff->setAt(key, plat::Variant(dflt));
    return dflt;
}

// The identifier list under "CONTENT", a new empty one by default.
inline ddArrayRef boundList(kivObject& o) { return boundValue<ddArray>(o, "CONTENT", ddArray::make()); }

}  // namespace cardsBinding

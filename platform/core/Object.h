#pragma once
// Common base of the classes whose instances travel inside a Variant or a
// Dictionary as "an object". Held by std::shared_ptr.
#include <memory>

namespace plat {

class Object {
public:
    virtual ~Object() = default;
};

using ObjectRef = std::shared_ptr<Object>;

}  // namespace plat

#pragma once
// The field factory of the card model.
#include "cards/kivField.h"
#include "store/pClassID.h"

namespace LiDB {

// A new, empty, unbound field of the kind the class code names, the code
// compared without regard to case: "mFDT" and "mFLD" a text field, "mFDI" a
// picture field, "mFDC" a check box; nil for any other code or none.
kivFieldRef newField(const pClassIDRef& code);

}  // namespace LiDB

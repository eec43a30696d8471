/*
 * Makes an empty field from a class code by comparing its text with the known codes in turn; an
 * unknown code gives nil, so callers must check the result.
 */
#include "cards/LiDB.h"

#include "cards/kivFldChoice.h"
#include "cards/kivFldImage.h"
#include "cards/kivFldText.h"
#include "platform/base/Strings.h"

namespace LiDB {

kivFieldRef newField(const pClassIDRef& code) {
    if (!code) return nullptr;
    const std::string& k = code->k4;
    if (plat::EqualsText(k, classCodes::kFieldText) || plat::EqualsText(k, classCodes::kFieldTextOld))
        return kivFldText::make();
    if (plat::EqualsText(k, classCodes::kFieldImage)) return kivFldImage::make();
    if (plat::EqualsText(k, classCodes::kFieldChoice)) return kivFldChoice::make();
    return nullptr;
}

}  // namespace LiDB

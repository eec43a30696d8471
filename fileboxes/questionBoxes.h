#pragma once
// The question boxes about a document. Answers: 1 the action button, 2 the
// alternate button, 0 cancel (or any other way of closing the box).
#include <cstdint>
#include <string>

#include "platform/io/FolderItem.h"

namespace fileUtils {

int32_t queryDialog(const std::string& message, const std::string& explanation, const std::string& action,
                    const std::string& cancel, const std::string& alternate);
// kind 1: the file does not exist; any other: the file is not a story.
int32_t queryDlogNotFound(const plat::FolderItem& file, int32_t kind);
int32_t queryDlogSave(const std::string& documentName);
int32_t queryDlogRevert(const std::string& documentName);

}  // namespace fileUtils

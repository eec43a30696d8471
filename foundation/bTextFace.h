#pragma once
// The look of a text that a drawing surface can take: font, size and style.
// The character style of the styled text derives from it, so the surface can
// take a label's style without knowing the text layer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"

class bTextFace : public plat::Object {
public:
    std::string tFont = "Verdana";
    int32_t tSize = 12;
    bool tBold = false;
    bool tItalic = false;
    bool tUnderline = false;
};

using bTextFaceRef = std::shared_ptr<bTextFace>;

#pragma once
// The picture part of a persistent object: the document's picture editor
// bound to a picture stored among its owner's properties under a key. The
// part edits the stored value itself, so every change reaches the next save.
#include <memory>
#include <string>

#include "docframe/kivBitmapEditor.h"

class kivBitmapObjectPart;
using kivBitmapObjectPartRef = std::shared_ptr<kivBitmapObjectPart>;

class kivBitmapObjectPart : public kivBitmapEditor {
public:
    kivBitmapObjectPart() = default;
    static kivBitmapObjectPartRef make() { return std::make_shared<kivBitmapObjectPart>(); }

    // A part with a copy of this one's picture, bound to nothing.
    uiBitmapEditorRef clone() override;
    // Binds the part to the picture under the key among its owner's (resp)
    // properties: a stored picture wins; with none, the part's own picture is
    // stored. A value of another class under the key (a damaged story) is
    // replaced by the part's picture, with a trace line. The owner must be a
    // linked kivObject.
    virtual void linkStuff(const std::string& key, const bPointRef& location);
};

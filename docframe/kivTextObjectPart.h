#pragma once
// A text part of a persistent object: the document's text editor bound to a
// styled text and a minimum size stored among its owner's properties, under
// a key K (K holds the text, K + "_MINDIM" the size). The part edits the
// stored values themselves, so every edit reaches the next save.
#include <memory>
#include <string>

#include "docframe/kivTextEditor.h"
#include "foundation/someParams.h"

class kivTextObjectPart;
using kivTextObjectPartRef = std::shared_ptr<kivTextObjectPart>;

class kivTextObjectPart : public kivTextEditor {
public:
    kivTextObjectPart() = default;
    // A free-standing part with an empty text in the request's styles ("align"
    // is set to 1 in the request when it has none).
    kivTextObjectPart(const someParamsRef& request, const bPointRef& location);
    static kivTextObjectPartRef make() { return std::make_shared<kivTextObjectPart>(); }

    // A part with this one's state and a copy of its text, bound to nothing.
    uiTextEditorRef clone() override;
    // Binds the part under the key among its owner's (resp) properties, by
    // get-or-create. A value of another class under the key or under
    // key + "_MINDIM" (a damaged story) is replaced by the part's own, with a
    // trace line. The owner must be a linked kivObject.
    virtual void linkStuff(const std::string& key, const bPointRef& location);
};

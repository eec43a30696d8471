#pragma once
// A place of the find-and-replace search: a text position (its character
// index and whether it is in use), the text editor and the document object
// it lies in. The story document fills and reads it; the driver only resets it.
#include <memory>

#include "text/layout/textLocator.h"

class uiTextEditor;
class kivObject;

class SearchLocator : public textLocator {
public:
    static std::shared_ptr<SearchLocator> make() { return std::make_shared<SearchLocator>(); }
    std::weak_ptr<uiTextEditor> thisEd;  // the editor of the position (the object owns it)
    std::weak_ptr<kivObject> thisObj;    // its object (the view owns it)
};
using SearchLocatorRef = std::shared_ptr<SearchLocator>;

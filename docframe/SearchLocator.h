#pragma once
// A place of the find-and-replace search: a text position (its character
// index, whether it is in use, and the rest of a textLocator), the text
// editor it lies in and the document object that owns that editor. The find
// driver keeps two for the whole run (kiv::theSearchStartedAt, the running
// position; kiv::theSearchIsThere, the mark where a pass began) and only
// resets them; the story document fills and moves them as it searches.
//
// Editor and object are held weakly: the two locators live for the run and
// must not keep a closed story, its views or its editors alive.
#include <memory>

#include "text/layout/textLocator.h"

class uiTextEditor;
using uiTextEditorRef = std::shared_ptr<uiTextEditor>;
class kivObject;
using kivObjectRef = std::shared_ptr<kivObject>;

class SearchLocator : public textLocator {
public:
    static std::shared_ptr<SearchLocator> make() { return std::make_shared<SearchLocator>(); }

    std::weak_ptr<uiTextEditor> thisEd;  // the editor of the position (its object owns it)
    std::weak_ptr<kivObject> thisObj;    // the editor's owner when it is a document object

    uiTextEditorRef editor() const { return thisEd.lock(); }
    kivObjectRef object() const { return thisObj.lock(); }

    // thisEd := editor; thisObj := the editor's owner when that owner is a
    // document object, else none. Without an editor both become none, so a
    // later pass can never stop at an object of an earlier search.
    virtual void setEditorAndObj(const uiTextEditorRef& editor);
    // The editor and its object, then the whole position of the locator (its
    // inactive flag and page index included). The locator is required
    // (NilObjectException, nothing changed).
    virtual void becomes(const uiTextEditorRef& editor, const textLocatorRef& locator);
    using textLocator::becomes;
};
using SearchLocatorRef = std::shared_ptr<SearchLocator>;

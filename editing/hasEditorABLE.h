#pragma once
// A document object that has an editor at an event (an object with a text or
// picture part answers that part's editor). The text editor's paste reads
// the text of the copied objects through it.
#include <memory>

#include "canvas/uiInterfaces.h"

class uiEditor;

class hasEditorABLE {
public:
    virtual ~hasEditorABLE() = default;
    // Nil when the object has no editor.
    virtual std::shared_ptr<uiEditor> hasEditor(const uiEventRef& ev) = 0;
};

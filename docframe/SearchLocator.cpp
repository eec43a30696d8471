/*
 * Ties a text position to its editor and to the document object owning it; a dynamic cast gives
 * null for any other owner.
 */
#include "docframe/SearchLocator.h"

#include "docframe/kivObject.h"
#include "editing/uiTextEditor.h"
#include "platform/core/Exceptions.h"

void SearchLocator::setEditorAndObj(const uiTextEditorRef& editor) {
    thisEd = editor;
    thisObj = editor ? std::dynamic_pointer_cast<kivObject>(editor->owner()) : nullptr;
}

void SearchLocator::becomes(const uiTextEditorRef& editor, const textLocatorRef& locator) {
    // Checked first, so a failure leaves the old place whole.
    plat::require(locator);
    setEditorAndObj(editor);
    textLocator::becomes(locator);
}

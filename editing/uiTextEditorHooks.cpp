// The undo hooks: empty in the plain editor; the document framework's
// editor records undo through them.
#include "editing/uiTextEditor.h"

void uiTextEditor::cancelClose(const uiEventRef&, int32_t) {}
void uiTextEditor::cancelCloseInsert(const uiEventRef&, int32_t) {}
void uiTextEditor::cancelCloseDelete(const uiEventRef&, int32_t) {}
void uiTextEditor::cancelPrepare(const uiEventRef&, int32_t) {}
void uiTextEditor::cancelSetDeleted(const uiEventRef&, const textObjRef&) {}
void uiTextEditor::cancelKeyDel(const uiEventRef&, int32_t, const textObjRef&) {}
void uiTextEditor::cancelKeyAdd(const uiEventRef&, int32_t, const textObjRef&) {}
void uiTextEditor::cancelSetInserted(const uiEventRef&, const textObjRef&) {}

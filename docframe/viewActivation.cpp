/*
 * Hands a kept place to the document found from the event, if there is one; a bare context travels
 * with null for the other three parts.
 */
#include "docframe/viewActivation.h"

#include "docframe/kivDocuments.h"

namespace kiv {

void doViewActivate(const uiEventRef& ev, const undoKIVRef& record) {
    if (!record) return;
    if (kivDocumentRef d = documentOfEvent(ev)) d->viewActivate(record->viewInfo, record->ctx, record->sel, record->editCtx);
}

void doViewActivate(const uiEventRef& ev, const bVContextRef& context) {
    if (kivDocumentRef d = documentOfEvent(ev)) d->viewActivate(context, nullptr, nullptr, nullptr);
}

}  // namespace kiv

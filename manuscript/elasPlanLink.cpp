/*
 * Finds the plan view of an event's document.
 */
#include "manuscript/elasPlanLink.h"

#include "docframe/kivDocuments.h"
#include "story/drelDocument.h"

namespace elasPlanLink {

planViewABLERef planViewOf(const uiEventRef& ev) {
    kivDocumentRef doc = kiv::documentOfEvent(ev);
    if (!doc) return nullptr;
    // A story document returns here even when the cast gives nil; it is not then tried as a
    // planHostABLE.
    if (auto story = std::dynamic_pointer_cast<drelDocument>(doc))
        return std::dynamic_pointer_cast<planViewABLE>(story->planView);
    if (auto host = std::dynamic_pointer_cast<planHostABLE>(doc)) return host->planOfStory();
    return nullptr;
}

}  // namespace elasPlanLink

#pragma once
// The run's template cards, one array per sheet kind, shared by every story
// of the run. The first sheet of a kind that finds its array empty builds
// the template card into it; new cards are copies of it. Templates are never
// stored, hold no identifier and keep no strong reference to a view.
#include <memory>
#include <vector>

#include "cards/kivRecord.h"

using templateArray = std::vector<kivRecordRef>;
using templateArrayRef = std::shared_ptr<templateArray>;

namespace globTemplates {

// Each made empty at the first call, for the rest of the run.
templateArrayRef projView();
templateArrayRef charView();
templateArrayRef placeView();
templateArrayRef propView();
templateArrayRef vocaView();
templateArrayRef hintView();
templateArrayRef WPView();

// Empties every array (tests that build templates of their own).
void resetForTesting();

}  // namespace globTemplates

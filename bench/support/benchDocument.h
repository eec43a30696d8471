#pragma once
// A story document reduced to one view, for the benchmarks that time a view
// in its window.
#include <memory>

#include "docframe/kivDocument.h"

namespace benchSupport {

// The document makes only its `View`, on the store's record named `Record`
// (a constant character array: "DREL_EDIT_VIEW" for the manuscript).
template <class View, const char* Record>
class OneViewDocument : public kivDocument {
public:
    void linkStuff() override { view = View::make(depot->asIDsystem(Record)); }
    std::shared_ptr<View> view;
};

}  // namespace benchSupport

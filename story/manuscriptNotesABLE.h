#pragma once
// The manuscript view as the story document sees it when a random idea card
// goes into the manuscript: a new note placed at a point, inserted as one
// undoable step, its text opened for typing. The document then puts the
// card's text into the note's text part and merges the two undo records.
#include <memory>

#include "canvas/uiEvent.h"
#include "docframe/kivObject.h"

class manuscriptNotesABLE {
public:
    virtual ~manuscriptNotesABLE() = default;
    // The new note (its text editor through hasEditor), at (x, y) in world
    // units; nil when the view cannot place one.
    virtual kivObjectRef placeNewNoteThere(const uiEventRef& ev, double x, double y) = 0;
};

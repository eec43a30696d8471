#pragma once
// One long piece of work shown in the progress window (reading or saving a
// story, exporting a view): while the object lives the window shows, its
// display is the progress display and its small title names the work. The
// end (end(), or the object going, also when an exception leaves the work)
// empties the message and the title, clears the progress display and hides
// the window, so a failed run never leaves a window that refuses to hide.
#include <string>

#include "docframe/docHooks.h"

class progressScope {
public:
    // Without a progress window (the hook unset) nothing shows; the steps
    // then run without visible progress.
    explicit progressScope(const std::string& littleTitle);
    ~progressScope();
    progressScope(const progressScope&) = delete;
    progressScope& operator=(const progressScope&) = delete;

    // Ends the run now; the later calls and the destructor do nothing.
    void end();

private:
    docHooks::progressWindowABLERef window_;
    bool ended_ = false;
};

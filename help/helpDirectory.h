#pragma once
// The page directory: the 78 help page codes, each with the code of its
// parent index page and its page builder. A code whose builder is not in the
// table yet has no page, as a code outside the directory has none.
#include <functional>
#include <string>
#include <vector>

#include "help/hyperPresenter.h"

namespace globBulle {

using pageBuilder = std::function<hyperPresenterRef()>;

struct helpPageEntry {
    const char* code;
    const char* parent;   // "" for the two top pages
    pageBuilder builder;  // empty while the page has no builder
};

// The 78 entries, in the dispatcher's order: "C0-01" to "C6-02", "I00",
// "I0-0" to "I0-7", "IG-1" to "IG-3", "IL-1", "IL-2", "IS-1", "PI-0" to "PI-3".
const std::vector<helpPageEntry>& pageDirectory();
// The entry of a code, compared without regard to case; nullptr outside.
const helpPageEntry* findPageEntry(const std::string& code);
// The 78 codes in the order of the HTML export: the index pages first, from
// the master index down, then the advice pages by step.
const std::vector<std::string>& exportOrder();

}  // namespace globBulle

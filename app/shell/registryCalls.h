#pragma once
// What the open-document registry calls in the shell's furniture when a
// story comes, goes or changes its file.
#include <cstdint>
#include <memory>

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

namespace globApp {

// A story was registered (count: the registry's length with it): the splash
// hides, the story gets its Window-menu item and its file (when it has one)
// joins the recent files.
void furnitureOnRegister(const kivDocumentRef& document, int32_t count);
// A story left the registry (remaining: the stories still in it): its
// Window-menu item goes; when it was the last and the application is not
// quitting, the splash comes back as by About.
void furnitureOnUnregister(const kivDocumentRef& document, int32_t remaining);
// After Save As: the new file joins the recent files and the story's item
// takes its new name in place.
void furnitureOnChangeName(const kivDocumentRef& document);

}  // namespace globApp

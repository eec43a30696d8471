#pragma once
// The Window menu: item i stands for story i of the open-document registry,
// found by identity; with no story open, one placeholder. The front story's
// item is disabled, never checked.
#include <cstdint>
#include <memory>
#include <vector>

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

namespace plat {
class Window;
}

namespace menuManagement {

// A newly registered story gets its item: the placeholder's when it is the
// first story (count, the registry's length with it, is 1) and the
// placeholder is the only item; else a new item at the end. Without a
// Window menu the trace says "HUHUUUU?????"; the next enabling pass makes it.
void addWindowMenuItem(const kivDocumentRef& document, int32_t count);
// The story left the registry (registryCount: the stories still in it): its
// own item goes; when no story is left, the menu turns back into the
// placeholder, with the text MU("noDocMenu").
void removeWindowMenuItem(const kivDocumentRef& document, int32_t registryCount);
// Save As: the story's item takes its new name, in place.
void renameWindowMenuItem(const kivDocumentRef& document);
// The enabling pass, each time the menus are about to show: first the items
// follow the registry (a story without its item gets one, in the registry's
// order); then a story's item is enabled when its window exists and is not
// front, the placeholder always.
void enableWindowMenu(const std::vector<kivDocumentRef>& registry, plat::Window* front);
// The same with the platform's front window.
void enableWindowMenu(const std::vector<kivDocumentRef>& registry);

}  // namespace menuManagement

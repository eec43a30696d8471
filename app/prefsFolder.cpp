#include "app/prefsFolder.h"

#include <string>

#include "product/globDrelTexts.h"

namespace prefs {

std::optional<plat::FolderItem> myPreferencesFolder() {
    std::optional<plat::FolderItem> config = plat::FolderItem::preferencesFolder();
    if (!config) return std::nullopt;
    const std::string& appName = globDrel::theApplicationName;
    // The name comes from the text table: it must stay one plain name.
    if (appName.empty() || appName.find('/') != std::string::npos) return std::nullopt;
    plat::FolderItem folder = config->Child(appName + " prefs");
    if (folder.Exists()) return folder;
    folder.CreateAsFolder();
    if (folder.Exists()) return folder;
    return std::nullopt;
}

}  // namespace prefs

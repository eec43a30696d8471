#include "app/shell/recentFiles.h"

#include "app/documentRegistry.h"
#include "app/prefsFolder.h"
#include "app/shell/shellMenus.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "platform/io/SafeSave.h"
#include "fileboxes/questionBoxes.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "store/fileTypeNames.h"
#include "store/utf8textfile.h"

namespace globApp {

std::vector<plat::FolderItem> recentList;
std::function<void(const plat::FolderItem&)> documentOpenHook;

namespace {

constexpr const char* kRecentsFile = "recents.txt";
constexpr size_t kKeptAtMost = 10;

bool isStory(const plat::FolderItem& file) {
    return plat::EqualsText(fileTypeNames::typeOf(file), "document/jux");
}

// A path holding a NUL, a line end or any other control character (C0, DEL,
// C1) names no file a writer chose: the system would cut it at a NUL, and a
// menu item would show it broken.
bool holdsControlCharacter(const std::string& path) {
    for (uint32_t c : plat::ToCodepoints(path))
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    return false;
}

}  // namespace

void docRecentInit() {
    std::optional<plat::FolderItem> folder = prefs::myPreferencesFolder();
    if (!folder) return;
    plat::FolderItem file = folder->Child(kRecentsFile);
    if (file.LastErrorCode() != 0 || !file.Exists()) return;
    trace::put("[RECENT] loading...");
    // What was opened before the file is read (a story named at launch, by
    // the desktop's opener) is newer than every entry of the file: it stays,
    // after them, unless the file lists it already.
    std::vector<plat::FolderItem> openedBefore = std::move(recentList);
    recentList.clear();
    utf8textfile text(file);
    text.readData(false);
    fileMessages::show(text.failure);
    // The file ends with a line end as a text file does (LF, or CR LF or CR
    // when an editor wrote it); the line end belongs to no entry.
    std::string all = text.data;
    while (!all.empty() && (all.back() == '\n' || all.back() == '\r')) all.pop_back();
    size_t start = 0;
    while (start <= all.size()) {
        size_t bar = all.find('|', start);
        if (bar == std::string::npos) bar = all.size();
        const std::string piece = all.substr(start, bar - start);
        start = bar + 1;
        if (piece.empty()) continue;
        if (holdsControlCharacter(piece)) {
            trace::put("[RECENT] left out, the entry holds a control character");
            continue;
        }
        std::filesystem::path p(piece);
        // Only an absolute path names a file.
        if (!p.is_absolute()) continue;
        recentList.emplace_back(p);
    }
    for (const plat::FolderItem& opened : openedBefore) {
        const std::string path = canonicalPath(opened);
        bool listed = false;
        for (const plat::FolderItem& entry : recentList) listed = listed || canonicalPath(entry) == path;
        if (!listed) recentList.push_back(opened);
    }
    menuManagement::initRecentMenuItems(recentList);
    trace::put("done.");
}

void docRecentRegister(const plat::FolderItem& file) {
    const std::string path = canonicalPath(file);
    for (const plat::FolderItem& entry : recentList)
        if (canonicalPath(entry) == path) {
            trace::put("[RECENT] this file is already registered:");
            trace::put(path);
            return;
        }
    recentList.push_back(file);
    menuManagement::addRecentMenuItem(file, int32_t(recentList.size()));
}

void docRecentSave() {
    if (recentList.empty()) return;
    std::optional<plat::FolderItem> folder = prefs::myPreferencesFolder();
    if (!folder) return;
    plat::FolderItem file = folder->Child(kRecentsFile);
    trace::put("[RECENT] saving....");
    std::vector<std::string> kept;
    for (const plat::FolderItem& entry : recentList) {
        if (!entry.Exists() || !isStory(entry)) continue;
        const std::string path = canonicalPath(entry);
        if (path.find('|') != std::string::npos) {
            trace::put("[RECENT] left out, its path holds the separator: " + path);
            continue;
        }
        if (holdsControlCharacter(path)) {
            trace::put("[RECENT] left out, its path holds a control character");
            continue;
        }
        kept.push_back(path);
    }
    if (kept.empty()) return;
    const size_t first = kept.size() > kKeptAtMost ? kept.size() - kKeptAtMost : 0;
    std::string text;
    for (size_t i = first; i < kept.size(); ++i) {
        if (i > first) text += '|';
        text += kept[i];
        trace::put("   " + kept[i]);
    }
    text += '\n';
    if (!plat::writeWholeFile(file, text).empty()) fileMessages::writeError(file);
    trace::put("done.");
}

bool docRecentOpen(const plat::FolderItem& file) {
    if (file.Exists() && isStory(file)) {
        if (documentOpenHook) documentOpenHook(file);
    } else {
        fileUtils::queryDlogNotFound(file, file.Exists() ? 2 : 1);
    }
    return true;
}

bool recentMenuEnabled() { return !recentList.empty(); }

}  // namespace globApp

namespace menuManagement {

namespace {
void fill(const recentsMenuItemRef& item, const plat::FolderItem& file) {
    item->text = nameRecentMenuItem(file);
    item->tag = file;
}
}  // namespace

void initRecentMenuItems(const std::vector<plat::FolderItem>& list) {
    if (list.empty() || !recentMenu) return;
    // The items of files listed before are filled again in the list's order.
    if (recentMenu->size() > 1) recentMenu->erase(recentMenu->begin() + 1, recentMenu->end());
    for (size_t i = 0; i < list.size(); ++i) {
        recentsMenuItemRef item;
        if (i == 0 && !recentMenu->empty()) {
            item = recentMenu->front();
        } else {
            item = std::make_shared<recentsMenuItem>();
            recentMenu->push_back(item);
        }
        fill(item, list[i]);
    }
    tellMenusChanged();
}

std::string nameRecentMenuItem(const plat::FolderItem& file) {
    return file.Exists() ? file.Name() : file.Name() + " (?)";
}

void addRecentMenuItem(const plat::FolderItem& file, int32_t count) {
    if (!recentMenu) {
        trace::put("HUHUUUU?????");
        return;
    }
    recentsMenuItemRef item;
    if (count == 1 && recentMenu->size() == 1) {
        item = recentMenu->front();
    } else {
        item = std::make_shared<recentsMenuItem>();
        recentMenu->push_back(item);
    }
    fill(item, file);
    tellMenusChanged();
}

}  // namespace menuManagement

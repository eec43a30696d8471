/*
 * Creates uniquely named folders under the system's temporary directory and points the platform's
 * folder lookups at them for as long as an object lives. The overrides are global to the process,
 * so two live objects of one class would replace each other's.
 */
#include "testkit/ScratchFolders.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/io/FolderItem.h"

namespace plat::testing {

ScratchAppFolder::ScratchAppFolder() {
    std::random_device rd;
    // Two random numbers keep test programs that run at the same time out of each other's folders.
    path_ = std::filesystem::temp_directory_path() / ("jux-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    FolderItem::overrideApplicationFolder(path_);
}

ScratchAppFolder::~ScratchAppFolder() {
    // Lifted before the folder is deleted, so lookups never lead to a removed folder.
    FolderItem::overrideApplicationFolder({});
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Opening the stream creates the file, and empties one that already exists.
void ScratchAppFolder::touch(const std::string& name) const { std::ofstream(path_ / name) << ""; }

// A missing file reads as an empty string, the same as an empty one.
std::string ScratchAppFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ScratchUserFolders::ScratchUserFolders() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("jux-user-" + std::to_string(rd()) + std::to_string(rd()));
    preferences_ = root_ / "config";
    desktop_ = root_ / "Desktop";
    std::filesystem::create_directories(preferences_);
    std::filesystem::create_directories(desktop_);
    FolderItem::overridePreferencesFolder(preferences_);
    FolderItem::overrideDesktopFolder(desktop_);
}

ScratchUserFolders::~ScratchUserFolders() {
    FolderItem::overridePreferencesFolder({});
    FolderItem::overrideDesktopFolder({});
    std::error_code ec;
    // The error_code form does not throw on a failed removal, which would end the program from a
    // destructor.
    std::filesystem::remove_all(root_, ec);
}

}  // namespace plat::testing

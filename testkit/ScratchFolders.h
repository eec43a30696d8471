#pragma once
// Scratch folders standing in for the application's folder and the user's
// configuration and desktop folders while a test runs.
#include <filesystem>
#include <string>

namespace plat::testing {

// A fresh empty folder, removed when the object goes; while it lives it is
// the application's folder.
class ScratchAppFolder {
public:
    ScratchAppFolder();
    ~ScratchAppFolder();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    void touch(const std::string& name) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Fresh empty folders that stand in for the user's configuration folder and
// desktop folder while the object lives, removed when it goes.
class ScratchUserFolders {
public:
    ScratchUserFolders();
    ~ScratchUserFolders();
    const std::filesystem::path& preferences() const { return preferences_; }
    const std::filesystem::path& desktop() const { return desktop_; }

private:
    std::filesystem::path root_, preferences_, desktop_;
};

}  // namespace plat::testing

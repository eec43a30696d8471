#pragma once
// The framework's file item: a path on disk that may or may not exist.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace plat {

class TextOutputStream;

class FolderItem {
public:
    FolderItem() = default;
    explicit FolderItem(std::filesystem::path p) : path_(std::move(p)) {}

    // The folder that holds the executable ("beside the application").
    static FolderItem applicationFolder();
    // Where the program writes files that belong beside the application
    // (its trace, screenshots): the application folder when it is writable
    // and not an installed one, else the user's state folder for juxzerore,
    // $XDG_STATE_HOME/juxzerore (~/.local/state/juxzerore; created on demand).
    static FolderItem applicationWriteFolder();
    // An installed program's folder: <prefix>/lib/juxzerore-<edition>.
    static bool isInstalledFolder(const std::filesystem::path& folder);
    // The folder of the settings an installed program takes from its
    // computer's administrator: /etc/juxzerore for the prefix /usr (and
    // <root>/etc/juxzerore for a root's <root>/usr), else
    // <prefix>/etc/juxzerore; nil for a program that is not installed.
    static std::optional<FolderItem> machineSettingsFolder();
    // Tests point it at a folder of their own, or at none (nil, as for a
    // program that is not installed); restore brings back the real one.
    static void overrideMachineSettingsFolder(const std::optional<std::filesystem::path>& p);
    static void restoreMachineSettingsFolder();
    // Tests point both at a folder of their own; an empty path restores the real ones.
    static void overrideApplicationFolder(const std::filesystem::path& p);
    // The user's configuration folder, where programs keep their preference
    // folders ($XDG_CONFIG_HOME, else ~/.config); nil when there is no home.
    static std::optional<FolderItem> preferencesFolder();
    // The user's desktop folder (the XDG desktop directory); nil when there is no home.
    static std::optional<FolderItem> desktopFolder();
    // Tests point them at folders of their own; an empty path restores the real ones.
    static void overridePreferencesFolder(const std::filesystem::path& p);
    static void overrideDesktopFolder(const std::filesystem::path& p);

    FolderItem Child(const std::string& name) const;
    FolderItem Parent() const;
    bool Exists() const;
    bool isFolder() const;
    // True for a file that exists and is neither a folder nor a pipe, a
    // device or a socket (links followed).
    bool isRegularFile() const;
    bool isWritable() const;
    std::string Name() const;
    std::string NativePath() const { return path_.string(); }
    const std::filesystem::path& path() const { return path_; }
    int64_t Length() const;
    bool Delete();
    bool CreateAsFolder();

    // Text streams; nil when the file cannot be opened or created
    // (LastErrorCode then says why, as an errno value).
    std::shared_ptr<TextOutputStream> CreateTextFile();
    std::shared_ptr<TextOutputStream> AppendToTextFile();
    // Last error of an operation on this item; 0 when none failed.
    int LastErrorCode() const { return lastError_; }
    void setLastErrorCode(int e) { lastError_ = e; }

private:
    std::filesystem::path path_;
    int lastError_ = 0;
};

}  // namespace plat

/*
 * Finds the folders the program reads and writes, and wraps path queries and file creation for a
 * single path. A folder lookup tries its override first, then the environment or the place of the
 * executable; the write and settings folders both start from applicationFolder, so overriding that
 * moves them too. The overrides are process-wide statics without a lock. File system failures come
 * back as false, 0 or null, and the operations that change the disk also record an errno value in
 * lastError_.
 */
#include "platform/io/FolderItem.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <QStandardPaths>

#include "platform/core/TextStreams.h"

namespace fs = std::filesystem;

namespace plat {
namespace {

fs::path& overridden() {
    static fs::path p;
    return p;
}

fs::path executableFolder() {
    std::error_code ec;
    // Linux keeps a link to the running executable here; if it cannot be read, the current folder
    // stands in.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

// The user's state folder (logs and the like, the XDG rule: a relative
// value is ignored).
fs::path userStateFolder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "state";
    else base = fs::temp_directory_path();
    return base / "juxzerore";
}

// Two layers give three states: outer empty means no override, inner empty means overridden to
// "not installed", and a path means that folder.
std::optional<std::optional<fs::path>>& overriddenMachineSettings() {
    static std::optional<std::optional<fs::path>> p;
    return p;
}

bool folderWritable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

fs::path& overriddenPreferences() {
    static fs::path p;
    return p;
}

fs::path& overriddenDesktop() {
    static fs::path p;
    return p;
}

}  // namespace

FolderItem FolderItem::applicationFolder() {
    if (!overridden().empty()) return FolderItem(overridden());
    // Worked out once, so a later change of the current folder does not move the fallback.
    static const fs::path exe = executableFolder();
    return FolderItem(exe);
}

FolderItem FolderItem::applicationWriteFolder() {
    FolderItem app = applicationFolder();
    // An installed folder is the computer's, whoever runs the program (root
    // can write it): what one user's run writes is that user's.
    if (!isInstalledFolder(app.path()) && folderWritable(app.path())) return app;
    fs::path state = userStateFolder();
    std::error_code ec;
    // A failure is not reported here; the path is returned anyway, and creating a file in it then
    // fails.
    fs::create_directories(state, ec);
    return FolderItem(state);
}

bool FolderItem::isInstalledFolder(const fs::path& folder) {
    const fs::path f = folder.lexically_normal();
    // A trailing slash leaves the filename empty, and parent_path then just drops the slash. So
    // /usr/lib/juxzerore-x/ is judged like /usr/lib/juxzerore-x.
    const fs::path dir = f.has_filename() ? f : f.parent_path();
    return dir.filename().string().rfind("juxzerore-", 0) == 0 && dir.parent_path().filename() == "lib";
}

std::optional<FolderItem> FolderItem::machineSettingsFolder() {
    if (overriddenMachineSettings()) {
        if (!*overriddenMachineSettings()) return std::nullopt;
        return FolderItem(**overriddenMachineSettings());
    }
    const fs::path app = applicationFolder().path().lexically_normal();
    if (!isInstalledFolder(app)) return std::nullopt;
    const fs::path dir = app.has_filename() ? app : app.parent_path();
    // Two levels up from /opt/app/lib/juxzerore-x is /opt/app, giving /opt/app/etc/juxzerore. Only
    // the last part is compared with "usr", so /usr/local keeps its settings in /usr/local/etc.
    const fs::path prefix = dir.parent_path().parent_path();
    // The prefix /usr keeps its settings in /etc, as the packages do.
    const fs::path etc = prefix.filename() == "usr" ? prefix.parent_path() / "etc" : prefix / "etc";
    return FolderItem(etc / "juxzerore");
}

// Assigning an empty p still fills the outer layer, which is why going back to the real folder
// needs the reset below.
void FolderItem::overrideMachineSettingsFolder(const std::optional<fs::path>& p) { overriddenMachineSettings() = p; }
void FolderItem::restoreMachineSettingsFolder() { overriddenMachineSettings().reset(); }

void FolderItem::overrideApplicationFolder(const fs::path& p) { overridden() = p; }

std::optional<FolderItem> FolderItem::preferencesFolder() {
    if (!overriddenPreferences().empty()) return FolderItem(overriddenPreferences());
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // The XDG rule: a relative value is ignored.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return FolderItem(fs::path(xdg));
    const char* home = std::getenv("HOME");
    if (home && *home) return FolderItem(fs::path(home) / ".config");
    return std::nullopt;
}

std::optional<FolderItem> FolderItem::desktopFolder() {
    if (!overriddenDesktop().empty()) return FolderItem(overriddenDesktop());
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) return std::nullopt;
    return FolderItem(fs::path(desktop.toStdString()));
}

void FolderItem::overridePreferencesFolder(const fs::path& p) { overriddenPreferences() = p; }
void FolderItem::overrideDesktopFolder(const fs::path& p) { overriddenDesktop() = p; }

// By the rule of path's / operator, an absolute name replaces the whole path instead of extending
// it.
FolderItem FolderItem::Child(const std::string& name) const { return FolderItem(path_ / name); }
FolderItem FolderItem::Parent() const { return FolderItem(path_.parent_path()); }

// Links are followed, so a link whose target is gone does not exist; a failed query also counts as
// no.
bool FolderItem::Exists() const {
    std::error_code ec;
    return !path_.empty() && fs::exists(path_, ec);
}

bool FolderItem::isRegularFile() const {
    std::error_code ec;
    return fs::is_regular_file(path_, ec);
}

bool FolderItem::isFolder() const {
    std::error_code ec;
    return fs::is_directory(path_, ec);
}

bool FolderItem::isWritable() const {
    // A file not there yet is writable when its folder lets one be created.
    if (Exists()) return ::access(path_.c_str(), W_OK) == 0;
    return folderWritable(path_.parent_path());
}

std::string FolderItem::Name() const { return path_.filename().string(); }

int64_t FolderItem::Length() const {
    std::error_code ec;
    auto n = fs::file_size(path_, ec);
    // A missing file gives 0 just as an empty one does; ask Exists to tell them apart.
    return ec ? 0 : int64_t(n);
}

bool FolderItem::Delete() {
    std::error_code ec;
    // Removing something that is not there returns false with error code 0. A folder goes only
    // when empty, and a link goes without its target.
    bool ok = fs::remove(path_, ec);
    lastError_ = ec ? ec.value() : 0;
    return ok && !ec;
}

bool FolderItem::CreateAsFolder() {
    std::error_code ec;
    fs::create_directories(path_, ec);
    lastError_ = ec ? ec.value() : 0;
    // Judged by ec, because create_directories returns false for a folder that already exists,
    // which is success here. Missing parents are made too.
    return !ec;
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile() {
    // Mode "w" empties an existing file at once, before anything is written.
    std::FILE* f = std::fopen(path_.c_str(), "w");
    if (!f) {
        lastError_ = errno;
        return nullptr;
    }
    lastError_ = 0;
    return std::make_shared<TextOutputStream>(f);
}

std::shared_ptr<TextOutputStream> FolderItem::AppendToTextFile() {
    // Mode "a" creates a missing file and puts every write at the end of an existing one.
    std::FILE* f = std::fopen(path_.c_str(), "a");
    if (!f) {
        lastError_ = errno;
        return nullptr;
    }
    lastError_ = 0;
    return std::make_shared<TextOutputStream>(f);
}

}  // namespace plat

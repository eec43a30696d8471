#include "platform/io/TempFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace plat {

namespace {

// This computer's name as a temporary file's name carries it: letters,
// digits, '-' and '_' kept, anything else (a dot of a full name) as '_'.
std::string hostTag() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
    std::string out;
    for (const char* c = name; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        out += std::isalnum(u) || u == '-' || u == '_' ? char(u) : '_';
    }
    return out.empty() ? std::string("host") : out;
}

// Who made a temporary file, read from its name ".<name>.<host>.<process>-<part>.tmp".
struct SiblingMaker {
    std::string host;
    long process = 0;  // 0: the name is not one of the target's temporary files
};

SiblingMaker makerOfSiblingName(const std::string& fileName, const std::string& targetName) {
    const std::string head = "." + targetName + ".", tail = ".tmp";
    if (fileName.size() <= head.size() + tail.size() || fileName.compare(0, head.size(), head) != 0 ||
        fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
        return {};
    const std::string middle = fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    const size_t dot = middle.rfind('.');
    if (dot == 0 || dot == std::string::npos) return {};
    const std::string numbers = middle.substr(dot + 1);
    const size_t dash = numbers.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == numbers.size() || dash > 9) return {};
    // The process's number in decimal, then the name's own part in hex
    // digits (decimal in the names of earlier versions).
    for (size_t i = 0; i < numbers.size(); ++i) {
        const char c = numbers[i];
        const bool digit = c >= '0' && c <= '9', hex = digit || (c >= 'a' && c <= 'f');
        if (i != dash && !(i < dash ? digit : hex)) return {};
    }
    return {middle.substr(0, dot), std::stol(numbers.substr(0, dash))};
}

std::function<std::string()>& namePartSource() {
    static std::function<std::string()> source;
    return source;
}

// Sixteen hex digits from the system's random bytes: the names of the next
// temporary files cannot be foreseen by another user of the folder, who
// could otherwise take them all beforehand. Should the system give none, a
// mix of the clock and a counter stands in.
std::string unpredictablePart() {
    if (namePartSource()) return namePartSource()();
    uint64_t v = 0;
    if (::getrandom(&v, sizeof v, GRND_NONBLOCK) != ssize_t(sizeof v)) {
        static std::atomic<uint64_t> mixed{0};
        v = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^ (++mixed * 0x9E3779B97F4A7C15ull);
        v ^= v >> 31;
        v *= 0xBF58476D1CE4E5B9ull;
        v ^= v >> 27;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = digits[v & 15];
    return out;
}

bool processRuns(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// The process's umask, read without changing it (umask() would, for every
// thread at once); 022 where the system does not tell it.
mode_t currentUmask() {
    std::FILE* f = std::fopen("/proc/self/status", "re");
    mode_t mask = 022;
    if (!f) return mask;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        unsigned int read = 0;
        if (std::sscanf(line, "Umask: %o", &read) == 1) {
            mask = mode_t(read & 0777);
            break;
        }
    }
    std::fclose(f);
    return mask;
}

// The new file takes, through its own descriptor and before any byte is
// written, what it will have once it replaces the target: the target's group
// (a story shared by a class's group stays the group's), its owner where this
// process may give it (root), then its permissions (a change of owner clears
// the set-id bits, so they come last). Without a target, the mode any new
// file gets (0666 less the umask). Never wider than the file it replaces.
void giveTargetsOwnership(int fd, const FolderItem& target) {
    struct stat old;
    if (::stat(target.path().c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        (void)::fchmod(fd, 0666 & ~currentUmask());
        return;
    }
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : uid_t(-1);
    mode_t mode = old.st_mode & 07777;
    if (::fchown(fd, owner, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // The group could not be kept (the saver is not of it): the file is
        // the saver's own group's, which gets none of the old group's rights.
        mode &= ~mode_t(S_ISGID | S_IRWXG);
    }
    (void)::fchmod(fd, mode);
}

// How many names createSiblingFile tries before it gives up.
constexpr int kMostSiblingNames = 10000;

// The temporary files made in the temporary folder for another program
// are named as the files beside a target of that name are.
FolderItem temporaryTarget(const std::string& name) { return FolderItem(temporaryFolder().path() / name); }

}  // namespace

std::string thisHostTag() { return hostTag(); }

void setTemporaryNamePartSource(std::function<std::string()> source) { namePartSource() = std::move(source); }

TempFile createSiblingFile(const FolderItem& target) {
    const FolderItem folder = target.Parent();
    std::string base(1, '.');
    base.append(target.Name()).append(1, '.').append(hostTag()).append(1, '.');
    base.append(std::to_string(long(::getpid()))).append(1, '-');
    for (int tries = 0; tries < kMostSiblingNames; ++tries) {
        FolderItem candidate = folder.Child(base + unpredictablePart() + ".tmp");
        // Made here and now, or not at all: a name that exists, a link
        // planted there included, is never opened.
        // Only this user may open it while it is empty (0600, whatever the
        // umask): a classmate watching the folder cannot take a descriptor
        // of it as it appears.
        const int fd = ::open(candidate.path().c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            giveTargetsOwnership(fd, target);
            return {fd, std::move(candidate)};
        }
        if (errno != EEXIST && errno != ELOOP) return {};
    }
    errno = EEXIST;
    return {};
}

int removeLeftoverSiblingFiles(const FolderItem& target) {
    const std::string name = target.Name();
    if (name.empty()) return 0;
    const fs::path folder = target.path().parent_path().empty() ? fs::path(".") : target.path().parent_path();
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const std::string here = hostTag();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const SiblingMaker maker = makerOfSiblingName(it->path().filename().string(), name);
        if (maker.process <= 0) continue;
        std::error_code kind;
        if (!fs::is_regular_file(it->symlink_status(kind)) || kind) continue;
        // Another computer's save (a shared folder) may be under way: its
        // process is not one of this computer's.
        if (maker.host != here) continue;
        // This process's own may belong to a save still under way in
        // another window (a save yields to the event loop).
        if (maker.process == long(::getpid()) || processRuns(maker.process)) continue;
        leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& p : leftovers) {
        std::error_code gone;
        if (fs::remove(p, gone)) ++removed;
    }
    return removed;
}

FolderItem temporaryFolder() {
    const char* named = std::getenv("TMPDIR");
    const fs::path folder = fs::path(named && *named ? named : "/tmp").lexically_normal();
    // Its links followed, as the system names it.
    std::error_code ec;
    const fs::path real = fs::canonical(folder, ec);
    return FolderItem(ec ? folder : real);
}

int createUnnamedFile() {
    return ::open(temporaryFolder().path().c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
}

TempFile createNamedTemporaryFile(const std::string& name) { return createSiblingFile(temporaryTarget(name)); }

int removeLeftoverTemporaryFiles(const std::string& name) { return removeLeftoverSiblingFiles(temporaryTarget(name)); }

}  // namespace plat

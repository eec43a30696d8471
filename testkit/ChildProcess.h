#pragma once
// Runs a piece of a test in a child process of its own: as another user, in
// a mount namespace of its own or under a resource limit, without changing
// the test process. The child's answer (a short text) comes back through a
// pipe; the child ends with _exit, running no destructor of the parent's.
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace plat::testing {

// The user and group "nobody", an ordinary user that root can become.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// What body answered in the child; a text beginning "child failed" when the
// child died or threw.
inline std::string inChildProcess(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "child failed: no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "child failed: no fork";
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        try {
            out = body();
        } catch (...) {
            out = "child failed: exception";
        }
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: status " + std::to_string(status);
    return answer;
}

// In a child: becomes the ordinary user nobody; false when that is refused
// (the process is not root).
inline bool becomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobodyUser) == 0;
}

// In a child: a fresh small disk mounted over folder (which must exist), in
// a mount namespace of the child's own, filled by fill, then made read-only.
// False when the process may not mount (not root, or a container that
// forbids it).
inline bool mountReadOnlyDisk(const std::string& folder, const std::function<void()>& fill) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount("jux-test", folder.c_str(), "tmpfs", 0, "size=1m") != 0) return false;
    fill();
    return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace plat::testing

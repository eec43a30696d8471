#include "platform/testing/OwnDisplay.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace plat::testing {

namespace {

constexpr const char* kChildMark = "JUX_TEST_CHILD";

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= rest.size()) {
        size_t colon = rest.find(':', start);
        std::string dir = rest.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return false;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& x : extra) replaced = replaced || x.substr(0, x.find('=')) == key;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Spawns argv with env; the child's output goes to outputFd (-1: /dev/null),
// and keepFd stays open in it.
int spawn(std::vector<std::string> argv, std::vector<std::string> env, int outputFd, int keepFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    (void)keepFd;
    pid_t pid = -1;
    auto a = pointers(argv);
    auto e = pointers(env);
    const int rc = posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

void stop(int pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

OwnDisplay::OwnDisplay(bool withWindowManager) {
    if (!onPath("Xvfb")) {
        whyNot_ = "Xvfb is not installed";
        return;
    }
    if (withWindowManager && !onPath("openbox")) {
        whyNot_ = "openbox is not installed";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        whyNot_ = "no pipe";
        return;
    }
    // Xvfb picks a free display and writes its number on the pipe.
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                    environmentWith({}), -1, fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server_ > 0 && std::chrono::steady_clock::now() < until) {
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, size_t(n));
        if (number.find('\n') != std::string::npos) break;
    }
    ::close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (server_ <= 0 || number.empty()) {
        whyNot_ = "Xvfb did not start";
        return;
    }
    name_ = ":" + number;
    if (withWindowManager) {
        manager_ = spawn({"openbox", "--sm-disable"}, environmentWith({"DISPLAY=" + name_}), -1);
        if (manager_ <= 0) {
            whyNot_ = "openbox did not start";
            return;
        }
        // Time for the window manager to take over the screen.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        if (::waitpid(manager_, nullptr, WNOHANG) == manager_) {
            manager_ = -1;
            whyNot_ = "openbox ended at once";
            return;
        }
    }
    ready_ = true;
}

OwnDisplay::~OwnDisplay() {
    stop(manager_);
    stop(server_);
}

ChildRun runTestInChild(const std::string& filter, const std::vector<std::string>& environment, int timeoutSeconds) {
    ChildRun run;
    char tmpl[] = "/tmp/jux-child-XXXXXX";
    const int out = ::mkstemp(tmpl);
    if (out < 0) return run;
    std::vector<std::string> env = environment;
    env.push_back(std::string(kChildMark) + "=1");
    const int pid = spawn({"/proc/self/exe", "--gtest_filter=" + filter}, environmentWith(env), out);
    if (pid > 0) {
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        bool ended = false;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!ended) {
            stop(pid);
            run.output = "the child did not end in time\n";
        } else if (WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
        }
    }
    ::close(out);
    std::ifstream in(tmpl, std::ios::binary);
    run.output += std::string(std::istreambuf_iterator<char>(in), {});
    ::unlink(tmpl);
    return run;
}

bool inChildRun() { return std::getenv(kChildMark) != nullptr; }


void runOnOwnDisplays(const std::string& childTest, int timeoutSeconds) {
    for (const bool windowManager : {false, true}) {
        SCOPED_TRACE(windowManager ? "with openbox" : "without a window manager");
        OwnDisplay display(windowManager);
        // Said as a skip, never as a pass: the test command fails on it.
        if (!display.ready())
            GTEST_SKIP() << "not run " << (windowManager ? "with a window manager" : "without a window manager") << ": "
                         << display.whyNot();
        // The X keyboard library reads past its strings under the sanitizer's
        // strict string checks, and the X libraries keep caches to the end:
        // neither is this program's.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string sanitizer =
            "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":strict_string_checks=0:detect_leaks=0";
        const ChildRun run =
            runTestInChild(childTest, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name(), sanitizer}, timeoutSeconds);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[  SKIPPED ]"), std::string::npos) << run.output;
        for (size_t at = run.output.find("measured:"); at != std::string::npos; at = run.output.find("measured:", at + 1))
            std::printf("%s\n", run.output.substr(at, run.output.find('\n', at) - at).c_str());
    }
}

}  // namespace plat::testing

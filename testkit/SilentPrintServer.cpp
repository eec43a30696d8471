/*
 * Accepts connections on a private socket and never answers, so CUPS clients pointed at it are
 * left waiting. The constructor binds the socket, redirects CUPS_SERVER and starts a thread that
 * reads and drops what clients send. The thread ends when the destructor sets hangUp_ or its time
 * runs out, and closes the listener and all connections on its way out.
 */
#include "testkit/SilentPrintServer.h"

#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace plat::testing {

SilentPrintServer::SilentPrintServer(std::chrono::milliseconds givesUpAfter) {
    // Named by process id, so objects in one process share the folder and must live one after
    // another. A socket file left from before would make bind fail, hence the removal below.
    dir_ = std::filesystem::temp_directory_path() / ("jux-silent-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    socket_ = (dir_ / "cups.sock").string();
    std::error_code ignored;
    std::filesystem::remove(socket_, ignored);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero that the cleared address supplies.
    if (socket_.size() >= sizeof address.sun_path) return;
    std::copy(socket_.begin(), socket_.end(), address.sun_path);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0)
        return;
    if (const char* before = std::getenv("CUPS_SERVER")) previous_ = before;
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str());
    ok_ = true;
    thread_ = std::thread([this, givesUpAfter] { serve(givesUpAfter); });
}

SilentPrintServer::~SilentPrintServer() {
    // Set before the join, which would otherwise last until the thread's own time limit.
    hangUp_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
    if (ok_) {
        if (previous_.empty()) ::unsetenv("CUPS_SERVER");
        else ::setenv("CUPS_SERVER", previous_.c_str(), 1);
        cupsSetServer(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void SilentPrintServer::serve(std::chrono::milliseconds givesUpAfter) {
    std::vector<int> open;
    const auto giveUp = std::chrono::steady_clock::now() + givesUpAfter;
    while (!hangUp_ && std::chrono::steady_clock::now() < giveUp) {
        std::vector<pollfd> wanted{{listener_, POLLIN, 0}};
        for (int fd : open) wanted.push_back({fd, POLLIN, 0});
        // The 10 ms limit lets the loop notice hangUp_ soon even when no client does anything.
        if (::poll(wanted.data(), wanted.size(), 10) <= 0) continue;
        if (wanted[0].revents & POLLIN) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                open.push_back(fd);
                ++connections_;
            }
        }
        // What is sent is read and dropped; a connection its client closed
        // is closed here too.
        char buffer[4096];
        // Starts at 1 because entry 0 is the listener. A connection accepted in this round is not
        // in wanted yet and is read from the next round on.
        for (size_t i = 1; i < wanted.size(); ++i) {
            if (!(wanted[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (::read(wanted[i].fd, buffer, sizeof buffer) <= 0) {
                ::close(wanted[i].fd);
                open.erase(std::find(open.begin(), open.end(), wanted[i].fd));
            }
        }
    }
    // True when the destructor ended the loop, false when the time ran out first.
    hungUpWhenTold_ = hangUp_.load();
    ::close(listener_);
    // Keeps the destructor, which looks at listener_ after the join, from closing the descriptor
    // twice.
    listener_ = -1;
    for (int fd : open) ::close(fd);
}

}  // namespace plat::testing

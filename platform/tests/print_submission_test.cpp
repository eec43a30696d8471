// A print job handed to a print server that does not answer: the windows
// keep drawing while the job is submitted, and the job ends as a failure
// once the server hangs up.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/print/PrintJob.h"
#include "testkit/TestSupport.h"

namespace {

// A print server that takes every connection and reads what it is sent but
// never answers, until hangUp() (or, should nothing ask it, after 8 seconds):
// then it closes every connection and stops listening. While it lives, the
// printing system's server is its socket.
class SilentServer {
public:
    SilentServer() {
        dir_ = std::filesystem::temp_directory_path() / ("jux-silent-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        socket_ = (dir_ / "cups.sock").string();
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket_.size() >= sizeof address.sun_path) return;
        std::copy(socket_.begin(), socket_.end(), address.sun_path);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            return;
        if (const char* before = std::getenv("CUPS_SERVER")) previous_ = before;
        ::setenv("CUPS_SERVER", socket_.c_str(), 1);
        cupsSetServer(socket_.c_str());
        ok_ = true;
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentServer() {
        hangUp();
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
    bool ok() const { return ok_; }
    void hangUp() { hangUp_ = true; }
    // Connections taken so far.
    int connections() const { return connections_; }
    // True when it hung up because it was told to (not after its own wait).
    bool hungUpWhenTold() const { return hungUpWhenTold_; }

private:
    void serve() {
        std::vector<int> open;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!hangUp_ && std::chrono::steady_clock::now() < giveUp) {
            std::vector<pollfd> wanted{{listener_, POLLIN, 0}};
            for (int fd : open) wanted.push_back({fd, POLLIN, 0});
            if (::poll(wanted.data(), wanted.size(), 10) <= 0) continue;
            if (wanted[0].revents & POLLIN) {
                const int fd = ::accept(listener_, nullptr, nullptr);
                if (fd >= 0) {
                    open.push_back(fd);
                    ++connections_;
                }
            }
            char buffer[4096];
            for (size_t i = 1; i < wanted.size(); ++i)
                if (wanted[i].revents & POLLIN) (void)!::read(wanted[i].fd, buffer, sizeof buffer);
        }
        hungUpWhenTold_ = hangUp_.load();
        ::close(listener_);
        listener_ = -1;
        for (int fd : open) ::close(fd);
    }

    std::filesystem::path dir_;
    std::string socket_, previous_;
    int listener_ = -1;
    bool ok_ = false;
    std::atomic<bool> hangUp_{false}, hungUpWhenTold_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// A window of the test's own that counts the paints it is given.
class CountedWindow : public QWidget {
public:
    int paints = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return QWidget::event(e);
    }
};

plat::PrintJobRef onePage(const std::string& queue) {
    plat::PrinterSetup setup;
    EXPECT_TRUE(setup.setSetupString("jux-print 1;paper=A4;resolution=300"));
    plat::PrintChoices to;
    to.printer = queue;
    plat::PrintJobRef job = plat::PrintJob::open(setup, plat::PrintRange{}, to, "silent");
    job->page()->DrawString("one page", 100, 400);
    return job;
}

// While the job goes to a server that takes it and never answers, the
// window is still painted: the server is told to hang up by the window's
// own redraws, so a submission that held the windows up would wait out the
// server's own time instead and see no paint.
TEST(PrintSubmission, TheWindowKeepsDrawingWhileTheServerDoesNotAnswer) {
    SilentServer server;
    if (!server.ok()) GTEST_SKIP() << "no socket of the test's own for a silent print server";
    CountedWindow window;
    window.resize(200, 100);
    window.show();
    int paintsWhileSent = -1;
    QTimer redraw;
    redraw.setInterval(10);
    QObject::connect(&redraw, &QTimer::timeout, [&] {
        if (server.connections() == 0) return;
        if (paintsWhileSent < 0) paintsWhileSent = window.paints;
        window.update();
        if (window.paints - paintsWhileSent >= 3) server.hangUp();
    });
    plat::PrintJobRef job = onePage("silent");
    redraw.start();
    const bool printed = job->finish();
    redraw.stop();
    EXPECT_FALSE(printed);
    EXPECT_NE(job->failure(), plat::PrintFailure::None);
    EXPECT_GE(server.connections(), 1);
    EXPECT_TRUE(server.hungUpWhenTold()) << "no paint while the job was being sent";
    EXPECT_GE(window.paints - paintsWhileSent, 3);
}

}  // namespace

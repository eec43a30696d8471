#pragma once
// A print server that takes every connection and reads what it is sent but
// never answers: a server that answered once and then went silent. It
// listens on a socket of its own in the temporary folder (never the
// network), and while it lives the printing system's server is that socket
// (CUPS_SERVER). It stops when told (hangUp), when it goes, or on its own
// once givesUpAfter has passed, closing every connection.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace plat::testing {

class SilentPrintServer {
public:
    explicit SilentPrintServer(std::chrono::milliseconds givesUpAfter = std::chrono::seconds(8));
    ~SilentPrintServer();
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool ok() const { return ok_; }
    void hangUp() { hangUp_ = true; }
    // Connections taken so far.
    int connections() const { return connections_; }
    // True when it hung up because it was told to (not on its own).
    bool hungUpWhenTold() const { return hungUpWhenTold_; }

private:
    void serve(std::chrono::milliseconds givesUpAfter);

    std::filesystem::path dir_;
    std::string socket_, previous_;
    int listener_ = -1;
    bool ok_ = false;
    std::atomic<bool> hangUp_{false}, hungUpWhenTold_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace plat::testing

#pragma once
// A tiny HTTP server on the loopback address, for tests of the HTTP client
// and of what uses it. It runs in the test's own event loop (run it with
// runEventLoopUntil) and answers every request with the answer set last.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat::testing {

class StubHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Further header lines ("Location", ...).
        std::vector<std::pair<std::string, std::string>> headers;
        // Reads the request and never answers (the connection stays open).
        bool silent = false;
        // Sends no Content-Length: the body ends when the connection closes.
        bool withoutLength = false;
    };

    StubHttpServer();
    ~StubHttpServer();
    StubHttpServer(const StubHttpServer&) = delete;
    StubHttpServer& operator=(const StubHttpServer&) = delete;

    void setAnswer(Answer answer);
    void setAnswer(int status, std::string body);
    // "http://127.0.0.1:<port>" followed by the path (and query).
    std::string address(const std::string& pathAndQuery = "/") const;
    // The request targets received, in order ("/page.php?P=x&V=1.0.0").
    const std::vector<std::string>& targets() const;
    int requestCount() const;

    // An address on the loopback where nothing listens: connecting is refused.
    static std::string refusingAddress(const std::string& pathAndQuery = "/");

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat::testing

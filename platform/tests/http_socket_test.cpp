// The HTTP client against a server of the test's own on the loopback address:
// every answer arrives with its status, only transport failures are errors,
// redirects are not followed, time-out and body limit end a request, and the
// events wait until no handler runs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/HTTPSocket.h"
#include "platform/base/Strings.h"
#include "platform/testing/StubHttpServer.h"
#include "testkit/TestSupport.h"

namespace {

using plat::HTTPSocket;
using plat::testing::StubHttpServer;

// Records every event with the handler depth it ran at.
class RecordingSocket : public HTTPSocket {
public:
    // One received page, kept whole. It is held in an optional so that an answer with an empty
    // body differs from no answer at all.
    struct Page {
        std::string url;
        int32_t status = 0;
        std::string body;
        plat::HTTPHeaders headers;
    };
    std::optional<Page> page;
    std::optional<int32_t> error;
    std::optional<plat::FolderItem> downloaded;
    int32_t downloadStatus = 0;
    // Counts the events that end a request, whether page, download or error. Tests expect exactly
    // 1: a larger number means that a request ended twice or that a dropped one still reported.
    int finals = 0;
    int64_t progressBytes = 0;
    std::string progressData;
    bool progressAfterEnd = false;
    int depthSeen = -1;

    bool done() const { return finals > 0; }

    void PageReceived(const std::string& url, int32_t status, const plat::HTTPHeaders& headers,
                      const std::string& content) override {
        page = Page{url, status, content, headers};
        ended();
    }
    void DownloadComplete(const std::string&, int32_t status, const plat::HTTPHeaders&,
                          const plat::FolderItem& file) override {
        downloaded = file;
        downloadStatus = status;
        ended();
    }
    void Error(int32_t code) override {
        error = code;
        ended();
    }
    // The received count replaces the previous one, while the data is appended, so progressData
    // ends up as the whole body. Progress that comes after a final event is noted as a break of
    // the order.
    void ReceiveProgress(int64_t received, int64_t, const std::string& data) override {
        if (finals > 0) progressAfterEnd = true;
        progressBytes = received;
        progressData += data;
    }

private:
    // Shared by the three final events. The handler depth has to be read here, during the event,
    // because it has dropped again by the time the test looks.
    void ended() {
        ++finals;
        depthSeen = plat::handlerDepth();
    }
};

// Each row gets its own server and socket, so counts and recorded events start fresh. The 404 and
// 500 rows must arrive as pages and leave the error unset, just like the 200 rows.
TEST(HTTPSocket, EveryAnswerArrivesWithItsStatusAndBody) {
    struct Case {
        int status;
        std::string body;
    } cases[] = {
        {200, "1.2.3\r\nFix\r\n"},
        {404, "<html>not here</html>"},
        {500, "broken"},
        {200, ""},
    };
    for (const Case& c : cases) {
        StubHttpServer server;
        server.setAnswer(c.status, c.body);
        RecordingSocket socket;
        std::string url = server.address("/recentversion.php?P=MacOSX&V=1.0.0");
        socket.Get(url);
        // Get returns before the answer is there. The socket is busy from then until the final
        // event, which the event loop has to deliver.
        EXPECT_TRUE(socket.isBusy());
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); })) << c.status;
        ASSERT_TRUE(socket.page) << c.status;
        EXPECT_FALSE(socket.error);
        EXPECT_EQ(socket.page->status, c.status);
        EXPECT_EQ(socket.page->body, c.body);
        EXPECT_EQ(socket.page->url, url);
        EXPECT_EQ(socket.progressData, c.body);  // progress carried the same bytes, before the end
        EXPECT_FALSE(socket.progressAfterEnd);
        EXPECT_EQ(socket.depthSeen, 1);  // inside a program handler
        EXPECT_FALSE(socket.isBusy());
        ASSERT_EQ(server.targets().size(), 1u);
        EXPECT_EQ(server.targets()[0], "/recentversion.php?P=MacOSX&V=1.0.0");
    }
}

TEST(HTTPSocket, ARedirectIsAnAnswerAndIsNotFollowed) {
    StubHttpServer server;
    StubHttpServer::Answer moved;
    moved.status = 301;
    moved.body = "moved";
    // The target is on the same server, so a client that followed the redirect would show up as a
    // second request in requestCount.
    moved.headers = {{"Location", server.address("/elsewhere")}};
    server.setAnswer(moved);
    RecordingSocket socket;
    socket.Get(server.address("/page"));
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }));
    ASSERT_TRUE(socket.page);
    EXPECT_EQ(socket.page->status, 301);
    // The extra 30 ms give a followed redirect time to reach the server before the requests are
    // counted.
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(server.requestCount(), 1);
    bool sawLocation = false;
    for (const auto& h : socket.page->headers) sawLocation |= plat::EqualsText(h.first, "Location");
    EXPECT_TRUE(sawLocation);
}

TEST(HTTPSocket, ARefusedConnectionIsAnErrorBelow300) {
    RecordingSocket socket;
    socket.Get(StubHttpServer::refusingAddress("/page"));
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }));
    ASSERT_TRUE(socket.error);
    EXPECT_EQ(*socket.error, HTTPSocket::kErrorConnectionRefused);
    EXPECT_FALSE(socket.page);
}

// The server takes the request but never answers, so nothing but the time-out can end it. The test
// checks that the request is still running before the limit and has ended with kErrorTimeout after
// it.
TEST(HTTPSocket, ASilentServerEndsByTheTimeOut) {
    StubHttpServer server;
    StubHttpServer::Answer silent;
    silent.silent = true;
    server.setAnswer(silent);
    RecordingSocket socket;
    EXPECT_EQ(socket.timeoutMilliseconds(), HTTPSocket::kDefaultTimeoutMilliseconds);
    socket.setTimeoutMilliseconds(150);
    double start = plat::Microseconds();
    socket.Get(server.address("/page"));
    // 60 ms is well below the 150 ms limit, so an end at this point would be too early.
    plat::testing::runEventLoopFor(60);
    EXPECT_FALSE(socket.done());
    EXPECT_TRUE(socket.isBusy());
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }, 3000));
    double seconds = (plat::Microseconds() - start) / 1e6;
    ASSERT_TRUE(socket.error);
    EXPECT_EQ(*socket.error, HTTPSocket::kErrorTimeout);
    // The lower bound leaves 10 ms of slack below the 150 ms set. The upper one allows for a slow
    // machine, yet still tells this limit from a much longer one.
    EXPECT_GE(seconds, 0.14);
    EXPECT_LT(seconds, 2.0);
    // A time-out must not lead to a second attempt.
    EXPECT_EQ(server.requestCount(), 1);
}

// The limit is inclusive: 65536 bytes are accepted and 65537 are refused. Each size is sent with
// and without an announced length, because without one the client can judge only by the bytes that
// come in.
TEST(HTTPSocket, ABodyOverTheLimitEndsTheRequest) {
    const int64_t limit = HTTPSocket::kDefaultMaximumBodyBytes;
    EXPECT_EQ(limit, 65536);
    struct Case {
        size_t bytes;
        bool withoutLength;
        bool accepted;
    } cases[] = {
        {size_t(limit), false, true},
        {size_t(limit), true, true},
        {size_t(limit) + 1, false, false},
        {size_t(limit) + 1, true, false},
        {1 << 20, false, false},  // refused from its announced length
        {1 << 20, true, false},   // refused while it streams
    };
    for (const Case& c : cases) {
        StubHttpServer server;
        StubHttpServer::Answer a;
        a.body = std::string(c.bytes, 'x');
        a.withoutLength = c.withoutLength;
        server.setAnswer(a);
        RecordingSocket socket;
        socket.Get(server.address("/big"));
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); })) << c.bytes;
        if (c.accepted) {
            ASSERT_TRUE(socket.page) << c.bytes << " " << c.withoutLength;
            EXPECT_EQ(socket.page->body.size(), c.bytes);
        } else {
            ASSERT_TRUE(socket.error) << c.bytes << " " << c.withoutLength;
            EXPECT_EQ(*socket.error, HTTPSocket::kErrorProtocol);
            // Even for the body of 1048576 bytes, sixteen times the limit, progress may not report
            // more than the limit.
            EXPECT_LE(socket.progressBytes, limit);
        }
        EXPECT_EQ(socket.finals, 1);
    }
}

TEST(HTTPSocket, OnlyHttpAddressesAreFetched) {
    // The list covers other schemes, text that is no address, an empty string and an http address
    // without a host. Each ends in the same error event, so a caller needs no separate check of
    // the address.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not an address", "", "http://"}) {
        RecordingSocket socket;
        socket.Get(address);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); })) << address;
        ASSERT_TRUE(socket.error) << address;
        EXPECT_EQ(*socket.error, HTTPSocket::kErrorBadAddress) << address;
    }
}

TEST(HTTPSocket, AnAnswerWaitsUntilNoHandlerRuns) {
    StubHttpServer server;
    server.setAnswer(200, "1.0.0");
    RecordingSocket socket;
    socket.Get(server.address("/page"));
    bool seenDuringLoop = false;
    plat::runHandler([&] {
        // A long loop that yields: the answer comes in meanwhile but waits.
        double until = plat::Microseconds() + 400000;
        while (plat::Microseconds() < until) {
            // The yield lets the network traffic go on while the handler runs. Without it the
            // request would not be answered during the loop, and the test would not show that a
            // finished answer is held back.
            plat::yieldToEventLoop();
            // The result is gathered over all rounds, so an event delivered at any moment of the
            // 0.4 s loop is noticed.
            seenDuringLoop |= socket.done();
        }
    });
    EXPECT_FALSE(seenDuringLoop);
    EXPECT_EQ(server.requestCount(), 1);  // it was sent and answered during the loop
    // The handler has ended, so the waiting answer can now be delivered by the event loop.
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }));
    EXPECT_EQ(socket.page->body, "1.0.0");
}

TEST(HTTPSocket, ANewRequestDropsTheOneRunning) {
    StubHttpServer silent, talking;
    StubHttpServer::Answer quiet;
    quiet.silent = true;
    silent.setAnswer(quiet);
    talking.setAnswer(200, "second");
    RecordingSocket socket;
    socket.Get(silent.address("/first"));
    // Waits until the first request has reached its server. The second Get then replaces a request
    // that is really under way, not one still waiting to be sent.
    plat::testing::runEventLoopUntil([&] { return silent.requestCount() == 1; });
    socket.Get(talking.address("/second"));
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }));
    // Leaves time for a late event of the dropped request. It would raise the number of final
    // events to 2.
    plat::testing::runEventLoopFor(30);
    EXPECT_EQ(socket.finals, 1);
    EXPECT_EQ(socket.page->body, "second");
}

TEST(HTTPSocket, ASocketThatGoesTakesItsEventsWithIt) {
    StubHttpServer server;
    server.setAnswer(200, "late");
    int events = 0;
    // Counts through a pointer to the test's own variable, since the socket is destroyed before
    // the count is checked.
    struct Counting : HTTPSocket {
        int* n;
        explicit Counting(int* c) : n(c) {}
        void PageReceived(const std::string&, int32_t, const plat::HTTPHeaders&, const std::string&) override { ++*n; }
    };
    plat::runHandler([&] {
        // The answer arrives during a long loop and waits; the socket goes first.
        auto socket = std::make_unique<Counting>(&events);
        socket->Get(server.address("/page"));
        double until = plat::Microseconds() + 300000;
        while (plat::Microseconds() < until) plat::yieldToEventLoop();
        // Shows that the request did reach the server during the loop. Otherwise a count of 0
        // events would prove nothing.
        EXPECT_EQ(server.requestCount(), 1);
        // The socket is destroyed while the handler still runs, so its answer has not been
        // delivered yet. The 50 ms of event loop afterwards would bring out an event that was left
        // behind for the destroyed object.
        socket.reset();
    });
    plat::testing::runEventLoopFor(50);
    EXPECT_EQ(events, 0);
}

TEST(HTTPSocket, TheFileFormReplacesItsFileOnlyWithAWholeSuccessfulBody) {
    plat::testing::ScratchAppFolder folder;
    // A file that cannot be opened reads as an empty string. That equals none of the expected
    // contents, so a missing file fails the comparison.
    auto read = [&](const std::string& name) {
        std::ifstream in(folder.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    {
        // The stream is a temporary, so the file is written and closed at the end of the
        // statement, before a request names it as its target.
        std::ofstream(folder.file("kept.txt")) << "old";
    }
    struct Case {
        int status;
        std::string name;
        std::string expected;
    } cases[] = {
        {200, "got.txt", "new bytes"},
        {404, "kept.txt", "old"},
    };
    // Both answers carry the same body, so only the status decides: 200 creates got.txt with "new
    // bytes", 404 leaves "old" in kept.txt. DownloadComplete comes in both cases, and the program
    // has to look at the status to know whether the file was written.
    for (const Case& c : cases) {
        StubHttpServer server;
        server.setAnswer(c.status, "new bytes");
        RecordingSocket socket;
        plat::FolderItem target(folder.file(c.name));
        socket.Get(server.address("/file"), target);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }));
        ASSERT_TRUE(socket.downloaded) << c.name;
        EXPECT_EQ(socket.downloadStatus, c.status);
        EXPECT_EQ(socket.downloaded->path(), target.path());
        EXPECT_EQ(read(c.name), c.expected);
    }
    // A file that cannot be made: an error, and no stray temporary file.
    StubHttpServer server;
    server.setAnswer(200, "bytes");
    RecordingSocket socket;
    // The parent folder does not exist, so the target cannot be created although the server
    // answers with 200.
    socket.Get(server.address("/file"), plat::FolderItem(folder.file("no such folder") / "x.txt"));
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return socket.done(); }));
    ASSERT_TRUE(socket.error);
    EXPECT_EQ(*socket.error, HTTPSocket::kErrorCannotWriteFile);
    int entries = 0;
    // Counts what lies directly in the folder. A temporary file left by the failed request, or by
    // the 404 before it, would make the number larger than 2.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 2);  // got.txt and kept.txt
}

}  // namespace

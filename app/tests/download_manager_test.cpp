// The application's HTTP client: every answer reaches the notifiable with its
// status and body, errors are traced after they are forwarded, and the file
// form writes only plain names into the download folder.
#include "UpdateCheckFixture.h"

namespace updateTest {
namespace {

// Stands in for the program's own listener and keeps what the download manager reports, so that a
// test can wait on done() and then compare. Nothing resets its fields: once a download has ended,
// done() stays true, and a later wait with the same object has to watch something else.
class Recorder : public downloadNotifiable {
public:
    void downloadComplete(const std::string& u, const std::string& content, int32_t status) override {
        url = u;
        body = content;
        httpStatus = status;
        ++completions;
    }
    // Each report overwrites the last, so after the download this holds the final count received.
    void downloadProgress(int32_t received, int32_t, const std::string&) override { bytes = received; }
    // The row is put from inside the callback, so its place among the manager's rows shows which
    // came first.
    void error(int32_t c) override {
        code = c;
        trace::put("the notifiable heard of it");
    }
    bool done() const { return completions > 0 || code != 0; }

    std::string url, body;
    int32_t httpStatus = 0, bytes = 0, code = 0;
    int completions = 0;
};

class DownloadManager : public UpdateCheckBench {};
INSTANTIATE_TEST_SUITE_P(OneLanguage, DownloadManager, ::testing::Values(0));

TEST_P(DownloadManager, APageAnswerOfAnyStatusReachesTheNotifiable) {
    // A 404 is expected as a completed answer with its body, not as an error. The body names its
    // status, so an answer left from the first round cannot pass.
    for (int status : {200, 404}) {
        server.setAnswer(status, "body " + std::to_string(status));
        auto who = std::make_shared<Recorder>();
        // Rows of the previous round would otherwise satisfy the trace checks below.
        traces.rows.clear();
        std::string url = server.address("/page");
        globApp::dlManager->downloadThis(who, url);
        EXPECT_EQ(globApp::dlManager->whotocall, who);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return who->done(); }));
        EXPECT_EQ(who->httpStatus, status);
        EXPECT_EQ(who->body, "body " + std::to_string(status));
        EXPECT_EQ(who->url, url);
        EXPECT_EQ(who->bytes, int32_t(who->body.size()));
        EXPECT_TRUE(traces.has("HTTPStatus : " + std::to_string(status) + "headers: "));
        EXPECT_FALSE(traces.starting({"bytesReceived"}).empty());
    }
}

TEST_P(DownloadManager, AnErrorIsTracedAfterItIsForwarded) {
    auto who = std::make_shared<Recorder>();
    globApp::dlManager->downloadThis(who, plat::testing::StubHttpServer::refusingAddress("/page"));
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return who->done(); }));
    EXPECT_EQ(who->code, 1);
    // Comparing the whole filtered list fixes both the order and the count: one row from the
    // callback, then one from the manager.
    EXPECT_EQ(traces.starting({"the notifiable", "Http Error code:"}),
              (std::vector<std::string>{"the notifiable heard of it", "Http Error code:1"}));
}

TEST_P(DownloadManager, TheFileFormTakesOnlyAPlainNameInTheDesktopFolder) {
    server.setAnswer(200, "file bytes");
    auto who = std::make_shared<Recorder>();
    EXPECT_FALSE(globApp::dlManager->downloadFolder);
    for (const char* bad : {"", ".", "..", "a/b", "../escape.txt", "/etc/passwd"}) {
        EXPECT_FALSE(globApp::dlManager->downloadThis(who, server.address("/f"), bad)) << bad;
        // The notifiable is recorded even when the name is refused and no file is returned.
        EXPECT_EQ(globApp::dlManager->whotocall, who);
    }
    // Gives a request started by mistake the time to reach the server before the count is read.
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(server.requestCount(), 0);

    std::optional<plat::FolderItem> file = globApp::dlManager->downloadThis(who, server.address("/f"), "update.sit");
    // The file is returned at once, before its bytes have arrived.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->path(), folders.desktop() / "update.sit");
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return who->done(); }));
    EXPECT_EQ(who->httpStatus, 200);
    EXPECT_EQ(who->body, "");  // the bytes went into the file
    EXPECT_EQ(readFile(folders.desktop() / "update.sit"), "file bytes");
    EXPECT_TRUE(traces.has("httpstatus:200"));

    // The folder was fixed by the first file request.
    plat::testing::ScratchUserFolders elsewhere;
    std::optional<plat::FolderItem> second = globApp::dlManager->downloadThis(who, server.address("/f"), "two.sit");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path(), folders.desktop() / "two.sit");
    // The recorder is already done from the first file, so the wait is on the server: two
    // requests, the refused names having sent none.
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return server.requestCount() == 2; }));
}

}  // namespace
}  // namespace updateTest

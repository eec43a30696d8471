#pragma once
// The framework's asynchronous HTTP client: one GET at a time.
//
// Get returns at once; the outcome arrives later as an event, through the
// event loop, inside a program handler (runHandler) and only once no other
// handler runs: an answer never lands in the middle of a long loop or a
// modal box.
//   - Every HTTP answer, whatever its status (4xx, 5xx, and 30x, since
//     redirects are never followed), arrives as PageReceived (or
//     DownloadComplete for the file form) with its status and body.
//   - Only a failure to get an answer arrives as Error, with the client's
//     code: the transport's codes (1 refused, 2 closed, 3 host not found,
//     4 time-out, 5 cancelled, 6 TLS, ...) below 100, kErrorProtocol (399)
//     for a broken or oversized answer, kErrorBadAddress (301) for an
//     address that is not http or https.
//   - A request that gets no whole answer within the time-out ends as
//     Error(kErrorTimeout); a body over the size limit ends it as
//     Error(kErrorProtocol).
// Only http and https addresses are fetched.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/FolderItem.h"

namespace plat {

// The headers of an answer, in the order received.
using HTTPHeaders = std::vector<std::pair<std::string, std::string>>;

class HTTPSocket {
public:
    static constexpr int32_t kErrorConnectionRefused = 1;
    static constexpr int32_t kErrorTimeout = 4;
    static constexpr int32_t kErrorCancelled = 5;
    static constexpr int32_t kErrorProtocol = 399;
    static constexpr int32_t kErrorBadAddress = 301;      // not an http or https address
    static constexpr int32_t kErrorCannotWriteFile = 90;  // the file form could not write its file

    static constexpr int64_t kDefaultMaximumBodyBytes = 64 * 1024;
    static constexpr int32_t kDefaultTimeoutMilliseconds = 20000;

    HTTPSocket();
    virtual ~HTTPSocket();
    HTTPSocket(const HTTPSocket&) = delete;
    HTTPSocket& operator=(const HTTPSocket&) = delete;

    // Sends a GET for the page; its body comes back with PageReceived.
    // A request still running is dropped without an event.
    void Get(const std::string& url);
    // Sends a GET whose body goes into file (written beside it first and put
    // in place only for a 2xx answer received whole); DownloadComplete follows.
    void Get(const std::string& url, const FolderItem& file);
    // Drops the running request without an event.
    void Disconnect();
    // True from Get until the request's event is delivered.
    bool isBusy() const;

    // The design's switch that lets the event loop run while the client
    // waits. This client never blocks, so it changes nothing.
    bool Yield = false;
    // Bytes of the request still to send (a GET sends no body: 0) / of the
    // answer received by the network layer and not yet read.
    int64_t BytesLeftToSend() const;
    int64_t BytesAvailable() const;

    // Limits of a request: the time for a whole answer and the largest body.
    void setTimeoutMilliseconds(int32_t ms);
    int32_t timeoutMilliseconds() const;
    void setMaximumBodyBytes(int64_t bytes);
    int64_t maximumBodyBytes() const;

    // The events.
    virtual void PageReceived(const std::string& url, int32_t httpStatus, const HTTPHeaders& headers,
                              const std::string& content);
    virtual void DownloadComplete(const std::string& url, int32_t httpStatus, const HTTPHeaders& headers,
                                  const FolderItem& file);
    virtual void Error(int32_t code);
    virtual void ReceiveProgress(int64_t bytesReceived, int64_t totalBytes, const std::string& newData);
    // True stops the request (it then ends as Error(kErrorCancelled)).
    virtual bool SendProgress(int64_t bytesSent, int64_t bytesLeft);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat

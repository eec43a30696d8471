/*
 * Runs one GET at a time over a QNetworkAccessManager and turns the reply's signals into the
 * socket's virtual events. A request passes through start, send and finished, and its events go
 * through deliver, which waits until no handler runs. The generation counter ties each queued call
 * to its request: drop raises it, so a call queued earlier finds another number and does nothing.
 * The time-out, the size limit and SendProgress each set a flag and abort the reply; finished then
 * turns the flag into an error code.
 */
#include "platform/net/HTTPSocket.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <optional>

#include "platform/loop/EventLoop.h"
#include "platform/io/SafeSave.h"

namespace plat {

namespace {

// The error codes of an answer that did arrive: Qt reports an HTTP status of
// 4xx or 5xx as a content or server error, but the answer is still an answer.
bool isAnAnswer(QNetworkReply::NetworkError e) {
    // Qt gives a 404 as 203 and a 500 as 401, which both count; 3 (host not found) and 301
    // (protocol error) do not.
    int code = int(e);
    return code == 0 || (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

}  // namespace

struct HTTPSocket::Impl {
    explicit Impl(HTTPSocket* o) : owner(o) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &manager, [this] {
            if (!reply) return;
            timedOut = true;
            reply->abort();
        });
        manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    HTTPSocket* owner;
    // Queued calls hold this weakly, so it expires with the Impl and tells them that the socket
    // has gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    uint64_t generation = 0;
    bool busy = false;
    int32_t timeoutMs = kDefaultTimeoutMilliseconds;
    int64_t maxBody = kDefaultMaximumBodyBytes;

    // The request under way.
    std::string url;
    // Set for the file form of Get, empty for the page form.
    std::optional<FolderItem> file;
    QByteArray body;
    bool tooBig = false;
    bool timedOut = false;
    bool cancelled = false;
    QNetworkReply* reply = nullptr;  // a child of manager

    QTimer timer;
    // Last, so that it goes first: its replies die while the rest still stands.
    QNetworkAccessManager manager;

    // Runs fn once no program handler runs, unless the request it belongs to
    // was dropped (or the socket went) meanwhile.
    void deliver(std::function<void()> fn, bool final) {
        std::weak_ptr<int> token = alive;
        uint64_t gen = generation;
        whenHandlersDone([this, token, gen, fn = std::move(fn), final] {
            // The token is tested first, because generation is itself a member of the Impl that
            // may be gone.
            if (token.expired() || gen != generation) return;
            // Cleared before the event, since the event may call Get: clearing it afterwards would
            // wipe out the new request's busy.
            if (final) busy = false;
            fn();
        });
    }

    void finishWithError(int32_t code) {
        deliver([this, code] { owner->Error(code); }, true);
    }

    void drop() {
        // The generation is raised and reply cleared before the abort, because abort emits
        // finished at once and that slot must find its request already dropped.
        ++generation;
        busy = false;
        timer.stop();
        if (reply) {
            QNetworkReply* r = reply;
            reply = nullptr;
            r->abort();
            r->deleteLater();
        }
    }

    void start(const std::string& address, std::optional<FolderItem> target) {
        drop();
        busy = true;
        url = address;
        file = std::move(target);
        body.clear();
        tooBig = timedOut = cancelled = false;
        QUrl u(QString::fromStdString(address), QUrl::StrictMode);
        QString scheme = u.scheme().toLower();
        if (!u.isValid() || (scheme != "http" && scheme != "https") || u.host().isEmpty()) {
            finishWithError(kErrorBadAddress);
            return;
        }
        // The request leaves at the next turn of the event loop, so that Get
        // costs its caller nothing (the first request loads the network stack).
        uint64_t gen = generation;
        QTimer::singleShot(0, &manager, [this, gen, u] {
            // A Disconnect or another Get before that turn has raised generation, and the earlier
            // address is then never sent.
            if (gen == generation) send(u);
        });
    }

    void send(const QUrl& u) {
        QNetworkRequest request(u);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reply = manager.get(request);
        uint64_t gen = generation;
        QNetworkReply* r = reply;
        QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this, gen, r] {
            if (gen != generation) return;
            QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
            // Stops an answer by its announced length, before its body is read: with a limit of
            // 65536, 65537 is aborted and 65536 goes on.
            if (length.isValid() && length.toLongLong() > maxBody) {
                tooBig = true;
                r->abort();
            }
        });
        QObject::connect(r, &QNetworkReply::readyRead, r, [this, gen, r] {
            if (gen == generation) readAvailable(r);
        });
        QObject::connect(r, &QNetworkReply::uploadProgress, r, [this, gen](qint64 sent, qint64 total) {
            if (gen != generation) return;
            // An unknown total comes as -1 and gives 0 bytes left, not a negative count.
            int64_t left = total > sent ? total - sent : 0;
            deliver(
                [this, sent, left] {
                    // The event may run after the request has finished; reply is then null and a
                    // true result changes nothing.
                    if (owner->SendProgress(sent, left) && reply) {
                        cancelled = true;
                        reply->abort();
                    }
                },
                false);
        });
        QObject::connect(r, &QNetworkReply::finished, r, [this, gen, r] {
            if (gen == generation) finished(r);
        });
        // Started once per request and not restarted by arriving data, so it limits the whole
        // answer, not the pause between chunks.
        timer.start(timeoutMs);
    }

    void readAvailable(QNetworkReply* r) {
        if (tooBig) return;
        QByteArray chunk = r->readAll();
        if (chunk.isEmpty()) return;
        // Counts the bytes really received, as the length may be missing: with 65000 held and a
        // limit of 65536, a chunk of 536 fits and one of 537 aborts.
        if (int64_t(body.size()) + chunk.size() > maxBody) {
            tooBig = true;
            body.clear();
            r->abort();
            return;
        }
        body.append(chunk);
        QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
        // -1 tells ReceiveProgress that no length was announced.
        int64_t total = length.isValid() ? length.toLongLong() : -1;
        int64_t received = body.size();
        std::string data = chunk.toStdString();
        deliver([this, received, total, data] { owner->ReceiveProgress(received, total, data); }, false);
    }

    void finished(QNetworkReply* r) {
        timer.stop();
        // Reads what is left in the reply. This can itself set tooBig, so the flags are tested
        // only after it.
        if (!tooBig && !timedOut && !cancelled && r->bytesAvailable() > 0) readAvailable(r);
        reply = nullptr;
        // Deleted later, because this runs inside the reply's own signal and r is still read
        // below.
        r->deleteLater();
        if (tooBig) return finishWithError(kErrorProtocol);
        // The flags come before the reply's own error: an abort leaves Qt's code 5 there, and a
        // time-out would be reported as a cancel instead of 4.
        if (timedOut) return finishWithError(kErrorTimeout);
        if (cancelled) return finishWithError(kErrorCancelled);
        QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        QNetworkReply::NetworkError e = r->error();
        // A status alone is not enough: a connection closed halfway through the body may have one
        // too, and its error 2 must not pass for an answer.
        if (!status.isValid() || !isAnAnswer(e)) {
            int32_t code = int32_t(e);
            return finishWithError(code != 0 ? code : kErrorProtocol);
        }
        int32_t httpStatus = status.toInt();
        HTTPHeaders headers;
        for (const auto& h : r->rawHeaderPairs()) headers.emplace_back(h.first.toStdString(), h.second.toStdString());
        if (!file) {
            std::string content = body.toStdString();
            body.clear();
            // url is read only at delivery; the generation test in deliver ensures that it is
            // still this request's.
            deliver([this, httpStatus, headers, content] { owner->PageReceived(url, httpStatus, headers, content); },
                    true);
            return;
        }
        // The file form: the target is replaced only by a whole 2xx body.
        if (httpStatus >= 200 && httpStatus < 300) {
            FolderItem target = *file;
            // Written before the event is queued, so that DownloadComplete finds the file in
            // place.
            if (!writeWholeFile(target, body.toStdString()).empty()) return finishWithError(kErrorCannotWriteFile);
        }
        body.clear();
        FolderItem target = *file;
        deliver([this, httpStatus, headers, target] { owner->DownloadComplete(url, httpStatus, headers, target); },
                true);
    }
};

HTTPSocket::HTTPSocket() : d_(std::make_unique<Impl>(this)) {}

HTTPSocket::~HTTPSocket() { d_->drop(); }

void HTTPSocket::Get(const std::string& url) { d_->start(url, std::nullopt); }
void HTTPSocket::Get(const std::string& url, const FolderItem& file) { d_->start(url, file); }
void HTTPSocket::Disconnect() { d_->drop(); }
bool HTTPSocket::isBusy() const { return d_->busy; }

int64_t HTTPSocket::BytesLeftToSend() const { return 0; }
int64_t HTTPSocket::BytesAvailable() const { return d_->reply ? int64_t(d_->reply->bytesAvailable()) : 0; }

// Read when a request is sent, so a change leaves the time-out of one already sent as it was.
void HTTPSocket::setTimeoutMilliseconds(int32_t ms) { d_->timeoutMs = ms < 1 ? 1 : ms; }
int32_t HTTPSocket::timeoutMilliseconds() const { return d_->timeoutMs; }
void HTTPSocket::setMaximumBodyBytes(int64_t bytes) { d_->maxBody = bytes < 0 ? 0 : bytes; }
int64_t HTTPSocket::maximumBodyBytes() const { return d_->maxBody; }

void HTTPSocket::PageReceived(const std::string&, int32_t, const HTTPHeaders&, const std::string&) {}
void HTTPSocket::DownloadComplete(const std::string&, int32_t, const HTTPHeaders&, const FolderItem&) {}
void HTTPSocket::Error(int32_t) {}
void HTTPSocket::ReceiveProgress(int64_t, int64_t, const std::string&) {}
bool HTTPSocket::SendProgress(int64_t, int64_t) { return false; }

}  // namespace plat

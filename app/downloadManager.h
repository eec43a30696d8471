#pragma once
// The application's one HTTP client: one GET at a time, for a page whose
// body it hands back as text or for a file it writes into a download folder;
// the outcome goes to whoever asked, through downloadNotifiable.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/FolderItem.h"
#include "platform/net/HTTPSocket.h"

class downloadNotifiable {
public:
    virtual ~downloadNotifiable() = default;
    // The request is finished; content is the page's body (empty after a
    // download into a file). Every HTTP answer comes here, whatever its status.
    virtual void downloadComplete(const std::string& url, const std::string& content, int32_t httpStatus) = 0;
    // Data has arrived.
    virtual void downloadProgress(int32_t bytesReceived, int32_t totalBytes, const std::string& newData) = 0;
    // The request got no answer; code is the client's error code.
    virtual void error(int32_t code) = 0;
};
using downloadNotifiableRef = std::shared_ptr<downloadNotifiable>;

class downloadManager : public plat::HTTPSocket {
public:
    static std::shared_ptr<downloadManager> make() { return std::make_shared<downloadManager>(); }

    // Receives the events of the current request; each downloadThis replaces it.
    downloadNotifiableRef whotocall;
    // Where file downloads are made; nil until the first one sets it to the
    // desktop folder.
    std::optional<plat::FolderItem> downloadFolder;

    // Sends a GET for the page; its events go to notifiable. A request still
    // running is dropped and sends nothing more.
    void downloadThis(const downloadNotifiableRef& notifiable, const std::string& url);
    // Downloads the body into the file fileName of downloadFolder and answers
    // that file. fileName must be one plain name (no folder separator, not
    // "." or ".."); otherwise, or when no download folder can be had, nothing
    // is sent and the answer is nil.
    std::optional<plat::FolderItem> downloadThis(const downloadNotifiableRef& notifiable, const std::string& url,
                                                 const std::string& fileName);

protected:
    void PageReceived(const std::string& url, int32_t httpStatus, const plat::HTTPHeaders& headers,
                      const std::string& content) override;
    void DownloadComplete(const std::string& url, int32_t httpStatus, const plat::HTTPHeaders& headers,
                          const plat::FolderItem& file) override;
    void Error(int32_t code) override;
    void ReceiveProgress(int64_t bytesReceived, int64_t totalBytes, const std::string& newData) override;
    bool SendProgress(int64_t bytesSent, int64_t bytesLeft) override;
};
using downloadManagerRef = std::shared_ptr<downloadManager>;

/*
 * Starts HTTP requests for one receiver at a time and passes the outcome back to it. Each
 * downloadThis stores the receiver in whotocall before calling Get, since the event overrides
 * below find it only there. A page ends in PageReceived with its body, a file in DownloadComplete
 * with empty content, and a failure in Error. With no receiver set, events are only traced.
 */
#include "app/downloadManager.h"

#include <limits>

#include "foundation/trace.h"
#include "platform/base/Strings.h"

namespace {

// Byte counts arrive as 64 bits but the receiver takes 32: 3,000,000,000 is passed on as
// 2,147,483,647, where a bare cast would give a negative number.
int32_t clampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

// Refuses "a/b" for its separator, and a zero byte because std::string keeps it while a C path
// call would end the name there.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

void downloadManager::downloadThis(const downloadNotifiableRef& notifiable, const std::string& url) {
    whotocall = notifiable;
    Get(url);
}

std::optional<plat::FolderItem> downloadManager::downloadThis(const downloadNotifiableRef& notifiable,
                                                              const std::string& url,
                                                              const std::string& fileName) {
    whotocall = notifiable;
    // A folder set earlier is kept; desktopFolder may yield none, hence the second test.
    if (!downloadFolder) downloadFolder = plat::FolderItem::desktopFolder();
    // A name from elsewhere must never reach outside the download folder.
    if (!downloadFolder || !isPlainFileName(fileName)) return std::nullopt;
    plat::FolderItem target = downloadFolder->Child(fileName);
    Get(url, target);
    return target;
}

void downloadManager::PageReceived(const std::string& url, int32_t httpStatus, const plat::HTTPHeaders&,
                                   const std::string& content) {
    trace::put("HTTPStatus : " + plat::Str(int64_t(httpStatus)) + "headers: ");
    // The local reference keeps the receiver alive through the call, even if it starts another
    // download and so replaces whotocall.
    if (downloadNotifiableRef who = whotocall) who->downloadComplete(url, content, httpStatus);
}

void downloadManager::DownloadComplete(const std::string& url, int32_t httpStatus, const plat::HTTPHeaders&,
                                       const plat::FolderItem&) {
    trace::put("httpstatus:" + plat::Str(int64_t(httpStatus)));
    if (downloadNotifiableRef who = whotocall) who->downloadComplete(url, "", httpStatus);
}

void downloadManager::ReceiveProgress(int64_t bytesReceived, int64_t totalBytes, const std::string& newData) {
    trace::put("bytesReceived" + plat::Str(bytesReceived) + "totalBytes : " + plat::Str(totalBytes));
    if (downloadNotifiableRef who = whotocall)
        who->downloadProgress(clampToInt32(bytesReceived), clampToInt32(totalBytes), newData);
}

void downloadManager::Error(int32_t code) {
    if (downloadNotifiableRef who = whotocall) who->error(code);
    trace::put("Http Error code:" + plat::Str(int64_t(code)));
}

bool downloadManager::SendProgress(int64_t bytesSent, int64_t bytesLeft) {
    trace::put("Bytes sent" + plat::Str(bytesSent) + "byes left : " + plat::Str(bytesLeft) +
               "BytesLeftToSend : " + plat::Str(BytesLeftToSend()) + "BytesAvailable " + plat::Str(BytesAvailable()));
    return false;
}

/*
 * Accepts only a well-formed http or https address with a host, and passes it to the installed
 * handler or, without one, to the desktop's browser; a refused address reaches neither.
 */
#include "platform/net/ShowURL.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace plat {

namespace {
ShowURLHandler& showURLHandler() {
    static ShowURLHandler h;
    return h;
}
}  // namespace

bool ShowURL(const std::string& address) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return false;
    if (showURLHandler()) return showURLHandler()(address);
    return QDesktopServices::openUrl(url);
}

void setShowURLHandler(ShowURLHandler h) { showURLHandler() = std::move(h); }

}  // namespace plat

/*
 * Reports the system's network state from QNetworkInformation, whose backend is loaded from the
 * event loop on the first ask. Until then reachability answers Unknown, which IsConnected counts
 * as connected; an installed handler answers IsConnected instead.
 */
#include "platform/net/Network.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QTimer>

namespace plat::Network {

namespace {
std::function<bool()> gHandler;
bool gLoadAsked = false;
bool gLoaded = false;
}  // namespace

Reachability reachability() {
    if (!gLoaded) {
        // Without an application object nothing is scheduled and gLoadAsked stays false, so a
        // later call can still start the loading.
        if (!gLoadAsked && QCoreApplication::instance()) {
            gLoadAsked = true;
            // Loading reads plug-ins and asks the system's network service:
            // done by the event loop, never inside the caller.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
                // Set even when no backend was found, so that loading is not tried again;
                // instance() is then null and the answer stays Unknown.
                gLoaded = true;
            });
        }
        return Reachability::Unknown;
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return Reachability::Unknown;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected: return Reachability::Disconnected;
    case QNetworkInformation::Reachability::Local: return Reachability::Local;
    case QNetworkInformation::Reachability::Site: return Reachability::Site;
    case QNetworkInformation::Reachability::Online: return Reachability::Online;
    case QNetworkInformation::Reachability::Unknown: break;
    }
    return Reachability::Unknown;
}

bool informationLoaded() { return gLoaded; }

bool countsAsConnected(Reachability r) { return r != Reachability::Disconnected; }

bool IsConnected() {
    if (gHandler) return gHandler();
    return countsAsConnected(reachability());
}

void setIsConnectedHandler(std::function<bool()> handler) { gHandler = std::move(handler); }

}  // namespace plat::Network

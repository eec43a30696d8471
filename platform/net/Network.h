#pragma once
// Whether the system has a network connection (the framework's
// System.Network.IsConnected), from Qt's network information.
#include <functional>

namespace plat::Network {

enum class Reachability { Unknown, Disconnected, Local, Site, Online };

// What the system last said. Unknown until its network information has
// loaded, and for good when no backend is available. Never blocks: the first
// ask starts the loading from the event loop and answers Unknown.
Reachability reachability();
// Only a network known to be down counts as not connected: an unknown state
// (a container, a system without a network service) lets a request try.
bool countsAsConnected(Reachability r);
bool IsConnected();
// True once the event loop has loaded the system's network information.
bool informationLoaded();

// Tests answer in the system's place; an empty handler restores it.
void setIsConnectedHandler(std::function<bool()> handler);

}  // namespace plat::Network

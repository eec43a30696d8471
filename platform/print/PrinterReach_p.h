#pragma once
// Private to platform/print: whether a server that answers holds a queue.
#include <cups/cups.h>

#include <string>

namespace plat::detail {

// True when the server on the connection answers for the queue.
bool serverHoldsQueue(http_t* http, const std::string& queue);

}  // namespace plat::detail

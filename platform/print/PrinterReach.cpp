#include "platform/print/PrinterReach.h"
#include "platform/print/PrinterReach_p.h"

#include <cups/cups.h>

#include <chrono>
#include <future>

#include "platform/loop/EventLoop.h"

namespace plat {

namespace {

// How long a server that takes the connection but does not answer is
// waited for.
constexpr int kConnectMs = 3000;

bool askServer(const std::string& queue) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr);
    if (!http) return false;
    httpSetTimeout(http, kConnectMs / 1000.0, nullptr, nullptr);
    const bool held = detail::serverHoldsQueue(http, queue);
    httpClose(http);
    return held;
}

}  // namespace

namespace detail {

bool serverHoldsQueue(http_t* http, const std::string& queue) {
    // The queue's state, asked of the server itself (never of the network's
    // other printers, which a search by name would also look for).
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    ipp_t* response = cupsDoRequest(http, request, "/");
    const bool held = response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    ippDelete(response);
    return held;
}

}  // namespace detail

bool printerAnswers(const std::string& queue) {
    if (queue.empty()) return false;
    std::future<bool> answer = std::async(std::launch::async, [queue] { return askServer(queue); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) waitForEvents(20);
    return answer.get();
}

}  // namespace plat

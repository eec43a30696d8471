/*
 * Asks the CUPS server about a print queue and works out which queue the user has chosen as
 * default. Each question to the server runs on a thread that opens and closes its own connection,
 * while the calling thread keeps handling events until the future is ready. The default queue
 * comes from environment variables and lpoptions files alone, so that path needs neither thread
 * nor connection.
 */
#include "platform/print/PrinterReach.h"
#include "platform/print/PrinterReach_p.h"

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/loop/EventLoop.h"

namespace plat {

namespace {

// How long a server that takes the connection but does not answer is
// waited for.
constexpr int kConnectMs = 3000;

bool askServer(const std::string& queue) {
    // The limit passed here covers making the connection only; waiting for an answer is bounded by
    // the timeout set below.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr);
    if (!http) return false;
    // This call takes seconds, so 3000 becomes 3.0. With no callback given, a timeout fails the
    // request instead of waiting again.
    httpSetTimeout(http, kConnectMs / 1000.0, nullptr, nullptr);
    const bool held = detail::serverHoldsQueue(http, queue);
    httpClose(http);
    return held;
}

// The queue named by the last "Default" line of an lpoptions file ("Default
// name" or "Default name/instance"); empty when the file names none.
std::string defaultIn(const std::string& path) {
    // A file that cannot be opened makes the first getline fail, so a missing file gives the same
    // empty result as one without a default.
    std::ifstream in(path);
    std::string named;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key, dest;
        if (!(words >> key >> dest) || key != "Default") continue;
        // "Default office/draft" gives "office"; without a slash, find returns npos and the whole
        // word stays. The loop goes on, so a later line replaces an earlier one.
        named = dest.substr(0, dest.find('/'));
    }
    return named;
}

QueueState askState(const std::string& queue) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr);
    if (!http) return QueueState::Unknown;
    httpSetTimeout(http, kConnectMs / 1000.0, nullptr, nullptr);
    char uri[HTTP_MAX_URI];
    // The coding flag percent-encodes characters of the queue name that a URI cannot hold, such as
    // a space.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    // cupsDoRequest frees the request itself, so only the response is deleted afterwards.
    ipp_t* response = cupsDoRequest(http, request, "/");
    QueueState state = QueueState::Unknown;
    // Success codes end at this constant and IPP errors lie above it, so a queue the server does
    // not know stays Unknown.
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        ipp_attribute_t* attr = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        // Idle and processing both count as Ready; only the stopped state is Paused.
        if (attr) state = ippGetInteger(attr, 0) == IPP_PSTATE_STOPPED ? QueueState::Paused : QueueState::Ready;
    }
    ippDelete(response);
    httpClose(http);
    return state;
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
    // The status alone decides, so a stopped queue is still held.
    const bool held = response && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    ippDelete(response);
    return held;
}

}  // namespace detail

bool printerAnswers(const std::string& queue) {
    if (queue.empty()) return false;
    // The async policy matters: a deferred task would never report ready to the zero wait below,
    // and the loop would not end. The lambda has its own copy of the name.
    std::future<bool> answer = std::async(std::launch::async, [queue] { return askServer(queue); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) waitForEvents(20);
    return answer.get();
}

QueueState printerQueueState(const std::string& queue) {
    if (queue.empty()) return QueueState::Unknown;
    std::future<QueueState> answer = std::async(std::launch::async, [queue] { return askState(queue); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) waitForEvents(20);
    return answer.get();
}

std::string usersDefaultPrinter() {
    for (const char* name : {"LPDEST", "PRINTER"}) {
        const char* v = std::getenv(name);
        // "lp" is what many shells set PRINTER to without meaning a queue.
        if (v && *v && !(std::string(name) == "PRINTER" && std::string(v) == "lp"))
            return std::string(v).substr(0, std::string(v).find('/'));
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::string own = defaultIn(std::string(home) + "/.cups/lpoptions");
        if (!own.empty()) return own;
    }
    // An empty CUPS_SERVERROOT counts as unset, as an empty HOME does above.
    const char* root = std::getenv("CUPS_SERVERROOT");
    return defaultIn(std::string(root && *root ? root : "/etc/cups") + "/lpoptions");
}

}  // namespace plat

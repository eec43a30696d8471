/*
 * Builds the PrintStatus of a print that failed. One factory looks an IPP status up in a constant
 * table; the others give a fixed failure and reason for what the caller found itself. None of them
 * yields a printed status, which is the default-constructed one.
 */
#include "platform/print/PrintStatus.h"

#include <cups/ipp.h>

#include <utility>

namespace plat {

namespace {

// The statuses of the printing system's answer that the program tells
// apart, each with what it makes of it.
struct AnswerMeaning {
    ipp_status_t status;
    PrintFailure failure;
    PrintReason reason;
};
// Searched from the top, so the first row for a status wins. The last two are answers from a
// server, yet count as unreachable, just as noAnswer() does.
constexpr AnswerMeaning kAnswerMeanings[] = {
    {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, PrintFailure::Refused, PrintReason::NotAccepting},
    {IPP_STATUS_ERROR_NOT_FOUND, PrintFailure::Refused, PrintReason::NoSuchPrinter},
    {IPP_STATUS_ERROR_FORBIDDEN, PrintFailure::Refused, PrintReason::NotAllowed},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, PrintFailure::Refused, PrintReason::NotAllowed},
    {IPP_STATUS_ERROR_NOT_POSSIBLE, PrintFailure::Refused, PrintReason::NotTaken},
    {IPP_STATUS_ERROR_BAD_REQUEST, PrintFailure::Refused, PrintReason::NotTaken},
    {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, PrintFailure::Refused, PrintReason::NotTaken},
    {IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES, PrintFailure::Refused, PrintReason::NotTaken},
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, PrintFailure::Unreachable, PrintReason::NoAnswer},
    {IPP_STATUS_ERROR_TIMEOUT, PrintFailure::Unreachable, PrintReason::NoAnswer},
};

}  // namespace

PrintStatus PrintStatus::answered(int ippStatus, std::string detail) {
    // IPP_STATUS_ERROR_FORBIDDEN, for example, gives Refused and NotAllowed. The detail is moved
    // only in the row that returns, so the fallback below still has it.
    for (const AnswerMeaning& m : kAnswerMeanings)
        if (m.status == ippStatus) return {m.failure, m.reason, std::move(detail)};
    // Any other status, a success without a job among them.
    return {PrintFailure::Unfinished, PrintReason::Other, std::move(detail)};
}

PrintStatus PrintStatus::noAnswer(std::string detail) {
    return {PrintFailure::Unreachable, PrintReason::NoAnswer, std::move(detail)};
}

// submitPrintJob comes here only without a job id: a stop arriving after the queue took the job
// leaves it printed.
PrintStatus PrintStatus::cancelled(std::string detail) {
    return {PrintFailure::Cancelled, PrintReason::Cancelled, std::move(detail)};
}

PrintStatus PrintStatus::fileNotWhole(std::string detail) {
    // Unfinished is also the failure of an unknown status; only the reason tells them apart.
    return {PrintFailure::Unfinished, PrintReason::FileNotWhole, std::move(detail)};
}

}  // namespace plat

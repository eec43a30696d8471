#pragma once
// Why a print job did not reach its printer, as a reason the program can
// tell a person in its own words (the printing system's own words are
// English, for the trace).
#include "platform/print/PrintJob.h"

namespace plat {

enum class PrintReason {
    None,           // printed
    NotAccepting,   // the queue takes no jobs for now
    NoSuchPrinter,  // the server knows no such queue
    NotAllowed,     // the server does not let this user print there
    NotTaken,       // the queue cannot print the job as it was asked
    NoAnswer,       // nothing answered at the printing system's address, or too late
    FileNotWhole,   // the print file could not be written whole (a full disk)
    Other,          // a reason of the printing system the program does not know
    Cancelled,      // the person stopped it while it was being sent
};

// The reason of an ended print job's failure (None when it was printed or
// is not ended).
PrintReason printFailureReason(const PrintJobRef& job);

}  // namespace plat

#pragma once
// What became of a print job, settled once where the job ends: whether it
// reached its printer, and when not, the kind of failure, the reason the
// program tells a person in its own words, and the printing system's own
// words (English, for the trace).
#include <string>

namespace plat {

// Why a print job did not reach its printer.
// Cancelled: the person stopped it while it was being sent.
enum class PrintFailure { None, Refused, Unreachable, Unfinished, Cancelled };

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

struct PrintStatus {
    PrintFailure failure = PrintFailure::None;
    PrintReason reason = PrintReason::None;
    std::string detail;  // the printing system's words, or what went wrong before it

    bool printed() const { return failure == PrintFailure::None; }

    // A job the printing system answered without taking it, by the IPP
    // status of its answer (a queue that takes no jobs, 0x0506, is refused
    // as not accepting; a status the program does not know is unfinished
    // for a reason of its own).
    static PrintStatus answered(int ippStatus, std::string detail);
    // Nothing answered at the printing system's address, or not in time.
    static PrintStatus noAnswer(std::string detail);
    // Stopped by the person while it was being sent.
    static PrintStatus cancelled(std::string detail);
    // The print file could not be written whole or put in place.
    static PrintStatus fileNotWhole(std::string detail);
};

}  // namespace plat

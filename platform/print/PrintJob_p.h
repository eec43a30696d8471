#pragma once
// Private to platform/: handing a finished print file to a printer queue of
// the printing system (CUPS), and asking a queue what paper it has.
#include <atomic>
#include <chrono>
#include <string>

#include "platform/core/PrinterSetup.h"
#include "platform/print/PrintJob.h"

namespace plat::detail {

// A new, empty temporary file for a print job; empty when none can be made.
std::string printJobFile();
// What a submission running aside is told and finds: stopped, set by the
// thread that waits for it, ends it; timedOut once the server has been
// silent (no byte either way) for PrintJob::kAnswerWaitSeconds.
struct SubmitWatch {
    static constexpr std::chrono::milliseconds kWaitSlice{250};
    std::atomic<bool> stopped{false};
    bool timedOut = false;
    // What the connection asks after each kWaitSlice of silence, on the
    // submission's thread: false to give up (stopped, or silent too long).
    bool waitedAgain();

private:
    std::chrono::steady_clock::time_point lastWait{}, silentSince{};
};
// Hands the PDF file to the choices' queue as one copy named jobName, with
// their two-sided printing and pages per sheet, on the setup's paper, and
// removes the file. It gives up once the watch says so: cancelled when
// stopped, no answer when the server went silent.
PrintStatus submitPrintJob(const std::string& file, const PrintChoices& choices, const PrinterSetup& setup,
                           const std::string& jobName, SubmitWatch& watch);

}  // namespace plat::detail

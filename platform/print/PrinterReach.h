#pragma once
// Whether a printer queue answers before its print dialog opens: the print
// dialog offers only a PDF file when no printer answers, so a print the
// person meant for a printer would go to a file without a word.
#include <string>

namespace plat {

// True when the printing system's server answers and holds the queue. The
// server is asked aside (a thread of its own, at most a few seconds), the
// windows drawing meanwhile.
bool printerAnswers(const std::string& queue);

// A queue's state as its server gives it: Paused for a queue stopped (as
// cupsdisable does: it takes jobs and keeps them waiting); Unknown when the
// server does not answer for it. The server is asked aside, as above.
enum class QueueState { Unknown, Ready, Paused };
QueueState printerQueueState(const std::string& queue);

// The person's own default printer as the printing system's settings on this
// computer name it (LPDEST, then PRINTER, then the Default line of
// ~/.cups/lpoptions, then of the system's lpoptions), without asking any
// server; empty when none is named.
std::string usersDefaultPrinter();

}  // namespace plat

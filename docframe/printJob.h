#pragma once
// What every print of a story shares: the print dialog opened on the
// story's last print and naming the job, the box when the printer has no
// paper of the page setup's size, the order of the faces sent (copies,
// their order, the odd or even pages, whole sheets), and the box and beep
// when the job does not reach its printer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "platform/print/PrintDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintJob.h"

namespace printJob {

// A blank face in the order of faces.
inline constexpr int32_t kBlank = -1;

// True when the number is in the page set.
bool inPageSet(int32_t number, plat::PageSet set);
// The faces a print sends, from the numbers of one copy in reading order
// (kBlank for a face left blank): each copy is made whole sheets (blank
// faces added up to the choices' faces a sheet), the sheets come last first
// when reversed, and the copies are whole copies one after the other when
// collated, each sheet its copies in a row when not.
std::vector<int32_t> faces(std::vector<int32_t> numbers, const plat::PrintChoices& choices);

// The story's name as its boxes and print jobs show it.
std::string storyName(const uiEventRef& ev);
// Opens the print dialog for the story of the event: on the story's last
// print, the job named after the story and what is printed ("story -
// what"); a last print to a file proposes the file of that name in its
// folder. When that
// last printer does not answer, a box first asks whether to print to a PDF
// file instead (printerAnswersOrFileChosen). When the
// printer chosen has no paper of the setup's size, a box asks before
// anything prints. The print job, or null when the person cancels.
plat::PrintJobRef open(const uiEventRef& ev, plat::PrinterSetup& setup, plat::PrintOffer offer,
                       const std::string& what);
// The box of a job that did not reach its printer: the story named with
// the kind of failure, and below it the reason in the program's own words
// (none for a job the person stopped).
plat::MessageBoxRequest failureBox(const std::string& story, const plat::PrintStatus& status);
// Finishes the job: false, after the error beep and the failure box, when
// it did not reach its printer.
bool finish(const uiEventRef& ev, const plat::PrintJobRef& job);
// Prints the faces (faces()), one printer page each: drawFace draws each
// face that is not blank on the job's page now open, and the loop yields
// after each. All or nothing: Escape typed meanwhile, or an error in a
// drawing, abandons the job (nothing reaches the printer, no file stays)
// and a box says the print was cancelled; else the job is finished as
// finish() does. True when it was printed.
bool printFaces(const uiEventRef& ev, const plat::PrintJobRef& job, const std::vector<int32_t>& faces,
                const std::function<void(int32_t face)>& drawFace);

}  // namespace printJob

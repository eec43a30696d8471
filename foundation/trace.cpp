#include "foundation/trace.h"

#include <algorithm>

#include "platform/base/DateTime.h"
#include "platform/io/FolderItem.h"
#include "platform/base/Strings.h"

namespace trace {

std::shared_ptr<plat::TextOutputStream> traceFile;
ListSink* putplace = nullptr;
bool PUTTRACEOFF = false;
std::vector<CaptionLabel*> caption;

int openTraceFile() {
    plat::FolderItem app = plat::FolderItem::applicationFolder();
    if (!app.Child("trace.on").Exists()) return 0;
    // The trace file goes to the program's write folder: beside the marker
    // in a build folder, the user's state folder for an installed program.
    plat::FolderItem out = plat::FolderItem::applicationWriteFolder().Child("trace.out");
    traceFile = out.Exists() ? out.AppendToTextFile() : out.CreateTextFile();
    put("OPENING TRACE FILE on " + plat::SQLDateTimeNow());
    return 0;
}

void closeTraceFile() { traceFile.reset(); }

void put(const std::string& text) {
    if (traceFile) {
        traceFile->WriteLine(text);
        // Flushed at once so that the last lines before a crash are kept.
        traceFile->Flush();
    }
    if (!PUTTRACEOFF && putplace) {
        putplace->AddRow(text);
        int k = putplace->Height() / 20;
        putplace->setScrollPosition(std::max(0, putplace->ListCount() - k));
    }
}

void put(const char* text) { put(std::string(text ? text : "")); }

void put(int number) { put("<<<< STEP --- " + plat::Str(int64_t(number)) + " >>"); }

void pyt(int index, const std::string& text) {
    if (traceFile) {
        traceFile->WriteLine("pyt(" + plat::Str(int64_t(index)) + ") " + text);
        traceFile->Flush();
    }
    size_t c = size_t(std::max(0, index - 1));
    if (c < caption.size() && caption[c]) caption[c]->setText(text);
}

}  // namespace trace

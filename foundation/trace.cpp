#include "foundation/trace.h"

#include <algorithm>

#include "platform/base/DateTime.h"
#include "platform/gui/MessageBox.h"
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

namespace {

struct Texts {
    const char* headingRead;
    const char* headingWrite;
    const char* reason;
    const char* adviceRead;
    const char* adviceWrite;
};

const Texts kEnglish = {
    "Cannot read the file [",
    "Cannot write the file [",
    "Possibly caused by access restrictions or because the file is owned by another user.",
    "Please choose another file...",
    "Please try saving it under another name or location...",
};

const Texts kFrench = {
    "Impossible de lire le fichier [",
    "Impossible d'écrire dans le fichier [",
    "Cela vient peut-être de restrictions d'accès, ou le fichier appartient à un autre utilisateur.",
    "Choisis un autre fichier.",
    "Enregistre-le plutôt sous un autre nom ou à un autre endroit.",
};

std::string compose(const plat::FolderItem& file, int language, const std::string& detail, bool reading,
                    Cause cause) {
    const Texts& t = language == 0 ? kEnglish : kFrench;
    std::string d = detail.empty() ? plat::Str(int64_t(file.LastErrorCode())) : detail;
    std::string eol = plat::EndOfLine;
    // The sentence about access stands only before a reason that is one: a
    // full disk or a damaged file sends no one to check permissions.
    const std::string why = cause == Cause::Access ? std::string(t.reason) + " (" + d + ")" : d;
    return std::string(reading ? t.headingRead : t.headingWrite) + file.Name() + "]" + eol + eol + why + eol +
           (reading ? t.adviceRead : t.adviceWrite);
}

}  // namespace

std::string readErrorText(const plat::FolderItem& file, int language, const std::string& detail, Cause cause) {
    return compose(file, language, detail, true, cause);
}

std::string writeErrorText(const plat::FolderItem& file, int language, const std::string& detail, Cause cause) {
    return compose(file, language, detail, false, cause);
}

void msgReadError(const plat::FolderItem& file, int language, const std::string& detail, Cause cause) {
    plat::MsgBox(readErrorText(file, language, detail, cause));
}

void msgWriteError(const plat::FolderItem& file, int language, const std::string& detail, Cause cause) {
    plat::MsgBox(writeErrorText(file, language, detail, cause));
}

}  // namespace trace

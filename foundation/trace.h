#pragma once
// The developer trace: plain text lines to "trace.out" (when "trace.on" lies
// beside the application at start-up) and to the developer console's list.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TextStreams.h"

namespace trace {

// The console's list box, as the trace sees it.
class ListSink {
public:
    virtual ~ListSink() = default;
    virtual void AddRow(const std::string& text) = 0;
    virtual int ListCount() const = 0;
    virtual void setScrollPosition(int firstVisibleRow) = 0;
    virtual int Height() const = 0;  // pixels
};

// One of the console's caption labels.
class CaptionLabel {
public:
    virtual ~CaptionLabel() = default;
    virtual void setText(const std::string& text) = 0;
};

// The open "trace.out", or nil.
extern std::shared_ptr<plat::TextOutputStream> traceFile;
// Where console rows go. Not owned: the console sets it when its list opens
// and clears it before the list goes.
extern ListSink* putplace;
// True stops the console rows; the file still gets every line.
extern bool PUTTRACEOFF;
// The console's caption labels, in the order they opened. Not owned.
extern std::vector<CaptionLabel*> caption;

// Opens "trace.out" for appending when "trace.on" exists; always 0.
int openTraceFile();
// Closes the trace file (at the end of the run, and between tests).
void closeTraceFile();
void put(const std::string& text);
void put(const char* text);
// "<<<< STEP --- n >>"
void put(int number);
// "pyt(index) text" to the file, and the text into caption max(0, index - 1).
void pyt(int index, const std::string& text);

}  // namespace trace

#pragma once
// Shared helpers of the store tests.
#include <string>
#include <vector>

#include "foundation/trace.h"

// Collects the trace lines written while it lives.
class TraceCapture : public trace::ListSink {
public:
    TraceCapture() : previous_(trace::putplace) { trace::putplace = this; }
    ~TraceCapture() override { trace::putplace = previous_; }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    void AddRow(const std::string& text) override { lines.push_back(text); }
    int ListCount() const override { return int(lines.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 0; }

    std::vector<std::string> lines;

private:
    trace::ListSink* previous_;
};

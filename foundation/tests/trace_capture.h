/*
 * Puts itself in place as the console sink of the global trace on construction and restores the
 * previous sink and mute flag on destruction. Captures that overlap must therefore end in reverse
 * order.
 */
#pragma once
// Captures the lines that reach the trace console while it lives.
#include <string>
#include <vector>

#include "foundation/trace.h"

class TraceCapture : public trace::ListSink {
public:
    // The height decides the scrolling: trace::put counts 20 pixels a row, so 200 shows ten rows.
    TraceCapture(int height = 200) : height_(height) {
        previous_ = trace::putplace;
        previousOff_ = trace::PUTTRACEOFF;
        trace::putplace = this;
        trace::PUTTRACEOFF = false;
    }
    ~TraceCapture() override {
        trace::putplace = previous_;
        trace::PUTTRACEOFF = previousOff_;
    }
    void AddRow(const std::string& text) override { rows_.push_back(text); }
    int ListCount() const override { return int(rows_.size()); }
    void setScrollPosition(int p) override { scroll = p; }
    int Height() const override { return height_; }

    const std::vector<std::string>& lines() const { return rows_; }
    void clear() { rows_.clear(); }
    int scroll = -1;

private:
    std::vector<std::string> rows_;
    int height_;
    trace::ListSink* previous_;
    bool previousOff_;
};

#pragma once
// Shared pieces of the developer tools' tests.
#include <string>
#include <vector>

#include "foundation/trace.h"

namespace devtoolsTest {

// The rows the trace gives the console while the object lives (console rows
// switched on), put back as they were afterwards.
class TraceRows : public trace::ListSink {
public:
    TraceRows() : previous_(trace::putplace), previousOff_(trace::PUTTRACEOFF) {
        trace::putplace = this;
        trace::PUTTRACEOFF = false;
    }
    ~TraceRows() override {
        trace::putplace = previous_;
        trace::PUTTRACEOFF = previousOff_;
    }
    void AddRow(const std::string& text) override { lines.push_back(text); }
    int ListCount() const override { return int(lines.size()); }
    void setScrollPosition(int row) override { firstVisible = row; }
    int Height() const override { return height; }
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;
    int firstVisible = 0;
    int height = 200;

private:
    trace::ListSink* previous_;
    bool previousOff_;
};

}  // namespace devtoolsTest

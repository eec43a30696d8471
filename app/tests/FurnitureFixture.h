#pragma once
// A fixture for the splash and progress windows: the texts loaded, the
// windows made fresh for each test and let go after it, no progress display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/furniture/SplashWindow.h"
#include "app/furniture/windowPictures.h"
#include "app/wiring.h"
#include "canvas/ui.h"
#include "docframe/kiv.h"
#include "foundation/trace.h"

class FurnitureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(juxStartup::loadTexts(&why)) << why;
        ui::theProgressDisplay.reset();
        globApp::releaseFurnitureWindows();
        globApp::forgetWindowPictures();
    }
    void TearDown() override {
        ui::theProgressDisplay.reset();
        globApp::releaseFurnitureWindows();
        kiv::duringApplicationQuitting = false;
    }
};

// The trace lines written while it lives.
class TraceRecorder : public trace::ListSink {
public:
    TraceRecorder() : was_(trace::putplace), wasOff_(trace::PUTTRACEOFF) {
        trace::putplace = this;
        trace::PUTTRACEOFF = false;
    }
    ~TraceRecorder() override {
        trace::putplace = was_;
        trace::PUTTRACEOFF = wasOff_;
    }
    void AddRow(const std::string& text) override { lines.push_back(text); }
    int ListCount() const override { return int(lines.size()); }
    void setScrollPosition(int) override {}
    int Height() const override { return 1000; }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
    std::vector<std::string> lines;

private:
    trace::ListSink* was_;
    bool wasOff_;
};

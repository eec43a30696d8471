// The profiler's tracks: what a run of measurements gives in a dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/Profiler.h"
#include "devtoolsTestSupport.h"

namespace {

using devtoolsTest::TraceRows;

// The fixture swaps the profiler's clock for the member now, so time moves only where a test adds
// to it and each figure in a dump is exact.
class ProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Profiler::clock = [this] { return now; };
        Profiler::init();
    }
    // The clock function holds the fixture's address, so it must be taken out before the fixture
    // is destroyed. The second init keeps a test's measurements from reaching the next one, since
    // the tracks are shared by the whole program.
    void TearDown() override {
        Profiler::clock = nullptr;
        Profiler::init();
    }
    // One measurement of that many microseconds with those units reported.
    void measure(int32_t track, double micros, std::vector<int32_t> units = {}) {
        Profiler::start(track, "job");
        for (int32_t u : units) Profiler::work(track, u);
        now += micros;
        Profiler::stop(track);
    }
    // The dump goes to the trace's current row sink, which rows replaces for the length of this
    // call. The lines are copied out before its destructor puts the earlier sink back.
    std::vector<std::string> dumped(int32_t track) {
        TraceRows rows;
        Profiler::dump(track);
        return rows.lines;
    }
    // In microseconds, while the dumps give milliseconds: adding 2000 here shows as 2.
    double now = 1000;
};

TEST_F(ProfilerTest, AFreshTrackDumpsZerosAndNoPerUnitLine) {
    EXPECT_EQ(dumped(1), (std::vector<std::string>{">>>TRACK:  <<<", "      Moyenne (ms) : 0", "      Pire      : 0",
                                                   "      Meilleure : 0", ""}));
}

TEST_F(ProfilerTest, MeasurementsGiveMeanWorstBestAndPerUnit) {
    struct Measure {
        double micros;
        std::vector<int32_t> units;
    };
    struct Case {
        const char* what;
        std::vector<Measure> measures;
        std::vector<std::string> figures;  // the dump's lines 2 and after
    };
    // In the second case 3 ms over 10 + 20 units give 0.1; counting the 1 ms without units would
    // give 4 / 30 instead. In the last, only the second measurement keeps its units, so the figure
    // is 1 ms / 10 = 0.1.
    const Case cases[] = {
        {"two measurements",
         {{2000, {}}, {4000, {}}},
         {"      Moyenne (ms) : 3", "      Pire      : 4", "      Meilleure : 2", ""}},
        {"the per-unit average is over the measurements with units",
         {{3000, {10, 20}}, {1000, {}}},
         {"      Moyenne (ms) : 2", "      Pire      : 3", "      Meilleure : 1", "  Par unités traitées : 0.1", ""}},
        {"a 0 µs measurement stays the best",
         {{0, {}}, {5000, {}}, {1000, {}}},
         {"      Moyenne (ms) : 2", "      Pire      : 5", "      Meilleure : 0", ""}},
        {"units below 1 are cleared at the stop",
         {{1000, {-5}}, {1000, {10}}},
         {"      Moyenne (ms) : 1", "      Pire      : 1", "      Meilleure : 1", "  Par unités traitées : 0.1", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share track 4, so each must begin with cleared tracks.
        Profiler::init();
        for (const Measure& m : c.measures) measure(4, m.micros, m.units);
        std::vector<std::string> expected = {">>>TRACK: job <<<"};
        expected.insert(expected.end(), c.figures.begin(), c.figures.end());
        EXPECT_EQ(dumped(4), expected);
    }
}

TEST_F(ProfilerTest, AStopWithoutStartChangesNothingAndASecondStartRestarts) {
    Profiler::stop(4);
    EXPECT_EQ(Profiler::track(4).q, 0);
    EXPECT_EQ(Profiler::track(4).t, -1);
    Profiler::start(5, "redraw");
    now += 7000;
    // Starting again drops the 7000 µs already run: the worst time below is 2000, not 9000. The
    // second stop finds nothing running, so the count stays 1.
    Profiler::start(5, "redraw");
    now += 2000;
    Profiler::stop(5);
    Profiler::stop(5);
    EXPECT_EQ(Profiler::track(5).q, 1);
    EXPECT_DOUBLE_EQ(Profiler::track(5).maax, 2000);
}

TEST_F(ProfilerTest, ATrackOutsideZeroToFiveIsIgnored) {
    // -1 and 6 lie just outside the two ends of the valid range.
    for (int32_t bad : {-1, 6, 1000}) {
        Profiler::start(bad, "x");
        Profiler::work(bad, 3);
        now += 10;
        Profiler::stop(bad);
        EXPECT_EQ(dumped(bad), (std::vector<std::string>{"profiler: no track " + std::to_string(bad)}));
    }
    for (int32_t t = 0; t < Profiler::kTracks; ++t) EXPECT_EQ(Profiler::track(t).q, 0) << t;
}

}  // namespace

// The styled text's edits on a long story: typing, deleting and pasting in
// the middle of 2,000 paragraphs of 100 characters in two styles.
#include <benchmark/benchmark.h>

#include "text/model/textObj.h"

namespace {

// Each paragraph is 61 + 20 + 19 = 100 characters in three runs: plain, bold, plain. addPrep gives
// the index of the new paragraph, which the addQuickStr calls need.
textObjRef story() {
    textStyleRef plain = textStyle::make();
    textStyleRef bold = textStyle::make();
    bold->tBold = true;
    paragStyleRef body = paragStyle::make();
    textObjRef t = textObj::make();
    for (int i = 0; i < 2000; ++i) {
        int p = t->addPrep(body);
        t->addQuickStr(p, std::string(60, 'a') + " ", plain);
        t->addQuickStr(p, std::string(20, 'b'), bold);
        t->addQuickStr(p, " " + std::string(18, 'c'), plain);
    }
    return t;
}

void TypeAndDeleteInTheMiddle(benchmark::State& state) {
    textObjRef t = story();
    int middle = t->length() / 2;
    for (auto _ : state) {
        t->paste(middle, 0, "x", nullptr);
        // Replacing the typed character with nothing restores the text, so middle names the same
        // place at each iteration.
        t->paste(middle, 1, "", nullptr);
    }
    benchmark::DoNotOptimize(t->length());
}
BENCHMARK(TypeAndDeleteInTheMiddle)->Unit(benchmark::kMicrosecond);

void ReturnAndJoinInTheMiddle(benchmark::State& state) {
    textObjRef t = story();
    int middle = t->length() / 2;
    for (auto _ : state) {
        t->paste(middle, 0, "\r", nullptr);
        // Taking out the return joins the two halves, so the paragraphs do not grow in number with
        // the iterations.
        t->paste(middle, 1, "", nullptr);
    }
}
BENCHMARK(ReturnAndJoinInTheMiddle)->Unit(benchmark::kMicrosecond);

void PasteThreeLinesInTheMiddle(benchmark::State& state) {
    textObjRef t = story();
    int middle = t->length() / 2;
    for (auto _ : state) {
        t->paste(middle, 0, "one\rtwo\rthree", nullptr);
        // 13 is the length of the pasted text, 3 + 1 + 3 + 1 + 5 with its two returns, and must
        // change with it.
        t->paste(middle, 13, "", nullptr);
    }
}
BENCHMARK(PasteThreeLinesInTheMiddle)->Unit(benchmark::kMicrosecond);

void BoldOneWordUnderALock(benchmark::State& state) {
    textObjRef t = story();
    t->setLockStyle(1);
    int middle = t->length() / 2;
    someParamsRef bold = someParams::make("bold", true);
    // Styling leaves the length alone, so nothing has to be taken back for middle to hold.
    for (auto _ : state) t->pasteStyle(middle, 5, bold);
}
BENCHMARK(BoldOneWordUnderALock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

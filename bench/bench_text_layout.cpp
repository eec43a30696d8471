// Laying out a long story: 100,000 words in 2,000 paragraphs at the
// manuscript's column width, against Qt's own layout of the same plain text
// (a QTextDocument laid out at the same width in the same font); then the
// re-layout after typing one character in the middle, and mapping a point to
// a character and back near the end; the keystroke also in stories of
// 10,000 and 1,000,000 words. This benchmark times Qt as a peer, so
// it includes Qt headers.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QTextDocument>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchText.h"
#include "bench/support/benchRuns.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

constexpr double kWidth = 468;
const int kParagraphs = benchSupport::scaled(2000);
constexpr int kWordsPerParagraph = 50;

// A deterministic story of 100,000 words drawn from a vocabulary of 6,000
// made-up words, common words far more often than rare ones.
std::string storyText() { return benchSupport::vocabularyStory(kParagraphs, kWordsPerParagraph); }

// The platform's yield policy: real work at most every 50 ms, painting and
// timers only.
void yieldLikeThePlatform() {
    using clock = std::chrono::steady_clock;
    static clock::time_point last = clock::now();
    const clock::time_point now = clock::now();
    if (now - last < std::chrono::milliseconds(50)) return;
    last = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void bindMeasuring() {
    static bool done = false;
    if (done) return;
    done = true;
    bGraphicsRef m = bGraphics::make();
    m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
    textUtils::PRIVbGraphics = m;
    textUtils::backgroundYield = yieldLikeThePlatform;
}

textStyleRef storyStyle() {
    textStyleRef s = textStyle::make();
    s->tFont = "Verdana";
    s->tSize = 12;
    return s;
}

// The story's text, not laid out yet.
textPresenterRef story() {
    bindMeasuring();
    static const std::string text = storyText();
    textPresenterRef t = textPresenter::make();
    t->defaultTextStyle = storyStyle();
    t->chopInParags(text, paragStyle::make(), t->defaultTextStyle);
    return t;
}

textPresenterRef laidOutStory() {
    textPresenterRef t = story();
    t->setWrapAndWidth(kWidth, true);
    return t;
}

void BM_FullLayout(benchmark::State& state) {
    textPresenterRef t;
    for (auto _ : state) {
        // A new text each time, laid out from nothing (making it is not timed).
        state.PauseTiming();
        t = story();
        state.ResumeTiming();
        t->setWrapAndWidth(kWidth, true);
        benchmark::DoNotOptimize(t->height);
    }
    state.counters["height"] = t->height;
    int lines = 0;
    for (const paragObjRef& p : t->chops) lines += textPresenter::presenterOf(*p)->lineCount();
    state.counters["lines"] = lines;
}
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

void BM_FullLayoutQt(benchmark::State& state) {
    bindMeasuring();
    QString text = QString::fromStdString(storyText()).replace(QChar('\r'), QChar('\n'));
    QFont font(QString::fromStdString(plat::resolveFontFamily("Verdana")));
    font.setPixelSize(12);
    double height = 0;
    std::unique_ptr<QTextDocument> doc;
    for (auto _ : state) {
        // Making the document (and dropping the last one) is not timed.
        state.PauseTiming();
        doc = std::make_unique<QTextDocument>();
        doc->setDocumentMargin(0);
        doc->setDefaultFont(font);
        doc->setTextWidth(kWidth);
        doc->setPlainText(text);
        state.ResumeTiming();
        height = doc->documentLayout()->documentSize().height();
        benchmark::DoNotOptimize(height);
    }
    state.counters["height"] = height;
    state.counters["lines"] = doc ? doc->documentLayout()->documentSize().height() / QFontMetricsF(font).lineSpacing() : 0;
}
// The same without the yield to the event loop, to show what the yields cost.
void BM_FullLayoutWithoutYields(benchmark::State& state) {
    textPresenterRef t;
    for (auto _ : state) {
        state.PauseTiming();
        t = story();
        textUtils::backgroundYield = nullptr;
        state.ResumeTiming();
        t->setWrapAndWidth(kWidth, true);
        benchmark::DoNotOptimize(t->height);
    }
    textUtils::backgroundYield = yieldLikeThePlatform;
}
BENCHMARK(BM_FullLayoutWithoutYields)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

BENCHMARK(BM_FullLayoutQt)->Unit(benchmark::kMillisecond)->Repetitions(benchSupport::repetitions(5))->ReportAggregatesOnly(true);

// A laid-out story of that many words in the benchmark's paragraphs.
textPresenterRef storyOfWords(int words) {
    bindMeasuring();
    textPresenterRef t = textPresenter::make();
    t->defaultTextStyle = storyStyle();
    t->chopInParags(benchSupport::vocabularyStory(words / kWordsPerParagraph, kWordsPerParagraph), paragStyle::make(),
                    t->defaultTextStyle);
    t->setWrapAndWidth(kWidth, true);
    return t;
}

// The edits in the middle of a story of 10,000, 100,000 and 1,000,000 words.
void inStoriesOfThreeSizes(benchmark::internal::Benchmark* b) {
    b->ArgName("words")
        ->Arg(benchSupport::scaled(10000))
        ->Arg(kParagraphs * kWordsPerParagraph)
        ->Arg(benchSupport::scaled(1000000))
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(benchSupport::repetitions(5))
        ->ReportAggregatesOnly(true);
}

// An edit in the middle of a laid-out story of state.range(0) words at one
// iteration, the edit that takes it back at the next.
template <class Edit, class Back>
void editAndBackInTheMiddle(benchmark::State& state, Edit edit, Back back) {
    textPresenterRef t = storyOfWords(int(state.range(0)));
    const int middle = t->length() / 2;
    bool edited = false;
    for (auto _ : state) {
        if (edited) back(*t, middle);
        else edit(*t, middle);
        edited = !edited;
    }
    benchmark::DoNotOptimize(t->height);
}

// One keystroke in the middle: a character typed, then taken away again at
// the next iteration; each edit lays out the touched paragraph only, so the
// figure stays alike in stories of 10,000 to 1,000,000 words.
void BM_TypeOneCharacterInTheMiddle(benchmark::State& state) {
    benchSupport::typeOneCharacterInTheMiddle(state, storyOfWords(int(state.range(0))));
}
BENCHMARK(BM_TypeOneCharacterInTheMiddle)->Apply(inStoriesOfThreeSizes);

// Return in the middle of a paragraph, then the join that takes it back
// (a backspace over the break) at the next iteration: each lays out the
// paragraphs it touches only, so the figure stays alike from 10,000 to
// 1,000,000 words.
void BM_ReturnAndJoinInTheMiddle(benchmark::State& state) {
    editAndBackInTheMiddle(
        state, [](textPresenter& t, int middle) { t.paste(middle, 0, "\r", nullptr); },
        [](textPresenter& t, int middle) { t.paste(middle, 1, "", nullptr); });
}
BENCHMARK(BM_ReturnAndJoinInTheMiddle)->Apply(inStoriesOfThreeSizes);

// Three lines pasted in the middle (three paragraphs), then cut again at
// the next iteration.
void BM_PasteParagraphsInTheMiddle(benchmark::State& state) {
    const std::string lines = "once upon\ra time\rthere was";
    const int n = plat::Len(lines);
    editAndBackInTheMiddle(
        state, [&](textPresenter& t, int middle) { t.paste(middle, 0, lines, nullptr); },
        [&](textPresenter& t, int middle) { t.cut(middle, n); });
}
BENCHMARK(BM_PasteParagraphsInTheMiddle)->Apply(inStoriesOfThreeSizes);

// A click near the end of the story, then the caret of that character.
void BM_PointToCharacterAndBackNearTheEnd(benchmark::State& state) {
    textPresenterRef t = laidOutStory();
    textLocatorRef hit = textLocator::make(), caret = textLocator::make();
    const double y = t->height - 20;
    for (auto _ : state) {
        t->loc2char(200, y, hit);
        t->char2Loc(hit->ch, caret);
        benchmark::DoNotOptimize(caret->x);
    }
    state.counters["ch"] = hit->ch;
}
BENCHMARK(BM_PointToCharacterAndBackNearTheEnd)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(benchSupport::repetitions(5))
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

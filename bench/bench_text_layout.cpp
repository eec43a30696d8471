// Laying out a long story: 100,000 words in 2,000 paragraphs at the
// manuscript's column width, against Qt's own layout of the same plain text
// (a QTextDocument laid out at the same width in the same font); then the
// re-layout after typing one character in the middle, and mapping a point to
// a character and back near the end. This benchmark times Qt as a peer, so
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
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bGraphics.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

constexpr double kWidth = 468;
constexpr int kParagraphs = 2000;
constexpr int kWordsPerParagraph = 50;

// A deterministic story of 100,000 words of 1 to 11 letters.
std::string storyText() {
    static const char* words[] = {"a",      "the",     "keeper",   "climbed", "lamp",    "of",       "tower",
                                  "every",  "evening", "boats",    "rocks",   "light",   "sea",      "and",
                                  "she",    "watched", "horizon",  "storm",   "quietly", "lighthouse", "wind",
                                  "to",     "remember", "harbour", "gulls",   "night"};
    const int n = int(sizeof(words) / sizeof(words[0]));
    uint32_t seed = 12345;
    std::string s;
    for (int p = 0; p < kParagraphs; ++p) {
        if (p) s += "\r";
        for (int w = 0; w < kWordsPerParagraph; ++w) {
            seed = seed * 1103515245u + 12345u;
            if (w) s += " ";
            s += words[(seed >> 16) % uint32_t(n)];
        }
        s += ".";
    }
    return s;
}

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

textPresenterRef story() {
    bindMeasuring();
    textPresenterRef t = textPresenter::make();
    t->defaultTextStyle = storyStyle();
    t->chopInParags(storyText(), paragStyle::make(), t->defaultTextStyle);
    t->setWrapAndWidth(kWidth, true);
    return t;
}

void BM_FullLayout(benchmark::State& state) {
    textPresenterRef t = story();
    for (auto _ : state) {
        t->recalcAfter(true);
        benchmark::DoNotOptimize(t->height);
    }
    state.counters["height"] = t->height;
    int lines = 0;
    for (const paragObjRef& p : t->chops) lines += textPresenter::presenterOf(*p)->lineCount();
    state.counters["lines"] = lines;
}
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_FullLayoutQt)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One keystroke in the middle: a character typed, then taken away again at
// the next iteration; each edit lays out the touched paragraph only.
void BM_TypeOneCharacterInTheMiddle(benchmark::State& state) {
    textPresenterRef t = story();
    t->recalcAfter(true);
    const int middle = t->length() / 2;
    bool typed = false;
    for (auto _ : state) {
        if (typed) t->paste(middle, 1, "", nullptr);
        else t->paste(middle, 0, "x", nullptr);
        typed = !typed;
    }
    benchmark::DoNotOptimize(t->height);
}
BENCHMARK(BM_TypeOneCharacterInTheMiddle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A click near the end of the story, then the caret of that character.
void BM_PointToCharacterAndBackNearTheEnd(benchmark::State& state) {
    textPresenterRef t = story();
    t->recalcAfter(true);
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
    ->Repetitions(5)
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

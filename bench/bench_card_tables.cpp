// The card tables: arranging and drawing (with the hit-test picture) the
// index page of 500 cards in two columns and the writing schedule of 200
// tasks, next to drawing the same cell texts with drawStringCropped alone.
#include <benchmark/benchmark.h>

#include "bench/support/benchCanvas.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchProduct.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/uiCanvas.h"
#include "cards/drelDecoratorIndex.h"
#include "cards/drelWPdecorator.h"
#include "cards/kivFldChoice.h"
#include "cards/kivFldText.h"
#include "foundation/bGContext.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/productConstants.h"
#include "product/globChars.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globLiDB.h"
#include "product/globNotes.h"
#include "product/globPlan.h"
#include "store/storeValues.h"
#include "storedtext/textValues.h"
#include "text/model/textUtils.h"

namespace {

// Fills a minimal sheet with made-up cards, hands it to one of two table layouts and times that
// layout at work. A Bench owns the sheet, the layout and the drawing surfaces; index() or
// schedule() must run once before anything is arranged or drawn, because they set the palette, the
// paper and the layout. Filling the sheet stays outside the timed loops. Two further benchmarks
// split the index's cost into arrangement alone and cell texts alone.
constexpr int kWidth = 1280, kHeight = 800;

// The sheet as the layouts see it.
class Sheet : public cardSheetABLE {
public:
    kivListRef list = kivList::make();
    // Null until index() or schedule() sets it. paperOn() reads through it, so no card can be
    // drawn before then.
    LiDBcolorPaletteRef pal;
    bRectRef paper;
    // The index page keeps these values; schedule() replaces all three.
    int32_t header = 28, corrX = 0, corrY = 0;
    kivListRef sheetContent() override { return list; }
    LiDBcolorPaletteRef palette() override { return pal; }
    bRectRef sheetPaperZone() override { return paper; }
    int32_t sheetHeaderSpace() override { return header; }
    int32_t sheetDecoCorrX() override { return corrX; }
    int32_t sheetDecoCorrY() override { return corrY; }
    kivListRef sheetNavigators() override { return nullptr; }
    // Both card backgrounds are one fill of the paper, and the hit-test graphics is ignored, so
    // the sheet itself adds little to the layout's time.
    void drawPlainCard(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) override { paperOn(g); }
    void drawIndexCard(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) override { paperOn(g); }
    void showRecord(const kivRecordRef&) override {}
    void paperOn(const bGraphicsRef& g) {
        g->setForeColor(pal->cardColor);
        g->fillRect(paper);
    }
};

kivFldTextRef textField(const std::string& tag, const std::string& value) {
    auto f = kivFldText::make();
    f->prepareNew(tag, globDrel::styLabel, value, globDrel::styOthers, 0, false);
    return f;
}

struct Bench : benchSupport::CanvasSurfaces {
    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>();
    kivDecoratorRef deco;
    std::vector<std::string> cells;  // the texts of the index's cells, in row order

    Bench() {
        benchSupport::startProduct();
        open(kWidth, kHeight, 300);
    }
    // Call this once per Bench, and not together with schedule(): both append to the same sheet
    // list, so the card count would no longer be the one measured.
    void index() {
        sheet->pal = LiDB::newLiDBcolorPalette("zon3");
        sheet->paper = bRect::make(-290, -240, 580, 480);
        // The paper is passed by reference here, so it has to be made first. Column widths are 200
        // for the name and 0 for the description.
        auto d = drelDecoratorIndex::make(sheet, sheet->paper, std::make_shared<std::vector<std::string>>(
                                                                   std::vector<std::string>{"z3newlb", "z3 desc"}),
                                          std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{200, 0}), 1, "");
        d->margins->becomes(30, 46);
        d->noLabels = true;
        for (int i = 0; i < 500; ++i) {
            auto r = kivRecord::make();
            r->active();
            const std::string name = "Character " + std::to_string(i);
            const std::string desc = "A long description of character " + std::to_string(i) +
                                     ", who lives in the forest\rand has a second paragraph";
            r->content->add(textField("z3newlb", name));
            r->content->add(textField("z3 desc", desc));
            // No column names this field, so it is left out of cells as well.
            r->content->add(textField("z3 qua", "brave"));
            sheet->list->add(r);
            cells.push_back(name);
            // Keeps the first paragraph only, so card 7 gives "A long description of character 7,
            // who lives in the forest". Each card adds exactly two entries, name then description,
            // and BM_IndexCellTextsCroppedAlone relies on that pairing.
            cells.push_back(desc.substr(0, desc.find('\r')));
        }
        deco = d;
    }
    void schedule() {
        sheet->pal = LiDB::newLiDBcolorPalette("zon6");
        sheet->paper = bRect::make(-350, -264, 700, 400);
        sheet->header = 64;
        sheet->corrX = 110;
        sheet->corrY = 6;
        auto d = drelWPdecorator::make(
            sheet, sheet->paper,
            std::make_shared<std::vector<std::string>>(
                std::vector<std::string>{globDrel::MU("z6 tache"), globDrel::MU("z6 date"), globDrel::MU("z6 fait")}),
            std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{320, 130, 28}), 0, "z6 phase");
        d->margins->becomes(30, 32);
        d->noLabels = true;
        for (int i = 0; i < 200; ++i) {
            auto r = kivRecord::make();
            r->active();
            r->content->add(textField("z6 tache", "Task number " + std::to_string(i) + " of the schedule"));
            // Days stay within 1 to 28: task 27 gets March 28 and task 28 starts again at March 1.
            r->content->add(textField("z6 date", "March " + std::to_string(i % 28 + 1)));
            auto done = kivFldChoice::make();
            // Every third task is marked, starting with task 0, which makes 67 of the 200.
            done->prepareNew("z6 fait", globDrel::styLabel, i % 3 ? "" : "x", globDrel::styOthers, 0, false);
            r->content->add(done);
            // Stages run 1 to 6 in turn, so neighbouring tasks differ in stage. The field is
            // hidden and has no column; its tag is the last argument given to the layout above.
            auto stage = textField("z6 phase", std::to_string(i % 6 + 1));
            stage->hidden = true;
            r->content->add(stage);
            sheet->list->add(r);
        }
        deco = d;
    }
    void arrangeAndDraw() {
        // Arranging is repeated in each round, so the timed loops pay for layout as well as
        // drawing.
        deco->arrange();
        deco->draw(ev, g, finder);
    }
};

void BM_IndexOf500CardsArrangeAndDraw(benchmark::State& state) {
    Bench b;
    b.index();
    for (auto _ : state) b.arrangeAndDraw();
}
BENCHMARK(BM_IndexOf500CardsArrangeAndDraw)->Unit(benchmark::kMillisecond);

void BM_ScheduleOf200TasksArrangeAndDraw(benchmark::State& state) {
    Bench b;
    b.schedule();
    for (auto _ : state) b.arrangeAndDraw();
}
BENCHMARK(BM_ScheduleOf200TasksArrangeAndDraw)->Unit(benchmark::kMillisecond);

// The cell texts the index page draws (those of its rows in view), alone at their places.
void BM_IndexOf500CardsArrangeOnly(benchmark::State& state) {
    // Same cards as the full index benchmark but with no drawing, so the difference between the
    // two times is roughly the cost of drawing.
    Bench b;
    b.index();
    for (auto _ : state) b.deco->arrange();
}
BENCHMARK(BM_IndexOf500CardsArrangeOnly)->Unit(benchmark::kMillisecond);

void BM_IndexCellTextsCroppedAlone(benchmark::State& state) {
    Bench b;
    b.index();
    // The unchecked cast holds only because index() stored a drelDecoratorIndex; after schedule()
    // it would be wrong.
    auto d = std::static_pointer_cast<drelDecoratorIndex>(b.deco);
    d->arrange();
    for (auto _ : state) {
        b.g->textSettings(globDrel::theFontWriting, 14, true, false, false);
        double y = 174;
        // One step per row: two cells and 28 units down, so row 3 uses cells 6 and 7 at y = 174 +
        // 3 * 28 = 258.
        for (size_t i = 0; i < b.cells.size(); i += 2, y += 28) {
            // y has already been set for this row, and the loop header still advances it after a
            // skip, so later rows keep their places.
            if (!b.g->inView(d->colX[0] - 5, y - 4, 528, 30)) continue;
            b.g->drawStringCropped(b.cells[i], d->colX[0] + 4, y + 16, 197, 22);
            // index() passed 0 for this column, so its width is read from the layout after
            // arrange(). The 3 taken off matches the first column, where 200 becomes 197.
            b.g->drawStringCropped(b.cells[i + 1], d->colX[1] + 4, y + 16, (*d->colWidths)[1] - 3, 22);
        }
    }
}
BENCHMARK(BM_IndexCellTextsCroppedAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchSupport::runBenchmarks(argc, argv); }

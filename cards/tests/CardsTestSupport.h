#pragma once
// Shared pieces of the card model's tests: a document with a view and a
// canvas (the document framework's test fixture) and the shipped text table
// in the language of the test, a surface that records what is drawn on it,
// and the trip of a store through its file bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../docframe/tests/ViewTestSupport.h"
#include "../../product/tests/productTestSupport.h"
#include "cards/kivFldChoice.h"
#include "foundation/bGContext.h"
#include "cards/kivFldImage.h"
#include "cards/kivFldText.h"
#include "cards/kivRecord.h"
#include "cards/kivStack.h"
#include "platform/io/BinaryStream.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "storedtext/textValues.h"

namespace cardsTest {

// One call drawn on a recording surface.
struct Drawn {
    std::string what;  // "fill", "rect", "poly", "pen", "string", "cropped", "font", "halo"
    std::vector<double> v;
    plat::Color colour;
    std::string text;
};

class RecordingSurface : public bGraphics {
public:
    // World (0, 0) at the middle of an 800 x 800 picture, as a view centres its paper.
    RecordingSurface() {
        auto ctx = bGContext::make();
        ctx->sx = 400;
        ctx->sy = 400;
        use(plat::Picture::NewPicture(800, 800, 32), ctx);
    }
    void fillRect(double x, double y, double w, double h, bool oval) override {
        calls.push_back({"fill", {x, y, w, h}, foreColor(), ""});
        bGraphics::fillRect(x, y, w, h, oval);
    }
    void drawPolygon(const bPolygon& points, double stamp) override {
        calls.push_back({"poly", std::vector<double>(points.begin() + 1, points.end()), foreColor(), ""});
        bGraphics::drawPolygon(points, stamp);
    }
    void setPen(double w) override {
        calls.push_back({"pen", {w}, foreColor(), ""});
        bGraphics::setPen(w);
    }
    void drawRect(double x, double y, double w, double h, bool oval) override {
        calls.push_back({"rect", {x, y, w, h}, foreColor(), ""});
        bGraphics::drawRect(x, y, w, h, oval);
    }
    void drawStringCropped(const std::string& text, double x, double y, double w, double h) override {
        calls.push_back({"cropped", {x, y, w, h}, foreColor(), text});
        bGraphics::drawStringCropped(text, x, y, w, h);
    }
    void textSettings(const std::string& font, double size, bool bold, bool italic, bool underline) override {
        calls.push_back({"font", {size, double(bold), double(italic), double(underline)}, foreColor(), font});
        bGraphics::textSettings(font, size, bold, italic, underline);
    }
    using bGraphics::textSettings;
    void drawHalo(double x, double y, double w, double h, int32_t pen, plat::Color outer, plat::Color inner) override {
        calls.push_back({"halo", {x, y, w, h}, outer, ""});
        bGraphics::drawHalo(x, y, w, h, pen, outer, inner);
    }
    void drawString(const std::string& text, double x, double y, double wrap) override {
        calls.push_back({"string", {x, y}, foreColor(), text});
        bGraphics::drawString(text, x, y, wrap);
    }
    std::vector<Drawn> of(const std::string& what) const {
        std::vector<Drawn> r;
        for (const auto& c : calls)
            if (c.what == what) r.push_back(c);
        return r;
    }
    std::vector<Drawn> calls;
};
using RecordingSurfaceRef = std::shared_ptr<RecordingSurface>;

// A view's document, the shipped texts in the language of the parameter
// (0 English, 1 French) and the product's constants.
class CardsFixture : public docframeTest::ViewFixture {
public:
    void SetUp() override {
        ViewFixture::SetUp();
        textValues::registerAll();
        productTest::startProduct(lang);
        previousLanguage = docframeTest::language();
        docframeTest::language() = lang;
    }
    void TearDown() override {
        docframeTest::language() = previousLanguage;
        globDrel::theApplicationLanguage = 0;
        ViewFixture::TearDown();
    }
    // A store (the document's by default) written to bytes and read back into a new store.
    ddDepotRef reopened(ddDepotRef from = nullptr) {
        if (!from) from = doc->depot;
        auto mem = std::make_shared<plat::MemoryBinaryStream>();
        auto out = BinaryFile::make();
        out->openStream(mem, BinaryFile::kWriting);
        EXPECT_GT(from->fileWriteBin(out), 0);
        auto store = ddDepot::make();
        auto in = BinaryFile::make();
        in->openStream(std::make_shared<plat::MemoryBinaryStream>(mem->data()), BinaryFile::kReading);
        EXPECT_GT(store->fileReadBin(in), 0);
        return store;
    }
    // The object of that number in the store, bound to a new object of the kind.
    template <class T>
    std::shared_ptr<T> load(const ddDepotRef& store, int32_t number) {
        auto props = ddStuff::make();
        props->setGather(store->toID(plat::Variant(number)));
        auto o = std::make_shared<T>();
        if constexpr (std::is_base_of_v<kivField, T>) o->Constructor();
        o->active();
        o->pSTUFF(props);
        return o;
    }
    // The stored value under the key of the object.
    static plat::Variant stored(const kivObjectRef& o, const std::string& key) { return o->stuff->at(key); }

    int32_t lang = 0;
    int32_t previousLanguage = 0;
};

// A text field made as the sheets make their templates.
inline kivFldTextRef templateText(const std::string& tag, const std::string& value, int32_t minHeight = 0,
                                  bool locked = false) {
    auto f = kivFldText::make();
    f->prepareNew(tag, globDrel::styLabel, value, globDrel::styOthers, minHeight, locked);
    return f;
}

inline kivFldChoiceRef templateChoice(const std::string& tag, const std::string& value) {
    auto f = kivFldChoice::make();
    f->prepareNew(tag, globDrel::styLabel, value, globDrel::styOthers, 0, false);
    return f;
}

inline kivFldImageRef templateImage(const std::string& tag, const plat::PictureRef& pic = nullptr) {
    auto f = kivFldImage::make();
    f->prepareNew(tag, globDrel::styLabel, pic, 0, false);
    return f;
}

// A picture of that size filled with one colour.
inline plat::PictureRef picture(int32_t w, int32_t h, plat::Color c = plat::Color(200, 60, 40)) {
    auto p = plat::Picture::NewPicture(w, h, 32);
    auto g = bGraphics::make();
    g->use(p, nullptr);
    g->setForeColor(c);
    g->fillRect(0, 0, w, h);
    return p;
}

}  // namespace cardsTest

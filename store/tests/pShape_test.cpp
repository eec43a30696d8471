// Curves as stored values: the body of 0, 1 and many vertices with their
// handle kinds, unknown kinds, the one-byte count, the dump.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "ValueTestSupport.h"
#include "store/pShape.h"

using namespace valueTest;

namespace {

bPointplexRef vertex(double x, double y) { return bPointplex::make(x, y); }

// The handles go round by index: none at 0, h1 at 1, h2 at 2, none again at 3. No vertex gets both
// here. As x equals the index, a vertex that is lost or out of place shows up.
pShapeRef curveOf(int n) {
    auto c = pShape::make();
    for (int i = 0; i < n; ++i) {
        auto v = vertex(i, -i * 0.5);
        if (i % 3 == 1) v->setH1(i + 0.25, 7);
        if (i % 3 == 2) v->setH2(-1, i);
        c->append(v);
    }
    return c;
}

void expectSameVertices(const pShape& a, const pShape& b) {
    // An ASSERT in a helper leaves only the helper, and the calling test goes on; here it keeps
    // the loop from running past the shorter list.
    ASSERT_EQ(a.line.size(), b.line.size());
    for (size_t i = 0; i < a.line.size(); ++i) {
        const auto &p = *a.line[i], &q = *b.line[i];
        EXPECT_EQ(p.x, q.x) << i;
        EXPECT_EQ(p.y, q.y) << i;
        // Both sides must agree on having a handle before the comparison below dereferences them.
        ASSERT_EQ(bool(p.h1), bool(q.h1)) << i;
        ASSERT_EQ(bool(p.h2), bool(q.h2)) << i;
        if (p.h1) {
            EXPECT_TRUE(*p.h1 == *q.h1) << i;
        }
        if (p.h2) {
            EXPECT_TRUE(*p.h2 == *q.h2) << i;
        }
        // A vertex read back must point to itself through pt, not to another vertex.
        EXPECT_EQ(q.pt, &q);
    }
}

TEST(StoredCurve, OneVertexWithoutHandles) {
    pShape c;
    c.append(vertex(2, -1));
    Bytes body = bodyOf(c);
    // The first byte is the count less one, so one vertex gives 00. Then come kind 1 and two
    // big-endian doubles, 17 bytes in all for a vertex without handles.
    EXPECT_EQ(body, hex("00 01  40 00 00 00 00 00 00 00  BF F0 00 00 00 00 00 00"));
    auto back = readBack<pShape>(body);
    expectSameVertices(c, *back);
    EXPECT_TRUE(back->polygon.empty());
}

TEST(StoredCurve, KindsFollowTheHandles) {
    pShape c;
    c.append(vertex(1, 2));
    auto both = vertex(3, 4);
    both->setH1(3, 4);  // handles on the vertex itself are still written
    both->setH2(3, 4);
    c.append(both);
    auto in = vertex(5, 6);
    in->setH1(7, 8);
    c.append(in);
    Bytes body = bodyOf(c);
    ASSERT_EQ(body.size(), 100u);  // 1 + 17 + 49 + 33
    EXPECT_EQ(body[0], 2);
    EXPECT_EQ(body[1], 1);
    // A handle adds two doubles, 16 bytes: with both, the vertex takes 17 + 32 = 49 bytes, so the
    // next kind stands at 18 + 49 = 67.
    EXPECT_EQ(body[18], 4);
    EXPECT_EQ(body[67], 2);
    auto back = readBack<pShape>(body);
    expectSameVertices(c, *back);

    pShape out;
    auto o = vertex(0, 0);
    o->setH2(9, -9);
    out.append(o);
    Bytes ob = bodyOf(out);
    ASSERT_EQ(ob.size(), 34u);
    // A lone h2 has its own kind, 3, of the same length as the lone h1 of kind 2; only the kind
    // tells which handle the doubles belong to.
    EXPECT_EQ(ob[1], 3);
    expectSameVertices(out, *readBack<pShape>(ob));
}

TEST(StoredCurve, ManyVerticesUpTo256RoundTrip) {
    for (int n : {2, 17, 255, 256}) {
        auto c = curveOf(n);
        Bytes body = bodyOf(*c);
        EXPECT_EQ(body[0], uint8_t(n - 1)) << n;
        expectSameVertices(*c, *readBack<pShape>(body));
        expectSameVertices(*c, *readBack<pShape>(body, false));
    }
}

TEST(StoredCurve, AnEmptyCurveRoundTripsAsEmpty) {
    pShape empty;
    Bytes body = bodyOf(empty);
    // This is also the count byte of 256 vertices, so the reader has to look at what follows: a
    // vertex kind, or nothing that can be one.
    EXPECT_EQ(body, hex("FF"));
    EXPECT_TRUE(readBack<pShape>(body)->line.empty());
    // Unframed, followed by other data that is no vertex record.
    int64_t used = 0;
    EXPECT_TRUE(readBack<pShape>(hex("FF 00 00 00 07"), false, &used)->line.empty());
    // The 00 after the count is no vertex kind; it has to stay unread for whatever comes next in
    // the stream.
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(readBack<pShape>(body, false)->line.empty());
}

TEST(StoredCurve, LongerCurvesKeepTheirFirst256Vertices) {
    TraceCapture traces;
    auto c = curveOf(300);
    auto back = readBack<pShape>(bodyOf(*c));
    ASSERT_EQ(back->line.size(), 256u);
    // With x equal to the index, 255 shows that the front of the curve was kept; the tail would
    // end at 299.
    EXPECT_EQ(back->line[255]->x, 255);
    ASSERT_EQ(traces.lines.size(), 1u);
}

TEST(StoredCurve, UnknownKindGivesAPlainVertexAtTheOrigin) {
    // Two vertices: kind 7 (nothing more read), then kind 1 at (1, 1).
    Bytes body = hex("01 07 01 3F F0 00 00 00 00 00 00 3F F0 00 00 00 00 00 00");
    // Kind 7 takes up its own byte alone, so the 01 right after it is read as the next vertex's
    // kind.
    auto back = readBack<pShape>(body);
    ASSERT_EQ(back->line.size(), 2u);
    EXPECT_EQ(back->line[0]->x, 0);
    EXPECT_EQ(back->line[0]->y, 0);
    EXPECT_FALSE(back->line[0]->h1);
    EXPECT_FALSE(back->line[0]->h2);
    EXPECT_EQ(back->line[1]->x, 1);
}

TEST(StoredCurve, ReadingAppendsAndACutBodyChangesNothing) {
    auto c = pShape::make();
    c->append(vertex(9, 9));
    ddMemoryStream good(bodyOf(*curveOf(2)));
    c->serializeREAD(nullptr, int32_t(good.length()), &good);
    EXPECT_EQ(c->line.size(), 3u);

    Bytes cut = bodyOf(*curveOf(5));
    // The cut falls inside the last vertex, after four whole ones. The count must still be 3
    // afterwards, so vertices already read are not added when a later one fails.
    cut.resize(cut.size() - 3);
    ddMemoryStream s(cut);
    EXPECT_THROW(c->serializeREAD(nullptr, int32_t(cut.size()), &s), ddStreamError);
    EXPECT_EQ(c->line.size(), 3u);
}

TEST(StoredCurve, DumpWritesTwoLinesPerVertex) {
    TraceCapture traces;
    pShape c;
    auto a = vertex(1.5, 2);
    a->setH2(3, 4);
    c.append(a);
    c.append(vertex(-1, 0));
    // The dump goes to the trace and the returned text stays empty. The columns are the vertex, h1
    // and h2, with NIL for a missing handle.
    EXPECT_EQ(c.serializeDUMP(), "");
    EXPECT_EQ(traces.lines, (std::vector<std::string>{
                                "x = | 1.5      NIL      3 |",
                                "y = | 2      NIL      4 |",
                                "x = | -1      NIL      NIL |",
                                "y = | 0      NIL      NIL |",
                            }));
}

}  // namespace

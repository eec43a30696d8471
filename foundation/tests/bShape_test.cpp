// Bezier vertices, flattening of shapes, and their outline and fill.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Probe.h"
#include "foundation/bShape.h"
#include "foundation/beziers.h"
#include "platform/core/Exceptions.h"

namespace {

bShapeRef shapeOf(std::initializer_list<bPointplexRef> vertices) {
    auto s = bShape::make();
    for (const auto& v : vertices) s->append(v);
    return s;
}

// Only the outgoing handle is set, which is enough to make the segment after this vertex a curve.
bPointplexRef curvedOut(double x, double y, double hx, double hy) {
    auto v = bPointplex::make(x, y);
    v->setH2(hx, hy);
    return v;
}

// Slot 0 of the polygon holds no coordinate, hence the minus one. The polygon must have at least
// that slot, since the unsigned subtraction would wrap on an empty one.
size_t points(const bShapeRef& s) { return (s->polygon.size() - 1) / 2; }

}  // namespace

TEST(bPointplex, HandlesAndTheirStashPoints) {
    auto v = bPointplex::make(10, 20);
    EXPECT_EQ(v->pt, v.get());
    EXPECT_EQ(v->valH1(), v.get());  // no handle: the vertex itself
    v->setH1(1, 2);
    // A handle is a pointer to the vertex's own stash point. Setting h1 to null hides the handle
    // but keeps the stash, and the next setH1 fills and shows it again.
    EXPECT_EQ(v->h1, v->hideH1);
    v->h1 = nullptr;
    v->setH1(3, 4);
    EXPECT_EQ(v->valH1(), v->hideH1.get());
    EXPECT_EQ(v->hideH1->x, 3);

    v->setH2(30, 20);
    v->h1 = nullptr;
    // The text gives the vertex first, then h1, then h2. moveBy shifts the visible handle along
    // with the vertex.
    EXPECT_EQ(v->toStr(), "[10,20 / nil / 30,20] ");
    v->moveBy(1, 0.5);
    EXPECT_EQ(v->toStr(), "[11,20.5 / nil / 31,20.5] ");

    // Taking plain coordinates drops the handles.
    v->becomes(5.0, 6.0);
    EXPECT_EQ(v->h2, nullptr);
    v->setH2(7, 8);
    EXPECT_EQ(v->h2, v->hideH2);

    auto w = bPointplex::make();
    w->becomes(v);
    EXPECT_EQ(w->x, 5);
    EXPECT_NE(w->h2, v->h2);  // the own stash point takes the coordinates
    EXPECT_EQ(w->h2->x, 7);
    EXPECT_EQ(w->h1, nullptr);
}

TEST(bShape, FlatteningTable) {
    // A curve adds as many points as it has steps, plus its end. A straight segment before a curve
    // makes their common vertex appear twice, 2 + 4 + 1 = 7, while a curve before a straight one
    // keeps it once, 4 + 1 + 1 = 6.
    struct Case {
        const char* what;
        bShapeRef shape;
        int steps;
        std::vector<double> polygon;  // empty: check only the point count
        size_t count;
    } cases[] = {
        {"empty line", shapeOf({}), 100, {0.0}, 0},
        {"one vertex", shapeOf({bPointplex::make(3, 4)}), 100, {0.0}, 0},
        {"two plain vertices", shapeOf({bPointplex::make(1, 2), bPointplex::make(3, 4)}), 100, {0, 1, 2, 3, 4}, 2},
        {"one curve", shapeOf({curvedOut(0, 0, 50, 0), bPointplex::make(100, 100)}), 100, {}, 101},
        {"straight then curved", shapeOf({bPointplex::make(0, 0), curvedOut(10, 0, 20, 0), bPointplex::make(30, 30)}),
         4, {}, 2 + 4 + 1},
        {"curved then straight", shapeOf({curvedOut(0, 0, 5, 0), bPointplex::make(10, 0), bPointplex::make(20, 20)}),
         4, {}, 4 + 1 + 1},
        {"steps below two draw straight", shapeOf({curvedOut(0, 0, 50, 0), bPointplex::make(9, 9)}), 1,
         {0, 0, 0, 9, 9}, 2},
    };
    for (Case& c : cases) {
        c.shape->adjust(0, 1, c.steps);
        if (!c.polygon.empty()) {
            EXPECT_EQ(c.shape->polygon, c.polygon) << c.what;
        }
        EXPECT_EQ(points(c.shape), c.count) << c.what;
    }
}

TEST(bShape, CommonVertexOfAStraightAndACurvedSegment) {
    auto s = shapeOf({bPointplex::make(0, 0), curvedOut(10, 0, 20, 0), bPointplex::make(30, 30)});
    s->adjust(0, 1, 4);
    const auto& p = s->polygon;
    // Index 0 is the unused slot and 1 and 2 are the first point, so 3 to 6 hold the second and
    // third points: the common vertex, written once by each segment.
    EXPECT_EQ(std::vector<double>(p.begin() + 3, p.begin() + 7), (std::vector<double>{10, 0, 10, 0}));
    auto t = shapeOf({curvedOut(0, 0, 5, 0), bPointplex::make(10, 0), bPointplex::make(20, 20)});
    t->adjust(0, 1, 4);
    const auto& q = t->polygon;  // start, 3 inner points, the common vertex once, the end
    EXPECT_EQ(std::vector<double>(q.end() - 4, q.end()), (std::vector<double>{10, 0, 20, 20}));
    // This is the x of the point before the common vertex; a 10 here would hint at a doubled
    // vertex.
    EXPECT_NE(q[q.size() - 6], 10);
}

TEST(bShape, CurvePointsFollowTheBernsteinForm) {
    // The only handle is the first vertex's outgoing one: the third control
    // point is the second vertex itself.
    auto s = shapeOf({curvedOut(0, 0, 100, 0), bPointplex::make(100, 100)});
    // Two steps give three points, so indices 3 and 4 are the curve's middle, at (87.5, 50).
    s->adjust(0, 1, 2);
    ASSERT_EQ(points(s), 3u);
    // t = 0.5: 0.125 P0 + 0.375 P1 + 0.375 P2 + 0.125 P3
    EXPECT_DOUBLE_EQ(s->polygon[3], 0.375 * 100 + 0.375 * 100 + 0.125 * 100);
    EXPECT_DOUBLE_EQ(s->polygon[4], 0.375 * 100 + 0.125 * 100);
    s->adjust();
    EXPECT_EQ(points(s), 101u);
    EXPECT_EQ(beziers::bezierResolutionParDefaut, 100);
}

TEST(bShape, RotationAndScaleAboutTheOrigin) {
    auto v = bPointplex::make(10, 0);
    v->setH2(10, 5);
    auto s = shapeOf({v, bPointplex::make(0.1, 0.7)});
    s->adjust(0, 1, 3);
    EXPECT_EQ(s->lineTemp[0]->x, 10);
    EXPECT_EQ(s->lineTemp[1]->y, 0.7);  // exact at angle 0
    // A quarter turn at scale 2 takes (10, 0) to (0, 20) and the handle (10, 5) to (-10, 20). The
    // results go to lineTemp, and a tolerance is needed because the cosine of this angle is not
    // exactly zero in floating point.
    s->adjust(std::numbers::pi / 2, 2, 3);
    EXPECT_NEAR(s->lineTemp[0]->x, 0, 1e-12);
    EXPECT_NEAR(s->lineTemp[0]->y, 20, 1e-12);
    EXPECT_NEAR(s->lineTemp[0]->h2->x, -10, 1e-12);
    EXPECT_EQ(s->line[0]->x, 10);  // the vertices themselves do not move

    // The move is added to the flattened points: (0, 20) becomes (5, 15).
    s->moveTo(5, -5);
    EXPECT_NEAR(s->polygon[1], 5, 1e-12);
    EXPECT_NEAR(s->polygon[2], 15, 1e-12);
    s->empty();
    EXPECT_TRUE(s->polygon.empty());
    EXPECT_TRUE(s->line.empty());
}

TEST(bShape, DrawsAnOpenOutlineAndAFill) {
    auto s = shapeOf({bPointplex::make(10, 10), bPointplex::make(40, 10), bPointplex::make(40, 40),
                      bPointplex::make(10, 40)});
    s->adjust();
    s->stamp();
    auto a = probe::surface(60, 60, 1.0);
    a.g->setPen(2);
    a.g->drawShape(s);
    // drawShape passes the shape's stamp on to the surface. std::as_const picks the const overload
    // of stamp, not the one called above.
    EXPECT_EQ(a.g->lastStamp, std::as_const(*s).stamp());
    EXPECT_EQ(a.at(10, 25), probe::kWhite);  // no closing segment
    auto b = probe::surface(60, 60, 1.0);
    b.g->setPen(2);
    b.g->drawPolygon(s->polygon, 0);
    EXPECT_EQ(a.inked(), b.inked());

    auto f = probe::surface(60, 60, 1.0);
    f.g->fillShape(s);
    // The fill leaves out the right and bottom edges: 10 to 40 covers pixels 10 to 39.
    EXPECT_EQ(f.inked(), probe::rect(10, 10, 30, 30));

    s->empty();
    auto e = probe::surface(60, 60, 1.0);
    // An emptied shape is skipped quietly, while a null one throws.
    e.g->drawShape(s);
    e.g->fillShape(s);
    EXPECT_TRUE(e.inked().empty());
    EXPECT_THROW(e.g->drawShape(nullptr), plat::NilObjectException);
}

TEST(bShape, PointDrawMarksVertexAndHandles) {
    auto v = bPointplex::make(5, 5);
    v->setH1(10, 5);
    v->setH2(15, 5);
    auto s = shapeOf({v});
    auto g = probe::surface(20, 20);
    s->pointDraw(g.g);
    // The vertex is marked in red, the incoming handle in green and the outgoing one in blue.
    EXPECT_EQ(g.at(5, 5), plat::Color(153, 0, 0));
    EXPECT_EQ(g.at(10, 5), plat::Color(0, 153, 0));
    EXPECT_EQ(g.at(15, 5), plat::Color(0, 0, 153));
}

TEST(bShape, DumpsToTheTrace) {
    auto s = shapeOf({bPointplex::make(1, 2), bPointplex::make(3.5, 4)});
    s->adjust();
    // The catcher has to exist before the dumps so that their rows land in it. adjust comes first
    // because dump prints the flattened polygon, while dumpLine prints the vertices.
    probe::TraceCatcher caught;
    s->dump();
    s->dumpLine();
    EXPECT_EQ(caught.rows, (std::vector<std::string>{"polygon", "x:1   3.5   ", "y:2   4   ", "",
                                                     "The line of the shape ITSELF",
                                                     "[1,2 / nil / nil] [3.5,4 / nil / nil] ", ""}));
}

"""The pictures of the sudden events: black line drawings on white, which the
card turns into a dark silhouette. Composed in a 304 x 392 space and written
at the picture window of the event card back, 244 x 312 ("card4three" is
260 x 340); the header is written over the top rows and the caption over the
bottom rows, so the drawing stays between y 40 and y 340."""
import math
from svg import *

W, H = 304, 392
OUT = (244, 312)
K = BLACK
LW = 8


def canvas():
    s = Svg(W, H, LW, ink=K, out=OUT)
    s.rect(0, 0, W, H, WHITE, stroke=False)
    return s


def lines_around(s, cx, cy, r1, r2, angles, w=6):
    for a in angles:
        r = math.radians(a)
        s.line(cx + r1 * math.cos(r), cy + r1 * math.sin(r), cx + r2 * math.cos(r), cy + r2 * math.sin(r), K, w)


def cloud(s, x, y, k=1, fill=WHITE):
    s.group(x, y, k)
    s.path("M -70 20 q -30 0 -30 -26 q 0 -26 28 -26 q 6 -30 40 -30 q 30 0 40 22 q 10 -14 30 -12 q 34 4 32 36 "
           "q 30 4 26 30 q -2 20 -26 22 Z", fill, K, LW)
    s.end()


def act_lightning():
    s = canvas()
    cloud(s, 150, 110, 1.2)
    s.poly([(150, 150), (112, 236), (146, 236), (118, 330), (200, 214), (164, 214), (186, 150)], K)
    return s


def act_bell():
    s = canvas()
    s.path("M 152 70 Q 92 70 92 170 L 92 230 L 70 262 L 234 262 L 212 230 L 212 170 Q 212 70 152 70 Z", WHITE)
    s.circle(152, 62, 12, WHITE)
    s.circle(152, 282, 18, K)
    s.path("M 110 120 Q 112 96 134 88", None, K, 6)
    lines_around(s, 152, 170, 110, 140, (-20, 0, 20, 160, 180, 200))
    return s


def act_letter():
    s = canvas()
    s.group(152, 196, 1, rot=-10)
    s.rect(-110, -70, 220, 140, WHITE, r=10)
    s.poly([(-110, -70), (0, 10), (110, -70)], None, K, LW, closed=False)
    s.line(-110, 70, -30, 0, K, 6)
    s.line(110, 70, 30, 0, K, 6)
    s.circle(0, 14, 18, K)
    s.rect(64, -58, 30, 34, WHITE, sw=5)
    s.end()
    for y in (100, 120):
        s.line(24, y, 70, y - 10, K, 6)
    s.line(236, 300, 270, 290, K, 6)
    return s


def act_candle():
    s = canvas()
    s.rect(112, 160, 80, 150, WHITE, r=8)
    s.path("M 112 180 q 14 14 26 0 q 14 20 28 0 q 12 10 26 0", None, K, 6)
    s.ellipse(152, 320, 90, 18, WHITE)
    s.path("M 226 318 Q 250 318 248 300 Q 246 286 230 290", None, K, LW)
    s.line(152, 160, 152, 136, K, 6)
    # smoke curling up: the flame has just gone out
    s.path("M 152 132 Q 132 110 152 92 Q 172 72 150 50", None, K, 6)
    s.path("M 166 118 Q 186 100 172 80", None, K, 5)
    return s


def act_egg():
    s = canvas()
    s.path("M 82 210 Q 82 90 152 90 Q 222 90 222 210", WHITE, K, LW)
    s.path("M 82 206 L 108 188 L 126 212 L 152 186 L 176 212 L 198 188 L 222 206", None, K, LW)
    s.path("M 74 220 L 100 204 L 120 226 L 152 200 L 180 226 L 204 204 L 230 220 Q 232 318 152 318 Q 72 318 74 220 Z",
           WHITE)
    # a little beak and eyes peep out
    s.circle(132, 160, 8, K)
    s.circle(172, 160, 8, K)
    s.poly([(140, 176), (164, 176), (152, 194)], K)
    lines_around(s, 152, 150, 96, 124, (-150, -120, -90, -60, -30))
    return s


def act_clock():
    s = canvas()
    s.circle(152, 196, 112, WHITE)
    s.circle(152, 196, 96, None, K, 4)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r1 = 80 if i % 3 else 70
        s.line(152 + r1 * math.cos(a), 196 + r1 * math.sin(a), 152 + 90 * math.cos(a), 196 + 90 * math.sin(a), K, 6)
    s.line(152, 196, 152, 120, K, 10)
    s.line(152, 196, 158, 130, K, 6)
    s.circle(152, 196, 10, K)
    lines_around(s, 152, 196, 124, 146, (-150, -130, -50, -30))
    return s


def act_door():
    s = canvas()
    s.rect(70, 60, 150, 270, WHITE)
    s.rect(70, 60, 150, 270, K, stroke=False, opacity=1)
    s.poly([(70, 60), (150, 86), (150, 320), (70, 330)], WHITE)
    s.circle(136, 206, 9, K)
    s.line(20, 330, 284, 330, K, LW)
    for y in (120, 160, 200):
        s.path("M 238 %d q 14 -8 28 0" % y, None, K, 6)
    return s


def foot(s, x, y, rot):
    s.group(x, y, 1, rot=rot)
    s.ellipse(0, 0, 20, 30, K, stroke=False)
    for i, (dx, dy, r) in enumerate(((-18, -36, 7), (-6, -44, 7), (8, -44, 7), (20, -36, 6))):
        s.circle(dx, dy, r, K, stroke=False)
    s.end()


def act_footprints():
    s = canvas()
    for i, (x, y) in enumerate(((96, 320), (176, 270), (112, 210), (196, 156), (128, 100))):
        foot(s, x, y, 10 if i % 2 else -10)
    s.path("M 30 70 q 10 -20 20 0", None, K, 6)
    s.path("M 40 100 q 6 -10 12 0", None, K, 5)
    return s


def act_balloon():
    s = canvas()
    s.ellipse(180, 130, 66, 80, WHITE)
    s.path("M 140 80 Q 150 66 168 64", None, K, 6)
    s.poly([(172, 208), (188, 208), (180, 222)], K)
    s.path("M 180 222 Q 150 260 176 290 Q 200 320 160 350", None, K, 5)
    s.line(40, 120, 80, 120, K, 6)
    s.line(50, 150, 90, 150, K, 6)
    s.line(44, 180, 84, 180, K, 6)
    return s


def act_wave():
    s = canvas()
    s.path("M 20 330 L 20 260 Q 30 100 170 70 Q 260 56 280 140 Q 240 110 206 130 Q 250 150 230 200 Q 200 160 160 190 "
           "Q 120 230 160 330 Z", WHITE)
    s.path("M 120 230 Q 130 180 180 170", None, K, 6)
    s.path("M 60 260 Q 70 180 120 140", None, K, 6)
    s.line(10, 340, 294, 340, K, LW)
    for x in (210, 250):
        s.path("M %d 300 q 14 -14 28 0" % x, None, K, 6)
    return s


def act_star():
    s = canvas()
    s.poly(star_points(110, 250, 56, 24), WHITE)
    for i, (x, y) in enumerate(((160, 200), (196, 164), (232, 128), (262, 96))):
        s.line(x, y, x + 30, y - 28, K, 10 - i * 2)
    s.line(140, 250, 196, 196, K, 6)
    s.line(110, 196, 160, 148, K, 6)
    for x, y in ((60, 80), (120, 60), (220, 290)):
        s.poly(star_points(x, y, 12, 5), K)
    return s


def act_rain():
    s = canvas()
    cloud(s, 150, 110, 1.25)
    for x in (80, 120, 160, 200, 240):
        for y in (180, 240, 300):
            s.path("M %d %d q -8 14 0 20 q 8 -6 0 -20 Z" % (x + (y % 40) - 20, y), K, K, 4)
    return s


def act_rope():
    s = canvas()
    s.rect(30, 40, 244, 24, K, stroke=False)
    s.path("M 152 64 Q 142 100 152 140 Q 160 170 148 190", None, K, 14)
    s.path("M 152 64 Q 142 100 152 140 Q 160 170 148 190", None, WHITE, 4)
    s.path("M 146 232 Q 158 260 146 300", None, K, 14)
    s.path("M 146 232 Q 158 260 146 300", None, WHITE, 4)
    s.path("M 136 188 l 6 10 l 6 -8 l 6 10 l 6 -10", None, K, 5)
    s.path("M 134 236 l 6 -10 l 6 8 l 6 -10 l 6 10", None, K, 5)
    s.rect(104, 300, 84, 40, WHITE, r=6)
    lines_around(s, 150, 212, 34, 58, (0, 30, 150, 180, 210, 330))
    return s


def act_key():
    s = canvas()
    s.group(150, 200, 1.4, rot=40)
    s.circle(0, 0, 30, WHITE)
    s.circle(0, 0, 12, WHITE, K, 6)
    s.rect(28, -9, 90, 18, WHITE, r=4)
    s.rect(84, 8, 12, 20, WHITE, r=2, sw=6)
    s.rect(104, 8, 12, 28, WHITE, r=2, sw=6)
    s.end()
    for dy in (0, 30, 60):
        s.line(60, 60 + dy, 80, 90 + dy, K, 6)
    s.line(40, 336, 264, 336, K, LW)
    s.path("M 200 330 l 10 -16 M 222 330 l 0 -20 M 244 330 l -10 -16", None, K, 5)
    return s


def act_bird():
    s = canvas()
    s.rect(30, 60, 140, 200, WHITE)
    s.line(100, 60, 100, 260, K, 6)
    s.line(30, 160, 170, 160, K, 6)
    s.group(200, 200, 1.1)
    s.ellipse(0, 0, 52, 30, WHITE)
    s.path("M -10 -10 Q -40 -80 30 -70 Q 10 -40 20 -10 Z", WHITE)
    s.circle(50, -22, 22, WHITE)
    s.circle(56, -26, 5, K)
    s.poly([(70, -24), (92, -16), (70, -12)], K)
    s.poly([(-50, -4), (-86, -20), (-80, 16)], WHITE)
    s.end()
    for y in (270, 300):
        s.line(130, y, 170, y - 20, K, 6)
    return s


def act_phone():
    s = canvas()
    s.path("M 70 240 Q 70 170 152 170 Q 234 170 234 240 L 234 310 L 70 310 Z", WHITE)
    s.rect(96, 120, 112, 40, WHITE, r=20)
    s.rect(60, 110, 50, 40, K, r=12, stroke=False)
    s.rect(194, 110, 50, 40, K, r=12, stroke=False)
    s.rect(84, 100, 136, 26, K, r=12, stroke=False)
    s.circle(152, 250, 36, WHITE)
    for i in range(8):
        a = math.radians(i * 45)
        s.circle(152 + 24 * math.cos(a), 250 + 24 * math.sin(a), 5, K, stroke=False)
    lines_around(s, 152, 120, 100, 128, (-160, -140, -40, -20))
    return s


def act_wind():
    s = canvas()
    for y, x2, curl in ((110, 230, 1), (180, 260, -1), (250, 210, 1)):
        s.path("M 30 %d L %d %d q 40 0 40 %d q 0 -30 -26 -26" % (y, x2, y, -30 * curl), None, K, LW)
    s.group(238, 310, 1, rot=30)
    s.ellipse(0, 0, 24, 12, WHITE, K, 6)
    s.line(-24, 0, 24, 0, K, 4)
    s.end()
    return s


def act_quake():
    s = canvas()
    s.rect(20, 210, 264, 130, WHITE)
    s.path("M 110 210 L 130 250 L 106 280 L 140 340", None, K, LW)
    s.path("M 130 250 L 170 262", None, K, 6)
    s.path("M 106 280 L 70 296", None, K, 6)
    s.group(200, 200, 1, rot=8)
    s.rect(-40, -90, 80, 90, WHITE)
    s.poly([(-50, -90), (0, -130), (50, -90)], WHITE)
    s.rect(-12, -40, 24, 40, K, stroke=False)
    s.end()
    for x in (40, 60):
        s.path("M %d 120 q -10 20 0 40 q 10 20 0 40" % x, None, K, 5)
    s.path("M 270 110 q 10 20 0 40 q -10 20 0 40", None, K, 5)
    return s


def act_bottle():
    s = canvas()
    s.line(10, 300, 294, 300, K, LW)
    for x in (40, 150, 240):
        s.path("M %d 326 q 18 -14 36 0" % x, None, K, 6)
    s.group(152, 210, 1, rot=-30)
    s.rect(-50, -34, 120, 68, WHITE, r=30)
    s.rect(-96, -14, 50, 28, WHITE, r=6)
    s.rect(-112, -12, 18, 24, K, r=4, stroke=False)
    s.rect(-20, -14, 60, 28, WHITE, r=4, sw=5)
    s.line(-10, -4, 30, -4, K, 4)
    s.line(-10, 6, 24, 6, K, 4)
    s.end()
    return s


def act_tree():
    s = canvas()
    s.line(20, 330, 284, 330, K, LW)
    # the tree leans over, torn from its roots, and falls to the right
    s.group(74, 326, 1, rot=36)
    s.rect(-16, -170, 32, 170, WHITE)
    for dx, dy, r in ((0, -226, 58), (-44, -190, 40), (44, -190, 40), (-24, -262, 36), (26, -262, 36)):
        s.circle(dx, dy, r, WHITE)
    s.circle(0, -226, 58, WHITE, stroke=False)
    s.path("M -16 0 L -34 14 M 16 0 L 34 12 M 0 0 L 0 16", None, K, 6)
    s.end()
    # motion arcs above it
    s.path("M 30 150 Q 60 70 150 54", None, K, 6)
    s.path("M 54 182 Q 80 112 128 94", None, K, 5)
    s.path("M 38 336 l -10 -14 M 58 338 l 0 -16 M 94 336 l 10 -14", None, K, 5)
    return s


def act_leak():
    s = canvas()
    s.path("M 40 180 L 264 180 L 226 270 L 78 270 Z", WHITE)
    s.line(152, 180, 152, 70, K, 6)
    s.poly([(160, 76), (236, 170), (160, 170)], WHITE, K, 6)
    s.circle(128, 232, 10, K)
    # a jet of water from the hole
    s.path("M 128 232 Q 100 250 100 300", None, K, 6)
    for x, y in ((92, 312), (110, 318), (84, 296)):
        s.circle(x, y, 6, K)
    s.path("M 10 290 q 30 -16 60 0 q 30 16 60 0 q 30 -16 60 0 q 30 16 60 0 q 30 -16 60 0", None, K, 6)
    return s


def act_snow():
    s = canvas()
    for x, y, r in ((152, 190, 70), (70, 90, 30), (240, 100, 34), (70, 300, 30), (246, 296, 26)):
        for a in range(0, 180, 60):
            rr = math.radians(a)
            s.line(x - r * math.cos(rr), y - r * math.sin(rr), x + r * math.cos(rr), y + r * math.sin(rr), K, 6)
            for sgn in (-1, 1):
                bx, by = x + sgn * 0.6 * r * math.cos(rr), y + sgn * 0.6 * r * math.sin(rr)
                for d in (-50, 50):
                    ra = rr + math.radians(d) + (math.pi if sgn < 0 else 0)
                    s.line(bx, by, bx + 0.28 * r * math.cos(ra), by + 0.28 * r * math.sin(ra), K, 5)
    return s


def act_trapdoor():
    s = canvas()
    s.poly([(30, 250), (90, 170), (274, 170), (214, 250)], WHITE)
    s.poly([(90, 212), (120, 184), (220, 184), (190, 212)], K)
    s.poly([(90, 212), (120, 184), (110, 70), (80, 96)], WHITE)
    s.circle(100, 130, 7, K)
    s.line(120, 200, 112, 212, WHITE, 4)
    s.poly([(30, 250), (214, 250), (214, 270), (30, 270)], WHITE)
    lines_around(s, 150, 120, 40, 60, (-60, -30, 0))
    return s


def act_ice():
    s = canvas()
    s.ellipse(152, 220, 134, 80, WHITE)
    s.path("M 152 150 L 140 196 L 172 220 L 150 260 L 166 296", None, K, 6)
    s.path("M 140 196 L 96 204 L 70 230", None, K, 5)
    s.path("M 172 220 L 220 214 L 244 236", None, K, 5)
    s.path("M 150 260 L 110 270", None, K, 5)
    lines_around(s, 152, 220, 146, 168, (-150, -120, -60, -30))
    s.path("M 74 190 q 20 -16 40 -8", None, K, 4)
    return s


PICTURES = {n: fn for n, fn in globals().items() if n.startswith("act_") and callable(fn)}

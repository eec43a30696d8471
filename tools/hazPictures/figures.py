"""People and creatures, drawn around their feet at (0, 0), about 170 units tall."""
import math
from svg import *

PINK = "#F4A0A0"


def face(s, mood="smile", cx=0, cy=-118, eye=12, skin=None):
    for dx in (-eye, eye):
        s.ellipse(cx + dx, cy + 2, 4, 5, INK, stroke=False)
        s.circle(cx + dx + 1.5, cy, 1.5, WHITE, stroke=False)
    if mood == "smile":
        s.circle(cx - 22, cy + 14, 5, PINK, stroke=False, opacity=0.6)
        s.circle(cx + 22, cy + 14, 5, PINK, stroke=False, opacity=0.6)
        s.path("M %s %s Q %s %s %s %s" % (f(cx - 9), f(cy + 15), f(cx), f(cy + 23), f(cx + 9), f(cy + 15)), None, INK, 2.5)
    elif mood == "open":
        s.circle(cx - 22, cy + 14, 5, PINK, stroke=False, opacity=0.6)
        s.circle(cx + 22, cy + 14, 5, PINK, stroke=False, opacity=0.6)
        s.path("M %s %s Q %s %s %s %s Z" % (f(cx - 9), f(cy + 14), f(cx), f(cy + 26), f(cx + 9), f(cy + 14)), "#B0404A", INK, 2)
    elif mood == "cross":
        s.line(cx - 18, cy - 10, cx - 6, cy - 5, INK, 3)
        s.line(cx + 18, cy - 10, cx + 6, cy - 5, INK, 3)
        s.path("M %s %s Q %s %s %s %s" % (f(cx - 9), f(cy + 20), f(cx), f(cy + 13), f(cx + 9), f(cy + 20)), None, INK, 2.5)
    elif mood == "sly":
        s.line(cx - 18, cy - 8, cx - 6, cy - 4, INK, 3)
        s.line(cx + 18, cy - 8, cx + 6, cy - 4, INK, 3)
        s.path("M %s %s Q %s %s %s %s" % (f(cx - 10), f(cy + 15), f(cx + 2), f(cy + 20), f(cx + 11), f(cy + 12)), None, INK, 2.5)


def hair_back(s, style, color):
    if style == "long":
        s.path("M -40 -120 Q -44 -72 -30 -62 L 30 -62 Q 44 -72 40 -120 Z", color)
    elif style == "braid":
        for i in range(5):
            s.ellipse(30 + i * 3, -96 + i * 14, 9, 8, color)
        s.circle(44, -30, 5, CORAL)
    elif style == "pigtails":
        s.circle(-42, -124, 14, color)
        s.circle(42, -124, 14, color)
    elif style == "bun":
        s.circle(0, -160, 15, color)


def hair_front(s, style, color):
    if style in ("short", "long", "braid", "pigtails", "bun"):
        s.path("M -37 -116 Q -40 -158 0 -157 Q 40 -158 37 -116 Q 28 -134 4 -136 Q 0 -128 -8 -136 Q -26 -134 -37 -116 Z", color)
    elif style == "curly":
        for a in range(180, 361, 30):
            r = math.radians(a)
            s.circle(34 * math.cos(r), -120 + 34 * math.sin(r), 13, color)
        s.circle(0, -146, 16, color, stroke=False)
    elif style == "spiky":
        s.poly([(-38, -112), (-44, -140), (-26, -138), (-24, -166), (-8, -148), (2, -172), (12, -148), (28, -164),
                (28, -138), (44, -138), (38, -112), (20, -132), (-20, -132)], color)
    elif style == "bob":
        s.path("M -40 -96 Q -46 -160 0 -158 Q 46 -160 40 -96 L 30 -96 Q 32 -130 0 -134 Q -32 -130 -30 -96 Z", color)


def person(s, x, y, scale=1, skin=SKINS[0], hair="#5A3A22", style="short", top=BLUE, bottom="#3B5B8C",
           skirt=False, hands=((-36, -40), (36, -40)), mood="smile", shoes=INK, back=None, front=None, flip=False):
    s.group(x, y, scale, flip=flip)
    if back:
        back(s)
    hair_back(s, style, hair)
    legc = skin if skirt else bottom
    s.rect(-20, -30, 15, 28, legc, r=5)
    s.rect(5, -30, 15, 28, legc, r=5)
    s.ellipse(-13, -3, 13, 6, shoes)
    s.ellipse(13, -3, 13, 6, shoes)
    for sx, (hx, hy) in ((-22, hands[0]), (22, hands[1])):
        s.limb(sx, -76, hx, hy, top, 12)
    s.path("M -24 -84 Q 0 -90 24 -84 L 30 -26 Q 0 -20 -30 -26 Z", top)
    if skirt:
        s.path("M -26 -56 L 26 -56 L 38 -22 Q 0 -14 -38 -22 Z", bottom)
    for hx, hy in hands:
        s.circle(hx, hy, 7, skin)
    s.circle(0, -118, 36, skin)
    hair_front(s, style, hair)
    face(s, mood)
    if front:
        front(s)
    s.end()


def shadow(s, x, y, w=60):
    s.ellipse(x, y, w, 9, INK, stroke=False, opacity=0.12)


# ---- creatures -------------------------------------------------------------

def fox(s, x, y, scale=1, color="#F08A3C", mood="smile", flip=False):
    s.group(x, y, scale, flip=flip)
    s.path("M 30 -30 Q 90 -40 80 -100 Q 70 -60 34 -62 Z", color)           # tail
    s.path("M 62 -88 Q 80 -96 80 -100 Q 74 -80 66 -76 Z", WHITE, stroke=False)
    s.ellipse(0, -42, 36, 40, color)                                          # body
    s.ellipse(0, -34, 20, 26, WHITE, stroke=False)
    s.ellipse(-16, -4, 10, 7, INK)
    s.ellipse(16, -4, 10, 7, INK)
    s.poly([(-34, -124), (-26, -164), (-6, -130)], color)                    # ears
    s.poly([(34, -124), (26, -164), (6, -130)], color)
    s.poly([(-27, -130), (-25, -152), (-13, -132)], INK, stroke=False)
    s.poly([(27, -130), (25, -152), (13, -132)], INK, stroke=False)
    s.path("M -40 -112 Q -38 -140 0 -140 Q 38 -140 40 -112 Q 30 -80 0 -74 Q -30 -80 -40 -112 Z", color)
    s.path("M -30 -100 Q -14 -92 0 -78 Q 14 -92 30 -100 Q 20 -76 0 -74 Q -20 -76 -30 -100 Z", WHITE, stroke=False)
    s.circle(0, -80, 5, INK, stroke=False)
    for dx in (-14, 14):
        s.ellipse(dx, -108, 4, 5, INK, stroke=False)
        s.circle(dx + 1.5, -110, 1.5, WHITE, stroke=False)
    if mood == "sly":
        s.line(-24, -120, -8, -114, INK, 3)
        s.line(24, -120, 8, -114, INK, 3)
    s.end()


def cat(s, x, y, scale=1, color="#8C8C9A", flip=False):
    s.group(x, y, scale, flip=flip)
    s.path("M 28 -16 Q 70 -20 62 -70 Q 58 -84 50 -80 Q 56 -40 26 -36 Z", color)
    s.ellipse(0, -40, 34, 40, color)
    s.ellipse(-14, -4, 10, 6, color)
    s.ellipse(14, -4, 10, 6, color)
    s.poly([(-34, -110), (-30, -150), (-8, -124)], color)
    s.poly([(34, -110), (30, -150), (8, -124)], color)
    s.poly([(-29, -118), (-28, -138), (-16, -124)], PINK, stroke=False)
    s.poly([(29, -118), (28, -138), (16, -124)], PINK, stroke=False)
    s.ellipse(0, -100, 40, 34, color)
    for dx in (-15, 15):
        s.ellipse(dx, -104, 6, 8, "#9BD35A")
        s.ellipse(dx, -104, 2, 6, INK, stroke=False)
    s.poly([(-5, -92), (5, -92), (0, -86)], PINK, sw=1.5)
    s.path("M -8 -82 Q 0 -76 0 -86 Q 0 -76 8 -82", None, INK, 2)
    for dy in (-90, -84):
        s.line(-12, dy, -36, dy - 4, INK, 1.5)
        s.line(12, dy, 36, dy - 4, INK, 1.5)
    s.end()


def dog(s, x, y, scale=1, color="#C98A4B", flip=False):
    s.group(x, y, scale, flip=flip)
    s.path("M 30 -50 Q 56 -66 58 -90", None, INK, 14)
    s.path("M 30 -50 Q 56 -66 58 -90", None, color, 8)
    s.ellipse(0, -42, 36, 40, color)
    s.ellipse(0, -34, 18, 24, "#F3E1C7", stroke=False)
    s.ellipse(-16, -4, 11, 7, color)
    s.ellipse(16, -4, 11, 7, color)
    s.ellipse(0, -106, 40, 36, color)
    s.ellipse(-40, -100, 12, 28, "#7A4E2A", rot=15)
    s.ellipse(40, -100, 12, 28, "#7A4E2A", rot=-15)
    s.ellipse(0, -90, 20, 14, "#F3E1C7")
    s.ellipse(0, -97, 8, 6, INK, stroke=False)
    s.path("M -8 -84 Q 0 -78 8 -84", None, INK, 2)
    s.path("M -5 -82 Q 0 -68 5 -82 Z", CORAL, INK, 1.5)
    for dx in (-15, 15):
        s.ellipse(dx, -114, 4, 5, INK, stroke=False)
        s.circle(dx + 1.5, -116, 1.5, WHITE, stroke=False)
    s.rect(-20, -72, 40, 8, CORAL, r=4)
    s.circle(0, -62, 5, SUN)
    s.end()


def owl(s, x, y, scale=1, color="#9C7B5B", flip=False):
    s.group(x, y, scale, flip=flip)
    s.ellipse(0, -70, 46, 66, color)
    s.ellipse(0, -56, 30, 44, "#E8D3B0", stroke=False)
    for yy in (-70, -54, -38):
        for xx in (-12, 0, 12):
            s.path("M %d %d q 5 6 10 0" % (xx - 5, yy), None, "#B89B74", 2)
    s.path("M -46 -80 Q -70 -50 -40 -24 Z", "#7E6247")
    s.path("M 46 -80 Q 70 -50 40 -24 Z", "#7E6247")
    s.poly([(-40, -120), (-34, -150), (-16, -128)], color)
    s.poly([(40, -120), (34, -150), (16, -128)], color)
    for dx in (-18, 18):
        s.circle(dx, -106, 17, WHITE)
        s.circle(dx, -106, 8, INK, stroke=False)
        s.circle(dx + 3, -109, 3, WHITE, stroke=False)
    s.poly([(-6, -92), (6, -92), (0, -80)], SUN)
    s.path("M -14 -4 l 4 -8 l 4 8 M 6 -4 l 4 -8 l 4 8", None, "#E0A030", 3)
    s.end()


def bear(s, x, y, scale=1, color="#9B6B43", flip=False):
    s.group(x, y, scale, flip=flip)
    s.ellipse(0, -56, 50, 56, color)
    s.ellipse(0, -46, 30, 36, "#D9B48A", stroke=False)
    s.ellipse(-22, -6, 16, 10, color)
    s.ellipse(22, -6, 16, 10, color)
    s.ellipse(-48, -64, 14, 24, color, rot=20)
    s.ellipse(48, -64, 14, 24, color, rot=-20)
    s.circle(-34, -148, 14, color)
    s.circle(34, -148, 14, color)
    s.circle(-34, -148, 6, "#D9B48A", stroke=False)
    s.circle(34, -148, 6, "#D9B48A", stroke=False)
    s.circle(0, -120, 42, color)
    s.ellipse(0, -104, 20, 15, "#D9B48A")
    s.ellipse(0, -110, 8, 5, INK, stroke=False)
    s.path("M -8 -100 Q 0 -94 8 -100", None, INK, 2)
    for dx in (-16, 16):
        s.ellipse(dx, -126, 4, 5, INK, stroke=False)
        s.circle(dx + 1.5, -128, 1.5, WHITE, stroke=False)
    s.circle(-28, -110, 5, PINK, stroke=False, opacity=0.6)
    s.circle(28, -110, 5, PINK, stroke=False, opacity=0.6)
    s.end()


def parrot(s, x, y, scale=1, flip=False):
    s.group(x, y, scale, flip=flip)
    s.poly([(-6, -40), (-22, 20), (0, 12), (10, 22), (8, -40)], "#3C7BD9")
    s.ellipse(0, -70, 30, 44, "#E8453C")
    s.path("M 14 -96 Q 50 -70 24 -30 Q 10 -50 14 -96 Z", "#3CB35A")
    s.path("M 20 -80 Q 44 -62 26 -40", None, SUN, 5)
    s.circle(0, -120, 28, "#E8453C")
    s.circle(-8, -124, 10, WHITE)
    s.circle(-10, -124, 5, INK, stroke=False)
    s.path("M -24 -118 Q -44 -110 -30 -92 Q -26 -104 -16 -106 Z", "#F2C24B")
    s.line(-14, -30, -20, -20, "#555", 4)
    s.line(8, -30, 12, -20, "#555", 4)
    s.end()


def horse(s, x, y, scale=1, color="#B5713A", mane="#4A2E1A", flip=False):
    s.group(x, y, scale, flip=flip)
    for lx in (-44, -26, 26, 44):
        s.rect(lx - 7, -60, 14, 58, color, r=5)
        s.rect(lx - 8, -10, 16, 10, INK, r=3)
    s.path("M -64 -80 Q -96 -70 -90 -30 Q -80 -60 -66 -62 Z", mane)
    s.ellipse(0, -80, 66, 32, color)
    s.path("M 38 -96 L 58 -150 Q 66 -162 80 -156 L 100 -128 Q 104 -116 92 -114 L 74 -120 L 58 -80 Z", color)
    s.path("M 42 -100 Q 48 -140 62 -158 Q 50 -150 38 -120 Z", mane)
    s.poly([(60, -156), (64, -174), (72, -158)], color)
    s.ellipse(78, -138, 4, 5, INK, stroke=False)
    s.circle(96, -122, 2, INK, stroke=False)
    s.end()


def turtle(s, x, y, scale=1, flip=False):
    s.group(x, y, scale, flip=flip)
    for lx in (-40, 36):
        s.ellipse(lx, -10, 14, 10, "#8DBE6A")
    s.ellipse(72, -44, 24, 20, "#8DBE6A")
    for dx in (64, 80):
        s.circle(dx, -50, 4, INK, stroke=False)
    s.path("M 62 -36 Q 72 -30 82 -36", None, INK, 2)
    s.path("M -70 -18 Q -66 -96 0 -96 Q 66 -96 70 -18 Z", "#4F8A3C")
    for cx, cy in ((0, -60), (-34, -42), (34, -42), (-16, -30), (16, -30)):
        s.poly([(cx + 16 * math.cos(math.radians(a)), cy + 14 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
               "#7CB85A", sw=2)
    s.rect(-72, -22, 144, 10, "#3E6E2E", r=5)
    # a tiny pair of glasses: a wise old turtle
    s.circle(64, -50, 7, None, INK, 2)
    s.circle(80, -50, 7, None, INK, 2)
    s.end()


def mouse(s, x, y, scale=1, color="#B9B0C4", flip=False):
    s.group(x, y, scale, flip=flip)
    s.path("M 24 -20 Q 70 -10 60 -50", None, INK, 5)
    s.path("M 24 -20 Q 70 -10 60 -50", None, PINK, 2)
    s.ellipse(0, -36, 28, 34, color)
    s.ellipse(-12, -3, 9, 5, PINK)
    s.ellipse(12, -3, 9, 5, PINK)
    s.circle(-30, -110, 20, color)
    s.circle(30, -110, 20, color)
    s.circle(-30, -110, 11, PINK, stroke=False)
    s.circle(30, -110, 11, PINK, stroke=False)
    s.ellipse(0, -86, 30, 28, color)
    s.circle(0, -74, 5, PINK, INK, 1.5)
    for dx in (-11, 11):
        s.ellipse(dx, -90, 4, 5, INK, stroke=False)
        s.circle(dx + 1.5, -92, 1.5, WHITE, stroke=False)
    for dy in (-76, -70):
        s.line(-8, dy, -30, dy - 4, INK, 1.5)
        s.line(8, dy, 30, dy - 4, INK, 1.5)
    s.end()


def dragon(s, x, y, scale=1, color="#5FBF6A", belly="#F3E08A", wings="#3F9A55", mood="smile", fire=False, flip=False):
    s.group(x, y, scale, flip=flip)
    s.path("M 26 -24 Q 80 -10 86 -50 L 96 -44 L 92 -60 L 80 -54 Q 74 -32 30 -40 Z", color)
    s.path("M -20 -90 Q -84 -140 -86 -70 Q -70 -84 -60 -70 Q -50 -88 -30 -70 Z", wings)
    s.path("M 20 -90 Q 84 -140 86 -70 Q 70 -84 60 -70 Q 50 -88 30 -70 Z", wings)
    s.ellipse(0, -48, 36, 44, color)
    s.ellipse(0, -42, 22, 32, belly, stroke=False)
    for yy in (-60, -46, -32):
        s.line(-14, yy, 14, yy, "#D9C070", 2)
    s.ellipse(-16, -4, 12, 8, color)
    s.ellipse(16, -4, 12, 8, color)
    s.poly([(-22, -134), (-30, -160), (-8, -140)], SUN)
    s.poly([(22, -134), (30, -160), (8, -140)], SUN)
    s.ellipse(0, -112, 38, 32, color)
    s.ellipse(0, -96, 22, 13, belly)
    s.circle(-7, -98, 2.5, INK, stroke=False)
    s.circle(7, -98, 2.5, INK, stroke=False)
    for dx in (-16, 16):
        s.circle(dx, -118, 9, WHITE)
        s.circle(dx + (1 if dx > 0 else -1), -117, 5, INK, stroke=False)
    if mood == "cross":
        s.line(-28, -134, -8, -124, INK, 4)
        s.line(28, -134, 8, -124, INK, 4)
    if fire:
        s.path("M 20 -92 Q 60 -110 90 -96 Q 70 -92 86 -80 Q 60 -84 66 -70 Q 44 -84 20 -88 Z", "#FF8A2A")
        s.path("M 24 -90 Q 50 -100 70 -92 Q 56 -88 62 -80 Q 44 -84 24 -88 Z", SUN, stroke=False)
    s.end()


def robot(s, x, y, scale=1, color="#9FB8D8", flip=False, mood="smile"):
    s.group(x, y, scale, flip=flip)
    s.rect(-20, -30, 14, 30, "#7D93B2", r=4)
    s.rect(6, -30, 14, 30, "#7D93B2", r=4)
    s.limb(-34, -74, -50, -40, "#7D93B2", 10)
    s.limb(34, -74, 52, -100, "#7D93B2", 10)
    s.circle(-50, -38, 8, SUN)
    s.circle(52, -102, 8, SUN)
    s.rect(-36, -86, 72, 60, color, r=10)
    s.rect(-20, -74, 40, 24, "#E6F0FF", r=5)
    for i, c in enumerate((CORAL, SUN, LEAF)):
        s.circle(-10 + i * 10, -62, 4, c, sw=1.5)
    s.rect(-8, -96, 16, 12, "#7D93B2", r=2)
    s.rect(-34, -150, 68, 54, color, r=12)
    s.line(0, -150, 0, -166, INK, 3)
    s.circle(0, -170, 6, CORAL)
    for dx in (-14, 14):
        s.circle(dx, -126, 9, WHITE)
        s.circle(dx, -126, 4, INK, stroke=False)
    if mood == "cross":
        s.line(-24, -142, -6, -136, INK, 3)
        s.line(24, -142, 6, -136, INK, 3)
        s.rect(-12, -110, 24, 5, INK, stroke=False)
    else:
        s.path("M -12 -110 Q 0 -102 12 -110", None, INK, 3)
    s.end()


def spider(s, x, y, scale=1):
    s.group(x, y, scale)
    for side in (-1, 1):
        for i, (kx, ky, fx, fy) in enumerate(((50, -110, 80, -60), (60, -80, 92, -30), (56, -56, 84, 0), (44, -36, 60, 10))):
            s.path("M %d %d Q %d %d %d %d" % (side * 16, -70 + i * 8, side * kx, ky, side * fx, fy), None, INK, 6)
    s.ellipse(0, -60, 40, 36, "#4B3B66")
    s.circle(0, -104, 26, "#5B4A7A")
    for dx in (-10, 10):
        s.circle(dx, -108, 7, WHITE)
        s.circle(dx, -106, 4, INK, stroke=False)
    s.circle(-18, -96, 3, CORAL, stroke=False)
    s.circle(18, -96, 3, CORAL, stroke=False)
    s.path("M -8 -90 Q 0 -84 8 -90", None, INK, 2)
    for xx, yy in ((-16, -66), (14, -70), (0, -50)):
        s.circle(xx, yy, 5, PLUM, stroke=False)
    s.end()


def crow(s, x, y, scale=1, flip=False):
    s.group(x, y, scale, flip=flip)
    s.poly([(-30, -50), (-80, -30), (-70, -20), (-30, -36)], "#2E3440")
    s.ellipse(0, -60, 40, 34, "#394150")
    s.path("M -10 -70 Q 30 -110 50 -60 Q 20 -70 -10 -50 Z", "#2E3440")
    s.circle(30, -100, 24, "#394150")
    s.poly([(48, -106), (82, -96), (50, -90)], SUN)
    s.circle(36, -106, 6, WHITE)
    s.circle(37, -106, 3, INK, stroke=False)
    s.line(26, -116, 42, -112, WHITE, 3)
    s.line(-6, -28, -10, -6, SUN, 4)
    s.line(8, -28, 10, -6, SUN, 4)
    # the shiny ring it stole
    s.circle(72, -80, 9, None, SUN, 5)
    s.circle(72, -80, 9, None, INK, 1.5)
    s.end()


def snowman(s, x, y, scale=1):
    s.group(x, y, scale)
    s.circle(0, -44, 44, WHITE)
    s.circle(0, -116, 32, WHITE)
    s.line(-40, -80, -76, -110, "#7A4E2A", 5)
    s.line(40, -80, 78, -112, "#7A4E2A", 5)
    s.line(-64, -100, -70, -116, "#7A4E2A", 4)
    s.line(66, -102, 72, -118, "#7A4E2A", 4)
    s.path("M -30 -92 Q 0 -80 30 -92 L 32 -84 Q 0 -72 -32 -84 Z", CORAL)
    s.rect(10, -88, 10, 30, CORAL, r=4)
    s.rect(-24, -148, 48, 8, INK, stroke=False)
    s.rect(-16, -180, 32, 34, INK, stroke=False)
    s.rect(-16, -158, 32, 6, CORAL, stroke=False)
    for dx in (-11, 11):
        s.circle(dx, -122, 4, INK, stroke=False)
    s.poly([(0, -114), (26, -108), (0, -106)], "#FF8A2A", sw=2)
    for i in range(5):
        s.circle(-12 + i * 6, -100 + abs(i - 2) * -2, 2, INK, stroke=False)
    for yy in (-60, -40, -20):
        s.circle(0, yy, 4, INK, stroke=False)
    s.end()


def serpent(s, x, y, scale=1):
    s.group(x, y, scale)
    s.path("M -100 -20 Q -80 -70 -50 -20 Q -20 30 10 -20 Q 30 -60 40 -100", None, INK, 34)
    s.path("M -100 -20 Q -80 -70 -50 -20 Q -20 30 10 -20 Q 30 -60 40 -100", None, "#3FA39A", 28)
    s.path("M -96 -24 Q -80 -60 -56 -26", None, "#8FE0C8", 6)
    s.ellipse(48, -116, 34, 26, "#3FA39A", rot=-15)
    s.poly([(30, -134), (20, -160), (44, -140)], "#2F7F77")
    s.poly([(52, -140), (52, -166), (66, -140)], "#2F7F77")
    s.circle(54, -122, 7, SUN)
    s.ellipse(55, -122, 2, 6, INK, stroke=False)
    s.line(40, -130, 62, -132, INK, 3)
    s.path("M 70 -104 Q 80 -100 92 -106 M 86 -104 l 8 6 M 86 -104 l 8 -6", None, CORAL, 3)
    s.end()

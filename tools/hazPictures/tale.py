"""The pictures of the tale cards: heroes, friends, enemies, quests, obstacles.
Composed in a 224 x 312 space and written at the picture window of the fan
card back, 184 x 252 ("card4five" is 200 x 280); the header is written over
the top 26 units and the caption over units 284 to 304, so the subject stays
between them."""
import math
from svg import *
from figures import *

W, H = 224, 312
OUT = (184, 252)
FEET = 262

ROLE_BG = {
    "hero": ("#FFF3C9", "#F4E2B0"),
    "friend": ("#E2F3DD", "#CBE6C3"),
    "enemy": ("#ECE6F6", "#D8CFEA"),
    "quest": ("#E1EDFB", "#CADCF3"),
}


def canvas():
    # 3.6 units give the 3-pixel outline of the style guide once scaled.
    return Svg(W, H, 3.6, out=OUT)


def backdrop(s, role):
    sky, ground = ROLE_BG[role]
    s.rect(0, 0, W, H, sky, stroke=False)
    s.path("M 0 236 Q 112 222 224 236 L 224 312 L 0 312 Z", ground, stroke=False)


def cloud(s, x, y, k=1, color=WHITE):
    s.path("M %s %s q -18 0 -18 -14 q 0 -14 16 -14 q 4 -14 20 -14 q 16 0 20 12 q 18 -2 18 14 q 0 16 -18 16 Z"
           % (f(x), f(y)), color, True, 2)


def sparkle(s, x, y, r=7, color=SUN):
    s.poly(star_points(x, y, r, r * 0.4, 4), color, True, 1.5)


# ---- heroes ----------------------------------------------------------------

def hero_pilot():
    s = canvas(); backdrop(s, "hero")
    cloud(s, 46, 70); cloud(s, 186, 52)
    # a little plane behind her
    s.group(150, 92, 0.8)
    s.ellipse(0, 0, 46, 13, CORAL)
    s.rect(-14, -6, 24, 34, "#F7F7F7", r=6)
    s.rect(-14, -34, 24, 28, "#F7F7F7", r=6)
    s.poly([(-46, 0), (-58, -18), (-44, -6)], CORAL)
    s.circle(48, 0, 5, INK, stroke=False)
    s.line(48, -14, 48, 14, INK, 3)
    s.end()
    shadow(s, 112, FEET)

    def front(s):
        s.path("M -38 -120 Q -40 -162 0 -160 Q 40 -162 38 -120 L 40 -100 L 30 -100 L 30 -120 L -30 -120 L -30 -100 L -40 -100 Z",
               "#8B5A2B")
        s.rect(-34, -138, 68, 12, "#5A3A22", r=6)
        s.circle(-15, -134, 11, "#CDEBFF", INK, 3)
        s.circle(15, -134, 11, "#CDEBFF", INK, 3)
        s.path("M -26 -82 Q 0 -70 26 -82 L 40 -60 L 24 -64 Z", CORAL)
    person(s, 112, FEET, 1.05, SKINS[2], "#2B1A10", "long", "#7A9A56", "#5A6B40", hands=((-40, -44), (44, -96)),
           front=front)
    return s


def hero_knight():
    s = canvas(); backdrop(s, "hero")
    s.rect(150, 70, 40, 60, "#CFC6B8", r=2)
    s.poly([(146, 70), (170, 40), (194, 70)], CORAL)
    shadow(s, 112, FEET)

    def back(s):
        s.path("M -26 -84 L -40 -10 L 40 -10 L 26 -84 Z", CORAL)

    def front(s):
        s.path("M -37 -116 Q -40 -164 0 -164 Q 40 -164 37 -116 L 30 -116 Q 28 -140 0 -142 Q -28 -140 -30 -116 Z", "#B8C4D6")
        s.rect(-4, -176, 8, 16, CORAL, r=3)
        s.path("M -70 -84 L -20 -84 L -20 -46 Q -20 -18 -45 -8 Q -70 -18 -70 -46 Z", BLUE)
        s.poly(star_points(-45, -54, 14, 6), SUN, True, 2)
        s.rect(-20, -84, 40, 14, "#B8C4D6", r=4)
    person(s, 112, FEET, 1.05, SKINS[0], "#D98E3A", "braid", "#B8C4D6", "#8A96A8", hands=((-34, -56), (40, -44)),
           front=front, back=back)
    return s


def gear(s, cx, cy, r, color, teeth=8):
    pts = []
    for i in range(teeth * 2):
        a = math.radians(i * 180.0 / teeth)
        rr = r if i % 2 == 0 else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, color, True, 2.5)
    s.circle(cx, cy, r * 0.32, WHITE, True, 2.5)


def hero_inventor():
    s = canvas(); backdrop(s, "hero")
    gear(s, 176, 78, 26, SUN)
    gear(s, 140, 56, 16, "#9FB8D8")
    shadow(s, 112, FEET)

    def front(s):
        s.rect(-30, -150, 60, 10, "#5A3A22", r=5)
        s.circle(-14, -146, 10, "#9BE1FF", INK, 3)
        s.circle(14, -146, 10, "#9BE1FF", INK, 3)
        # the spanner in his hand
        s.group(46, -96, 1, rot=-30)
        s.rect(-4, -6, 8, 40, "#8A96A8", r=3)
        s.path("M -12 -8 Q -12 -24 0 -24 Q 12 -24 12 -8 L 5 -8 L 5 -16 L -5 -16 L -5 -8 Z", "#8A96A8")
        s.end()
    person(s, 112, FEET, 1.05, SKINS[3], "#1A1A1A", "spiky", WHITE, "#3B5B8C", hands=((-38, -42), (44, -92)),
           front=front)
    return s


def hero_explorer():
    s = canvas(); backdrop(s, "hero")
    s.poly([(150, 236), (186, 150), (224, 236)], "#9CC58A", True, 2)
    s.poly([(120, 236), (150, 176), (180, 236)], "#B7D8A4", True, 2)
    shadow(s, 106, FEET)

    def back(s):
        s.rect(-34, -84, 68, 56, "#7A5A3A", r=10)

    def front(s):
        s.ellipse(0, -146, 56, 12, "#D9B877")
        s.path("M -32 -146 Q -32 -178 0 -178 Q 32 -178 32 -146 Z", "#D9B877")
        s.rect(-32, -156, 64, 8, "#7A5A3A", stroke=False)
        # binoculars held up
        s.rect(-24, -70, 20, 26, INK, r=6, stroke=False)
        s.rect(4, -70, 20, 26, INK, r=6, stroke=False)
        s.rect(-4, -64, 8, 8, INK, stroke=False)
        s.circle(-14, -46, 7, "#9BE1FF", stroke=False)
        s.circle(14, -46, 7, "#9BE1FF", stroke=False)
    person(s, 106, FEET, 1.05, SKINS[1], "#3A2416", "pigtails", "#D9B877", "#8C6A3E", hands=((-18, -56), (18, -56)),
           front=front, back=back)
    return s


def hero_wizard():
    s = canvas(); backdrop(s, "hero")
    for x, y in ((40, 60), (184, 90), (60, 150), (176, 40)):
        sparkle(s, x, y)
    shadow(s, 112, FEET)

    def back(s):
        s.path("M -26 -84 L -44 -6 L 44 -6 L 26 -84 Z", "#5B4A9A")

    def front(s):
        s.poly([(-44, -140), (44, -140), (10, -222), (-4, -226)], "#5B4A9A")
        s.ellipse(0, -140, 50, 10, "#5B4A9A")
        s.poly(star_points(2, -176, 10, 4), SUN, True, 2)
        s.circle(-14, -156, 4, SUN, stroke=False)
        # wand with a star
        s.line(44, -90, 70, -140, "#7A4E2A", 5)
        s.poly(star_points(72, -146, 14, 6), SUN, True, 2)
    person(s, 112, FEET, 1.05, SKINS[4], "#1A1A1A", "short", "#7A66C2", "#5B4A9A", hands=((-36, -44), (44, -90)),
           front=front, back=back)
    return s


def hero_baker():
    s = canvas(); backdrop(s, "hero")
    shadow(s, 112, FEET)

    def front(s):
        s.rect(-28, -158, 56, 20, WHITE, r=4)
        for dx in (-20, 0, 20):
            s.circle(dx, -166, 16, WHITE)
        s.rect(-26, -150, 52, 12, WHITE, stroke=False)
        s.path("M -20 -84 L 20 -84 L 26 -26 L -26 -26 Z", WHITE)
        # a long loaf of bread in his arms
        s.group(0, -58, 1, rot=-20)
        s.ellipse(0, 0, 56, 13, "#D99A4E")
        for dx in (-30, -10, 10, 30):
            s.path("M %d -8 q 6 8 0 16" % dx, None, "#8B5A2B", 2.5)
        s.end()
        s.circle(-24, -54, 7, SKINS[1])
        s.circle(24, -62, 7, SKINS[1])
    person(s, 112, FEET, 1.05, SKINS[1], "#2B1A10", "curly", "#E8B04B", "#6B4E2E", hands=((-24, -54), (24, -62)),
           front=front)
    return s


def sheep(s, x, y, k=1):
    s.group(x, y, k)
    for dx, dy in ((-20, -30), (0, -36), (20, -30), (-26, -16), (26, -16), (-10, -14), (10, -14)):
        s.circle(dx, dy, 14, WHITE, True, 2.5)
    s.rect(-18, -8, 6, 12, INK, stroke=False)
    s.rect(12, -8, 6, 12, INK, stroke=False)
    s.ellipse(-34, -32, 11, 13, INK, stroke=False)
    s.circle(-37, -34, 2, WHITE, stroke=False)
    s.end()


def hero_shepherd():
    s = canvas(); backdrop(s, "hero")
    sheep(s, 168, 250, 0.95)
    shadow(s, 90, FEET)

    def front(s):
        s.line(-40, -40, -40, -184, "#7A4E2A", 5)
        s.path("M -40 -184 Q -40 -206 -22 -204 Q -8 -200 -14 -186", None, "#7A4E2A", 5)
        s.path("M -38 -150 Q -40 -168 -30 -170 Q 40 -172 38 -150 Z", "#E8D6A0")
        s.ellipse(0, -150, 48, 9, "#E8D6A0")
    person(s, 90, FEET, 1.05, SKINS[0], "#F2C94C", "long", "#6FAE6A", "#C24A5A", skirt=True,
           hands=((-40, -64), (34, -40)), front=front)
    return s


def hero_fox():
    s = canvas(); backdrop(s, "hero")
    shadow(s, 100, FEET, 56)
    fox(s, 100, FEET, 1.2)
    # a bright idea: a lit bulb above its head
    bx, by = 176, 64
    s.circle(bx, by, 14, SUN, True, 2.5)
    s.rect(bx - 6, by + 12, 12, 9, "#8A96A8", r=2)
    for a in (-150, -110, -70, -30):
        r = math.radians(a)
        s.line(bx + 20 * math.cos(r), by + 20 * math.sin(r), bx + 29 * math.cos(r), by + 29 * math.sin(r), INK, 2.5)
    return s


def hero_dragon():
    s = canvas(); backdrop(s, "hero")
    # a tiny dragon beside a big mushroom and a flower, to show how small it is
    s.rect(30, 190, 20, 50, "#F3E1C7", r=6)
    s.path("M 10 196 Q 40 150 70 196 Z", CORAL)
    for x, y in ((26, 184), (46, 176), (58, 190)):
        s.circle(x, y, 4, WHITE, stroke=False)
    s.line(190, 262, 190, 200, LEAF, 4)
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.circle(190 + 11 * math.cos(r), 190 + 11 * math.sin(r), 8, "#F6A6C8", True, 2)
    s.circle(190, 190, 7, SUN, True, 2)
    shadow(s, 118, FEET, 40)
    dragon(s, 118, FEET, 0.78)
    return s


def hero_robot():
    s = canvas(); backdrop(s, "hero")
    shadow(s, 112, FEET)
    robot(s, 112, FEET, 1.1)
    # it carries a watering can to help
    s.group(168, 136, 1)
    s.rect(-16, -10, 30, 26, LEAF, r=5)
    s.path("M 14 -4 L 32 -18", None, INK, 7)
    s.path("M 14 -4 L 32 -18", None, LEAF, 3)
    for i in range(3):
        s.circle(36 + i * 6, -8 + i * 10, 3, BLUE, stroke=False)
    s.end()
    return s


def hero_mouse():
    s = canvas(); backdrop(s, "hero")
    s.path("M 0 244 Q 56 230 112 244 Q 168 258 224 244 L 224 312 L 0 312 Z", "#9CC8F0", stroke=False)
    # a boat made of a walnut shell, with a paper sail
    s.line(118, 118, 118, 208, "#7A4E2A", 4)
    s.poly([(122, 122), (176, 190), (122, 190)], WHITE, True, 2.5)
    s.path("M 40 206 Q 112 206 184 206 Q 176 252 112 252 Q 48 252 40 206 Z", "#A66A36")
    for dx in (70, 100, 130, 156):
        s.path("M %d 212 q 4 16 0 30" % dx, None, "#7A4E2A", 2.5)
    mouse(s, 92, 206, 0.95)
    s.path("M 72 104 Q 92 80 112 104 Z", BLUE)
    s.rect(68, 100, 48, 7, WHITE, r=3)
    return s


def hero_astronaut():
    s = canvas()
    s.rect(0, 0, W, H, "#2E3A6E", stroke=False)
    for x, y in ((30, 40), (80, 24), (190, 34), (200, 120), (24, 140), (150, 70)):
        s.circle(x, y, 2.5, WHITE, stroke=False)
    s.circle(176, 84, 20, "#F2A65A", True, 2.5)
    s.path("M 152 86 Q 176 76 200 86", None, INK, 2.5)
    s.path("M 0 236 Q 112 222 224 236 L 224 312 L 0 312 Z", "#B8BCD0", stroke=False)
    s.circle(60, 260, 10, "#A0A4BA", stroke=False)
    s.circle(170, 276, 14, "#A0A4BA", stroke=False)
    shadow(s, 112, FEET)

    def back(s):
        s.rect(-36, -88, 72, 56, "#D0D6E2", r=10)

    def front(s):
        s.circle(0, -118, 46, "#CDEBFF", INK, 3, opacity=0.35)
        s.circle(0, -118, 46, None, INK, 4)
        s.path("M -30 -148 Q -14 -160 4 -158", None, WHITE, 4)
        s.rect(-14, -70, 28, 18, BLUE, r=4)
        s.circle(-5, -61, 3, CORAL, stroke=False)
        s.circle(6, -61, 3, SUN, stroke=False)
    person(s, 112, FEET, 1.05, SKINS[4], "#1A1A1A", "bun", WHITE, WHITE, hands=((-42, -46), (46, -98)),
           front=front, back=back, shoes="#8A96A8")
    return s


# ---- friends ---------------------------------------------------------------

def speech(s, x, y, w=40, h=26):
    s.path("M %s %s h %s q 8 0 8 8 v %s q 0 8 -8 8 h -%s l -10 10 l 2 -10 q -8 0 -8 -8 v -%s q 0 -8 8 -8 Z"
           % (f(x), f(y), f(w), f(h - 16), f(w - 14), f(h - 16)), WHITE, True, 2.5)
    for i in range(3):
        s.circle(x + 8 + i * 12, y + h / 2 - 2, 3, INK, stroke=False)


def friend_cat():
    s = canvas(); backdrop(s, "friend")
    shadow(s, 104, FEET)
    cat(s, 104, FEET, 1.3)
    speech(s, 138, 70, 54, 30)
    return s


def friend_owl():
    s = canvas(); backdrop(s, "friend")
    s.rect(0, 0, W, H, "#DCEBD6", stroke=False)
    s.circle(176, 60, 20, "#FFF6C8", True, 2.5)
    s.path("M -10 214 Q 112 196 234 220", None, INK, 20)
    s.path("M -10 214 Q 112 196 234 220", None, "#7A4E2A", 14)
    s.ellipse(40, 230, 16, 8, LEAF, rot=20)
    s.ellipse(196, 236, 16, 8, LEAF, rot=-20)
    owl(s, 112, 210, 1.05)
    # an open book under its wing: wise
    s.group(58, 190, 0.9)
    s.path("M -24 -20 Q -12 -26 0 -18 Q 12 -26 24 -20 L 24 4 Q 12 -2 0 6 Q -12 -2 -24 4 Z", WHITE, True, 2.5)
    s.line(0, -18, 0, 6, INK, 2)
    s.end()
    s.path("M 82 96 Q 112 84 142 96", None, INK, 3)
    s.circle(96, 98, 9, None, INK, 2.5)
    s.circle(128, 98, 9, None, INK, 2.5)
    return s


def friend_dog():
    s = canvas(); backdrop(s, "friend")
    shadow(s, 112, FEET)
    dog(s, 112, FEET, 1.3)
    s.path("M 180 96 C 150 76 164 52 180 66 C 196 52 210 76 180 96 Z", CORAL, True, 2.5)
    return s


def friend_bear():
    s = canvas(); backdrop(s, "friend")
    shadow(s, 112, FEET, 70)
    bear(s, 112, FEET, 1.2)
    # it holds a flower, gently
    s.line(164, 196, 176, 150, LEAF, 4)
    for a in range(0, 360, 72):
        r = math.radians(a)
        s.circle(176 + 9 * math.cos(r), 144 + 9 * math.sin(r), 7, "#F6A6C8", True, 2)
    s.circle(176, 144, 6, SUN, True, 2)
    s.circle(164, 200, 12, "#9B6B43")
    return s


def friend_grandma():
    s = canvas(); backdrop(s, "friend")
    shadow(s, 112, FEET)

    def front(s):
        s.circle(-13, -116, 10, None, INK, 2.5)
        s.circle(13, -116, 10, None, INK, 2.5)
        s.line(-3, -116, 3, -116, INK, 2.5)
        # a basket of apples
        s.path("M 20 -50 L 70 -50 L 62 -20 L 28 -20 Z", "#C98A4B")
        s.path("M 26 -50 Q 45 -80 64 -50", None, "#8B5A2B", 4)
        for dx in (32, 45, 58):
            s.circle(dx, -54, 7, CORAL, True, 2)
    person(s, 112, FEET, 1.05, SKINS[3], "#E6E6EE", "bun", "#C25A8A", "#6A4C9C", skirt=True,
           hands=((-40, -90), (30, -50)), front=front)
    return s


def friend_giant():
    s = canvas(); backdrop(s, "friend")
    # a tiny house at his feet shows how big he is
    s.rect(16, 222, 30, 24, WHITE, r=2)
    s.poly([(12, 224), (31, 206), (50, 224)], CORAL)
    s.rect(27, 232, 8, 14, "#7A4E2A", stroke=False)
    shadow(s, 128, FEET, 70)

    def front(s):
        s.path("M -20 -102 Q 0 -80 20 -102 Q 24 -74 0 -70 Q -24 -74 -20 -102 Z", "#8B5A2B")
    person(s, 128, FEET, 1.35, SKINS[2], "#8B5A2B", "curly", "#6FAE6A", "#7A5A3A",
           hands=((-40, -40), (40, -70)), front=front)
    return s


def friend_fairy():
    s = canvas()
    s.rect(0, 0, W, H, "#2F4A5A", stroke=False)
    for x, y in ((30, 60), (190, 40), (50, 200), (196, 180), (160, 250)):
        s.circle(x, y, 4, "#F9F27A", stroke=False, opacity=0.8)
    s.path("M 0 246 Q 112 232 224 246 L 224 312 L 0 312 Z", "#3F6A4A", stroke=False)
    s.circle(112, 150, 80, "#F9F27A", stroke=False, opacity=0.18)
    s.group(112, 228, 1)
    s.path("M -10 -110 Q -70 -170 -64 -100 Q -58 -80 -10 -96 Z", "#CFF5FF", INK, 2.5, opacity=0.9)
    s.path("M 10 -110 Q 70 -170 64 -100 Q 58 -80 10 -96 Z", "#CFF5FF", INK, 2.5, opacity=0.9)
    s.path("M -8 -92 Q -50 -60 -40 -40 Q -20 -56 -6 -80 Z", "#CFF5FF", INK, 2.5)
    s.path("M 8 -92 Q 50 -60 40 -40 Q 20 -56 6 -80 Z", "#CFF5FF", INK, 2.5)
    s.ellipse(0, -40, 16, 22, "#F9F27A")
    s.ellipse(0, -40, 10, 14, WHITE, stroke=False, opacity=0.7)
    s.path("M -14 -94 Q 0 -100 14 -94 L 20 -58 L -20 -58 Z", LEAF)
    s.circle(0, -116, 20, SKINS[2])
    s.path("M -20 -118 Q -20 -142 0 -140 Q 20 -142 20 -118 Q 10 -130 0 -128 Q -10 -130 -20 -118 Z", "#1A1A1A")
    s.line(-6, -138, -14, -156, INK, 2)
    s.line(6, -138, 14, -156, INK, 2)
    s.circle(-14, -158, 3, "#F9F27A", stroke=False)
    s.circle(14, -158, 3, "#F9F27A", stroke=False)
    face(s, "smile", 0, -116, 7)
    s.end()
    return s


def friend_parrot():
    s = canvas(); backdrop(s, "friend")
    s.path("M 20 214 L 204 214", None, INK, 16)
    s.path("M 20 214 L 204 214", None, "#7A4E2A", 10)
    parrot(s, 104, 212, 1.2)
    speech(s, 140, 56, 54, 30)
    return s


def friend_horse():
    s = canvas(); backdrop(s, "friend")
    # speed lines behind it: a swift horse
    for y, x in ((150, 0), (172, 6), (194, 0)):
        s.line(x, y, x + 26, y, INK, 3)
    shadow(s, 100, FEET, 80)
    horse(s, 92, FEET, 1.0)
    return s


def friend_turtle():
    s = canvas(); backdrop(s, "friend")
    shadow(s, 104, FEET, 80)
    turtle(s, 100, FEET - 20, 1.05)
    # a walking stick for a very old turtle
    s.line(186, 252, 196, 170, "#7A4E2A", 5)
    s.path("M 196 170 q 4 -14 16 -8", None, "#7A4E2A", 5)
    return s


def friend_snowman():
    s = canvas()
    s.rect(0, 0, W, H, "#DDEBF7", stroke=False)
    s.path("M 0 236 Q 112 222 224 236 L 224 312 L 0 312 Z", WHITE, stroke=False)
    for x, y in ((30, 40), (70, 90), (190, 60), (170, 150), (30, 170), (200, 220)):
        s.circle(x, y, 4, WHITE, True, 1.5)
    snowman(s, 112, FEET, 1.0)
    return s


def friend_neighbour():
    s = canvas(); backdrop(s, "friend")
    # a fence and a window behind her
    for x in range(10, 224, 26):
        s.rect(x, 180, 16, 60, WHITE, r=3, sw=2)
    s.rect(0, 200, W, 8, WHITE, stroke=False)
    shadow(s, 112, FEET)
    person(s, 112, FEET, 1.05, SKINS[1], "#1A1A1A", "pigtails", CORAL, "#3B5B8C", hands=((-40, -42), (46, -112)),
           mood="open")
    return s


# ---- enemies ---------------------------------------------------------------

def enemy_troll():
    s = canvas(); backdrop(s, "enemy")
    # he lives under this stone bridge
    s.path("M -4 40 H 228 V 238 H 206 Q 200 96 112 92 Q 24 96 18 238 H -4 Z", "#B7B2C4", True, 3)
    for x, y in ((10, 60), (60, 54), (120, 58), (180, 52), (30, 80), (196, 84), (8, 120), (210, 130), (6, 180), (212, 190)):
        s.rect(x, y, 30, 14, None, INK, r=3, sw=1.5)
    shadow(s, 112, FEET, 70)

    def front(s):
        s.ellipse(-44, -124, 16, 10, "#8FB86A", rot=-20)
        s.ellipse(44, -124, 16, 10, "#8FB86A", rot=20)
        s.ellipse(0, -106, 14, 11, "#7CA85A")
        s.line(-18, -136, -6, -130, INK, 3)
        s.line(18, -136, 6, -130, INK, 3)
    person(s, 112, FEET, 1.2, "#8FB86A", "#5A6B3A", "curly", "#8A6E4E", "#5A4A3A",
           hands=((-42, -36), (42, -36)), mood="cross", front=front)
    return s


def wolf(s, x, y, k=1):
    s.group(x, y, k)
    s.path("M 30 -30 Q 84 -30 74 -84 Q 64 -56 34 -60 Z", "#7E8798")
    s.ellipse(0, -44, 38, 42, "#8E97A8")
    s.ellipse(0, -36, 18, 24, "#D8DCE4", stroke=False)
    s.ellipse(-16, -4, 11, 7, "#8E97A8")
    s.ellipse(16, -4, 11, 7, "#8E97A8")
    s.poly([(-34, -124), (-28, -168), (-8, -132)], "#8E97A8")
    s.poly([(34, -124), (28, -168), (8, -132)], "#8E97A8")
    s.path("M -40 -112 Q -38 -142 0 -142 Q 38 -142 40 -112 Q 30 -84 0 -74 Q -30 -84 -40 -112 Z", "#8E97A8")
    s.path("M -16 -96 Q 0 -60 16 -96 Q 10 -74 0 -72 Q -10 -74 -16 -96 Z", "#D8DCE4", stroke=False)
    s.circle(0, -82, 6, INK, stroke=False)
    for dx in (-15, 15):
        s.ellipse(dx, -110, 6, 5, SUN)
        s.ellipse(dx, -110, 2, 4, INK, stroke=False)
    s.line(-26, -122, -8, -114, INK, 3)
    s.line(26, -122, 8, -114, INK, 3)
    s.path("M -12 -76 Q 0 -68 14 -80", None, INK, 2.5)
    s.poly([(4, -74), (8, -66), (10, -76)], WHITE, True, 1.5)
    s.end()


def enemy_wolf():
    s = canvas(); backdrop(s, "enemy")
    for x in (20, 196):
        s.rect(x - 6, 120, 12, 120, "#6E5A4A", stroke=False)
        s.circle(x, 110, 30, "#5E8A5A", stroke=False)
    shadow(s, 112, FEET)
    wolf(s, 112, FEET, 1.25)
    return s


def enemy_witch():
    s = canvas(); backdrop(s, "enemy")
    s.circle(180, 56, 22, "#FFF6C8", True, 2.5)
    shadow(s, 104, FEET)

    def back(s):
        s.path("M -26 -84 L -46 -6 L 46 -6 L 26 -84 Z", "#3A2E4A")

    def front(s):
        s.ellipse(0, -144, 60, 11, "#3A2E4A")
        s.path("M -32 -146 L -6 -220 Q 10 -230 22 -210 L 10 -206 L 32 -146 Z", "#3A2E4A")
        s.rect(-30, -156, 60, 10, PLUM, stroke=False)
        s.path("M -4 -112 Q 4 -100 -2 -96", None, INK, 3)
        # her broom
        s.line(-60, -10, 50, -110, "#7A4E2A", 5)
        s.path("M -60 -10 l -20 4 l -6 20 l 14 -4 l 8 14 l 8 -20 Z", "#D9B877")
    person(s, 104, FEET, 1.05, "#B7D99A", "#2E2E2E", "long", PLUM, "#3A2E4A", skirt=True,
           hands=((-36, -50), (40, -96)), mood="sly", front=front, back=back)
    return s


def enemy_king():
    s = canvas(); backdrop(s, "enemy")
    # gold coins he keeps for himself
    for x, y in ((30, 246), (44, 236), (186, 244), (196, 232), (174, 236)):
        s.ellipse(x, y, 10, 6, SUN, True, 2)
    shadow(s, 112, FEET)

    def back(s):
        s.path("M -26 -84 L -48 -4 L 48 -4 L 26 -84 Z", "#C0392B")

    def front(s):
        s.poly([(-30, -146), (-30, -176), (-16, -160), (0, -182), (16, -160), (30, -176), (30, -146)], SUN)
        s.circle(0, -166, 4, CORAL, stroke=False)
        s.path("M -22 -100 Q 0 -60 22 -100 Q 20 -80 0 -74 Q -20 -80 -22 -100 Z", "#E8E8F0")
        s.path("M -26 -84 L -20 -26 M 26 -84 L 20 -26", None, WHITE, 6)
        # he hugs a sack of gold
        s.ellipse(36, -44, 22, 20, "#C9A86A")
        s.poly(star_points(36, -44, 8, 3), SUN, True, 1.5)
    person(s, 112, FEET, 1.05, SKINS[0], "#E8E8F0", "short", "#9B2E2E", "#5B4A9A",
           hands=((-36, -50), (28, -54)), mood="cross", front=front, back=back)
    return s


def enemy_serpent():
    s = canvas()
    s.rect(0, 0, W, H, "#E0E6F6", stroke=False)
    s.path("M 0 200 Q 28 190 56 200 Q 84 210 112 200 Q 140 190 168 200 Q 196 210 224 200 L 224 312 L 0 312 Z",
           "#6FA8DC", stroke=False)
    serpent(s, 100, 224, 0.95)
    s.path("M 0 230 Q 28 220 56 230 Q 84 240 112 230 Q 140 220 168 230 Q 196 240 224 230 L 224 312 L 0 312 Z",
           "#8CBCE8", stroke=False)
    return s


def enemy_pirate():
    s = canvas(); backdrop(s, "enemy")
    s.rect(150, 60, 8, 110, "#7A4E2A", stroke=False)
    s.rect(158, 62, 44, 30, INK, stroke=False)
    s.circle(180, 76, 7, WHITE, stroke=False)
    shadow(s, 104, FEET)

    def front(s):
        s.path("M -50 -136 Q 0 -190 50 -136 Q 0 -150 -50 -136 Z", INK)
        s.circle(0, -160, 6, WHITE, stroke=False)
        s.ellipse(12, -116, 10, 9, INK, stroke=False)
        s.line(-36, -128, 40, -108, INK, 2.5)
        # a spyglass
        s.rect(34, -112, 36, 10, SUN, r=3)
        s.rect(64, -114, 12, 14, "#8A96A8", r=3)
    person(s, 104, FEET, 1.05, SKINS[2], "#2B1A10", "long", "#C0392B", INK, hands=((-36, -44), (36, -106)),
           mood="sly", front=front)
    return s


def enemy_icequeen():
    s = canvas()
    s.rect(0, 0, W, H, "#E4F0FA", stroke=False)
    s.path("M 0 236 Q 112 222 224 236 L 224 312 L 0 312 Z", WHITE, stroke=False)
    for x, y in ((30, 60), (196, 90), (40, 180), (190, 200)):
        s.poly(star_points(x, y, 9, 3, 6), "#BFE3FF", True, 1.5)
    shadow(s, 112, FEET)

    def back(s):
        s.path("M -26 -86 L -50 -4 L 50 -4 L 26 -86 Z", "#9FD3F5")
        s.poly([(-34, -90), (-50, -150), (-20, -110), (0, -160), (20, -110), (50, -150), (34, -90)], "#CFEFFF")

    def front(s):
        s.poly([(-26, -150), (-22, -178), (-10, -158), (0, -186), (10, -158), (22, -178), (26, -150)], "#BFE3FF")
        s.line(40, -100, 40, -10, "#9FB8D8", 4)
        s.poly(star_points(40, -108, 14, 5, 6), "#BFE3FF", True, 2)
    person(s, 112, FEET, 1.05, "#E8F0F8", "#F4F8FF", "long", "#6FB7E8", "#9FD3F5", skirt=True,
           hands=((-36, -44), (40, -70)), mood="sly", front=front, back=back)
    return s


def enemy_goblin():
    s = canvas(); backdrop(s, "enemy")
    shadow(s, 112, FEET)

    def front(s):
        s.poly([(-34, -126), (-74, -144), (-40, -108)], "#9CCB5A")
        s.poly([(34, -126), (74, -144), (40, -108)], "#9CCB5A")
        s.poly([(-30, -150), (30, -150), (0, -196)], CORAL)
        s.circle(0, -196, 6, SUN)
        s.poly([(-4, -112), (4, -112), (0, -96)], "#8ABB4A", sw=2)
        # hiding a stolen key behind his back... which we can see
        s.rect(36, -54, 22, 8, SUN, r=3)
        s.circle(62, -50, 8, None, SUN, 4)
    person(s, 112, FEET, 1.0, "#9CCB5A", "#3A4A2A", "short", "#7A5A8A", "#4A3A5A",
           hands=((-40, -44), (36, -50)), mood="sly", front=front)
    return s


def enemy_dragon():
    s = canvas(); backdrop(s, "enemy")
    s.poly([(0, 240), (40, 150), (90, 240)], "#B7B2C4", True, 2.5)
    s.poly([(150, 240), (196, 130), (224, 200), (224, 240)], "#A8A2B8", True, 2.5)
    shadow(s, 96, FEET, 70)
    dragon(s, 92, FEET, 1.12, "#D9483B", "#F7C873", "#A8322B", mood="cross", fire=True)
    return s


def enemy_crow():
    s = canvas(); backdrop(s, "enemy")
    s.path("M -10 224 Q 112 204 234 226", None, INK, 18)
    s.path("M -10 224 Q 112 204 234 226", None, "#6E5A4A", 12)
    crow(s, 96, 216, 1.2)
    return s


def enemy_ogre():
    s = canvas(); backdrop(s, "enemy")
    shadow(s, 112, FEET, 70)

    def back(s):
        s.ellipse(-38, -118, 9, 14, "#D9A070")
        s.ellipse(38, -118, 9, 14, "#D9A070")

    def front(s):
        for dx in (-10, 0, 10):
            s.path("M %d -152 q 4 -12 10 -14" % dx, None, INK, 2.5)
        s.ellipse(0, -102, 10, 8, "#C48A5A")
        s.poly([(-12, -92), (-6, -92), (-9, -84)], WHITE, True, 1.5)
        s.poly([(6, -92), (12, -92), (9, -84)], WHITE, True, 1.5)
        # an empty bowl and a big spoon: hungry
        s.path("M 20 -60 Q 46 -30 72 -60 Z", "#C9A86A")
        s.line(60, -100, 40, -62, "#8A96A8", 5)
        s.ellipse(62, -104, 8, 11, "#8A96A8")
    person(s, 112, FEET, 1.28, "#D9A070", "#4A2E1A", "bald", "#7A6A4A", "#5A4A3A",
           hands=((-42, -44), (40, -64)), mood="open", front=front, back=back)
    return s


def enemy_spider():
    s = canvas(); backdrop(s, "enemy")
    # its web in a corner
    cx, cy = 0, 0
    for a in range(0, 91, 18):
        r = math.radians(a)
        s.line(cx, cy, cx + 200 * math.cos(r), cy + 200 * math.sin(r), "#B8B0CC", 2)
    for rr in (50, 90, 130, 170):
        pts = [(cx + rr * math.cos(math.radians(a)), cy + rr * math.sin(math.radians(a))) for a in range(0, 91, 18)]
        s.poly(pts, None, "#B8B0CC", 2, closed=False)
    s.line(112, 0, 112, 140, INK, 2)
    spider(s, 112, 236, 1.05)
    return s


# ---- quests ----------------------------------------------------------------

def key(s, x, y, k=1, color=SUN, rot=0):
    s.group(x, y, k, rot=rot)
    s.circle(0, 0, 22, color, True, 3)
    s.circle(0, 0, 9, WHITE, True, 3)
    s.rect(18, -7, 70, 14, color, r=4)
    s.rect(62, 5, 10, 16, color, r=2)
    s.rect(78, 5, 10, 22, color, r=2)
    s.end()


def quest_key():
    s = canvas(); backdrop(s, "quest")
    s.ellipse(112, 214, 80, 16, "#A8C27A", stroke=False)
    for x in (56, 86, 140, 170):
        s.path("M %d 220 q -6 -26 4 -40 M %d 220 q 6 -24 -2 -36" % (x, x + 6), None, LEAF, 4)
    key(s, 68, 150, 1.3, rot=-12)
    s.circle(160, 90, 30, None, INK, 5)
    s.circle(160, 90, 30, "#FFFFFF", INK, 4, opacity=0.4)
    s.line(182, 112, 206, 138, INK, 9)
    for x, y in ((40, 90), (190, 186)):
        sparkle(s, x, y, 9)
    return s


def quest_moon():
    s = canvas()
    s.rect(0, 0, W, H, "#2E3A6E", stroke=False)
    for x, y in ((30, 50), (80, 30), (200, 60), (180, 150), (24, 150), (120, 20)):
        s.circle(x, y, 2.5, WHITE, stroke=False)
    s.path("M 0 236 Q 112 222 224 236 L 224 312 L 0 312 Z", "#4A5A8A", stroke=False)
    # a child pulls the moon home on a string, like a balloon
    s.path("M 80 236 Q 100 180 140 118", None, INK, 2.5)
    s.circle(148, 96, 40, "#FFF1A8", True, 3)
    s.path("M 124 70 Q 170 86 160 134 Q 196 110 184 78 Q 168 56 124 70 Z", "#F0DE84", stroke=False)
    for x, y, r in ((136, 92, 6), (156, 112, 4), (150, 80, 3)):
        s.circle(x, y, r, "#E6CF6E", stroke=False)
    person(s, 78, 278, 0.62, SKINS[1], "#1A1A1A", "curly", CORAL, "#3B5B8C", hands=((-36, -40), (8, -80)))
    return s


def quest_rainbow():
    s = canvas(); backdrop(s, "quest")
    cols = [CORAL, "#F7A13A", SUN, LEAF, BLUE, PLUM]
    for i, c in enumerate(cols):
        r = 100 - i * 12
        s.path("M %s 220 A %s %s 0 0 1 %s 220" % (f(112 - r), f(r), f(r), f(112 + r)), None, c, 12)
    # the paint pot that brings the colours back
    s.path("M 78 208 L 146 208 L 140 262 Q 112 270 84 262 Z", "#D0D6E2")
    s.ellipse(112, 208, 34, 8, "#9FB8D8")
    s.path("M 96 206 q 16 -30 32 0", None, "#D0D6E2", 6)
    s.path("M 86 212 q 10 10 20 0 q 10 10 20 0 q 10 10 20 0", None, CORAL, 5)
    cloud(s, 40, 226)
    cloud(s, 200, 226)
    return s


def quest_egg():
    s = canvas(); backdrop(s, "quest")
    # a nest of twigs holding a golden egg
    s.ellipse(112, 214, 76, 28, "#A8753F")
    for i in range(8):
        s.path("M %d 200 q 30 %d 60 0" % (44 + i * 12, 10 + (i % 3) * 6), None, "#7A4E2A", 3)
    s.ellipse(112, 160, 44, 58, SUN, True, 3)
    s.path("M 88 130 Q 96 114 112 110", None, WHITE, 6)
    s.rect(40, 214, 144, 24, "#A8753F", r=12)
    for x, y in ((44, 96), (184, 110), (170, 50)):
        sparkle(s, x, y, 10)
    return s


def quest_flower():
    s = canvas(); backdrop(s, "quest")
    # one magic flower glowing on a rock
    s.path("M 40 250 Q 60 200 112 200 Q 164 200 184 250 Z", "#B7B2C4", True, 3)
    s.circle(112, 120, 70, SUN, stroke=False, opacity=0.25)
    s.path("M 112 200 Q 104 170 112 130", None, LEAF, 6)
    s.ellipse(94, 170, 18, 8, LEAF, rot=-30)
    s.ellipse(130, 164, 18, 8, LEAF, rot=30)
    for a in range(0, 360, 45):
        r = math.radians(a)
        s.ellipse(112 + 22 * math.cos(r), 110 + 22 * math.sin(r), 15, 9, "#B98AE6", rot=a)
    s.circle(112, 110, 13, SUN)
    for x, y in ((50, 80), (176, 70), (160, 160), (60, 160)):
        sparkle(s, x, y, 8)
    return s


def quest_crown():
    s = canvas(); backdrop(s, "quest")
    s.rect(52, 200, 120, 30, CORAL, r=8)
    s.rect(52, 200, 120, 8, "#D9483B", stroke=False)
    for x in (60, 164):
        s.circle(x, 232, 8, SUN, True, 2)
    s.poly([(62, 196), (58, 110), (88, 150), (112, 96), (136, 150), (166, 110), (162, 196)], SUN)
    s.rect(62, 176, 100, 20, "#F2B820", sw=3)
    for x, c in ((82, CORAL), (112, BLUE), (142, LEAF)):
        s.circle(x, 186, 7, c, True, 2)
    for x, y in ((58, 110), (112, 96), (166, 110)):
        s.circle(x, y, 7, WHITE)
    for x, y in ((36, 80), (190, 70)):
        sparkle(s, x, y, 10)
    return s


def quest_map():
    s = canvas(); backdrop(s, "quest")
    s.path("M 24 72 L 80 60 L 144 72 L 200 60 L 200 240 L 144 252 L 80 240 L 24 252 Z", "#F5E6C4")
    s.line(80, 60, 80, 240, "#D9C79E", 2)
    s.line(144, 72, 144, 252, "#D9C79E", 2)
    s.path("M 50 220 Q 70 180 100 190 Q 140 200 130 150 Q 120 110 160 110", None, CORAL, 4)
    s.path("M 50 220 Q 70 180 100 190 Q 140 200 130 150 Q 120 110 160 110", None, "#F5E6C4", 2)
    s.line(150, 96, 170, 120, CORAL, 6)
    s.line(170, 96, 150, 120, CORAL, 6)
    s.poly([(40, 120), (56, 94), (72, 120)], "#9CC58A", True, 2)
    s.poly([(60, 130), (76, 104), (92, 130)], "#9CC58A", True, 2)
    s.path("M 160 190 q 10 -10 20 0 q 10 10 20 0", None, BLUE, 3)
    s.circle(54, 84, 10, None, INK, 2)
    s.line(54, 72, 54, 96, INK, 2)
    s.line(42, 84, 66, 84, INK, 2)
    return s


def quest_mountain():
    s = canvas(); backdrop(s, "quest")
    s.poly([(0, 240), (112, 60), (224, 240)], "#8FA3BF", True, 3)
    s.poly([(84, 105), (112, 60), (140, 105), (126, 96), (112, 108), (98, 96)], WHITE, True, 3)
    s.poly([(-20, 240), (40, 150), (100, 240)], "#A8B8CF", True, 3)
    s.line(112, 60, 112, 22, INK, 3)
    s.poly([(112, 22), (144, 30), (112, 40)], CORAL, True, 2.5)
    s.path("M 60 236 Q 100 200 90 170 Q 80 140 110 120", None, WHITE, 3)
    s.path("M 60 236 Q 100 200 90 170 Q 80 140 110 120", None, INK, 1)
    cloud(s, 186, 120)
    return s


def quest_island():
    s = canvas()
    s.rect(0, 0, W, H, "#E1EDFB", stroke=False)
    s.circle(50, 56, 20, SUN, True, 2.5)
    s.rect(0, 180, W, H - 180, "#6FA8DC", stroke=False)
    s.path("M 96 186 Q 156 140 216 186 Z", "#F2D98A")
    s.path("M 156 168 Q 150 120 164 84", None, INK, 12)
    s.path("M 156 168 Q 150 120 164 84", None, "#A8753F", 7)
    for rot in (-160, -120, -60, -20, 20, 200):
        s.group(164, 84, 1, rot=rot)
        s.path("M 0 0 Q 22 -14 46 4 Q 22 -2 0 0 Z", LEAF, True, 2.5)
        s.end()
    for x, y in ((158, 90), (170, 92)):
        s.circle(x, y, 6, "#8B5A2B", True, 2)
    # a little boat sets off for it
    s.path("M 30 230 L 100 230 L 88 250 L 42 250 Z", CORAL)
    s.line(64, 230, 64, 178, INK, 3)
    s.poly([(68, 182), (96, 222), (68, 222)], WHITE, True, 2.5)
    for y in (200, 266, 290):
        s.path("M 10 %d q 14 -8 28 0 q 14 8 28 0" % y, None, WHITE, 3)
        s.path("M 130 %d q 14 -8 28 0 q 14 8 28 0" % (y + 8), None, WHITE, 3)
    return s


def quest_star():
    s = canvas()
    s.rect(0, 0, W, H, "#2E3A6E", stroke=False)
    for x, y in ((30, 50), (190, 40), (200, 150), (24, 170), (100, 30)):
        s.circle(x, y, 2.5, WHITE, stroke=False)
    s.path("M 200 30 Q 160 60 140 96", None, SUN, 4)
    s.path("M 206 46 Q 170 70 150 100", None, "#FFF1A8", 2)
    s.poly(star_points(128, 112, 30, 13), SUN, True, 3)
    s.path("M 0 240 Q 112 226 224 240 L 224 312 L 0 312 Z", "#4A5A8A", stroke=False)
    # a net to catch it
    s.line(60, 256, 96, 176, "#7A4E2A", 5)
    s.ellipse(104, 160, 26, 20, None, INK, 3, rot=-30)
    for i in range(-2, 3):
        s.line(92 + i * 8, 150, 104 + i * 6, 176, INK, 1.5)
    return s


def quest_book():
    s = canvas(); backdrop(s, "quest")
    s.rect(48, 80, 128, 160, "#5B8A5A", r=8)
    s.rect(168, 88, 12, 144, "#F5E6C4", r=2)
    s.rect(60, 92, 104, 136, None, sw=2, r=4)
    s.poly(star_points(112, 140, 24, 10), SUN, True, 2.5)
    # a clasp and a padlock keep it shut
    s.rect(144, 150, 44, 22, "#C9A86A", r=4)
    s.path("M 168 152 L 168 140 Q 168 124 184 124 Q 200 124 200 140 L 200 152", None, "#8A96A8", 6)
    s.rect(160, 148, 48, 40, "#8A96A8", r=6)
    s.circle(184, 164, 5, INK, stroke=False)
    s.rect(182, 166, 4, 12, INK, stroke=False)
    for x, y in ((36, 60), (200, 70)):
        sparkle(s, x, y, 9)
    return s


def chest(s, x, y, k=1, open_=True):
    s.group(x, y, k)
    s.rect(-60, -50, 120, 60, "#A8753F", r=6)
    s.rect(-60, -50, 120, 12, "#7A4E2A", stroke=False)
    for dx in (-40, 40):
        s.rect(dx - 6, -50, 12, 60, "#C9A86A", stroke=False)
    s.rect(-60, -50, 120, 60, None, r=6)
    if open_:
        s.path("M -60 -50 L -50 -96 L 50 -96 L 60 -50 Z", "#7A4E2A")
        s.path("M -54 -52 Q 0 -76 54 -52", "#F7D560", INK, 2.5)
        for dx, dy in ((-30, -62), (-6, -70), (20, -66), (38, -58)):
            s.circle(dx, dy, 9, SUN, True, 2)
        s.poly(star_points(0, -84, 10, 4), WHITE, True, 1.5)
    s.rect(-10, -38, 20, 20, SUN, r=4)
    s.end()


def quest_treasure():
    s = canvas(); backdrop(s, "quest")
    s.path("M 40 240 Q 112 200 184 240 Z", "#F2D98A", True, 2.5)
    chest(s, 112, 222, 1.2)
    for x, y in ((40, 100), (186, 90), (112, 60)):
        sparkle(s, x, y, 11)
    s.line(176, 246, 206, 216, CORAL, 6)
    s.line(176, 216, 206, 246, CORAL, 6)
    return s


# ---- obstacles -------------------------------------------------------------

def sky(s, color="#E1EDFB"):
    s.rect(0, 0, W, H, color, stroke=False)


def obst_river():
    s = canvas(); sky(s)
    s.rect(0, 150, W, H - 150, LEAF, stroke=False)
    s.path("M 0 176 Q 112 150 224 180 L 224 262 Q 112 236 0 262 Z", "#4E8FD0", True, 3)
    for y in (190, 212, 234):
        for x in (20, 90, 160):
            s.path("M %d %d q 10 -10 20 0 q 10 10 20 0" % (x + (y % 40), y), None, WHITE, 3)
    s.ellipse(70, 216, 14, 8, "#B7B2C4")
    s.ellipse(150, 206, 12, 7, "#B7B2C4")
    s.poly([(0, 150), (40, 80), (80, 150)], "#8FA3BF", True, 2.5)
    s.poly([(140, 150), (190, 70), (240, 150)], "#8FA3BF", True, 2.5)
    return s


def tree(s, x, y, k=1, color="#4F8A3C"):
    s.group(x, y, k)
    s.rect(-7, -40, 14, 40, "#7A4E2A")
    s.poly([(-34, -30), (0, -100), (34, -30)], color)
    s.poly([(-28, -64), (0, -124), (28, -64)], color)
    s.end()


def obst_forest():
    s = canvas(); sky(s, "#CFE3C8")
    s.rect(0, 220, W, 92, "#7FA86A", stroke=False)
    for i, (x, y, k, c) in enumerate(((20, 210, 1.1, "#3F7A3A"), (90, 200, 1.2, "#356A33"), (170, 210, 1.1, "#3F7A3A"),
                                     (50, 260, 1.3, "#4F8A3C"), (130, 262, 1.35, "#2F5E2D"), (210, 262, 1.3, "#4F8A3C"),
                                     (-10, 300, 1.2, "#356A33"), (90, 310, 1.2, "#3F7A3A"), (190, 310, 1.2, "#2F5E2D"))):
        tree(s, x, y, k, c)
    # two eyes of an owl in the dark branches
    s.circle(106, 176, 5, SUN, stroke=False)
    s.circle(120, 176, 5, SUN, stroke=False)
    return s


def obst_cave():
    s = canvas(); sky(s)
    s.path("M 0 40 Q 112 -10 224 40 L 224 312 L 0 312 Z", "#8C8296", True, 3)
    s.path("M 40 262 Q 40 100 112 96 Q 184 100 184 262 Z", "#1E1A2A", True, 3)
    for x in (70, 100, 130, 156):
        s.poly([(x - 8, 110), (x, 140 + (x % 3) * 10), (x + 8, 110)], "#8C8296", True, 2)
    s.circle(96, 190, 4, SUN, stroke=False)
    s.circle(110, 190, 4, SUN, stroke=False)
    s.rect(0, 262, W, 50, "#A89EB2", stroke=False)
    return s


def obst_wall():
    s = canvas(); sky(s)
    s.rect(0, 248, W, 64, LEAF, stroke=False)
    rows = 9
    for r in range(rows):
        y = 40 + r * 23
        off = 0 if r % 2 == 0 else -22
        for c in range(6):
            s.rect(off + c * 44 + 14, y, 44, 23, "#C98A6A", sw=2)
    s.rect(0, 40, 14, 208, "#C98A6A", stroke=False)
    s.rect(210, 40, 14, 208, "#C98A6A", stroke=False)
    # a tiny person at the foot of the wall
    person(s, 48, 270, 0.3, SKINS[2], "#1A1A1A", "short", CORAL, "#3B5B8C", hands=((-36, -90), (36, -90)))
    s.poly([(20, 40), (36, 20), (52, 40)], "#C98A6A", True, 2)
    s.poly([(172, 40), (188, 20), (204, 40)], "#C98A6A", True, 2)
    return s


def obst_bridge():
    s = canvas(); sky(s)
    s.rect(-4, 120, 62, H, "#8FA36A", True, 3)
    s.rect(166, 120, 62, H, "#8FA36A", True, 3)
    s.rect(58, 240, 108, 72, "#4E8FD0", stroke=False)
    for y in (258, 286):
        s.path("M 62 %d q 12 -8 24 0 q 12 8 24 0 q 12 -8 24 0 q 12 8 24 0" % y, None, WHITE, 3)
    # the two halves of a plank bridge hang down from the cliffs
    for side in (-1, 1):
        x0 = 58 if side < 0 else 166
        s.group(x0, 122, 1, rot=62 if side < 0 else -62)
        s.rect(0 if side < 0 else -66, -6, 66, 12, "#A8753F", r=2)
        for i in range(1, 6):
            xx = (i * 11) if side < 0 else -(i * 11)
            s.line(xx, -6, xx, 6, INK, 2)
        s.end()
        s.line(x0, 92, x0, 122, "#7A4E2A", 5)
    s.path("M 58 92 Q 74 120 80 150", None, "#7A4E2A", 3)
    s.path("M 166 92 Q 150 120 144 150", None, "#7A4E2A", 3)
    # two children look across the gap
    person(s, 30, 124, 0.34, SKINS[3], "#1A1A1A", "curly", CORAL, "#3B5B8C", hands=((-36, -40), (36, -40)))
    return s


def obst_storm():
    s = canvas(); sky(s, "#9AA6BC")
    s.path("M 20 110 q -20 -30 10 -44 q 10 -36 50 -24 q 20 -30 56 -10 q 40 -10 50 26 q 30 10 14 48 Z", "#5E6A82", True, 3)
    s.poly([(110, 110), (90, 170), (112, 170), (96, 236), (146, 152), (120, 152), (136, 110)], SUN, True, 3)
    for x in (40, 66, 170, 196):
        for y in (130, 180, 230):
            s.line(x, y, x - 8, y + 20, "#DDE6F2", 3)
    s.rect(0, 262, W, 50, "#7A8AA0", stroke=False)
    return s


def obst_maze():
    s = canvas(); sky(s)
    s.rect(20, 50, 184, 200, "#7FB86A", True, 3)
    walls = ["M 20 50 H 204 V 250 H 124", "M 100 250 H 20 V 74", "M 44 74 H 180 V 226 H 44 V 100",
             "M 68 100 H 156 V 200 H 68 V 124", "M 92 124 H 132 V 176 H 92"]
    for d in walls:
        s.path(d, None, "#2F5E2D", 12)
        s.path(d, None, "#3F8A3A", 7)
    s.circle(112, 150, 8, SUN, True, 2)
    s.circle(112, 262, 6, CORAL, True, 2)
    return s


def obst_gate():
    s = canvas(); sky(s)
    s.rect(0, 250, W, 62, LEAF, stroke=False)
    s.rect(0, 100, 36, 160, "#B7B2C4", True, 3)
    s.rect(188, 100, 36, 160, "#B7B2C4", True, 3)
    s.path("M 36 110 Q 112 60 188 110", None, INK, 8)
    for x in range(48, 188, 20):
        s.line(x, 92 if abs(x - 112) < 40 else 104, x, 256, INK, 5)
        s.poly([(x - 5, 96 if abs(x - 112) < 40 else 106), (x, 84 if abs(x - 112) < 40 else 94),
                (x + 5, 96 if abs(x - 112) < 40 else 106)], INK, stroke=False)
    s.line(36, 150, 188, 150, INK, 6)
    s.line(36, 220, 188, 220, INK, 6)
    # the chain and the big padlock
    s.path("M 96 150 Q 112 176 128 150", None, "#8A96A8", 6)
    s.path("M 102 184 L 102 172 Q 102 160 112 160 Q 122 160 122 172 L 122 184", None, "#8A96A8", 5)
    s.rect(94, 180, 36, 30, SUN, r=5)
    s.circle(112, 192, 4, INK, stroke=False)
    s.rect(110, 194, 4, 8, INK, stroke=False)
    return s


def obst_desert():
    s = canvas(); sky(s, "#FFE9B8")
    s.circle(160, 70, 34, "#FFB020", True, 3)
    for a in range(0, 360, 30):
        r = math.radians(a)
        s.line(160 + 42 * math.cos(r), 70 + 42 * math.sin(r), 160 + 54 * math.cos(r), 70 + 54 * math.sin(r), "#FF9020", 4)
    s.path("M 0 200 Q 60 160 120 196 Q 170 170 224 190 L 224 312 L 0 312 Z", "#F2C46A", True, 3)
    s.path("M 0 246 Q 80 214 150 246 Q 190 232 224 240 L 224 312 L 0 312 Z", "#E8B04B", True, 3)
    # a cactus and heat waves
    s.rect(40, 150, 16, 64, LEAF, r=8)
    s.path("M 40 184 Q 24 184 24 164 M 56 176 Q 72 176 72 156", None, INK, 14)
    s.path("M 40 184 Q 24 184 24 164 M 56 176 Q 72 176 72 156", None, LEAF, 8)
    for y in (120, 136):
        s.path("M 90 %d q 10 -8 20 0 q 10 8 20 0" % y, None, "#E8A040", 3)
    return s


def obst_snow():
    s = canvas(); sky(s, "#C9D6E6")
    s.poly([(0, 230), (70, 110), (140, 230)], "#F4F8FF", True, 3)
    s.poly([(90, 230), (170, 90), (250, 230)], WHITE, True, 3)
    s.rect(0, 230, W, 82, WHITE, stroke=False)
    for i in range(18):
        x = (i * 53) % 220 + 6
        y = (i * 37) % 250 + 20
        s.circle(x, y, 4 + (i % 3), WHITE, True, 1.5)
    for y in (70, 130, 190):
        s.path("M 10 %d q 40 -20 90 0 q 30 10 60 -6" % y, None, WHITE, 4)
        s.path("M 10 %d q 40 -20 90 0 q 30 10 60 -6" % y, None, "#9FB0C8", 1.5)
    return s


def obst_volcano():
    s = canvas(); sky(s, "#F8DCCB")
    for x, y, r in ((112, 70, 26), (92, 48, 20), (136, 40, 22), (112, 20, 18)):
        s.circle(x, y, r, "#A8A2B8", True, 2.5)
    s.poly([(0, 262), (84, 100), (140, 100), (224, 262)], "#8A6A5A", True, 3)
    s.path("M 84 100 Q 112 90 140 100 L 130 130 Q 124 150 134 180 Q 116 160 112 120 Q 104 160 92 176 Q 100 140 84 100 Z",
           "#F26B2A", True, 2.5)
    for x, y in ((70, 80), (156, 74), (50, 120)):
        s.circle(x, y, 6, "#F26B2A", True, 2)
    s.rect(0, 262, W, 50, "#6E5A4A", stroke=False)
    return s


def obst_sea():
    s = canvas(); sky(s, "#A8B8CF")
    s.path("M 0 160 Q 30 110 60 150 Q 90 100 120 150 Q 150 96 180 150 Q 206 114 224 150 L 224 312 L 0 312 Z",
           "#3E78B8", True, 3)
    for x, y in ((40, 136), (100, 130), (160, 126)):
        s.path("M %d %d q 10 -16 24 -10" % (x, y), None, WHITE, 4)
    # a small boat tossed by the waves
    s.group(112, 190, 1, rot=-18)
    s.path("M -40 0 L 40 0 L 28 22 L -28 22 Z", CORAL)
    s.line(0, 0, 0, -56, INK, 3)
    s.poly([(4, -52), (34, -6), (4, -6)], WHITE, True, 2.5)
    s.end()
    s.path("M 0 220 Q 40 190 80 222 Q 120 196 160 222 Q 196 200 224 220 L 224 312 L 0 312 Z", "#2E5F99", True, 3)
    for x in (30, 110, 190):
        s.path("M %d 214 q 10 -12 22 -6" % x, None, WHITE, 4)
    return s


def with_bands(draw):
    """The card writes its header over the top of the picture and its caption
    over the bottom, in a dark brown: two soft paper bands keep both readable
    on every picture, the dark ones too."""
    def framed():
        s = draw()
        s.rect(0, 0, W, 27, PAPER, stroke=False, opacity=0.85)
        s.rect(0, 281, W, 31, PAPER, stroke=False, opacity=0.85)
        return s
    return framed


PICTURES = {n: with_bands(fn) for n, fn in list(globals().items())
            if n.split("_")[0] in ("hero", "friend", "enemy", "quest", "obst") and callable(fn)}

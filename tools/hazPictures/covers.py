"""The cover pictures: whole scenes, portrait 1200 x 1600, so that the cover
card can crop them to its window and the printed cover can use them whole."""
import math
import random
from svg import *

W, H = 1200, 1600
SW = 6


def canvas(sky):
    s = Svg(W, H, SW)
    s.rect(0, 0, W, H, sky, stroke=False)
    return s


def stars(s, n, seed, top=0, bottom=900, color="#FFF6C8"):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y, r = rnd.uniform(20, W - 20), rnd.uniform(top + 20, bottom), rnd.choice((4, 5, 7))
        s.circle(x, y, r, color, stroke=False)
    for _ in range(n // 6):
        x, y = rnd.uniform(60, W - 60), rnd.uniform(top + 40, bottom)
        s.poly(star_points(x, y, 16, 6, 4), color, stroke=False)


def cloud(s, x, y, k=1, color=WHITE):
    s.group(x, y, k)
    s.path("M -150 40 q -60 0 -60 -50 q 0 -56 60 -52 q 14 -62 90 -62 q 66 0 86 48 q 22 -26 64 -22 q 70 8 66 76 "
           "q 62 6 56 58 q -4 44 -58 44 Z", color, True, SW)
    s.end()


def sun(s, x, y, r, color=SUN, rays=True):
    if rays:
        for a in range(0, 360, 30):
            t = math.radians(a)
            s.line(x + (r + 24) * math.cos(t), y + (r + 24) * math.sin(t), x + (r + 64) * math.cos(t),
                   y + (r + 64) * math.sin(t), "#FFB020", 14)
    s.circle(x, y, r, color, True, SW)


def hills(s, y, color, amp=60, n=3, seed=0):
    d = "M 0 %d" % y
    step = W / n
    for i in range(n):
        d += " Q %s %s %s %s" % (f(step * i + step / 2), f(y - amp * (1 if (i + seed) % 2 == 0 else -0.4)),
                                f(step * (i + 1)), f(y))
    d += " L %d %d L 0 %d Z" % (W, H, H)
    s.path(d, color, True, SW)


def pine(s, x, y, k, color="#3F7A3A", snow=False):
    s.group(x, y, k)
    s.rect(-14, -60, 28, 60, "#7A4E2A", True, SW)
    for i, (w, top) in enumerate(((90, -200), (74, -290), (56, -370))):
        s.poly([(-w, top + 110), (0, top), (w, top + 110)], color, True, SW)
        if snow:
            s.poly([(-w * 0.45, top + 50), (0, top), (w * 0.45, top + 50), (w * 0.2, top + 40), (0, top + 56),
                    (-w * 0.2, top + 40)], WHITE, True, 3)
    s.end()


def waves(s, y, color, crest=WHITE, n=6, amp=30):
    d = "M 0 %d" % y
    step = W / n
    for i in range(n):
        d += " q %s %s %s 0" % (f(step / 2), f(-amp if i % 2 == 0 else amp), f(step))
    d += " L %d %d L 0 %d Z" % (W, H, H)
    s.path(d, color, True, SW)


def cover_castle():
    s = canvas("#FFD9A8")
    s.rect(0, 700, W, 900, "#FFC18A", stroke=False)
    sun(s, 860, 620, 130, "#FF9E5A", rays=False)
    cloud(s, 260, 360, 1.1, "#FFF1E0")
    hills(s, 1100, "#8FB86A", 120, 2)
    # the castle on its hill
    s.rect(380, 640, 440, 420, "#D9CFE6", True, SW)
    for x in (330, 770):
        s.rect(x, 520, 100, 540, "#CFC3E0", True, SW)
        s.poly([(x - 20, 520), (x + 50, 380), (x + 120, 520)], CORAL, True, SW)
        s.rect(x + 36, 600, 28, 60, "#4A3A6A", True, 4)
    s.rect(530, 440, 140, 300, "#CFC3E0", True, SW)
    s.poly([(510, 440), (600, 280), (690, 440)], CORAL, True, SW)
    s.line(600, 280, 600, 200, INK, SW)
    s.poly([(600, 200), (680, 222), (600, 244)], SUN, True, SW)
    for x in range(380, 820, 60):
        s.rect(x, 610, 36, 30, "#D9CFE6", True, SW)
    s.path("M 540 1060 L 540 900 Q 600 820 660 900 L 660 1060 Z", "#7A4E2A", True, SW)
    for x in (440, 740):
        s.rect(x - 20, 760, 40, 70, "#4A3A6A", True, 4)
    s.path("M 600 1060 Q 560 1250 420 1600 L 780 1600 Q 640 1250 600 1060 Z", "#E8D6A0", True, SW)
    hills(s, 1380, "#6FA85A", 80, 3, 1)
    return s


def fish(s, x, y, k, color, flip=False):
    s.group(x, y, k, flip=flip)
    s.ellipse(0, 0, 70, 40, color, True, SW)
    s.poly([(60, 0), (110, -36), (110, 36)], color, True, SW)
    s.circle(-36, -8, 9, INK, stroke=False)
    s.path("M 0 -36 Q 10 0 0 36", None, INK, 4)
    s.end()


def cover_reef():
    s = canvas("#3FA0D0")
    s.rect(0, 0, W, 260, "#8FD4F0", stroke=False)
    for i in range(6):
        s.path("M %d 0 L %d 1000" % (100 + i * 200, 40 + i * 220), None, "#8FD4F0", 30)
    s.path("M 0 1280 Q 300 1200 600 1260 Q 900 1320 1200 1240 L 1200 1600 L 0 1600 Z", "#F2D98A", True, SW)
    for x, c in ((160, CORAL), (380, PLUM), (820, "#F7A13A"), (1040, CORAL)):
        s.path("M %d 1270 q -20 -120 -70 -180 M %d 1270 q 10 -150 60 -220 M %d 1270 q 0 -100 0 -160" % (x, x, x),
               None, INK, 44)
        s.path("M %d 1270 q -20 -120 -70 -180 M %d 1270 q 10 -150 60 -220 M %d 1270 q 0 -100 0 -160" % (x, x, x),
               None, c, 30)
    for x in (560, 660):
        s.path("M %d 1280 q -40 -200 20 -380 q 40 180 -20 380" % x, LEAF, True, SW)
    fish(s, 380, 620, 1.4, SUN)
    fish(s, 820, 460, 1.1, CORAL, flip=True)
    fish(s, 760, 860, 0.9, PLUM)
    s.group(240, 960, 1)
    s.path("M -60 0 Q -60 -80 0 -80 Q 60 -80 60 0 Z", "#F26B55", True, SW)
    for i in range(5):
        s.path("M %d 0 q 6 40 -4 70" % (-48 + i * 24), None, "#F26B55", 10)
    s.circle(-20, -40, 8, INK, stroke=False)
    s.circle(20, -40, 8, INK, stroke=False)
    s.end()
    for x, y, r in ((900, 700, 16), (930, 640, 11), (300, 400, 14), (320, 350, 9)):
        s.circle(x, y, r, None, WHITE, 5)
    return s


def cover_moon_forest():
    s = canvas("#22305A")
    stars(s, 60, 3, 0, 900)
    s.circle(840, 380, 150, "#FFF1A8", True, SW)
    s.circle(790, 350, 26, "#E6CF6E", stroke=False)
    s.circle(890, 440, 18, "#E6CF6E", stroke=False)
    hills(s, 1050, "#2F4A6A", 100, 2)
    for x, y, k, c in ((80, 1300, 1.3, "#23506A"), (300, 1250, 1.6, "#1E4560"), (560, 1320, 1.2, "#23506A"),
                       (800, 1260, 1.7, "#1E4560"), (1080, 1300, 1.4, "#23506A"), (180, 1600, 1.8, "#173A52"),
                       (640, 1640, 2.0, "#173A52"), (1060, 1620, 1.7, "#173A52")):
        pine(s, x, y, k, c)
    s.path("M 380 1600 Q 600 1380 560 1260 L 640 1260 Q 700 1380 820 1600 Z", "#3A5A7A", True, SW)
    # a lit cottage window in the woods
    s.rect(520, 1160, 160, 110, "#7A4E2A", True, SW)
    s.poly([(500, 1160), (600, 1080), (700, 1160)], "#5A3A22", True, SW)
    s.rect(560, 1190, 40, 40, SUN, True, 4)
    for x, y in ((300, 1000), (950, 1080), (470, 980)):
        s.circle(x, y, 8, "#F9F27A", stroke=False)
    return s


def palm(s, x, y, k):
    s.group(x, y, k)
    s.path("M 0 0 Q -30 -200 30 -420", None, INK, 46)
    s.path("M 0 0 Q -30 -200 30 -420", None, "#A8753F", 34)
    for rot in (-170, -130, -80, -40, 0, 190):
        s.group(30, -420, 1, rot=rot)
        s.path("M 0 0 Q 90 -60 190 20 Q 90 -10 0 0 Z", LEAF, True, SW)
        s.end()
    for dx, dy in ((10, -400), (44, -404), (26, -380)):
        s.circle(dx, dy, 20, "#8B5A2B", True, 4)
    s.end()


def cover_island():
    s = canvas("#BFE6FA")
    sun(s, 960, 280, 110)
    cloud(s, 300, 300, 0.9)
    s.rect(0, 820, W, 780, "#3FA0D0", stroke=False)
    s.path("M 160 960 Q 600 700 1040 960 Z", "#F2D98A", True, SW)
    palm(s, 520, 900, 1.0)
    palm(s, 760, 930, 0.7)
    for y in (1060, 1200, 1340, 1480):
        for x in range(40, 1200, 260):
            s.path("M %d %d q 40 -26 80 0 q 40 26 80 0" % (x + (y % 3) * 40, y), None, WHITE, 8)
    # a small sailing boat
    s.path("M 200 1240 L 420 1240 L 380 1300 L 240 1300 Z", CORAL, True, SW)
    s.line(310, 1240, 310, 1070, INK, SW)
    s.poly([(320, 1080), (420, 1220), (320, 1220)], WHITE, True, SW)
    return s


def house(s, x, y, k, wall, roof, snow=False):
    s.group(x, y, k)
    s.rect(-100, -140, 200, 140, wall, True, SW)
    s.poly([(-130, -140), (0, -250), (130, -140)], roof, True, SW)
    if snow:
        s.path("M -130 -140 L 0 -250 L 130 -140 L 110 -140 Q 60 -180 0 -226 Q -60 -180 -110 -140 Z", WHITE, True, 4)
    s.rect(-70, -110, 50, 50, SUN, True, 4)
    s.rect(20, -90, 44, 90, "#7A4E2A", True, 4)
    s.rect(40, -280, 30, 70, "#8A6A5A", True, 4)
    s.end()


def cover_snow_village():
    s = canvas("#9FC2E6")
    for (a, b, c) in (((0, 900), (360, 300), (760, 900)), ((440, 900), (860, 240), (1260, 900))):
        s.poly([a, b, c], "#E8F0FA", True, SW)
        s.poly([(b[0] - 120, b[1] + 170), b, (b[0] + 120, b[1] + 170), (b[0] + 40, b[1] + 140), (b[0], b[1] + 190),
                (b[0] - 40, b[1] + 140)], WHITE, True, SW)
    hills(s, 1000, WHITE, 80, 2)
    house(s, 330, 1220, 1.2, "#C98A6A", CORAL, True)
    house(s, 800, 1180, 1.0, "#E8C27A", "#5B8A5A", True)
    house(s, 600, 1420, 1.1, "#9FB8D8", PLUM, True)
    pine(s, 120, 1450, 1.1, "#3F7A3A", True)
    pine(s, 1080, 1420, 1.2, "#3F7A3A", True)
    rnd = random.Random(5)
    for _ in range(80):
        s.circle(rnd.uniform(0, W), rnd.uniform(0, H), rnd.choice((6, 8, 10)), WHITE, stroke=False)
    return s


def balloon(s, x, y, k, c1, c2):
    s.group(x, y, k)
    s.ellipse(0, 0, 150, 180, c1, True, SW)
    s.path("M 0 -180 Q -70 0 -40 160 L 40 160 Q 70 0 0 -180 Z", c2, True, SW)
    s.path("M -130 80 L -40 250 M 130 80 L 40 250", None, INK, 5)
    s.rect(-44, 250, 88, 70, "#A8753F", True, SW)
    s.end()


def cover_balloons():
    s = canvas("#CDEBFF")
    sun(s, 200, 240, 90)
    cloud(s, 900, 420, 0.8)
    hills(s, 1200, "#9CC58A", 90, 3)
    for i, c in enumerate(("#F2D98A", "#E8B04B", "#9CC58A", "#F2C46A")):
        s.path("M 0 %d Q 600 %d 1200 %d L 1200 %d Q 600 %d 0 %d Z" % (1260 + i * 90, 1220 + i * 90, 1280 + i * 90,
                                                                    1350 + i * 90, 1310 + i * 90, 1350 + i * 90),
               c, True, SW)
    balloon(s, 420, 640, 1.2, CORAL, SUN)
    balloon(s, 880, 860, 0.8, BLUE, WHITE)
    balloon(s, 960, 300, 0.5, PLUM, "#F6A6C8")
    return s


def cover_city_night():
    s = canvas("#1E2A50")
    stars(s, 40, 9, 0, 700)
    s.circle(980, 260, 90, "#FFF1A8", True, SW)
    rnd = random.Random(2)
    x = -20
    while x < W:
        w = rnd.choice((140, 170, 200))
        h = rnd.choice((500, 640, 780, 900))
        c = rnd.choice(("#3A4A7A", "#46568A", "#2E3C6A"))
        s.rect(x, 1500 - h, w, h + 120, c, True, SW)
        for wy in range(1500 - h + 40, 1440, 70):
            for wx in range(x + 24, x + w - 40, 50):
                if rnd.random() < 0.55:
                    s.rect(wx, wy, 26, 34, SUN, stroke=False)
        x += w + 10
    s.rect(0, 1500, W, 100, "#2A2A3A", True, SW)
    return s


def cover_desert():
    s = canvas("#FFE2A8")
    sun(s, 880, 300, 120, "#FFB020")
    s.path("M 0 900 Q 300 760 620 900 Q 900 780 1200 880 L 1200 1600 L 0 1600 Z", "#F2C46A", True, SW)
    s.path("M 0 1150 Q 400 1000 800 1150 Q 1000 1080 1200 1120 L 1200 1600 L 0 1600 Z", "#E8B04B", True, SW)
    s.ellipse(560, 1020, 240, 50, "#3FA0D0", True, SW)
    palm(s, 380, 1020, 0.7)
    palm(s, 760, 1010, 0.6)
    s.group(860, 1400, 1.1)
    s.ellipse(0, -160, 140, 70, "#C98A4B", True, SW)
    s.circle(-30, -230, 50, "#C98A4B", True, SW)
    s.circle(50, -220, 44, "#C98A4B", True, SW)
    for lx in (-100, -50, 60, 110):
        s.rect(lx - 12, -120, 24, 120, "#C98A4B", True, SW)
    s.path("M 120 -180 Q 200 -240 210 -320 L 250 -320 Q 280 -280 250 -270 Q 220 -230 180 -150 Z", "#C98A4B", True, SW)
    s.circle(232, -300, 6, INK, stroke=False)
    s.end()
    return s


def cover_space():
    s = canvas("#141C3E")
    stars(s, 90, 11, 0, 1600)
    s.circle(300, 360, 170, "#F2A65A", True, SW)
    s.ellipse(300, 360, 290, 50, None, "#F2D98A", 16, rot=-15)
    s.circle(980, 1240, 220, "#6FA8DC", True, SW)
    s.path("M 820 1140 Q 900 1100 940 1180 Q 1000 1240 1100 1200", None, LEAF, 30)
    s.circle(960, 300, 60, "#B98AE6", True, SW)
    s.group(560, 960, 1.2, rot=30)
    s.path("M 0 -300 Q 110 -160 90 120 L -90 120 Q -110 -160 0 -300 Z", WHITE, True, SW)
    s.circle(0, -100, 46, "#6FA8DC", True, SW)
    s.path("M -90 20 L -170 170 L -90 140 Z M 90 20 L 170 170 L 90 140 Z", CORAL, True, SW)
    s.path("M -60 120 Q 0 320 60 120 Z", "#FF8A2A", True, SW)
    s.path("M -30 120 Q 0 240 30 120 Z", SUN, stroke=False)
    s.end()
    return s


def cover_jungle():
    s = canvas("#9FD8A0")
    s.rect(460, 160, 280, 1200, "#8FD4F0", True, SW)
    for y in range(220, 1300, 90):
        s.line(500, y, 520, y + 50, WHITE, 8)
        s.line(680, y + 30, 700, y + 80, WHITE, 8)
    s.rect(420, 100, 360, 90, "#7A8A6A", True, SW)
    s.ellipse(600, 1380, 420, 120, "#3FA0D0", True, SW)
    for (x, y, rot, k) in ((120, 500, 30, 1.4), (1080, 420, -30, 1.5), (160, 1100, 20, 1.6), (1060, 1000, -20, 1.6),
                          (300, 1500, 0, 1.3), (900, 1520, 0, 1.3)):
        s.group(x, y, k, rot=rot)
        s.path("M 0 0 Q 120 -140 0 -340 Q -120 -140 0 0 Z", "#3F9A55", True, SW)
        s.path("M 0 -10 L 0 -320", None, INK, 4)
        s.end()
    # a parrot on a branch
    s.path("M 760 700 Q 980 680 1200 720", None, INK, 34)
    s.path("M 760 700 Q 980 680 1200 720", None, "#7A4E2A", 22)
    s.group(940, 690, 1.3)
    s.poly([(-6, -40), (-22, 60), (0, 50), (12, 64), (8, -40)], "#3C7BD9", True, 4)
    s.ellipse(0, -70, 30, 44, "#E8453C", True, 4)
    s.circle(0, -120, 28, "#E8453C", True, 4)
    s.path("M -24 -118 Q -44 -110 -30 -92 Q -26 -104 -16 -106 Z", "#F2C24B", True, 3)
    s.circle(-8, -124, 6, INK, stroke=False)
    s.end()
    return s


def cover_lighthouse():
    s = canvas("#2E3A6E")
    stars(s, 30, 4, 0, 600)
    s.poly([(600, 520), (0, 300), (0, 520)], "#FFF1A8", stroke=False, opacity=0.35)
    s.poly([(600, 520), (1200, 360), (1200, 600)], "#FFF1A8", stroke=False, opacity=0.35)
    s.path("M 300 1300 Q 600 1100 900 1300 Z", "#6E6A7A", True, SW)
    s.poly([(500, 1160), (540, 560), (660, 560), (700, 1160)], WHITE, True, SW)
    for y in (700, 860, 1020):
        s.poly([(530 - (y - 560) * 0.066, y), (670 + (y - 560) * 0.066, y), (678 + (y - 560) * 0.066, y + 70),
                (522 - (y - 560) * 0.066, y + 70)], CORAL, True, SW)
    s.rect(520, 440, 160, 120, "#FFF1A8", True, SW)
    s.poly([(500, 440), (600, 360), (700, 440)], CORAL, True, SW)
    s.rect(500, 550, 200, 20, INK, stroke=False)
    waves(s, 1240, "#2E5F99", n=5, amp=60)
    waves(s, 1380, "#3E78B8", n=4, amp=70)
    for x in (120, 420, 820, 1080):
        s.path("M %d 1370 q 40 -60 100 -40" % x, None, WHITE, 10)
    return s


def flower(s, x, y, k, petal, stem=True):
    s.group(x, y, k)
    if stem:
        s.path("M 0 0 Q -20 300 10 800", None, INK, 36)
        s.path("M 0 0 Q -20 300 10 800", None, LEAF, 24)
        s.ellipse(-80, 300, 90, 34, LEAF, True, SW, rot=-30)
    for a in range(0, 360, 45):
        t = math.radians(a)
        s.ellipse(90 * math.cos(t), 90 * math.sin(t), 70, 40, petal, True, SW, rot=a)
    s.circle(0, 0, 56, SUN, True, SW)
    s.end()


def cover_garden():
    s = canvas("#DDF2FF")
    sun(s, 1000, 200, 80)
    hills(s, 1300, "#8FD07A", 60, 3)
    flower(s, 300, 560, 1.3, "#F6A6C8")
    flower(s, 860, 760, 1.1, "#B98AE6")
    flower(s, 560, 1100, 0.8, CORAL)
    # two small children under the flowers
    for x, c in ((420, SUN), (700, BLUE)):
        s.group(x, 1420, 1.6)
        s.rect(-20, -30, 15, 28, "#3B5B8C", True, 3)
        s.rect(5, -30, 15, 28, "#3B5B8C", True, 3)
        s.path("M -24 -84 Q 0 -90 24 -84 L 30 -26 Q 0 -20 -30 -26 Z", c, True, 3)
        s.circle(0, -118, 36, SKINS[1 if x < 500 else 3], True, 3)
        s.path("M -37 -116 Q -40 -158 0 -157 Q 40 -158 37 -116 Q 20 -134 0 -134 Q -20 -134 -37 -116 Z", "#3A2416", True, 3)
        for dx in (-12, 12):
            s.circle(dx, -114, 5, INK, stroke=False)
        s.path("M -9 -100 Q 0 -92 9 -100", None, INK, 3)
        s.end()
    for x, y in ((560, 400), (1000, 500)):
        s.group(x, y, 1.2)
        s.ellipse(-30, -20, 34, 24, SUN, True, 4, rot=-30)
        s.ellipse(30, -20, 34, 24, SUN, True, 4, rot=30)
        s.ellipse(-24, 16, 24, 16, CORAL, True, 4, rot=30)
        s.ellipse(24, 16, 24, 16, CORAL, True, 4, rot=-30)
        s.ellipse(0, 0, 8, 30, INK, stroke=False)
        s.end()
    return s


def cover_winter_fox():
    s = canvas("#DCE8F5")
    for x, y, k in ((140, 900, 1.4), (420, 820, 1.1), (760, 860, 1.3), (1060, 880, 1.5)):
        pine(s, x, y, k, "#4F7A6A", True)
    hills(s, 1000, WHITE, 60, 2)
    s.group(600, 1360, 2.4)
    s.path("M 30 -30 Q 90 -40 80 -100 Q 70 -60 34 -62 Z", "#F08A3C", True, 4)
    s.path("M 62 -88 Q 80 -96 80 -100 Q 74 -80 66 -76 Z", WHITE, stroke=False)
    s.ellipse(0, -42, 36, 40, "#F08A3C", True, 4)
    s.ellipse(0, -34, 20, 26, WHITE, stroke=False)
    s.poly([(-34, -124), (-26, -164), (-6, -130)], "#F08A3C", True, 4)
    s.poly([(34, -124), (26, -164), (6, -130)], "#F08A3C", True, 4)
    s.path("M -40 -112 Q -38 -140 0 -140 Q 38 -140 40 -112 Q 30 -80 0 -74 Q -30 -80 -40 -112 Z", "#F08A3C", True, 4)
    s.path("M -30 -100 Q -14 -92 0 -78 Q 14 -92 30 -100 Q 20 -76 0 -74 Q -20 -76 -30 -100 Z", WHITE, stroke=False)
    s.circle(0, -80, 5, INK, stroke=False)
    s.ellipse(-14, -108, 4, 5, INK, stroke=False)
    s.ellipse(14, -108, 4, 5, INK, stroke=False)
    s.end()
    rnd = random.Random(8)
    for _ in range(70):
        s.circle(rnd.uniform(0, W), rnd.uniform(0, 1500), rnd.choice((6, 8, 10)), WHITE, True, 2)
    for i in range(5):
        s.ellipse(300 + i * 60, 1470 - i * 20, 12, 8, "#C8D6E6", stroke=False)
    return s


def cover_ship():
    s = canvas("#FFE6C8")
    sun(s, 260, 300, 90, "#FFB020")
    cloud(s, 880, 260, 0.9)
    s.group(620, 1080, 1.3)
    s.path("M -360 0 L 360 0 L 280 150 L -300 150 Z", "#8B5A2B", True, SW)
    for x in range(-260, 260, 90):
        s.circle(x, 60, 16, "#F2D98A", True, 4)
    s.line(-120, 0, -120, -560, INK, 12)
    s.line(140, 0, 140, -640, INK, 12)
    s.path("M -110 -520 Q 40 -420 -110 -110 Z", WHITE, True, SW)
    s.path("M -130 -500 Q -300 -380 -130 -120 Z", WHITE, True, SW)
    s.path("M 150 -600 Q 330 -440 150 -120 Z", WHITE, True, SW)
    s.poly([(140, -640), (240, -610), (140, -580)], CORAL, True, SW)
    s.end()
    waves(s, 1200, "#3E78B8", n=6, amp=40)
    waves(s, 1380, "#2E5F99", n=5, amp=50)
    for x in (100, 400, 700, 1000):
        s.path("M %d 1370 q 40 -50 100 -30" % x, None, WHITE, 10)
    return s


def cover_dragon():
    s = canvas("#F8C8A8")
    sun(s, 900, 260, 100, "#FFB020", rays=False)
    for (a, b, c, col) in (((0, 1300), (300, 700), (640, 1300), "#8A6A9A"), ((420, 1300), (820, 560), (1240, 1300), "#7A5A8A"),
                           ((-200, 1600), (200, 1000), (620, 1600), "#6A4A7A"), ((560, 1600), (980, 1020), (1400, 1600), "#5A3A6A")):
        s.poly([a, b, c], col, True, SW)
        s.poly([(b[0] - 90, b[1] + 140), b, (b[0] + 90, b[1] + 140), (b[0], b[1] + 110)], WHITE, True, 4)
    s.group(560, 640, 2.2, rot=-10)
    s.path("M 26 -24 Q 120 -10 150 -70 L 170 -60 L 160 -90 L 140 -80 Q 120 -40 30 -40 Z", "#D9483B", True, 4)
    s.path("M -10 -70 Q -100 -210 -200 -150 Q -150 -120 -150 -90 Q -110 -110 -80 -80 Q -60 -100 -20 -50 Z", "#A8322B", True, 4)
    s.path("M 10 -70 Q 60 -230 180 -200 Q 140 -170 150 -130 Q 110 -140 90 -100 Q 60 -120 30 -50 Z", "#A8322B", True, 4)
    s.ellipse(0, -48, 60, 34, "#D9483B", True, 4)
    s.ellipse(0, -40, 40, 16, "#F7C873", stroke=False)
    s.path("M -50 -60 Q -90 -100 -110 -120", None, INK, 24)
    s.path("M -50 -60 Q -90 -100 -110 -120", None, "#D9483B", 16)
    s.ellipse(-130, -130, 34, 24, "#D9483B", True, 4)
    s.poly([(-140, -150), (-150, -180), (-124, -154)], SUN, True, 3)
    s.circle(-136, -136, 5, INK, stroke=False)
    s.end()
    return s


def cover_treehouse():
    s = canvas("#CDEBFF")
    cloud(s, 950, 260, 0.8)
    hills(s, 1400, "#8FD07A", 50, 2)
    s.path("M 520 1420 Q 540 900 500 500 L 700 500 Q 660 900 700 1420 Z", "#8B5A2B", True, SW)
    s.path("M 560 700 Q 360 640 260 540", None, INK, 46)
    s.path("M 560 700 Q 360 640 260 540", None, "#8B5A2B", 34)
    s.path("M 660 620 Q 860 560 960 460", None, INK, 46)
    s.path("M 660 620 Q 860 560 960 460", None, "#8B5A2B", 34)
    for x, y, r in ((600, 360, 300), (260, 500, 200), (960, 420, 200), (420, 260, 180), (820, 240, 180)):
        s.circle(x, y, r, "#4F9A4A", True, SW)
    s.rect(420, 560, 360, 220, "#E8B04B", True, SW)
    s.poly([(380, 560), (600, 420), (820, 560)], CORAL, True, SW)
    s.rect(460, 610, 90, 80, "#CDEBFF", True, 5)
    s.rect(640, 620, 90, 160, "#7A4E2A", True, 5)
    s.rect(400, 770, 400, 24, "#A8753F", True, SW)
    for x in (740, 800):
        s.line(x, 794, x, 1300, "#A8753F", 10)
    for y in range(840, 1300, 70):
        s.line(740, y, 800, y, "#A8753F", 10)
    s.line(300, 600, 300, 980, INK, 5)
    s.line(380, 640, 380, 980, INK, 5)
    s.rect(280, 970, 120, 20, CORAL, True, 4)
    return s


PICTURES = {n: fn for n, fn in globals().items() if n.startswith("cover_") and callable(fn)}

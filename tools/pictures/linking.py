# The linking-words palette: its background band, the index of the twelve
# sections (English and French) and one picture per section.
import math

from kit import *
from icons import star_shape

SW = 3


def clock(cx, cy, r, face, hands=((0, 0.55), (90, 0.8)), sw=SW):
    b = circle(cx, cy, r, face, INK, sw)
    for i in range(12):
        a = math.pi * 2 * i / 12
        r0 = r * (0.78 if i % 3 == 0 else 0.85)
        b += line(cx + r0 * math.sin(a), cy - r0 * math.cos(a), cx + r * 0.92 * math.sin(a),
                  cy - r * 0.92 * math.cos(a), INK, 2 if i % 3 == 0 else 1.5)
    for deg, length in hands:
        a = math.radians(deg)
        b += line(cx, cy, cx + r * length * math.sin(a), cy - r * length * math.cos(a), INK, sw)
    return b + circle(cx, cy, 2.5, INK, None, 0)


def arc_arrow(cx, cy, r, start, end, colour, sw=5):
    """An arrow along a circle from start to end degrees (clockwise when end > start)."""
    def pt(deg):
        a = math.radians(deg)
        return cx + r * math.sin(a), cy - r * math.cos(a)
    x0, y0 = pt(start)
    x1, y1 = pt(end)
    large = 1 if abs(end - start) > 180 else 0
    sweep = 1 if end > start else 0
    d = 'M%s %sA%s %s 0 %d %d %s %s' % (f(x0), f(y0), f(r), f(r), large, sweep, f(x1), f(y1))
    b = path(d, 'none', INK, sw + 3) + path(d, 'none', colour, sw)
    # Head: a triangle pointing along the tangent at the end.
    a = math.radians(end)
    tx, ty = (math.cos(a), math.sin(a)) if sweep else (-math.cos(a), -math.sin(a))
    nx, ny = math.sin(a), -math.cos(a)
    tip = (x1 + tx * 9, y1 + ty * 9)
    b += poly([tip, (x1 + nx * 7, y1 + ny * 7), (x1 - nx * 7, y1 - ny * 7)], colour, INK, 2)
    return b


def ground(y, colour=LEAF, x0=4, x1=124):
    return path('M%s %sQ%s %s %s %s V140H%sZ' % (f(x0), f(y), f((x0 + x1) / 2), f(y - 8), f(x1), f(y), f(x0)),
                colour, INK, SW)


def place():
    b = circle(98, 34, 13, SUN, INK, SW)
    b += ground(104, LEAF_LT)
    b += path('M22 104V74L44 56L66 74V104Z', WHITE, INK, SW) + path('M16 78L44 52L72 78', 'none', CORAL, 6)
    b += path('M16 78L44 52L72 78', 'none', INK, 0.01)
    b += rect(37, 84, 14, 20, 3, BLUE, INK, 2.5)
    b += circle(96, 90, 13, LEAF, INK, SW) + rect(93.5, 100, 5, 10, 1.5, '#A07050', INK, 2)
    # The map pin over the house.
    b += path('M44 48Q33 34 33 26Q33 15 44 15Q55 15 55 26Q55 34 44 48Z', CORAL, INK, SW)
    b += circle(44, 26, 4.5, WHITE, INK, 2)
    return b


def past():
    b = path('M18 36Q18 26 28 26H92V112Q92 122 82 122H28Q18 122 18 112Z', '#F3E6CC', INK, SW)
    b += path('M18 36Q18 46 28 46Q38 46 38 36Q38 26 28 26', '#E4D2AE', INK, SW)
    for i in range(4):
        b += line(48, 60 + 14 * i, 80 if i < 3 else 66, 60 + 14 * i, '#B8956A', 3)
    b += clock(96, 44, 22, WHITE, ((300, 0.5), (0, 0.75)))
    b += arc_arrow(96, 44, 30, 80, -60, PLUM)
    return b


def present():
    import math as m
    b = ''
    for i in range(12):
        a = m.pi * 2 * i / 12
        b += line(64 + 40 * m.cos(a), 72 + 40 * m.sin(a), 64 + 54 * m.cos(a), 72 + 54 * m.sin(a), SUN, 5)
    b += clock(64, 72, 34, SUN_LT, ((0, 0.55), (0, 0.8)))
    b += star_shape(104, 26, 11, SUN, 2.5)
    return b


def future():
    b = clock(46, 80, 28, WHITE, ((60, 0.5), (120, 0.75)))
    b += arc_arrow(46, 80, 37, -70, 60, SKY)
    # A small rocket flying away to the top right.
    rocket = (path('M0 -22Q9 -12 9 4V14H-9V4Q-9 -12 0 -22Z', WHITE, INK, SW)
              + circle(0, -4, 4.5, SKY, INK, 2.5)
              + path('M-9 4L-16 16H-9ZM9 4L16 16H9Z', CORAL, INK, 2.5)
              + path('M-5 14L0 25L5 14Z', SUN, INK, 2.5))
    b += group(rocket, 'translate(96 38) rotate(35)')
    return b


def rhythm():
    b = ''
    for i in range(8):
        a = math.pi * 2 * i / 8
        b += circle(64 + 40 * math.cos(a), 72 + 40 * math.sin(a), 7, ORANGE if i % 2 == 0 else ORANGE_LT, INK, 2.5)
    b += arc_arrow(64, 72, 24, -40, 230, ORANGE, 5)
    return b


def addition():
    b = rect(10, 40, 46, 46, 8, SKY_LT, INK, SW) + rect(72, 58, 46, 46, 8, LEAF_LT, INK, SW)
    b += star_shape(33, 63, 12, SUN, 2.5) + circle(95, 81, 11, CORAL, INK, 2.5)
    b += circle(64, 112, 15, PLUM, INK, SW) + line(56, 112, 72, 112, WHITE, 5) + line(64, 104, 64, 120, WHITE, 5)
    return b


def comparison():
    b = line(64, 30, 64, 118, INK, 5) + path('M46 122H82', 'none', INK, 6)
    b += path('M20 48L108 40', 'none', INK, 4) + circle(64, 44, 6, SUN, INK, 2.5)
    for x, y in ((22, 48), (106, 40)):
        b += line(x, y, x - 14, y + 36, INK, 2) + line(x, y, x + 14, y + 36, INK, 2)
        b += path('M%s %sQ%s %s %s %sZ' % (f(x - 18), f(y + 36), f(x), f(y + 50), f(x + 18), f(y + 36)),
                  PLUM_LT, INK, SW)
    b += circle(22, 76, 8, CORAL, INK, 2.5) + rect(98, 58, 16, 16, 3, SKY, INK, 2.5)
    return b


def domino(x, y, angle, pips=(2, 3)):
    d = rect(-9, -18, 18, 36, 4, WHITE, INK, SW) + line(-6, 0, 6, 0, INK, 2)
    for half, n in ((-9, pips[0]), (9, pips[1])):
        spots = {1: [(0, 0)], 2: [(-3.5, -3.5), (3.5, 3.5)], 3: [(-4, -4), (0, 0), (4, 4)]}[n]
        for sx, sy in spots:
            d += circle(sx, half + sy, 1.8, INK, None, 0)
    return group(d, 'translate(%s %s) rotate(%s)' % (f(x), f(y), f(angle)))


def cause():
    b = ground(112, CORAL_LT, 4, 124)
    b += domino(98, 88, 0, (1, 2)) + domino(72, 88, 0, (3, 1)) + domino(48, 90, 18, (2, 2))
    # The push: a round arrow hitting the first domino.
    b += path('M8 52Q20 40 32 62', 'none', INK, 8) + path('M8 52Q20 40 32 62', 'none', CORAL, 4)
    b += poly([(37, 70), (25, 62), (36, 56)], CORAL, INK, 2)
    return b


def effect():
    b = ground(112, CORAL_LT, 4, 124)
    b += domino(34, 98, -72, (2, 1)) + domino(62, 96, -64, (3, 2)) + domino(90, 92, -50, (1, 3))
    for i, (x, y) in enumerate(((100, 36), (116, 58), (78, 28))):
        b += star_shape(x, y, 9 - 2 * i, SUN, 2)
    b += path('M104 72Q112 66 118 70M96 58Q100 50 108 48', 'none', SUN_DK, 3)
    return b


def beginning():
    b = path('M14 118Q40 100 64 104T116 84', 'none', INK, 14) + path('M14 118Q40 100 64 104T116 84', 'none', SKY_LT, 8)
    b += line(26, 110, 26, 30, INK, 4)
    b += path('M26 30Q44 22 58 32T88 32V62Q74 56 58 62T26 62Z', LEAF, INK, SW)
    b += path('M44 40L56 46L44 53Z', WHITE, INK, 2)
    b += circle(26, 112, 6, SUN, INK, 2.5)
    return b


def linking():
    b = rect(6, 36, 46, 30, 10, SKY_LT, INK, SW) + rect(76, 76, 46, 30, 10, SUN_LT, INK, SW)
    b += line(16, 48, 42, 48, BLUE, 3) + line(16, 55, 34, 55, BLUE, 3)
    b += line(86, 88, 112, 88, SUN_DK, 3) + line(86, 95, 104, 95, SUN_DK, 3)
    link = 'M-14 -6H2Q8 -6 8 0Q8 6 2 6H-14Q-20 6 -20 0Q-20 -6 -14 -6Z'
    b += group(path(link, 'none', INK, 8) + path(link, 'none', SKY, 4), 'translate(58 62) rotate(40)')
    b += group(path(link, 'none', INK, 8) + path(link, 'none', SUN, 4), 'translate(72 78) rotate(220)')
    return b


def conclusion():
    b = path('M16 52L64 40L112 52V108L64 120L16 108Z', CORAL, INK, SW)
    b += path('M64 40V120', 'none', INK, SW) + path('M22 56L60 47V110L22 102Z', WHITE, None, 0)
    b += path('M106 56L68 47V110L106 102Z', WHITE, None, 0)
    b += path('M28 64L54 58M28 74L54 68M28 84L48 80M74 58L100 64M74 68L100 74', 'none', BLUE_LT, 3)
    b += path('M80 86L90 78L100 92', 'none', LEAF, 3)
    # The finish flag, chequered.
    b += line(96, 112, 96, 14, INK, 4)
    flag = rect(96, 14, 28, 20, 0, WHITE, INK, 2.5)
    for i in range(4):
        for j in range(3):
            if (i + j) % 2 == 0:
                flag += rect(96 + 7 * i, 14 + 6.67 * j, 7, 6.67, 0, INK, None, 0)
    return b + flag + rect(96, 14, 28, 20, 0, 'none', INK, 2.5)


SECTIONS = (
    ('ico MRlieux', place, 'Place', 'Lieu', 'a house, a tree and a map pin: where things are'),
    ('ico MRt1', past, 'Past', 'Passé', 'an old scroll and a clock turning back: what already happened'),
    ('ico MRt2', present, 'Present', 'Présent', 'a shining clock and a star: what happens now'),
    ('ico MRt3', future, 'Future', 'Futur', 'a clock turning on and a rocket: what will happen later'),
    ('ico MRt4', rhythm, 'Rhythm', 'Rythme', 'beads on a ring and a looping arrow: what comes back again and again'),
    ('ico MRac1', addition, 'Addition', 'Ajouter', 'two pieces and a plus: adding details'),
    ('ico MRac2', comparison, 'Comparison', 'Comparer', 'a balance: comparing two things'),
    ('ico MRce1', cause, 'Cause', 'Cause', 'a push on the first domino: the reason of an event'),
    ('ico MRce2', effect, 'Effect', 'Effet', 'fallen dominoes and stars: the consequences of an event'),
    ('ico MRdet1', beginning, 'Beginning', 'Débuter', 'a green flag at the start of a road: beginning a story'),
    ('ico MRdet2', linking, 'Linking', 'Enchaîner', 'two ideas joined by a chain: linking'),
    ('ico MRdet3', conclusion, 'Conclusion', 'Conclure', 'a book that ends and the finish flag: concluding'),
)

# The twelve zones of the index picture, in its own pixels: the palette's
# zones less the picture's place (the palette gives them for a 54 px top
# panel, the picture standing 7 px under it, and moves both together).
INDEX_W, INDEX_H = 767, 144
INDEX_TOP = 61
ZONES = ((26, 95, 67, 60), (120, 105, 71, 24), (171, 61, 78, 37), (232, 105, 71, 24), (171, 138, 78, 39),
         (339, 63, 69, 37), (332, 131, 86, 50), (445, 75, 66, 43), (517, 120, 66, 43),
         (608, 62, 95, 40), (608, 109, 137, 25), (608, 140, 95, 40))
GROUP_COLOURS = (LEAF_LT, SUN_LT, SUN_LT, SUN_LT, SUN_LT, PLUM_LT, PLUM_LT, CORAL_LT, CORAL_LT,
                 SKY_LT, SKY_LT, SKY_LT)


def index_picture(french):
    b = ''
    # Group backdrops: the time cross around a clock, cause to effect, the course of a story.
    # Everything is drawn for the zones' tops (the highest, "present", at 0).
    b += rect(112, 0, 200, 130, 18, '#FFF4CF', None, 0)
    b += rect(322, 0, 106, 130, 18, '#F1E8F8', None, 0)
    b += rect(436, 0, 158, 130, 18, '#FDE7E2', None, 0)
    b += rect(600, 0, 160, 130, 18, '#E3F0FB', None, 0)
    b += rect(14, 14, 90, 100, 18, '#E4F3E5', None, 0)
    b += clock(211, 57, 16, WHITE, ((300, 0.5), (60, 0.75)), 2.5)
    b += path('M512 54Q530 50 538 70', 'none', INK, 7) + path('M512 54Q530 50 538 70', 'none', CORAL, 3)
    b += poly([(542, 79), (532, 69), (544, 66)], CORAL, INK, 2)
    b += path('M374 41V67', 'none', PLUM, 4) + circle(374, 54, 7, WHITE, INK, 2) \
        + line(370.5, 54, 377.5, 54, PLUM_DK, 2) + line(374, 50.5, 374, 57.5, PLUM_DK, 2)
    b += path('M618 42V46M618 73V77', 'none', BLUE, 3)
    for i, ((name, draw, en, fr, _), (x, y, w, h), colour) in enumerate(zip(SECTIONS, ZONES, GROUP_COLOURS)):
        y -= INDEX_TOP
        label = fr if french else en
        b += rect(x + 1, y + 1, w - 2, h - 2, min(10, h / 3), colour, INK, 2)
        size = 15 if h < 30 else 17
        while text_width(label, size) > w - 10 and size > 10:
            size -= 1
        if h - 20 >= 28:
            # A small picture of the section above its name.
            ih = h - 24
            s = ih / 144.0
            b += group(draw(), 'translate(%s %s) scale(%s)' % (f(x + w / 2 - 64 * s), f(y + 3), f(s)))
            b += text(label, x + w / 2, y + h - 5, size, INK, 700, 'middle')
        else:
            b += text(label, x + w / 2, y + h / 2 + size * 0.36, size, INK, 700, 'middle')
    return b


def linking_pictures(sh):
    band = rect(0, 0, 64, 204, 0, PANEL, None, 0) + rect(0, 154, 64, 50, 0, BLUE_XLT, None, 0) \
        + rect(0, 154, 64, 1, 0, BLUE_LT, None, 0)
    sh.add('fond marqrela', 64, 204, band,
           'Background of the linking-words palette, the book layout strip and the dialogs: light panel, '
           'stretched across; its top 136 rows tile downwards; the palette\'s 50 px bottom strip is a shade darker.')
    for name, draw, en, fr, what in SECTIONS:
        sh.add(name, 128, 144, draw(), 'Linking words, section %s / %s: %s.' % (en, fr, what))
    sh.add('ico relaword', INDEX_W, INDEX_H, index_picture(False),
           'Index of the linking words (English): the twelve sections in the zones the palette clicks.')
    sh.add('ico marqrela', INDEX_W, INDEX_H, index_picture(True),
           'Index of the linking words (French): the twelve sections in the zones the palette clicks.')

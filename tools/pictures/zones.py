# The zone buttons of the zone bar (64 px, each in its zone's hue), their
# greyed variants and their shadows (the silhouette in ink at 30 %).
from kit import *
from icons import pencil, star_shape

SW = 3


def shadow(d):
    return path(d, INK, None, 0, 'fill-opacity="0.3"')


def d_turned_rect(x, y, length, half, angle):
    """The outline of a bar from (x, y) along angle, half as wide on each side (the pencil's)."""
    import math
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    pts = [(0, -half), (length, -half), (length, half), (0, half)]
    return 'M' + 'L'.join('%s %s' % (f(x + px * c - py * s), f(y + px * s + py * c)) for px, py in pts) + 'Z'


def grow_rect(x, y, w, h, r, g=1.5):
    return d_rect(x - g, y - g, w + 2 * g, h + 2 * g, r + g)


def process():
    b = rect(6, 10, 46, 44, 8, WHITE, INK, SW)
    b += path('M6 24V18Q6 10 14 10H44Q52 10 52 18V24Z', ORANGE, INK, SW)
    b += line(17, 5, 17, 15, INK, SW) + line(41, 5, 41, 15, INK, SW)
    for i in range(4):
        for j in range(3):
            if (i, j) != (1, 1):
                b += rect(11.5 + 9 * i, 28.5 + 7.5 * j, 5, 4.5, 1.5, ORANGE_LT, None, 0)
    b += rect(19.5, 35, 7, 7, 2, ORANGE, None, 0) + path('M20 38.5L22.5 41L27 35.5', 'none', INK, 2)
    b += circle(49, 49, 11, SUN_LT, INK, SW) + path('M49 42.5V49L53.5 52', 'none', INK, 2.5)
    sil = grow_rect(6, 10, 46, 44, 8) + d_circle(49, 49, 12.5) + grow_rect(15.5, 3.5, 3, 12, 1.5) + \
        grow_rect(39.5, 3.5, 3, 12, 1.5)
    return b, sil


def project():
    b = rect(10, 8, 42, 52, 7, SKY, INK, SW)
    b += rect(16, 14, 30, 40, 3, WHITE, INK, 2)
    b += rect(22, 4, 18, 9, 3, '#3F7FB8', INK, SW)
    b += line(21, 21, 41, 21, INK, 3) + line(21, 28, 41, 28, SKY, 2) + line(21, 33, 37, 33, SKY, 2)
    b += star_shape(31, 44, 7.5, SUN, 2)
    sil = grow_rect(10, 8, 42, 52, 7) + grow_rect(22, 4, 18, 9, 3)
    return b, sil


def card_box(box, box_lt, front):
    """The card-sheet box shared by characters and vocabulary (one silhouette)."""
    b = rect(12, 6, 34, 28, 4, box_lt, INK, 2.5) + rect(22, 3, 12, 6, 2, box_lt, INK, 2.5)
    b += rect(16, 11, 36, 28, 4, WHITE, INK, 2.5)
    b += path('M6 28H58V52Q58 59 51 59H13Q6 59 6 52Z', box, INK, SW)
    b += rect(24, 36, 16, 6, 3, WHITE, INK, 2)
    return b + front


def card_box_silhouette():
    return (grow_rect(12, 6, 34, 28, 4) + grow_rect(22, 3, 12, 6, 2) + grow_rect(16, 11, 36, 28, 4)
            + grow_rect(6, 28, 52, 31, 7))


def characters():
    front = (circle(34, 19, 5.5, '#F6D5B8', INK, 2) + path('M25.5 30Q26 24.5 34 24.5Q42 24.5 42.5 30', LEAF_LT, INK, 2)
             + path('M29 17.5Q34 12 39.5 17.5', 'none', '#8A5A3C', 2.5)
             + circle(32, 19, 0.9, INK, None, 0) + circle(36, 19, 0.9, INK, None, 0))
    b = card_box(LEAF, LEAF_LT, front)
    b += path('M12 46L16 40L20 46Z', LEAF_DK, None, 0) + circle(48, 45, 3, SUN, INK, 1.5)
    return b, card_box_silhouette()


def vocabulary():
    front = text('Abc', 34, 25.5, 12, DEEP, 700, 'middle')
    b = card_box(DEEP, DEEP_LT, front)
    b += path('M13 46.5H19M45 46.5H51', 'none', DEEP_LT, 2.5)
    return b, card_box_silhouette()


def plan():
    b = rect(5, 9, 54, 46, 8, PLUM_LT, INK, SW)
    road = 'M12 46Q22 46 24 36Q26 26 36 27Q47 28 50 18'
    b += path(road, 'none', PLUM_DK, 6) + path(road, 'none', WHITE, 2, 'stroke-dasharray="3 4"')
    b += circle(12, 46, 4.5, LEAF, INK, 2) + circle(30, 29, 4, SUN, INK, 2)
    b += line(50, 20, 50, 6, INK, 2.5) + path('M50 6L58 9.5L50 13Z', CORAL, INK, 2)
    sil = grow_rect(5, 9, 54, 46, 8) + grow_rect(48.75, 4.5, 2.5, 16, 1.2) + 'M49 4.5L59.5 9.5L49 14.5Z'
    return b, sil


def manuscript():
    b = rect(8, 6, 40, 52, 5, WHITE, INK, SW)
    for i in range(6):
        b += line(15, 17 + 6 * i, 41, 17 + 6 * i, BLUE_LT, 2)
    for i in range(6):
        b += circle(8, 11 + 8.5 * i, 2.6, PANEL, INK, 2)
    b += line(15, 11, 32, 11, BLUE, 3)
    b += pencil(30, 50, 36, -55, 1.4)
    sil = grow_rect(8, 6, 40, 52, 5) + d_turned_rect(30, 50, 36, 5.9, -55) + ''.join(
        d_circle(8, 11 + 8.5 * i, 4) for i in range(6))
    return b, sil


def layout():
    b = path('M32 16Q20 9 5 12V52Q20 49 32 56Q44 49 59 52V12Q44 9 32 16Z', CORAL, INK, SW)
    b += path('M32 19Q21 13 9 15V48Q21 46 32 51Z', WHITE, INK, 2)
    b += path('M32 19Q43 13 55 15V48Q43 46 32 51Z', WHITE, INK, 2)
    b += path('M13 22Q20 20.5 27 23M13 28Q20 26.5 27 29M13 34Q20 32.5 27 35', 'none', BLUE, 2)
    b += rect(37, 21, 14, 13, 2, LEAF_LT, None, 0) + path('M37 34L42 27L46 31L51 26V34Z', LEAF, None, 0)
    b += circle(47, 24.5, 2, SUN, None, 0)
    b += path('M37 40Q44 38.5 51 40.5', 'none', BLUE, 2)
    b += line(32, 19, 32, 51, INK, 2)
    sil = 'M32 14Q20 7 3.5 10.5V53.7Q20 50.5 32 57.7Q44 50.5 60.5 53.7V10.5Q44 7 32 14Z'
    return b, sil


ZONES = (
    ('PROCESS', process, 'Work schedule: an orange calendar page with a clock.'),
    ('PROJECT', project, 'Narrative project: a light-blue clipboard with the project sheet and its star.'),
    ('CHAR', characters, 'Characters, places and objects: the green card box with a character on its card.'),
    ('VOCA', vocabulary, 'Vocabulary and strategies: the deep-blue card box with letters on its card.'),
    ('PLAN', plan, 'Storyline plan: a path from the first step to the end flag.'),
    ('EDIT', manuscript, 'Manuscript: a spiral notebook and a pencil.'),
    ('LAYOUT3', layout, 'Book layout and publishing: an open coral book with text and a picture.'),
)


def zones(sh):
    for key, draw, comment in ZONES:
        body, sil = draw()
        sh.add_with_greyed('zone ' + key, 64, 64, body, 'Zone button. ' + comment)
        shadow_key = 'LIDB' if key in ('CHAR', 'VOCA') else key
        if key != 'VOCA':
            sh.add('shadow ' + shadow_key, 64, 64, shadow(sil),
                   'Shadow under the zone button%s: its silhouette in ink at 30 %%, drawn 2 px lower.'
                   % (' of the card boxes (characters and vocabulary)' if shadow_key == 'LIDB' else ' ' + key))

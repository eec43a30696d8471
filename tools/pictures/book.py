# The book layout's screen pictures, the random-idea card backs and hat, and
# the program's signature on the book cover.
from kit import *
from icons import printer, gear, star_shape, magic_hat

SW = 3


def screen_symbol(n, s=1.0):
    """The symbol of a book layout screen, about 64 px at scale 1: settings, pages, printing."""
    if n == 0:
        b = (rect(12, 8, 30, 18, 2, WHITE, INK, SW) + rect(2, 22, 50, 26, 7, BLUE, INK, SW)
             + rect(12, 42, 30, 14, 2, WHITE, INK, SW) + gear(50, 50, 14))
    elif n == 1:
        b = (rect(6, 6, 30, 44, 3, WHITE, INK, SW) + rect(22, 14, 30, 44, 3, WHITE, INK, SW)
             + rect(27, 19, 20, 15, 2, LEAF_LT, None, 0) + path('M27 34L34 25L40 30L47 23V34Z', LEAF, None, 0)
             + circle(42, 23, 2.5, SUN, None, 0)
             + line(27, 40, 47, 40, BLUE, 2.5) + line(27, 46, 47, 46, BLUE, 2.5) + line(27, 52, 40, 52, BLUE, 2.5))
    else:
        b = (rect(14, 4, 28, 18, 2, WHITE, INK, SW) + rect(2, 18, 52, 24, 7, BLUE, INK, SW)
             + circle(46, 26, 2.5, SUN, None, 0)
             + path('M14 36H42L46 58Q38 54 28 58Q18 54 10 58Z', CORAL_LT, INK, SW)
             + line(28, 37, 28, 57, INK, 2))
    return group(b, 'scale(%s)' % f(s)) if s != 1.0 else b


def digit_badge(cx, cy, n):
    return circle(cx, cy, 11, SUN, INK, 2.5) + text(str(n), cx, cy + 5.5, 16, INK, 700, 'middle')


def layout_screens(sh):
    names = ('settings', 'pages', 'printing')
    for n in range(3):
        # The picture of the current screen, at the strip's left end: its top 25 rows are not shown and
        # its right sixth lies under the page arrows, so it holds its drawing in the rest.
        here = path('M0 31H80Q98 31 98 49V113Q98 127 84 127H0Z', SUN_LT, INK, SW)
        here += group(screen_symbol(n), 'translate(14 50)')
        here += digit_badge(84, 44, n + 1)
        sh.add('here layout%d' % (n + 1), 120, 128, here,
               'Book layout, the %s screen (%d): its picture at the strip\'s left end, "you are here".'
               % (names[n], n + 1))
        # The screen-switch tab at a canvas edge: the top 16 rows are not shown; the tool skin is drawn over
        # its side that faces the middle, so its symbol sits low and central.
        tab = rect(4.5, 18.5, 51, 74, 14, '#F8FBFF', BLUE, 3)
        tab += group(screen_symbol(n, 0.56), 'translate(14 58)')
        sh.add('ico layout%d' % (n + 1), 60, 96, tab,
               'Book layout: the tab at a canvas edge that switches to the %s screen (%d).' % (names[n], n + 1))


def card_frame(w, h, colour, dark, window=True):
    """A card back: a rounded card with a frame 8 px wide at the sides and 14 at top and bottom."""
    outer = d_rect(1.5, 1.5, w - 3, h - 3, 16)
    if window:
        inner = 'M8 14V%sH%sV14Z' % (f(h - 14), f(w - 8))
        b = path(outer + inner, colour, INK, SW, 'fill-rule="evenodd"')
        b += rect(8, 14, w - 16, h - 28, 0, 'none', dark, 2)
    else:
        b = path(outer, colour, INK, SW)
    return b


def clip_to_rect(points, x0, y0, x1, y1):
    """A convex polygon cut to a rectangle (Sutherland-Hodgman)."""
    def cut(pts, inside, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)
    pts = list(points)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        pts = cut(pts, inside, cross) if pts else pts
    return pts


def corner_stars(w, h):
    return (star_shape(14, 8.5, 5, SUN, 1.5) + star_shape(w - 14, 8.5, 5, SUN, 1.5)
            + star_shape(14, h - 8.5, 5, SUN, 1.5) + star_shape(w - 14, h - 8.5, 5, SUN, 1.5))


def idea_cards(sh):
    w, h = 200, 280
    sh.add('card4five', w, h, card_frame(w, h, PLUM, PLUM_DK) + corner_stars(w, h),
           'Card back of the fans of five and three cards: a plum frame around a clear window (8 px at the sides, '
           '14 px at top and bottom) through which the card\'s picture shows.')
    w, h = 240, 320
    sh.add('card4cover', w, h, card_frame(w, h, CORAL, CORAL_DK) + corner_stars(w, h),
           'Card back of the cover picture ideas: a coral book-cover frame around a clear window.')
    w, h = 260, 340
    body = rect(1.5, 1.5, w - 3, h - 3, 16, SUN_LT, INK, SW)
    import math
    # Soft rays from the middle, cut to the window so they stay inside the card.
    rays = ''
    for i in range(16):
        a0 = math.pi * 2 * i / 16
        a1 = a0 + math.pi / 16
        tri = [(w / 2, h / 2), (w / 2 + 400 * math.cos(a0), h / 2 + 400 * math.sin(a0)),
               (w / 2 + 400 * math.cos(a1), h / 2 + 400 * math.sin(a1))]
        cut = clip_to_rect(tri, 10, 16, w - 10, h - 16)
        if len(cut) >= 3:
            rays += poly(cut, '#FFF3C4', None, 0)
    body += rays
    body += rect(8, 14, w - 16, h - 28, 10, 'none', SUN_DK, 2)
    body += corner_stars(w, h)
    sh.add('card4three', w, h, body,
           'Card back of the sudden events: a sun card with soft rays, under the silhouette of the event.')
    w, h = 320, 220
    body = rect(1.5, 1.5, w - 3, h - 3, 16, PAPER, INK, SW)
    body += rect(8, 14, w - 16, h - 28, 8, 'none', BLUE_LT, 2)
    body += star_shape(w - 24, 28, 8, SUN, 1.5) + star_shape(24, h - 28, 6, SUN, 1.5)
    sh.add('card4one', w, h, body,
           'Card back of the text and record cards: a paper card (its middle row stretches for long texts).')
    # The magic hat at the foot of the idea dialog.
    hat = ''
    for i, (x, y, r) in enumerate(((40, 40, 9), (200, 30, 11), (70, 12, 6), (172, 70, 7), (118, 8, 8))):
        hat += star_shape(x, y, r, SUN, 2)
    hat += path('M60 60Q80 70 92 92M180 52Q164 72 150 92M120 22V80', 'none', SUN_LT, 4, 'stroke-dasharray="2 9"')
    hat += magic_hat(120, 142, 5.0, False, 3)
    hat += star_shape(168, 100, 14, SUN, 2.5)
    sh.add('chapeaumagique', 240, 170, hat,
           'The magic hat at the foot of the random-idea dialog, with stars flying out of it.')


def signature(sh):
    # The program writes the edition's name over it (its letters are text on
    # a printed cover): the picture is the sun underline and the star, drawn
    # around the place of a name about 240 wide on a baseline at 62.
    w, h = 300, 100
    tw = 240
    b = path('M%s 76Q150 88 %s 72' % (f(150 - tw / 2 + 4), f(150 + tw / 2 - 14)), 'none', SUN, 6)
    b += star_shape(150 + tw / 2 + 4, 24, 10, SUN, 2.5)
    sh.add('juxSIGNATURE', w, h, b,
           'The signature on the front cover of a printed book: a sun underline and a star under the '
           'edition\'s name, which the program writes over it.')

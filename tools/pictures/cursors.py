# The mouse cursors: 32 x 32, an ink outline around a white fill so that
# they read on any background, each with its hot spot.
import math

from kit import *
from icons import hand

W = WHITE
O = 2  # outline


def arrow_shape(x=2, y=2, s=1.0):
    pts = [(0, 0), (0, 20), (5, 15.5), (8.5, 23.5), (12, 22), (8.7, 14.3), (15, 14.3)]
    return poly([(x + px * s, y + py * s) for px, py in pts], W, INK, O)


def fat_line(d, colour=W, width=3):
    return path(d, 'none', INK, width + 3) + path(d, 'none', colour, width)


def four_arrows():
    b = fat_line('M16 5V27M5 16H27', W, 3)
    for d in ('M16 2L11 8H21Z', 'M16 30L11 24H21Z', 'M2 16L8 11V21Z', 'M30 16L24 11V21Z'):
        b += path(d, W, INK, O)
    return b


def target():
    return (circle(16, 16, 9, 'none', INK, 5) + circle(16, 16, 9, 'none', W, 2)
            + fat_line('M16 2V10M16 22V30M2 16H10M22 16H30', W, 2) + circle(16, 16, 2, SUN, INK, 1.5))


def stopwatch(frame):
    b = rect(13, 1.5, 6, 4, 1.5, W, INK, O) + line(16, 5.5, 16, 7.5, INK, 2)
    b += circle(16, 18, 11.5, W, INK, O)
    # A quarter of the face turns with each frame.
    a0 = -90 + 90 * frame
    a1 = a0 + 90
    x0, y0 = 16 + 9 * math.cos(math.radians(a0)), 18 + 9 * math.sin(math.radians(a0))
    x1, y1 = 16 + 9 * math.cos(math.radians(a1)), 18 + 9 * math.sin(math.radians(a1))
    b += path('M16 18L%s %sA9 9 0 0 1 %s %sZ' % (f(x0), f(y0), f(x1), f(y1)), BLUE, None, 0)
    b += line(16, 18, x1, y1, INK, 2) + circle(16, 18, 1.8, INK, None, 0)
    return b


def crop():
    return fat_line('M8 2V24H30M2 8H24V30', W, 2.5)


def finger():
    """The pointing finger: a hand with its index up, the tip at (12, 2)."""
    b = rect(9.5, 2, 5.5, 16, 2.75, W, INK, O)
    b += path('M9.5 14V25Q9.5 30 15 30H21Q27 30 27 24V16.5Q27 14 24.5 14Q22 14 22 16.5V15Q22 12.5 19.5 12.5'
              'Q17 12.5 17 15V14.5Q17 12 15 12', W, INK, O)
    b += path('M9.5 19L6.5 16Q4.5 14.5 3.5 16.5Q3 18 4.5 19.5L9.5 25', W, INK, O)
    b += rect(10.5, 12, 3.5, 8, 0, W, None, 0)
    return b


def grid():
    """A crosshair with the four corners of the frame being made."""
    b = fat_line('M16 4V28M4 16H28', W, 2)
    for d in ('M6 10V6H10', 'M22 6H26V10', 'M26 22V26H22', 'M10 26H6V22'):
        b += fat_line(d, W, 2)
    return b


def little_handle():
    return rect(10.5, 10.5, 11, 11, 2, W, INK, O) + rect(14, 14, 4, 4, 1, BLUE, None, 0)


def pin():
    return (path('M16 30Q6 17 6 11Q6 3 16 3Q26 3 26 11Q26 17 16 30Z', W, INK, O)
            + circle(16, 11, 4, CORAL, INK, 1.5))


def open_hand():
    return hand()


def spread_hand():
    b = ''
    for x, y, a in ((8, 12, -22), (13, 9, -8), (18.5, 9, 6), (23.5, 12, 20)):
        b += group(rect(-2.2, -8, 4.4, 14, 2.2, W, INK, O), 'translate(%s %s) rotate(%s)' % (f(x), f(y), f(a)))
    b += path('M8 16V21Q8 29 16 29Q24.5 29 24.5 21V15Z', W, INK, O)
    b += rect(8.5, 15, 15, 7, 0, W, None, 0)
    b += path('M8.5 20L4 17.5Q2.5 16.5 3.5 15Q4.8 13.5 6.5 14.8L9 17', W, INK, O)
    return b


def closed_hand():
    b = path('M7 14Q7 10 10.5 10H23Q27 10 27 14V22Q27 29 20 29H13Q7 29 7 23Z', W, INK, O)
    for x in (12, 16.5, 21):
        b += path('M%s 10V14' % f(x), 'none', INK, 1.5)
    b += path('M7 17Q4 17 4 20Q4 22.5 7 22.5', W, INK, O)
    return b


def pinch(bigger=False, closed=False):
    """A hand that picks: thumb and index meet at the hot spot (12, 12)."""
    gap = 0 if closed else (5 if bigger else 3)
    b = path('M17 14Q22 11 27 15Q30 19 28 24Q25 30 19 29Q14 28 14 22Z', W, INK, O)
    b += fat_line('M18 16L%s %s' % (f(12 + gap * 0.3), f(12 - gap * 0.7)), W, 4)
    b += fat_line('M16 21L%s %s' % (f(12 - gap * 0.7), f(12 + gap * 0.3)), W, 4)
    b += path('M17 14Q22 11 27 15Q30 19 28 24Q25 30 19 29Q14 28 14 22Z', W, None, 0)
    b += path('M17.5 14.5Q22 11.5 26.5 15', 'none', INK, O) + path('M28 24Q25 30 19 29Q14.5 28 14.5 22.5', 'none', INK, O)
    return b


def i_beam():
    return fat_line('M12 4Q16 4 16 8V24Q16 28 12 28M20 4Q16 4 16 8M16 24Q16 28 20 28M13 16H19', W, 2)


def pencil_small():
    b = group(rect(0, -3.5, 22, 7, 1.5, SUN, INK, O) + rect(22, -3.5, 5, 7, 1.5, CORAL, INK, O),
              'translate(6 26) rotate(-45)')
    b += path('M2 30L3.6 22.6L9.4 28.4Z', PAPER, INK, O) + path('M2 30L2.8 26.5L5.5 29.2Z', INK, None, 0)
    return b


def pencil_sticker():
    """A pencil writing down to the top-left corner, its point the hot spot
    (2, 2), over the sticker it puts on: a plum number tab and a white label."""
    b = path('M9 19H27L30.5 24L27 29H9Q7 29 7 27V21Q7 19 9 19Z', W, INK, O)
    b += path('M9 19H15V29H9Q7 29 7 27V21Q7 19 9 19Z', PLUM, INK, O)
    b += group(rect(0, -3.5, 14, 7, 1.5, SUN, INK, O) + rect(14, -3.5, 4.5, 7, 1.5, CORAL, INK, O),
               'translate(6 6) rotate(45)')
    b += path('M2 2L9.4 3.6L3.6 9.4Z', PAPER, INK, O) + path('M2 2L5.5 2.8L2.8 5.5Z', INK, None, 0)
    return b


def spacer(vertical):
    d = 'M4 16H28M2 16L7 11V21ZM30 16L25 11V21Z'
    b = fat_line('M5 16H27', W, 2.5)
    b += path('M2 16L8 11V21Z', W, INK, O) + path('M30 16L24 11V21Z', W, INK, O)
    b += fat_line('M16 8V24', W, 2)
    return group(b, 'rotate(90 16 16)') if vertical else b


def hourglass():
    return (rect(7, 2.5, 18, 4, 1.5, BLUE, INK, O) + rect(7, 25.5, 18, 4, 1.5, BLUE, INK, O)
            + path('M9 6.5H23Q23 13 16 16Q23 19 23 25.5H9Q9 19 16 16Q9 13 9 6.5Z', W, INK, O)
            + path('M12 22Q16 20 20 22L21 24.5H11Z', SUN, None, 0) + path('M13 9H19Q18 12 16 13Q14 12 13 9Z', SUN, None, 0))


def magnifier(plus):
    b = line(19, 19, 28, 28, INK, 7) + line(19.5, 19.5, 27.5, 27.5, BLUE_DK, 3)
    b += circle(13, 13, 10, W, INK, O) + circle(13, 13, 10, 'none', INK, O)
    b += line(8, 13, 18, 13, INK, 2.5)
    if plus:
        b += line(13, 8, 13, 18, INK, 2.5)
    return b


def motion(body):
    return body + path('M2 8H6M1 13H5M2 18H5', 'none', BLUE, 2)


# name, resource id, drawing, hot spot, what it is for
CURSORS = (
    ('curs4arrows', 168, four_arrows, (16, 16), 'four arrows: move, centre over a sprite'),
    ('cursCenter', 169, target, (16, 16), 'the centring target'),
    ('cursChrono1', 170, lambda: stopwatch(0), (16, 18), 'wait, frame 1'),
    ('cursChrono2', 171, lambda: stopwatch(1), (16, 18), 'wait, frame 2'),
    ('cursChrono3', 172, lambda: stopwatch(2), (16, 18), 'wait, frame 3'),
    ('cursChrono4', 173, lambda: stopwatch(3), (16, 18), 'wait, frame 4'),
    ('cursCrop', 174, crop, (8, 8), 'crop marks, hot at the inner corner'),
    ('cursDoigt', 175, finger, (12, 2), 'the pointing finger over things that can be clicked'),
    ('cursElasti', 176, pencil_sticker, (2, 2), 'the elasticker tools: a pencil and a sticker, hot at the point'),
    ('cursFleche', 177, arrow_shape, (2, 2), 'the arrow'),
    ('cursGrid', 180, grid, (16, 16), 'a crosshair for creating and dragging'),
    ('cursHandle', 181, little_handle, (16, 16), 'a handle square'),
    ('cursJusteIci', 182, pin, (16, 30), 'right here: a pin, hot at its point'),
    ('cursMain', 183, open_hand, (16, 16), 'the open hand'),
    ('cursMainOuverte', 184, spread_hand, (16, 16), 'the wide open hand'),
    ('cursNote', 186, lambda: arrow_shape() + path('M16 17H29V25L25 29H16Z', SUN, INK, O), (2, 2), 'the note tool'),
    ('cursPick', 187, pinch, (12, 12), 'picking an elasticker\'s handle in the text'),
    ('cursPickBigger', 188, lambda: pinch(True), (12, 12), 'picking, wider'),
    ('cursPickDrag', 189, lambda: motion(pinch()), (12, 12), 'picking and dragging'),
    ('cursPickDragClose', 190, lambda: motion(pinch(closed=True)), (12, 12), 'picking and dragging, closed'),
    ('cursPointe', 192, lambda: fat_line('M16 3V12M16 20V29M3 16H12M20 16H29', W, 2) + circle(16, 16, 1.5, INK, None, 0), (16, 16),
     'a fine point'),
    ('cursPrends', 193, open_hand, (16, 16), 'the pan tool, ready to take the page'),
    ('cursPris', 194, closed_hand, (16, 16), 'the pan tool, holding the page'),
    ('cursEdit', 195, pencil_small, (2, 30), 'a small pencil, hot at its point'),
    ('cursSpace', 197, lambda: spacer(False), (16, 16), 'spacing sideways'),
    ('cursSpace2', 198, lambda: spacer(True), (16, 16), 'spacing up and down'),
    ('cursTexte', 199, i_beam, (16, 16), 'the text cursor'),
    ('cursTexteMain', 200, lambda: i_beam() + group(closed_hand(), 'translate(14 14) scale(0.55)'), (16, 16),
     'text that can be moved'),
    ('cursTraine', 201, lambda: motion(closed_hand()), (16, 16), 'dragging'),
    ('cursUnInstantSVP', 202, hourglass, (16, 16), 'one moment, please'),
    ('cursZoomIn', 203, lambda: magnifier(True), (13, 13), 'zoom in, hot at the lens centre'),
    ('cursZoomOut', 204, lambda: magnifier(False), (13, 13), 'zoom out, hot at the lens centre'),
)


def cursors(sh):
    for name, rid, draw, hot, what in CURSORS:
        sh.add(name, 32, 32, draw(), 'Cursor %d, %s; hot spot (%d, %d).' % (rid, what, hot[0], hot[1]))


def hotspot_table():
    lines = ['# The mouse cursors beside the pictures of this folder: one row a cursor.',
             '# name<TAB>resource id<TAB>hot spot x<TAB>hot spot y<TAB>what it is for',
             '# The picture is <name>.svg, 32 x 32; the hot spot is in its pixels from the top-left corner.']
    for name, rid, draw, hot, what in CURSORS:
        lines.append('%s\t%d\t%d\t%d\t%s' % (name, rid, hot[0], hot[1], what))
    return '\n'.join(lines) + '\n'

# The help character, Juxi the pencil, in its two poses, and its speech
# bubble with the back and index buttons.
from kit import *
from icons import star_shape

SKIN = '#F6D5B8'


def juxi(talking):
    """Juxi, a little pencil with a face, 56 x 64: the rest pose, or talking with a raised hand."""
    b = ''
    # Legs dangle below the body (they hang over the zone bar's edge).
    b += path('M23 52V58M33 52V58', 'none', INK, 3)
    b += ellipse(21.5, 59.5, 4.5, 2.8, BLUE_DK, INK, 2) + ellipse(34.5, 59.5, 4.5, 2.8, BLUE_DK, INK, 2)
    # Arms behind the body's outline.
    if talking:
        b += path('M17 37Q11 41 10 46', 'none', INK, 2.5) + circle(9.8, 47, 2.8, SKIN, INK, 2)
        b += path('M39 35Q46 31 47 22', 'none', INK, 2.5)
        b += path('M44 21.5V16.5Q44 15 45.3 15Q46.5 15 46.5 16.5V19.5V14.5Q46.5 13 47.8 13Q49 13 49 14.5V20'
                  'V15.5Q49 14.2 50.2 14.2Q51.4 14.2 51.4 15.5V21.5Q51.4 25.5 47.5 25.5Q44 25.5 44 21.5Z',
                  SKIN, INK, 1.8)
        b += star_shape(51, 6, 4.5, SUN, 1.5)
        b += line(45, 6.5, 42.5, 5, SUN_DK, 1.5) + line(53.5, 12.5, 55, 14.5, SUN_DK, 1.5)
    else:
        b += path('M17 37Q11 41 10 46', 'none', INK, 2.5) + circle(9.8, 47, 2.8, SKIN, INK, 2)
        b += path('M39 37Q45 41 46 46', 'none', INK, 2.5) + circle(46.2, 47, 2.8, SKIN, INK, 2)
    # The body: a sun pencil standing on its eraser, its point up.
    b += path('M16 20L28 3L40 20Z', PAPER, INK, 2.5)
    b += path('M24.3 8.2L28 3L31.7 8.2Q28 9.6 24.3 8.2Z', INK, INK, 1.5)
    b += rect(16, 19, 24, 26, 2, SUN, INK, 2.5)
    b += line(24, 21, 24, 43, SUN_DK, 1.5) + line(32, 21, 32, 43, SUN_DK, 1.5)
    b += rect(16, 44, 24, 4, 0, '#C9D3E0', INK, 2)
    b += path('M16 48H40V50Q40 53 37 53H19Q16 53 16 50Z', CORAL, INK, 2.5)
    # The face.
    b += ellipse(23.5, 27.5, 3.2, 3.8, WHITE, INK, 1.5) + ellipse(32.5, 27.5, 3.2, 3.8, WHITE, INK, 1.5)
    look = 0.8 if talking else 0
    b += circle(24 + look, 28, 1.6, INK, None, 0) + circle(33 + look, 28, 1.6, INK, None, 0)
    b += circle(24.6 + look, 27.2, 0.6, WHITE, None, 0) + circle(33.6 + look, 27.2, 0.6, WHITE, None, 0)
    b += ellipse(20, 34, 2, 1.3, CORAL_LT, None, 0) + ellipse(36, 34, 2, 1.3, CORAL_LT, None, 0)
    if talking:
        b += path('M24.5 33.5Q28 33 31.5 33.5Q31 39 28 39Q25 39 24.5 33.5Z', CORAL_DK, INK, 1.5)
    else:
        b += path('M24.5 34Q28 37.5 31.5 34', 'none', INK, 1.8)
    return b


def bubble():
    # 320 wide: the help pages are laid out at 320 - 32 = 288 pixels, so that
    # the two columns of the types of story stand one row a line in the
    # interface font. Rows 0-49 hold the code label (its baseline at 21),
    # row 50 is stretched to the page's height, the rows below hold the
    # buttons, and the last 18 rows only the tail that points down to Juxi.
    w, h = 320, 120
    body_bottom = 100
    r = w - 3  # the right edge of the outline
    b = path('M12 3H%sQ%s 3 %s 12V%s' % (f(r - 9), f(r), f(r), f(body_bottom - 9))
             + 'Q%s %s %s %s' % (f(r), f(body_bottom), f(r - 9), f(body_bottom))
             + 'H%sL%s 117L%s %sH12Q3 %s 3 %sV12Q3 3 12 3Z' % (
                 f(r - 11), f(r - 3), f(r - 33), f(body_bottom), f(body_bottom), f(body_bottom - 9)),
             PAPER, BLUE, 3)
    b += rect(w / 2 - 30, 9, 60, 16, 8, PANEL, None, 0)
    return w, h, b


def index_buttons():
    b = ''
    for i, (x0) in enumerate((0, 48)):
        b += rect(x0 + 2.5, 2.5, 43, 25, 8, BLUE_XLT, BLUE, 2)
    # Back: an arrow curling to the left; index: a list with an arrow up.
    b += path('M20 10.5H29Q34 10.5 34 15.5Q34 20.5 29 20.5H24', 'none', INK, 2.5)
    b += path('M21 6.5L15.5 10.5L21 14.5Z', INK, INK, 2)
    b += line(62, 11, 78, 11, INK, 2.5) + line(62, 16, 78, 16, INK, 2.5) + line(62, 21, 73, 21, INK, 2.5)
    b += path('M82 22V8M78.5 11.5L82 8L85.5 11.5', 'none', BLUE_DK, 2.5)
    return b


def help_pictures(sh):
    sh.add('helper 2', 56, 64, juxi(False),
           'The help character, Juxi the pencil, at rest: it stands on the zone bar with its legs over the edge.')
    sh.add('helper 3', 56, 64, juxi(True),
           'Juxi the pencil talking: the same character with a raised hand and a sun spark of an idea.')
    w, h, b = bubble()
    sh.add('fond bulle', w, h, b,
           'Background of the help bubble: rows 0-49 the top, row 50 stretched, rows 51-119 the bottom with '
           'the buttons and the tail that points down to Juxi.')
    sh.add('btn indexbulle', 96, 30, index_buttons(),
           'Buttons of the help bubble: its left half goes back, its right half up to the index.')

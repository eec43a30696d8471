# The icons the desktop shows for the program: the application's icon (its
# applications menu entry, its windows) and the icon of the story file type
# (a story in the file manager). Both on a 48 px grid with the 3 px outline
# of the large pictures; the build renders them at 48, 128 and 256 px.
from kit import *
from icons import star_shape

# The names the desktop knows them by: the application's id, and the icon
# name of the story's file type (its MIME type with "/" turned into "-").
APP_ICON = 'org.example.juxzerore'
STORY_ICON = 'application-x-juxzerore-story'
SW = 3


def booklet(dx=0, dy=0, s=1.0):
    """An open booklet, its spine at x 24, the pages from y 15 to 42 (before moving and scaling)."""
    b = path('M24 18Q14 13 4 16V41Q14 38 24 42Z', PAPER, INK, SW)
    b += path('M24 18Q34 13 44 16V41Q34 38 24 42Z', WHITE, INK, SW)
    for y in (23, 28.5, 34):
        b += path('M9 %sQ14 %s 19 %s' % (f(y), f(y - 1.2), f(y + 0.8)), 'none', BLUE, 2)
    b += line(29, 24, 34, 23.2, BLUE_LT, 2)
    t = ''
    if dx or dy or s != 1.0:
        t = 'translate(%s %s) scale(%s)' % (f(dx), f(dy), f(s))
    return group(b, t) if t else b


def pencil48():
    """Juxi's pencil writing on the right page: its point at about (27, 32)."""
    body = rect(-4, 0, 8, 6, 2.5, CORAL, INK, SW)
    body += rect(-4, 6, 8, 3.5, 0, '#C9D3E0', INK, 2)
    body += rect(-4, 9.5, 8, 14.5, 0, SUN, INK, SW)
    body += line(0, 11, 0, 22.5, SUN_DK, 1.5)
    body += path('M-4 24L4 24L0 32Z', PAPER, INK, SW)
    body += path('M-1.6 28.8L1.6 28.8L0 32Z', INK, INK, 1.5)
    return group(body, 'translate(41 4) rotate(26)')


def app_icon():
    b = booklet()
    b += pencil48()
    b += star_shape(10, 8.5, 6, SUN, 2)
    b += star_shape(19.5, 5, 3, SUN, 1.5)
    return b


def story_icon():
    # A page with a turned corner, a few lines of a story and the booklet.
    b = path('M10 3H30L40 13V43Q40 45 38 45H10Q8 45 8 43V5Q8 3 10 3Z', WHITE, INK, SW)
    b += path('M30 3V11Q30 13 32 13H40', PANEL, INK, SW)
    for y, w in ((10, 14), (15.5, 22), (21, 18)):
        b += line(13.5, y, 13.5 + w, y, BLUE, 2)
    b += booklet(11.5, 18.5, 0.52)
    b += star_shape(33.5, 37, 4.5, SUN, 1.5)
    return b


def desktop_icons(sh):
    sh.add(APP_ICON, 48, 48, app_icon(), 'The application icon of juxzerore: an open booklet, Juxi\'s pencil '
           'writing on it and a star. Rendered at 48, 128 and 256 px for the desktop.')
    sh.add(STORY_ICON, 48, 48, story_icon(), 'The icon of a story file (.jux): a page with a turned corner, '
           'lines of text and the open booklet.')

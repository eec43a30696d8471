# The pictures of the splash window (the splash and the credits shown by the
# About box) and of the progress window, which the program takes from its
# own resources: the info line, the small title and the version are drawn
# over them, so they leave those places calm.
from kit import *
from icons import star_shape
from helpdraw import juxi


# Each edition's name for a person and its texts on the splash and credits
# pictures: the English edition in English only, the French one in French.
EDITIONS = {
    'en': {'name': 'Jux! Writing', 'motto': 'Write your story, make your book.',
           'thanks': 'Thank you!', 'credits': 'Written and drawn for young writers.'},
    'fr': {'name': 'Jux! Durizi', 'motto': 'Écris ton histoire, fais ton livre.',
           'thanks': 'Merci !', 'credits': 'Écrit et dessiné pour les jeunes écrivains.'},
}


def logo(name, x, y, size, room):
    """The edition's name on the baseline y from x, at most size, smaller when it would pass room."""
    tw = text_width(name, size, 700, True)
    if tw > room:
        size = size * room / tw
        tw = text_width(name, size, 700, True)
    b = text(name, x, y, size, WHITE, 700, 'start', True)
    b += path('M%s %sQ%s %s %s %s' % (f(x + 4), f(y + size * 0.3), f(x + tw / 2), f(y + size * 0.55),
                                       f(x + tw - 12), f(y + size * 0.2)), 'none', SUN, size * 0.12)
    return b, tw


def splash(edition, credits):
    texts = EDITIONS[edition]
    w, h = 400, 290
    b = rect(0, 0, w, h, 0, PAPER, None, 0)
    # A deep blue sky band at the top: the version (pale sun, top right) reads on it.
    b += path('M0 0H400V150Q300 178 200 160Q100 142 0 168Z', BLUE_DK, None, 0)
    for x, y, r in ((40, 30, 5), (330, 70, 7), (250, 26, 4), (120, 112, 4), (372, 124, 5)):
        b += star_shape(x, y, r, SUN, 1.5)
    # The name ends before Juxi's head.
    lb, tw = logo(texts['name'], 30, 96, 54, 262)
    b += lb
    # Juxi on the hill, bigger, talking in the credits.
    b += path('M0 258Q150 250 250 226T400 212V290H0Z', LEAF_LT, None, 0)
    b += group(juxi(credits), 'translate(286 118) scale(1.9)')
    if credits:
        b += text(texts['thanks'], 30, 196, 22, INK, 700)
        # The line ends before Juxi's raised hand.
        size = min(13, 13 * 250 / text_width(texts['credits'], 13, 400))
        b += text(texts['credits'], 30, 216, size, INK, 400)
    else:
        b += text(texts['motto'], 30, 130, 13, SUN_LT, 400, 'start', True)
    return w, h, b


def progress():
    w, h = 368, 98
    b = rect(0, 0, w, h, 0, PANEL, None, 0) + rect(0, 0, w, 4, 0, BLUE, None, 0)
    b += rect(0, h - 6, w, 6, 0, BLUE_XLT, None, 0)
    b += group(juxi(False), 'translate(300 22) scale(1.0)')
    b += star_shape(290, 30, 5, SUN, 1.5) + star_shape(352, 16, 4, SUN, 1.5)
    return w, h, b


def window_pictures(sh):
    w, h, b = progress()
    sh.add('progress', w, h, b, 'Progress picture (resource 170), 368 x 98: the title is drawn at (14, 24), the '
           'current step at (14, 75).')


def edition_pictures(sh, edition):
    w, h, b = splash(edition, False)
    sh.add('splash', w, h, b, 'Splash picture (resource 169) of %s, 400 x 290: its name, its motto and Juxi; the '
           'version is drawn at the top right, the start-up step at (29, 238).' % EDITIONS[edition]['name'])
    w, h, b = splash(edition, True)
    sh.add('credits', w, h, b, 'Credits picture (resource 168) of %s, 400 x 290, shown by a click on the splash '
           'window.' % EDITIONS[edition]['name'])

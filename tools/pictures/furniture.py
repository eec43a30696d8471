# Panels, handle lines, scroll bars and button skins: the furniture that
# the icons sit on.
from kit import *


def panels(sh):
    sh.add('fond toolbox', 64, 32,
           rect(0, 0, 64, 32, 0, PAPER, None, 0) + rect(0, 31, 64, 1, 0, PANEL, None, 0),
           'Background of popup menus and tool panels: pale paper, stretched across the panel and repeated '
           'downwards; a faint line every 32 rows.')
    sh.add('popArrow', 12, 12,
           path('M2.5 9.5H9.5V2.5Z', INK, INK, 1.5),
           'The arrow in the lower left of a field\'s menu button: a small ink corner triangle.')
    body = ('<defs><linearGradient id="band" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#F2F7FF"/><stop offset="1" stop-color="#D9E6F8"/></linearGradient></defs>'
            + rect(0, 0, 64, 46, 0, 'url(#band)', None, 0) + rect(0, 0, 64, 1, 0, WHITE, None, 0))
    sh.add('fond toolbar2', 64, 46, body,
           'Background of the tool bar and of the zone bar: a light panel band, stretched across the window; '
           'the top bar shows its upper 38 rows, the zone bar all 46.')
    sh.add('handle toolbar2', 64, 6,
           rect(0, 0, 64, 1, 0, BLUE_LT, None, 0) + rect(0, 1, 64, 4, 0, BLUE, None, 0)
           + rect(0, 2, 64, 1, 0, '#86A8DA', None, 0) + rect(0, 5, 64, 1, 0, BLUE_DK, None, 0),
           'The handle line between a tool panel and the document: a 6 px interface-blue strip, stretched '
           'across the window.')


def scrollers(sh):
    # Horizontal set, 20 x 16: caps of 2 columns at both ends, a middle that stretches.
    face = (rect(0, 0, 20, 16, 0, BLUE_XLT, None, 0) + rect(0, 1, 20, 1, 0, WHITE, None, 0)
            + rect(0, 0, 20, 1, 0, BLUE, None, 0) + rect(0, 15, 20, 1, 0, BLUE, None, 0)
            + rect(0, 13, 20, 2, 0, BLUE_LT, None, 0)
            + rect(0, 1, 1, 14, 0, BLUE, None, 0) + rect(19, 1, 1, 14, 0, BLUE, None, 0)
            + rect(1, 2, 1, 11, 0, WHITE, None, 0))
    sh.add('fond scrollerH', 20, 16, face,
           'Raised face of the horizontal scroll bar (arrow zones and thumb): 2-column caps, a stretching middle.')
    sh.add('creux scrollerH', 20, 16,
           rect(0, 0, 20, 16, 0, PANEL, None, 0) + rect(0, 0, 20, 1, 0, BLUE, None, 0)
           + rect(0, 1, 20, 2, 0, '#CBDAF0', None, 0) + rect(0, 15, 20, 1, 0, BLUE, None, 0),
           'Sunken track of the horizontal scroll bar, with a soft inner shadow under its top edge.')
    grip = ''.join(rect(6 + 3 * i, 4, 2, 7, 1, BLUE_DK, None, 0) for i in range(3))
    sh.add('ico scrollergripH', 20, 16, grip,
           'The grip in the middle of the horizontal thumb: three short ridges (drawn one pixel lower).')
    sh.add('ico arrowleft', 12, 16, path('M3 8L9 3.5V12.5Z', INK, INK, 1.5),
           'Left arrow of the horizontal scroll bar, at the inner end of its zone.')
    sh.add('ico arrowright', 12, 16, path('M9 8L3 3.5V12.5Z', INK, INK, 1.5),
           'Right arrow of the horizontal scroll bar, at the inner end of its zone.')
    # Vertical set, 16 x 20.
    face = (rect(0, 0, 16, 20, 0, BLUE_XLT, None, 0) + rect(1, 0, 1, 20, 0, WHITE, None, 0)
            + rect(0, 0, 1, 20, 0, BLUE, None, 0) + rect(15, 0, 1, 20, 0, BLUE, None, 0)
            + rect(13, 0, 2, 20, 0, BLUE_LT, None, 0)
            + rect(1, 0, 14, 1, 0, BLUE, None, 0) + rect(1, 19, 14, 1, 0, BLUE, None, 0)
            + rect(2, 1, 11, 1, 0, WHITE, None, 0))
    sh.add('fond scrollerV', 16, 20, face,
           'Raised face of the vertical scroll bar (arrow zones and thumb): 2-row caps, a stretching middle.')
    sh.add('creux scrollerV', 16, 20,
           rect(0, 0, 16, 20, 0, PANEL, None, 0) + rect(0, 0, 1, 20, 0, BLUE, None, 0)
           + rect(1, 0, 2, 20, 0, '#CBDAF0', None, 0) + rect(15, 0, 1, 20, 0, BLUE, None, 0),
           'Sunken track of the vertical scroll bar, with a soft inner shadow along its left edge.')
    grip = ''.join(rect(2, 6 + 3 * i, 7, 2, 1, BLUE_DK, None, 0) for i in range(3))
    sh.add('ico scrollergripV', 16, 20, grip,
           'The grip in the middle of the vertical thumb: three short ridges (drawn two pixels to the right).')
    sh.add('ico arrowup', 14, 12, path('M7 3L11.5 9H2.5Z', INK, INK, 1.5),
           'Up arrow of the vertical scroll bar, at the inner end of its zone.')
    sh.add('ico arrowdown', 14, 12, path('M7 9L11.5 3H2.5Z', INK, INK, 1.5),
           'Down arrow of the vertical scroll bar, at the inner end of its zone.')


def _skin(x, y, w, h, r, lit=False, pressed=False):
    """One button face: pale face, blue outline, a soft shade at its foot."""
    dy = 1 if pressed else 0
    # Pressed: the face about 15 % darker, staying blue rather than going grey.
    face, edge, shade = ('#D3E2F7', BLUE_DK, BLUE) if pressed else ('#F8FBFF', BLUE, BLUE_LT)
    body = rect(x, y + dy, w, h, r, face, edge, 2)
    body += path('M%s %sH%s' % (f(x + r), f(y + dy + h - 2), f(x + w - r)), 'none', shade, 2)
    if lit:
        body += rect(x + 2, y + dy + 2, w - 4, h - 4, max(1, r - 2), 'none', SUN_DK if pressed else SUN, 2)
    return body


def skins(sh):
    for state, lit in (('0', False), ('1', True)):
        sh.add('btn tool ' + state, 36, 36, _skin(1, 1, 34, 33, 7, lit),
               'Skin of a tool button, state %s: %s. Shown under the 32 px icon.'
               % (state, 'the current tool, lit with a sun ring' if lit else 'under the mouse'))
        sh.add('hi tool ' + state, 36, 36, _skin(1, 1, 34, 33, 7, lit, True),
               'Skin of a tool button pressed, state %s: darker and one pixel down.' % state)
    sh.add('btn jumbo+ 0', 64, 52, _skin(1, 1, 62, 49, 10),
           'Skin of a jumbo button (book layout): a 32 px icon with a 9 pt caption under it.')
    sh.add('hi jumbo+ 0', 64, 52, _skin(1, 1, 62, 49, 10, pressed=True),
           'Skin of a jumbo button pressed: darker and one pixel down.')
    sh.add('btn little 0', 22, 22, _skin(1, 1, 20, 19, 4),
           'Small square skin: a check box, the text-position buttons of the book layout.')
    sh.add('hi little 0', 22, 22, _skin(1, 1, 20, 19, 4, pressed=True),
           'Small square skin pressed: darker and one pixel down.')
    def round_(face, edge, shade, dy):
        return circle(11, 10.5 + dy, 9.5, face, edge, 2) + path('M6 %sQ11 %s 16 %s' % (
            f(17.5 + dy), f(20 + dy), f(17.5 + dy)), 'none', shade, 2)
    sh.add('btn litRound 0', 22, 22, round_('#F8FBFF', BLUE, BLUE_LT, 0), 'Small round skin of a radio button.')
    sh.add('hi litRound 0', 22, 22, round_('#D3E2F7', BLUE_DK, BLUE, 1),
           'Small round skin of a radio button pressed: darker and one pixel down.')
    sh.add('ico radio 0', 22, 22, circle(11, 10.5, 5, 'none', BLUE_XLT, 2),
           'Radio button off: an empty, faint inner ring on the round skin.')
    sh.add('ico radio 1', 22, 22, circle(11, 10.5, 5.5, BLUE_DK, INK, 1.5) + circle(9.5, 9, 1.6, WHITE, None, 0),
           'Radio button on: a blue dot with a small highlight.')
    sh.add('ico checked 0', 22, 22, path('M4.5 15V5.5Q4.5 4.5 5.5 4.5H15', 'none', BLUE_XLT, 2),
           'Check box off: the empty box, a faint inner shadow in its corner.')
    sh.add('ico checked 1', 22, 22, path('M5 11L9.5 15.5L17.5 5', 'none', INK, 5)
           + path('M5 11L9.5 15.5L17.5 5', 'none', LEAF, 2.5),
           'Check box on: a leaf-green tick.')
    # The text button: caps of 12 and 13 columns around a middle column 12.
    face = rect(1, 1, 23, 21, 8, '#F8FBFF', BLUE, 2) + path('M8 20H17', 'none', BLUE_LT, 2)
    sh.add('btn wtxt', 25, 24, face,
           'Skin of a text button: left cap columns 0-11, middle column 12 stretched, right cap 12-24.')
    sh.add('hi wtxt', 25, 24, rect(1, 2, 23, 21, 8, '#D3E2F7', BLUE_DK, 2) + path('M8 21H17', 'none', BLUE, 2),
           'Skin of a text button held down: darker and one pixel down.')
    sh.add('ina wtxt', 25, 24, greyed(face), 'Skin of a text button that cannot be used now: greyed.')

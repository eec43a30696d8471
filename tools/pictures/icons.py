# The 32 px icons of the tool panels, with their greyed variants.
from kit import *


def plus_badge(cx, cy, fill=LEAF):
    """The small round 'add' badge of the New... commands."""
    return (circle(cx, cy, 6, fill, INK, 2)
            + line(cx - 3, cy, cx + 3, cy, WHITE, 2) + line(cx, cy - 3, cx, cy + 3, WHITE, 2))


def menu_mark(x, y):
    """The small down triangle of a button that opens a menu."""
    return path('M%s %sH%sL%s %sZ' % (f(x - 3.5), f(y - 2), f(x + 3.5), f(x), f(y + 2.5)), INK, INK, 1.5)


def pencil(x, y, length, angle, scale=1.0):
    """A sun pencil lying along angle (degrees), its point at (x, y)."""
    s = scale
    body = (path('M0 0L%s %sL%s %sZ' % (f(6 * s), f(-3 * s), f(6 * s), f(3 * s)), PAPER, INK, 2)
            + path('M0 0L%s %sL%s %sZ' % (f(2.4 * s), f(-1.2 * s), f(2.4 * s), f(1.2 * s)), INK, INK, 1)
            + rect(6 * s, -3 * s, length - 10 * s, 6 * s, 0, SUN, INK, 2)
            + rect(length - 4 * s, -3 * s, 4 * s, 6 * s, 1.5 * s, CORAL, INK, 2))
    return group(body, 'translate(%s %s) rotate(%s)' % (f(x), f(y), f(angle)))


def hand(open_=True):
    """A friendly open hand seen from the palm, 32 px."""
    fingers = ''
    for i, (x, top) in enumerate(((9.5, 7), (14, 4.5), (18.5, 5), (23, 8.5))):
        fingers += rect(x - 2.2, top, 4.4, 16, 2.2, PAPER, INK, 2)
    palm = path('M7.5 16V21Q7.5 29 15.5 29H18Q25 29 25.2 21V14', PAPER, INK, 2)
    thumb = path('M8 20.5L4.5 16.5Q3 14.5 4.8 13.2Q6.5 12 8.2 13.8L9.5 15.5', PAPER, INK, 2)
    cover = rect(7.9, 14.5, 16.3, 8, 0, PAPER, None, 0)
    return fingers + palm + cover + thumb + path('M12 22.5Q16 24.5 20 22.5', 'none', '#E8C9A8', 1.5)


def printer(paper_lines=True):
    body = (rect(8, 3, 16, 10, 1.5, WHITE, INK, 2)
            + rect(3, 11, 26, 13, 4, BLUE, INK, 2)
            + rect(8, 20, 16, 9, 1.5, WHITE, INK, 2)
            + circle(24.5, 15.5, 1.6, SUN, None, 0))
    if paper_lines:
        body += line(11, 23.5, 21, 23.5, BLUE_LT, 1.5) + line(11, 26.5, 18, 26.5, BLUE_LT, 1.5)
    return body


def gear(cx, cy, r, fill=SUN):
    teeth = ''
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rad = r if i % 2 == 0 else r * 0.72
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    teeth = poly(pts, fill, INK, 1.5)
    return teeth + circle(cx, cy, r * 0.32, WHITE, INK, 1.5)


def curl(left):
    """The curling arrow of undo (left) and redo (right)."""
    if left:
        body = path('M9 13H19Q26 13 26 19.5Q26 26 19 26H13', 'none', INK, 6.5)
        body += path('M9 13H19Q26 13 26 19.5Q26 26 19 26H13', 'none', BLUE, 3)
        body += path('M10 5.5L3.5 13L10 20.5Z', BLUE, INK, 2)
    else:
        body = path('M23 13H13Q6 13 6 19.5Q6 26 13 26H19', 'none', INK, 6.5)
        body += path('M23 13H13Q6 13 6 19.5Q6 26 13 26H19', 'none', BLUE, 3)
        body += path('M22 5.5L28.5 13L22 20.5Z', BLUE, INK, 2)
    return body


def sticker(x, y, w, h, fill=PLUM):
    """An elasticker: a coloured sticker with a notched tail, like a label."""
    return (path('M%s %sH%sL%s %sL%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ' % (
        f(x + 4), f(y), f(x + w - 6), f(x + w), f(y + h / 2), f(x + w - 6), f(y + h), f(x + 4),
        f(x), f(y + h), f(x), f(y + h - 4), f(y + 4), f(x), f(y), f(x + 4), f(y)), fill, INK, 2)
            + circle(x + w - 7.5, y + h / 2, 1.8, WHITE, INK, 1.5))


def magic_hat(cx, base, s=1.0, star=True, sw=2):
    """The magic hat: a plum top hat with a sun band and a star."""
    def t(v):
        return v * s
    body = ellipse(cx, base, t(14), t(4), PLUM_DK, INK, sw)
    body += path('M%s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (
        f(cx - t(9)), f(base), f(cx - t(7.5)), f(base - t(15)), f(cx), f(base - t(18)), f(cx + t(7.5)),
        f(base - t(15)), f(cx + t(9)), f(base), f(cx), f(base + t(3)), f(cx - t(9)), f(base)), PLUM, INK, sw)
    body += path('M%s %sQ%s %s %s %s' % (f(cx - t(8.6)), f(base - t(4)), f(cx), f(base - t(1.5)),
                                         f(cx + t(8.6)), f(base - t(4))), 'none', SUN, t(3))
    if star:
        body += star_shape(cx + t(9), base - t(18), t(5))
    return body


def star_shape(cx, cy, r, fill=SUN, sw=1.5):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rad = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return poly(pts, fill, INK, sw)


def text_lines(x, y, w, n, gap=4, stroke=BLUE, sw=2, last=0.6):
    out = ''
    for i in range(n):
        ww = w * (last if i == n - 1 else 1)
        out += line(x, y + i * gap, x + ww, y + i * gap, stroke, sw)
    return out


def tool_icons(sh):
    add = sh.add_with_greyed
    add('mode TEXT', 32, 32,
        path('M4 27Q8 23 11 26T18 26', 'none', BLUE, 2) + pencil(5, 26, 30, -45),
        'Text-edit tool: a sun pencil writing a blue line.')
    add('mode SELECT', 32, 32,
        rect(4, 4, 18, 16, 2, 'none', BLUE, 2, 'stroke-dasharray="3 3"')
        + path('M14 11L27 20.5L21.5 21.5L25 28L22 29.5L18.5 23L14.5 27Z', WHITE, INK, 2),
        'Selection tool: an arrow over a dashed selection frame.')
    add('mode PAN', 32, 32, hand(), 'Pan tool: an open hand that moves the page.')
    centre = (circle(16, 16, 8, WHITE, INK, 2) + circle(16, 16, 3.5, SUN, INK, 2))
    for d in ('M16 2V6M13 4.5L16 7.5L19 4.5', 'M16 30V26M13 27.5L16 24.5L19 27.5',
              'M2 16H6M4.5 13L7.5 16L4.5 19', 'M30 16H26M27.5 13L24.5 16L27.5 19'):
        centre += path(d, 'none', BLUE_DK, 2)
    add('mode CENTER', 32, 32, centre, 'Recentre: four arrows that bring the page back to its middle.')

    note = (path('M5 5H24V19L18 25H5Z', SUN, INK, 2) + path('M24 19H18V25', SUN_DK, INK, 2)
            + text_lines(9, 10.5, 10, 3, 4, SUN_DK, 2))
    add('ico NEWNOTE', 32, 32, note + plus_badge(24.5, 24.5), 'New note: a sticky note with an add badge.')
    add('ico NEWELAS', 32, 32, sticker(3, 7, 24, 14) + plus_badge(24.5, 24.5),
        'New elasticker: a coloured sticker with an add badge.')
    scissors = (path('M9.5 3.5L18 18', 'none', INK, 4.5) + path('M22.5 3.5L14 18', 'none', INK, 4.5)
                + path('M9.5 3.5L18 18', 'none', '#C9D3E0', 2) + path('M22.5 3.5L14 18', 'none', WHITE, 2)
                + circle(10.5, 24, 4.5, BLUE, INK, 2) + circle(21.5, 24, 4.5, BLUE, INK, 2)
                + circle(10.5, 24, 1.5, WHITE, None, 0) + circle(21.5, 24, 1.5, WHITE, None, 0)
                + circle(16, 13, 1.4, INK, None, 0))
    add('ico CUT', 32, 32, scissors, 'Cut: a pair of scissors.')
    add('ico DUP', 32, 32,
        rect(4, 4, 15, 19, 2, PANEL, INK, 2) + text_lines(7.5, 9, 8, 3, 4, BLUE_LT, 2)
        + rect(13, 10, 15, 19, 2, WHITE, INK, 2) + text_lines(16.5, 15, 8, 3, 4, BLUE, 2),
        'Copy: two sheets, the copy on top.')
    add('ico PASTE', 32, 32,
        rect(19, 2, 4, 14, 1.5, SUN, INK, 2) + path('M17.5 15H24.5L23 21H19Z', '#E8D7B0', INK, 2)
        + path('M6 12H26V26Q26 29 23 29H9Q6 29 6 26Z', BLUE, INK, 2)
        + rect(4.5, 10, 23, 5, 2, BLUE_DK, INK, 2)
        + path('M10 19Q16 22 22 19', 'none', WHITE, 2),
        'Paste: a paste pot with its brush.')
    add('ico TRASH', 32, 32,
        path('M8 10H24L22.5 28Q22.3 29.5 20.8 29.5H11.2Q9.7 29.5 9.5 28Z', CORAL, INK, 2)
        + rect(5, 6.5, 22, 4, 2, CORAL_LT, INK, 2) + path('M13 6.5V4.5Q13 3 14.5 3H17.5Q19 3 19 4.5V6.5', 'none', INK, 2)
        + line(13, 15, 13.5, 25, WHITE, 2) + line(19, 15, 18.5, 25, WHITE, 2),
        'Delete: a coral bin.')
    add('ico UNDO', 32, 32, curl(True), 'Undo: an arrow that curls back to the left.')
    add('ico REDO', 32, 32, curl(False), 'Redo: an arrow that curls on to the right.')
    add('ico PRINT2', 32, 32, printer(), 'Print: a blue printer with a sheet coming out.')
    add('ico PRINTSETUP', 32, 32,
        rect(6, 3, 14, 9, 1.5, WHITE, INK, 2) + rect(2, 10, 22, 12, 4, BLUE, INK, 2)
        + rect(6, 19, 14, 6, 1.5, WHITE, INK, 2) + gear(23, 23, 7.5),
        'Printer settings: a printer with a sun gear.')
    add('ico HAZARD', 32, 32, magic_hat(15, 24, 1.0), 'Random idea: the magic hat with its star.')
    add('ico ELASMENU', 32, 32, sticker(3, 5, 22, 13, LEAF) + sticker(6, 11, 22, 13, PLUM) + menu_mark(26, 28),
        'Choose an elasticker: two stickers and the menu mark.')
    add('ico STYLE', 32, 32,
        rect(3, 4, 20, 24, 2, WHITE, INK, 2) + line(7, 10, 18, 10, INK, 3) + text_lines(7, 15, 12, 3, 4, BLUE, 2)
        + group(rect(-2, -9, 4, 12, 1.5, SUN, INK, 2) + path('M-2.5 3H2.5L1.5 8H-1.5Z', CORAL, INK, 2),
                'translate(24 14) rotate(30)')
        + menu_mark(26, 28),
        'Paragraph style: a page with a title line, a paint brush and the menu mark.')
    add('ico NEWRECORD', 32, 32,
        rect(3, 5, 22, 17, 2, PAPER, INK, 2) + line(3, 10, 25, 10, CORAL, 2)
        + text_lines(7, 14.5, 13, 2, 4, BLUE, 2) + plus_badge(24.5, 24.5),
        'New card: an index card with an add badge.')
    add('ico NEWFIELD', 32, 32,
        rect(2, 8, 24, 12, 3, WHITE, INK, 2) + line(6, 14, 14, 14, BLUE, 2) + line(17, 11, 17, 17, INK, 2)
        + plus_badge(24.5, 24.5),
        'New field: an empty text field with its caret and an add badge.')
    for name, word, comment in (('ico WORELA', 'and', 'English'), ('ico MORELA2', 'et', 'French')):
        w = text_width(word, 10)
        body = (rect(1.5, 4, 11, 8, 3, BLUE_XLT, INK, 2) + rect(19.5, 4, 11, 8, 3, BLUE_XLT, INK, 2)
                + path('M7 12Q7 17 12 18M25 12Q25 17 20 18', 'none', INK, 2)
                + rect(16 - w / 2 - 3.5, 15, w + 7, 13, 4, SUN, INK, 2)
                + text(word, 16, 25, 10, INK, 700, 'middle'))
        add(name, 32, 32, body,
            'Linking words (%s): two words joined by "%s".' % (comment, word))
    cal = (rect(4, 6, 22, 21, 3, WHITE, INK, 2) + path('M4 13V9Q4 6 7 6H23Q26 6 26 9V13Z', ORANGE, INK, 2)
           + line(9, 3.5, 9, 8, INK, 2) + line(21, 3.5, 21, 8, INK, 2))
    for i in range(3):
        for j in range(2):
            cal += rect(7.5 + 5.5 * i, 16 + 5 * j, 3, 3, 1, ORANGE_LT, None, 0)
    sh.add('ico ADDTASK2', 32, 32, cal + plus_badge(24.5, 24.5, ORANGE) + menu_mark(27.5, 5),
           'Add a task: an orange calendar page with an add badge and the menu mark.')

    # The text style button (three 13 px parts from x 3) and the zoom scale.
    # The plate ends 2 px above row 25, where the button draws its marks.
    def style_plate(letters):
        b = rect(1, 1, 43, 21, 6, WHITE, BLUE, 2)
        for i, (ch, italic, under) in enumerate(letters):
            cx = 3 + 13 * i + 6.5
            b += text(ch, cx, 17.5, 15, INK, 700, 'middle', italic)
            if under:
                b += line(cx - 4, 20, cx + 4, 20, INK, 1.5)
        return b
    add('ico BOITUN', 45, 32, style_plate((('B', False, False), ('I', True, False), ('U', False, True))),
        'Bold, italic, underline (English): B, I and U, 13 px apart; the sun marks go under them.')
    add('ico GRITSO', 45, 32, style_plate((('G', False, False), ('I', True, False), ('S', False, True))),
        'Gras, italique, souligné (French): G, I and S, 13 px apart; the sun marks go under them.')
    sh.add('cur ZOOMSCALE', 12, 6, rect(0.75, 0.75, 10.5, 4.5, 2.25, SUN, INK, 1.5),
           'The sun mark under the current zoom step and under the styles that are on.')
    scale = (circle(12, 13, 8, WHITE, INK, 2) + line(8, 13, 16, 13, INK, 2.5)
             + circle(58, 13, 8, WHITE, INK, 2) + line(54, 13, 62, 13, INK, 2.5) + line(58, 9, 58, 17, INK, 2.5)
             + circle(33, 11, 5, BLUE_XLT, INK, 2) + line(36.5, 14.5, 40, 18, INK, 3))
    scale += rect(1, 29, 66, 9, 4.5, PANEL, BLUE, 1.5)
    for s in range(5):
        cx = 2 + 13 * s + 6
        r = 1.2 + 0.35 * s
        scale += circle(cx, 33.5, r, BLUE_DK, None, 0)
    add('ico ZOOMSCALE1.1', 70, 40, scale,
        'Zoom scale: minus and plus above, a track of five steps below (13 px apart from x 2), the sun mark '
        'on the current step.')


def layout_icons(sh):
    sh.add('ico goPrev', 32, 32, circle(16, 16, 12, BLUE, INK, 2) + path('M18.5 9.5L12 16L18.5 22.5', 'none', WHITE, 3),
           'Previous page: a round blue button pointing left.')
    sh.add('ico goNext', 32, 32, circle(16, 16, 12, BLUE, INK, 2) + path('M13.5 9.5L20 16L13.5 22.5', 'none', WHITE, 3),
           'Next page: a round blue button pointing right.')

    def mini_page(text_top):
        b = rect(5.5, 2.5, 11, 16, 1.5, WHITE, INK, 1.5)
        pic = rect(7.5, 11.5 if text_top else 4.5, 7, 5, 1, LEAF_LT, None, 0) + \
            circle(12.5, 13 if text_top else 6, 1, SUN, None, 0)
        lines = ''.join(line(7.5, (5 if text_top else 12.5) + 2 * i, 14.5, (5 if text_top else 12.5) + 2 * i, INK, 1)
                        for i in range(3))
        arrow = path('M18.5 %s' % ('10V4M16.5 6L18.5 4L20.5 6' if text_top else '10V16M16.5 14L18.5 16L20.5 14'),
                     'none', CORAL, 1.5)
        return b + pic + lines + arrow
    sh.add('ico txtTop', 22, 22, mini_page(True), 'Put the text above the picture on the selected pages.')
    sh.add('ico txtBot', 22, 22, mini_page(False), 'Put the text below the picture on the selected pages.')

    def strip(picture_on_top):
        b = ''
        for style in range(5):
            x = 47 * style + 2
            b += rect(x + 0.5, 2.5, 35, 51, 2, WHITE, INK, 1.5)
            inner_h = 45.0
            text_h = {0: inner_h, 1: inner_h * 0.75 - 2, 2: inner_h * 0.5 - 2, 3: inner_h * 0.25 - 2, 4: 0}[style]
            pic_h = inner_h - text_h - (2 if 0 < style < 4 else 0)
            top = 5.5
            pic_y = top if picture_on_top else top + inner_h - pic_h
            text_y = top + pic_h + 2 if picture_on_top else top
            if style == 4:
                pic_y = top
            if pic_h > 0:
                b += rect(x + 3.5, pic_y, 29, pic_h, 1.5, LEAF_LT, None, 0)
                b += path('M%s %sL%s %sL%s %sL%s %s' % (f(x + 3.5), f(pic_y + pic_h), f(x + 13), f(pic_y + pic_h * 0.45),
                                                     f(x + 20), f(pic_y + pic_h * 0.8), f(x + 32.5), f(pic_y + pic_h)),
                          LEAF, None, 0)
                b += circle(x + 25, pic_y + min(5, pic_h / 3), min(2.5, pic_h / 5), SUN, None, 0)
            n = int(text_h // 4)
            for i in range(n):
                y = text_y + 1.5 + 4 * i
                b += line(x + 5, y, x + (21 if i == n - 1 and n > 1 else 31), y, BLUE, 1.5)
        return b
    sh.add('ico 5pagesTop', 228, 56, strip(True),
           'Page styles, picture on top: five pages in cells 40 px wide every 47 px (text only, three quarters, '
           'half, one quarter, picture only).')
    sh.add('ico 5pagesBot', 228, 56, strip(False),
           'Page styles, picture at the bottom: the same five pages with the text above the picture.')

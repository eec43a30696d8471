# The drawing kit of the interface pictures: the palette, a few shape
# helpers that write SVG elements, the greyed variant, letters as outlines,
# and the writer of one SVG file. Every picture source of assets/ is made
# with it, so the whole set shares one palette and one line.
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The palette (hex of the HSB values the style guide gives), with the few
# shades that the pictures derive from it.
INK = '#1F324D'
BLUE = '#6690CC'
BLUE_DK = '#4A70A8'
BLUE_LT = '#A9C4EA'
BLUE_XLT = '#D3E2F7'
PANEL = '#E6F0FF'
PAPER = '#FFFCF5'
WHITE = '#FFFFFF'
SUN = '#FFCF26'
SUN_DK = '#E5A91C'
SUN_LT = '#FFE79A'
CORAL = '#F26B55'
CORAL_DK = '#C9503D'
CORAL_LT = '#F9B2A6'
LEAF = '#62B36A'
LEAF_DK = '#44884B'
LEAF_LT = '#AEDDB2'
PLUM = '#9A6ABF'
PLUM_DK = '#734C94'
PLUM_LT = '#D3BDE6'
# Zone hues: project light blues, vocabulary deeper blues, schedule oranges.
SKY = '#7DB8E8'
SKY_LT = '#C4E1F7'
DEEP = '#4F62C4'
DEEP_LT = '#A7B2E6'
ORANGE = '#F5A13B'
ORANGE_LT = '#FBD29C'

STYLE = 'stroke-linecap="round" stroke-linejoin="round"'


def f(v):
    """A coordinate without a useless fraction."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ('%.2f' % v).rstrip('0').rstrip('.')


def paint(fill, stroke, sw):
    s = 'fill="%s"' % (fill or 'none')
    if stroke and sw:
        s += ' stroke="%s" stroke-width="%s" %s' % (stroke, f(sw), STYLE)
    return s


def rect(x, y, w, h, r=0, fill=WHITE, stroke=INK, sw=2, extra=''):
    rr = ' rx="%s"' % f(r) if r else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s %s/>' % (
        f(x), f(y), f(w), f(h), rr, paint(fill, stroke, sw), extra)


def circle(cx, cy, r, fill=WHITE, stroke=INK, sw=2, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" %s %s/>' % (f(cx), f(cy), f(r), paint(fill, stroke, sw), extra)


def ellipse(cx, cy, rx, ry, fill=WHITE, stroke=INK, sw=2, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s %s/>' % (
        f(cx), f(cy), f(rx), f(ry), paint(fill, stroke, sw), extra)


def path(d, fill='none', stroke=INK, sw=2, extra=''):
    return '<path d="%s" %s %s/>' % (d, paint(fill, stroke, sw), extra)


def line(x1, y1, x2, y2, stroke=INK, sw=2, extra=''):
    return '<path d="M%s %sL%s %s" fill="none" stroke="%s" stroke-width="%s" %s %s/>' % (
        f(x1), f(y1), f(x2), f(y2), stroke, f(sw), STYLE, extra)


def poly(points, fill=WHITE, stroke=INK, sw=2, closed=True, extra=''):
    d = 'M' + 'L'.join('%s %s' % (f(x), f(y)) for x, y in points) + ('Z' if closed else '')
    return path(d, fill if closed else 'none', stroke, sw, extra)


def group(body, transform='', opacity=None):
    t = ' transform="%s"' % transform if transform else ''
    o = ' opacity="%s"' % f(opacity) if opacity is not None else ''
    return '<g%s%s>%s</g>' % (t, o, body)


# Outlines of shapes as path data, all drawn the same way round, so that a
# silhouette made of several of them fills once where they overlap.
def d_rect(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return 'M%s %sH%sV%sH%sZ' % (f(x), f(y), f(x + w), f(y + h), f(x))
    return ('M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ' % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
        f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


def d_circle(cx, cy, r):
    return 'M%s %sA%s %s 0 1 1 %s %sA%s %s 0 1 1 %s %sZ' % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def d_ellipse(cx, cy, rx, ry):
    return 'M%s %sA%s %s 0 1 1 %s %sA%s %s 0 1 1 %s %sZ' % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


# Letters as outlines (the pictures carry no text elements).
_textpath = None
_cache = {}


def _tool():
    global _textpath
    if _textpath is None:
        exe = os.path.join(tempfile.gettempdir(), 'juxzerore-textpath')
        src = os.path.join(HERE, 'textpath.cpp')
        if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
            flags = subprocess.check_output(['pkg-config', '--cflags', '--libs', 'Qt6Gui'], text=True).split()
            subprocess.check_call(['g++', '-O1', '-fPIC', '-o', exe, src] + flags)
        _textpath = exe
    return _textpath


def text_outline(s, size, weight=700, italic=False, family='DejaVu Sans'):
    key = (s, size, weight, italic, family)
    if key not in _cache:
        out = subprocess.check_output([_tool(), family, str(size), str(weight), '1' if italic else '0', s],
                                      text=True, stderr=subprocess.DEVNULL).split('\n')
        _cache[key] = (float(out[0]), out[1])
    return _cache[key]


def text(s, x, y, size, fill=INK, weight=700, anchor='start', italic=False, family='DejaVu Sans',
         stroke=None, sw=0):
    """Letters on the baseline y; anchor start, middle or end at x."""
    width, d = text_outline(s, size, weight, italic, family)
    if anchor == 'middle':
        x -= width / 2
    elif anchor == 'end':
        x -= width
    extra = ''
    if stroke:
        extra = ' stroke="%s" stroke-width="%s" %s paint-order="stroke"' % (stroke, f(sw), STYLE)
    return '<path transform="translate(%s %s)" d="%s" fill="%s"%s/>' % (f(x), f(y), d, fill, extra)


def text_width(s, size, weight=700, italic=False, family='DejaVu Sans'):
    return text_outline(s, size, weight, italic, family)[0]


# The greyed variant: the same drawing in greys, 45 % lighter.
def _grey(m):
    h = m.group(1)
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    y = 0.299 * r + 0.587 * g + 0.114 * b
    y = y + 0.45 * (255 - y)
    v = max(0, min(255, int(round(y))))
    return '#%02X%02X%02X' % (v, v, v)


def greyed(body):
    return re.sub(r'#([0-9A-Fa-f]{6})\b', _grey, body)


# Darker by about 15 % of brightness (the pressed look of a skin).
def _darker(m):
    h = m.group(1)
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return '#%02X%02X%02X' % tuple(int(round(c * 0.85)) for c in (r, g, b))


def darker(body):
    return re.sub(r'#([0-9A-Fa-f]{6})\b', _darker, body)


def svg(w, h, body, comment):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s\n</svg>\n'
            % (comment.replace('--', '-'), f(w), f(h), f(w), f(h), body))


class Sheet:
    """Collects the pictures of one folder and writes them."""

    def __init__(self, folder):
        self.folder = folder
        self.pictures = {}

    def add(self, name, w, h, body, comment):
        if name in self.pictures:
            raise SystemExit('picture drawn twice: ' + name)
        self.pictures[name] = (w, h, body, comment)

    def add_with_greyed(self, name, w, h, body, comment):
        self.add(name, w, h, body, comment)
        self.add(name + ' ina', w, h, greyed(body), comment + ' Greyed: the command cannot run now.')

    def write(self):
        os.makedirs(self.folder, exist_ok=True)
        for name, (w, h, body, comment) in sorted(self.pictures.items()):
            with open(os.path.join(self.folder, name + '.svg'), 'w', encoding='utf-8') as out:
                out.write(svg(w, h, body, comment))
        return len(self.pictures)

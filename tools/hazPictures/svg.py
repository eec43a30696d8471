"""A small SVG writer: plain shapes and paths only, in the program's palette."""

INK = "#1F324D"
BLUE = "#6690CC"
PANEL = "#E6F0FF"
PAPER = "#FFFCF5"
SUN = "#FFCF26"
CORAL = "#F26B55"
LEAF = "#62B36A"
PLUM = "#9A6ABF"
WHITE = "#FFFFFF"
BLACK = "#000000"

SKINS = ["#F6D3B3", "#E8B48A", "#C98A5E", "#8D5A3B", "#6B4226", "#F2C9A0"]


def f(v):
    """A number as SVG writes it: whole values without a fraction."""
    v = round(float(v), 2)
    return str(int(v)) if v == int(v) else str(v)


class Svg:
    def __init__(self, width, height, stroke=3, ink=INK, out=None):
        """Drawn in a width x height space; written at the out size (w, h)
        when given, the drawing scaled to cover it and cut about its centre."""
        self.w, self.h = width, height
        self.out = out
        self.sw = stroke
        self.ink = ink
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def style(self, fill, stroke, sw, extra=""):
        st = ' fill="%s"' % (fill or "none")
        if stroke:
            st += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke, f(sw if sw is not None else self.sw))
        return st + extra

    def _stroke(self, stroke):
        return self.ink if stroke is True else stroke

    def rect(self, x, y, w, h, fill, stroke=True, r=0, sw=None, opacity=None):
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s%s/>' % (
            f(x), f(y), f(w), f(h), ' rx="%s"' % f(r) if r else "",
            self.style(fill, self._stroke(stroke), sw), op))

    def circle(self, cx, cy, r, fill, stroke=True, sw=None, opacity=None):
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
        self.add('<circle cx="%s" cy="%s" r="%s"%s%s/>' % (f(cx), f(cy), f(r), self.style(fill, self._stroke(stroke), sw), op))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=None, opacity=None, rot=0):
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s%s/>' % (
            f(cx), f(cy), f(rx), f(ry), self.style(fill, self._stroke(stroke), sw), op, tr))

    def path(self, d, fill, stroke=True, sw=None, opacity=None):
        op = ' opacity="%s"' % f(opacity) if opacity is not None else ""
        self.add('<path d="%s"%s%s/>' % (d, self.style(fill, self._stroke(stroke), sw), op))

    def poly(self, pts, fill, stroke=True, sw=None, closed=True, opacity=None):
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill if closed else None, stroke, sw, opacity)

    def line(self, x1, y1, x2, y2, stroke=True, sw=None):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (
            f(x1), f(y1), f(x2), f(y2), self.style(None, self._stroke(stroke), sw)))

    def limb(self, x1, y1, x2, y2, color, width, sw=None):
        """A thick rounded stroke with an ink outline: an arm, a leg, a branch."""
        o = sw if sw is not None else self.sw
        self.line(x1, y1, x2, y2, self.ink, width + 2 * o)
        self.line(x1, y1, x2, y2, color, width)

    def curve(self, d, color, width, sw=None):
        o = sw if sw is not None else self.sw
        self.path(d, None, self.ink, width + 2 * o)
        self.path(d, None, color, width)

    def group(self, tx=0, ty=0, s=1, rot=0, flip=False):
        t = "translate(%s %s)" % (f(tx), f(ty))
        if rot:
            t += " rotate(%s)" % f(rot)
        if s != 1 or flip:
            t += " scale(%s %s)" % (f(-s if flip else s), f(s))
        self.add('<g transform="%s">' % t)

    def end(self):
        self.add("</g>")

    def text(self):
        body = "\n".join(self.parts)
        ow, oh = self.out or (self.w, self.h)
        fit = ' preserveAspectRatio="xMidYMid slice"' if self.out else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n%s\n</svg>\n'
                % (ow, oh, self.w, self.h, fit, body))


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

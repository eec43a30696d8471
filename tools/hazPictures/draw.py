"""Writes every picture of the idea banks as SVG into assets/haz/pictures/.
Run: python3 tools/hazPictures/draw.py   (from the repository root)"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tale  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "haz", "pictures")


def main():
    pictures = dict(tale.PICTURES)
    try:
        import actions
        pictures.update(actions.PICTURES)
    except ImportError:
        pass
    try:
        import covers
        pictures.update(covers.PICTURES)
    except ImportError:
        pass
    os.makedirs(OUT, exist_ok=True)
    for name, draw in sorted(pictures.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8", newline="\n") as out:
            out.write(draw().text())
    print("%d pictures in %s" % (len(pictures), os.path.normpath(OUT)))


if __name__ == "__main__":
    main()

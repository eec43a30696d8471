#!/usr/bin/env python3
# Draws every interface picture of juxzerore as SVG sources: the bitmap
# library's pictures into assets/bitmaps/ (one file per library name) and the
# mouse cursors into assets/cursors/ with their hot-spot table, and the
# progress picture into assets/windows/ and each edition's splash and credits
# pictures into assets/windows/en/ and assets/windows/fr/, and the desktop's
# icons (the application's and the story file's) into assets/icons/. The SVG files
# are committed; run this again after changing a drawing here.
# Usage: tools/pictures/drawPictures.py   (from anywhere; needs Qt 6 and g++
# for the letter outlines)
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import Sheet  # noqa: E402
import furniture  # noqa: E402
import icons  # noqa: E402
import zones  # noqa: E402
import helpdraw  # noqa: E402
import linking  # noqa: E402
import book  # noqa: E402
import cursors  # noqa: E402
import windows  # noqa: E402
import desktopIcons  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def clear(folder, keep):
    if not os.path.isdir(folder):
        return
    for name in os.listdir(folder):
        if name.endswith('.svg') and name[:-4] not in keep:
            os.remove(os.path.join(folder, name))


def main():
    lib = Sheet(os.path.join(ROOT, 'assets', 'bitmaps'))
    furniture.panels(lib)
    furniture.scrollers(lib)
    furniture.skins(lib)
    icons.tool_icons(lib)
    icons.layout_icons(lib)
    zones.zones(lib)
    helpdraw.help_pictures(lib)
    linking.linking_pictures(lib)
    book.layout_screens(lib)
    book.idea_cards(lib)
    book.signature(lib)
    clear(lib.folder, lib.pictures)
    n = lib.write()

    cur = Sheet(os.path.join(ROOT, 'assets', 'cursors'))
    cursors.cursors(cur)
    clear(cur.folder, cur.pictures)
    m = cur.write()
    with open(os.path.join(cur.folder, 'hotspots.tsv'), 'w', encoding='utf-8') as out:
        out.write(cursors.hotspot_table())
    win = Sheet(os.path.join(ROOT, 'assets', 'windows'))
    windows.window_pictures(win)
    clear(win.folder, win.pictures)
    k = win.write()
    # The splash and credits pictures name the edition: one folder each.
    for edition in sorted(windows.EDITIONS):
        ed = Sheet(os.path.join(ROOT, 'assets', 'windows', edition))
        windows.edition_pictures(ed, edition)
        clear(ed.folder, ed.pictures)
        k += ed.write()
    ico = Sheet(os.path.join(ROOT, 'assets', 'icons'))
    desktopIcons.desktop_icons(ico)
    clear(ico.folder, ico.pictures)
    i = ico.write()
    print('drawPictures: %d library pictures, %d cursors, %d window pictures, %d desktop icons' % (n, m, k, i))


if __name__ == '__main__':
    main()

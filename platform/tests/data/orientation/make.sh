#!/bin/sh
# Writes the photos of the orientation tests: upright.png, four blocks of
# distinct colours, and oriented-N.jpg for N = 1 .. 8, whose stored pixels
# ImageMagick turned so that applying EXIF orientation N shows upright.png
# again; the EXIF segment holding only the orientation is put after the
# JPEG's start marker. Needs ImageMagick and python3.
set -e
cd "$(dirname "$0")"
convert -size 24x16 \( xc:'#e01010' xc:'#10c010' +append \) \( xc:'#1010e0' xc:'#e0e010' +append \) -append upright.png
# The inverse of what each orientation asks a viewer to do.
for n in 1 2 3 4 5 6 7 8; do
    case $n in
        1) op="" ;; 2) op="-flop" ;; 3) op="-rotate 180" ;; 4) op="-flip" ;;
        5) op="-transpose" ;; 6) op="-rotate 270" ;; 7) op="-transverse" ;; 8) op="-rotate 90" ;;
    esac
    # shellcheck disable=SC2086
    convert upright.png $op -strip -quality 95 stored.jpg
    python3 - "$n" stored.jpg "oriented-$n.jpg" <<'PY'
import struct, sys
n, src, dst = int(sys.argv[1]), sys.argv[2], sys.argv[3]
tiff = b'MM\x00\x2a' + struct.pack('>I', 8) + struct.pack('>H', 1) + struct.pack('>HHIHH', 0x0112, 3, 1, n, 0) + struct.pack('>I', 0)
app1 = b'Exif\x00\x00' + tiff
data = open(src, 'rb').read()
assert data[:2] == b'\xff\xd8'
open(dst, 'wb').write(data[:2] + b'\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + data[2:])
PY
done
rm -f stored.jpg

#!/usr/bin/env bash
# Regenerates the program's artwork in assets/:
#   assets/title.png                                 start-up screen background (991 x 561, RGB)
#   assets/icons/hicolor/<N>x<N>/apps/thwonk-plexor.png  icon renders of assets/icons/thwonk-plexor.svg
#
# Run from the repository root:  tools/make-artwork.sh
# Needs ImageMagick 6 (convert), rsvg-convert (librsvg2-bin) and the DejaVu fonts.
# The output is deterministic: fixed-seed star positions, no time stamps in the PNG files.

set -euo pipefail

if [[ ! -d assets || ! -d tools ]]; then
    echo "make-artwork.sh: run this from the repository root" >&2
    exit 1
fi

for tool in convert rsvg-convert; do
    command -v "$tool" >/dev/null || { echo "make-artwork.sh: $tool not found" >&2; exit 1; }
done

W=991
H=561
FONT_BOLD=DejaVu-Sans-Bold
FONT_BOLD_OBLIQUE=DejaVu-Sans-Bold-Oblique
PNG_OPTS=(-strip -define png:exclude-chunks=date,time)

# ---------------------------------------------------------------------------
# Title picture
# ---------------------------------------------------------------------------
# Most of the sky must stay pure black (0,0,0): the title window streams its
# star dashes over the black pixels only.  Everything below is drawn with flat
# colours; nothing is blurred, so no soft glow leaks into the sky.

# Half of the moon's ring (an ellipse 74 x 15 px tilted by -16 degrees around
# the moon's centre) as short line segments: side 1 is the near half, -1 the
# far half.  (Open polylines and arcs come out closed with ImageMagick 6.)
ring_half() {
    awk -v side="$1" 'BEGIN {
        pi = 3.14159265358979; a = -16 * pi / 180
        for (i = 0; i <= 48; i++) {
            t = pi * i / 48; x = -74 * cos(t); y = side * 15 * sin(t)
            X[i] = 850 + x * cos(a) - y * sin(a); Y[i] = 300 + x * sin(a) + y * cos(a)
        }
        for (i = 0; i < 48; i++)
            printf "line %.1f,%.1f %.1f,%.1f\n", X[i], Y[i], X[i + 1], Y[i + 1]
    }'
}

scene=$(
    # A few fixed background stars (single pixels), from a small LCG so the
    # picture is the same on every run.
    seed=20140
    echo "fill rgb(150,150,160) stroke none"
    for _ in $(seq 1 45); do
        seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
        x=$(( seed % W ))
        seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
        y=$(( seed % H ))
        echo "point $x,$y"
    done
    echo "fill rgb(230,230,240)"
    for _ in $(seq 1 12); do
        seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
        x=$(( seed % W ))
        seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
        y=$(( seed % H ))
        echo "point $x,$y"
    done

    # Planet in the lower left; the sun is to the upper right, so the limb
    # on that side is lit and the body darkens in steps towards the corner.
    echo "stroke none"
    echo "fill rgb(60,95,160)   circle 120,760 120,326"   # outer haze ring
    echo "fill rgb(150,200,255) circle 120,760 120,330"
    echo "fill rgb(70,115,190)  circle 112,768 112,342"
    echo "fill rgb(34,62,120)   circle 98,782  98,360"
    echo "fill rgb(20,38,80)    circle 80,800  80,382"
    echo "fill rgb(12,22,48)    circle 55,825  55,412"
    # cloud bands and dark seas, all well inside the disc
    echo "fill rgb(48,84,150)   ellipse 300,470 70,14 0,360"
    echo "fill rgb(48,84,150)   ellipse 240,430 50,9 0,360"
    echo "fill rgb(26,48,98)    ellipse 190,520 55,20 0,360"
    echo "fill rgb(16,30,64)    ellipse 120,470 40,16 0,360"
    echo "fill rgb(30,56,110)   ellipse 330,520 35,10 0,360"

    # Faint ringed moon on the right.  The far half of the ring is drawn
    # first, then the moon, then the near half of the ring.
    echo "fill none stroke rgb(78,72,60) stroke-width 4 stroke-linecap round"
    ring_half -1
    echo "stroke none"
    echo "fill rgb(92,92,104) circle 850,300 850,266"
    echo "fill rgb(54,54,64)  circle 845,304 845,272"
    echo "fill rgb(44,44,52)  ellipse 838,292 9,6 0,360"
    echo "fill rgb(44,44,52)  ellipse 856,318 6,4 0,360"
    echo "fill none stroke rgb(104,96,78) stroke-width 4 stroke-linecap round"
    ring_half 1
    echo "stroke-linecap butt"

    # Wire-frame 2 x 2 x 2 block of cubes in the lower right corner:
    # 27 dots and 54 lines, in an oblique projection.
    ox=772 oy=528        # front, bottom, left corner
    ux=52  vy=52         # one unit across and up
    dx=26  dy=20         # one unit of depth (to the right and up)
    echo "fill none stroke rgb(40,120,150) stroke-width 1.6"
    for a in 0 1 2; do
        for b in 0 1 2; do
            # along x: y = a, z = b
            x1=$(( ox + b * dx )); y1=$(( oy - a * vy - b * dy ))
            echo "line $x1,$y1 $(( x1 + 2 * ux )),$y1"
            # along y: x = a, z = b
            x1=$(( ox + a * ux + b * dx )); y1=$(( oy - b * dy ))
            echo "line $x1,$y1 $x1,$(( y1 - 2 * vy ))"
            # along z: x = a, y = b
            x1=$(( ox + a * ux )); y1=$(( oy - b * vy ))
            echo "line $x1,$y1 $(( x1 + 2 * dx )),$(( y1 - 2 * dy ))"
        done
    done
    echo "stroke none fill rgb(130,210,235)"
    for x in 0 1 2; do
        for y in 0 1 2; do
            for z in 0 1 2; do
                cx=$(( ox + x * ux + z * dx )); cy=$(( oy - y * vy - z * dy ))
                echo "circle $cx,$cy $(( cx + 3 )),$cy"
            done
        done
    done
    # one square of the block claimed by each player
    echo "fill none stroke-width 3"
    echo "stroke rgb(60,110,255) polygon $ox,$oy $(( ox + ux )),$oy $(( ox + ux )),$(( oy - vy )) $ox,$(( oy - vy )) $ox,$oy"
    echo "stroke rgb(235,50,50)  polygon $(( ox + ux + 2 * dx )),$(( oy - vy - 2 * dy )) $(( ox + 2 * ux + 2 * dx )),$(( oy - vy - 2 * dy )) $(( ox + 2 * ux + 2 * dx )),$(( oy - 2 * vy - 2 * dy )) $(( ox + ux + 2 * dx )),$(( oy - 2 * vy - 2 * dy )) $(( ox + ux + 2 * dx )),$(( oy - vy - 2 * dy ))"
)

convert -size "${W}x${H}" xc:black \
    -draw "$scene" \
    -font "$FONT_BOLD" -pointsize 66 -gravity north \
    -fill 'rgb(20,40,120)' -annotate +5+71 'Thwonk Plexor 2014' \
    -fill 'rgb(255,196,40)' -stroke 'rgb(120,60,0)' -strokewidth 1.5 \
    -annotate +0+66 'Thwonk Plexor 2014' \
    -stroke none \
    -font "$FONT_BOLD_OBLIQUE" -pointsize 42 \
    -fill 'rgb(20,40,120)' -annotate +4+160 'in 3D' \
    -fill 'rgb(120,220,255)' -annotate +0+156 'in 3D' \
    -type TrueColor -alpha off "${PNG_OPTS[@]}" \
    PNG24:assets/title.png

# ---------------------------------------------------------------------------
# Icon renders
# ---------------------------------------------------------------------------
for n in 16 32 48 64 128 256; do
    dir="assets/icons/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert -w "$n" -h "$n" assets/icons/thwonk-plexor.svg \
        | convert png:- "${PNG_OPTS[@]}" PNG32:"$dir/thwonk-plexor.png"
done

black=$(convert assets/title.png -fill white +opaque black -format '%[fx:1-mean]' info:)
echo "assets/title.png: $(identify -format '%wx%h %[type]' assets/title.png), pure black share $black"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
# Renders every PNG icon of Kadrelo from the SVG master kadrelo.svg next to this script:
#   hicolor/NxN/apps/io.github.tallowfen.Kadrelo.png   for N = 16 32 48 64 128 256
#   kadrelo-32-16colour.png                            32 x 32, 16-colour palette, 1-bit alpha
#                                                      (the window and About-box image)
# The PNGs are kept in the source tree, so building needs none of the tools used here.
# Run it again after editing kadrelo.svg and commit the results together with the SVG.
#
# Needs: rsvg-convert (Debian: librsvg2-bin), convert and identify (Debian: imagemagick).
set -euo pipefail
cd "$(dirname "$0")"

readonly app_id=io.github.tallowfen.Kadrelo
readonly master=kadrelo.svg
readonly sizes=(16 32 48 64 128 256)

for tool in rsvg-convert convert identify; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "error: $tool not found; on Debian: apt-get install librsvg2-bin imagemagick" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1. The hicolor theme icons, each rendered straight from the vector master.
for n in "${sizes[@]}"; do
    dir="hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert --width "$n" --height "$n" --keep-aspect-ratio "$master" --output "$work/icon.png"
    # Drop ancillary chunks (time stamps and the like) so that reruns give identical files.
    convert "$work/icon.png" -strip "PNG32:$dir/$app_id.png"
    echo "wrote $dir/$app_id.png"
done

# 2. The 16-colour 32 px image. A generic quantizer (-colors 16) spends its few entries
#    badly and leaves stray tinted pixels along the outlines, so the palette is built from
#    the SVG's own stroke colours instead: the outline colour (the one used most often),
#    and every digit colour pure and blended 40 % and 75 % towards the outline colour.
mix() { # mix '#rrggbb' '#rrggbb' PERCENT_OF_SECOND -> '#rrggbb'
    local a=${1#\#} b=${2#\#} pct=$3 out='#' i x y
    for i in 0 2 4; do
        x=$((16#${a:i:2}))
        y=$((16#${b:i:2}))
        out+=$(printf '%02x' $(((x * (100 - pct) + y * pct + 50) / 100)))
    done
    printf '%s\n' "$out"
}
mapfile -t colours < <(grep -o 'stroke="#[0-9A-Fa-f]\{6\}"' "$master" | cut -d'"' -f2 |
    tr 'A-F' 'a-f' | sort | uniq -c | sort -k1,1nr -k2 | awk '{print $2}')
if [ ${#colours[@]} -lt 2 ]; then
    echo "error: expected an outline colour and digit colours as stroke=\"#rrggbb\" in $master" >&2
    exit 1
fi
outline=${colours[0]}
palette=(xc:"$outline")
for c in "${colours[@]:1}"; do
    palette+=(xc:"$c" xc:"$(mix "$c" "$outline" 40)" xc:"$(mix "$c" "$outline" 75)")
done
# One palette entry stays free for the transparent colour.
if [ ${#palette[@]} -gt 15 ]; then
    echo "error: ${#palette[@]} opaque colours would not fit a 16-colour palette" >&2
    exit 1
fi
convert "${palette[@]}" +append "$work/palette.png"

# Colour: semi-transparent edge pixels are first laid on the outline colour (they are the
# outer rim of the outline), then every pixel takes its nearest palette entry, undithered.
# Alpha: opaque where the rendering is at least half covered, transparent elsewhere.
rsvg-convert --width 32 --height 32 --keep-aspect-ratio "$master" --output "$work/32.png"
convert "$work/32.png" \
    \( -clone 0 -background "$outline" -flatten +dither -remap "$work/palette.png" \) \
    \( -clone 0 -alpha extract -threshold 50% \) \
    -delete 0 -alpha off -compose CopyOpacity -composite \
    -strip "PNG8:kadrelo-32-16colour.png"
used=$(identify -format '%k' kadrelo-32-16colour.png)
if [ "$used" -gt 16 ]; then
    echo "error: kadrelo-32-16colour.png has $used colours, more than 16" >&2
    exit 1
fi
echo "wrote kadrelo-32-16colour.png ($used colours, transparent one included)"

# The same picture as XPM source, compiled into the program: the windows get their icon without
# any image decoder being looked up at start-up.
convert kadrelo-32-16colour.png "$work/icon.xpm"
sed 's/^static const char \*[A-Za-z0-9_]*\[\]/static const char* const kadrelo_icon_xpm[]/' \
    "$work/icon.xpm" >kadrelo-32-16colour.xpm
grep -q 'kadrelo_icon_xpm' kadrelo-32-16colour.xpm || {
    echo "error: could not name the XPM array" >&2
    exit 1
}
echo "wrote kadrelo-32-16colour.xpm"

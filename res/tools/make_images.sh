#!/bin/sh
# Draws the maker's logo bitmaps and the application icon with ImageMagick and writes them to
# res/images/. The bitmaps are 24-bit BMP files (no alpha): 132 is 53 x 37, 133 is 106 x 74 and
# 144 is 32 x 24 pixels. The icon is a set of PNG files, 16 to 256 pixels square.
# Each picture is drawn at four times its size and scaled down, which smooths its edges.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/images"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

navy='#1d3f73'

# The emblem is the scalable icon, images/app_icon.svg (a navy rounded square with a white V and a
# gold dot over its right arm), rendered at 256 x 256 by rsvg-convert (Debian: librsvg2-bin).
emblem() {
  rsvg-convert -w 256 -h 256 -b none "$out/app_icon.svg" -o "$1"
}

emblem "$tmp/emblem.png"

# Application icon (resource 128).
for size in 16 32 48 256; do
  convert "$tmp/emblem.png" -filter Lanczos -resize "${size}x${size}" \
    -depth 8 -define png:color-type=6 "$out/app_icon_${size}.png"
done

# Wide logo, 424 x 296 (four times 106 x 74): the emblem over the word mark.
convert -size 424x296 gradient:'#ffffff'-'#e4ebf5' \
  \( "$tmp/emblem.png" -resize 150x150 \) -geometry +137+12 -composite \
  -font Helvetica-Bold -pointsize 84 -fill "$navy" -gravity north -annotate +0+160 'VANTOR' \
  -font Helvetica-Bold -pointsize 30 -fill "#b07d10" -gravity north -annotate +0+250 'JUDGING SYSTEMS' \
  "$tmp/logo_wide.png"

# Bitmap 133 (About box), 106 x 74; bitmap 132 (splash), 53 x 37.
convert "$tmp/logo_wide.png" -filter Lanczos -resize 106x74! -background white -flatten \
  -type TrueColor BMP3:"$out/logo_133.bmp"
convert "$tmp/logo_wide.png" -filter Lanczos -resize 53x37! -background white -flatten \
  -type TrueColor BMP3:"$out/logo_132.bmp"

# Bitmap 144 (main window), 32 x 24: the emblem alone on the window's button-face grey.
convert -size 128x96 xc:'#efefef' \
  \( "$tmp/emblem.png" -resize 92x92 \) -geometry +18+2 -composite \
  -filter Lanczos -resize 32x24! -type TrueColor BMP3:"$out/logo_144.bmp"

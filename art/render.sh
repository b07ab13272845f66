#!/bin/sh
# Renders the window pictures from the SVG sources in art/svg/ into ui/images/,
# writes ui/images/images.qrc (prefix /images) and the notebook icon ks.gif
# for data/ and notes/. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
svg="$here/svg"
out="$root/ui/images"
mkdir -p "$out"

render_at() { # zoom source.svg target.png
  rsvg-convert -z "$1" "$2" -o "$3.tmp.png"
  convert "$3.tmp.png" -strip "PNG32:$3"
  rm -f "$3.tmp.png"
}

# Each picture at its size and, beside it as name@2x.png, at twice the size: Qt takes the
# @2x file on a screen of double density (QT_SCALE_FACTOR=2 and the like).
render() { # source.svg target.png
  render_at 1 "$1" "$2"
  render_at 2 "$1" "${2%.png}@2x.png"
}

for name in banner logo loading about search category lastsearch favourites recipe own-recipe own-recipes icon left bottom1 bottom2; do
  render "$svg/$name.svg" "$out/$name.png"
done
for f in "$svg"/glyphs/*.svg; do
  name=$(basename "$f" .svg)
  render "$f" "$out/$name.png"
done

# Filler: the banner's last pixel column, stretched by the window to its right.
convert "$out/banner.png" -crop 1x166+779+0 +repage -strip "PNG32:$out/filler.png"
convert "$out/banner@2x.png" -crop 2x332+1558+0 +repage -strip "PNG32:$out/filler@2x.png"

# Notebook icon (GIF has no soft alpha, so it sits on the page colour).
rsvg-convert -w 32 -h 32 "$svg/ks.svg" | convert - -background '#fbf5e6' -flatten -colors 64 "$root/data/ks.gif"
cp "$root/data/ks.gif" "$root/notes/ks.gif"

# The desktop icon for the icon theme (hicolor), one PNG per size beside the SVG source.
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$svg/icon.svg" -o "$root/packaging/icons/$size.tmp.png"
  convert "$root/packaging/icons/$size.tmp.png" -strip "PNG32:$root/packaging/icons/$size.png"
  rm -f "$root/packaging/icons/$size.tmp.png"
done

# Qt resource file listing every picture.
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '  <qresource prefix="/images">'
  for p in $(cd "$out" && ls *.png | sort); do
    echo "    <file>$p</file>"
  done
  echo '  </qresource>'
  echo '</RCC>'
} > "$out/images.qrc"

(cd "$out" && identify -format '%f %wx%h\n' *.png)

#!/bin/sh
# Renders the program's icon, resources/desktop/quelmor.svg, into the PNG
# sizes installed in the hicolor icon theme (48 x 48 and 128 x 128).  Uses
# rsvg-convert when available, ImageMagick's convert otherwise.  The PNGs
# are committed; run this again after changing the SVG.
set -eu
ici=$(cd "$(dirname "$0")" && pwd)
dossier="$ici/../../resources/desktop"
for taille in 48 128; do
  sortie="$dossier/quelmor-$taille.png"
  if command -v rsvg-convert >/dev/null 2>&1; then
    rsvg-convert -w "$taille" -h "$taille" "$dossier/quelmor.svg" -o "$sortie"
  else
    convert -background none -density 384 "$dossier/quelmor.svg" \
      -resize "${taille}x$taille" "$sortie"
  fi
  echo "$sortie"
done

#!/bin/sh
# Draws the three disclaimer pictures shown by Aide > Avertissement:
# resources/disclaimer/Disclaimimage{Fra,Eng,Esp}.png, 480 x 300.
# Needs ImageMagick's convert and the DejaVu fonts.  The texts must not
# hold '%' or a backslash (ImageMagick would read them as escapes).  The pictures are
# committed; run this again only to change them.
set -eu
ici=$(cd "$(dirname "$0")" && pwd)
sortie="$ici/../../resources/disclaimer"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$sortie"

encre='#12324f'
bleu='#0b3d66'

# The background, common to the three pictures: sky, sea, a grey battleship
# on the horizon, and a cream card for the text.
convert -size 480x300 gradient:'#cfeaff'-'#7fb8e6' \
  -fill '#2a6fb0' -draw 'rectangle 0,254 480,300' \
  -fill '#3f86c6' -draw 'rectangle 0,254 480,259' \
  -stroke '#a9d3f5' -strokewidth 2 -fill none \
  -draw 'bezier 10,270 30,264 50,276 70,270' \
  -draw 'bezier 190,266 210,260 230,272 250,266' \
  -draw 'bezier 270,284 290,278 310,290 330,284' \
  -draw 'bezier 400,288 420,282 440,294 460,288' \
  -stroke none -fill '#5d6670' \
  -draw 'polygon 320,254 464,254 455,265 329,265' \
  -draw 'rectangle 364,244 422,254' \
  -draw 'rectangle 378,235 408,244' \
  -draw 'rectangle 391,226 396,235' \
  -draw 'rectangle 340,248 364,251' \
  -draw 'rectangle 422,248 448,251' \
  -fill '#8e969e' -draw 'polygon 320,254 464,254 462,257 322,257' \
  "$tmp/fond.png"

carte() {
  # $1 title, $2 footer, $3 output; bullets in $tmp/p1.txt ... p4.txt
  i=1
  liste=""
  while [ -f "$tmp/p$i.txt" ]; do
    convert -background none -fill "$encre" -font DejaVu-Sans -pointsize 12.5 \
      -size 372x caption:"$(cat "$tmp/p$i.txt")" "$tmp/c$i.png"
    convert -background none -fill "$bleu" -font DejaVu-Sans-Bold -pointsize 14 \
      label:'•' "$tmp/b$i.png"
    convert -size 392x"$(identify -format %h "$tmp/c$i.png")" xc:none \
      "$tmp/b$i.png" -geometry +2-2 -composite \
      "$tmp/c$i.png" -geometry +20+0 -composite "$tmp/l$i.png"
    liste="$liste $tmp/l$i.png"
    i=$((i + 1))
  done
  # shellcheck disable=SC2086
  convert -background none $liste -splice 0x7 -append -chop 0x7 "$tmp/texte.png"
  # centred in the height of the card (46 to 222)
  haut=$(( 46 + (176 - $(identify -format %h "$tmp/texte.png")) / 2 ))
  # The card stands in the sky, above the ship and the sea.
  convert "$tmp/fond.png" \
    -fill '#00000028' -stroke none -draw 'roundrectangle 22,52 464,228 12,12' \
    -fill '#fffdf4' -stroke "$bleu" -strokewidth 1.5 \
    -draw 'roundrectangle 16,46 458,222 12,12' \
    -stroke none -fill '#ffffff' -font DejaVu-Sans-Bold -pointsize 24 \
    -draw "text 20,34 '$1'" \
    -fill "$bleu" -draw "text 18,32 '$1'" \
    "$tmp/texte.png" -geometry +34+"$haut" -composite \
    -fill '#ffffff' -font DejaVu-Sans-Oblique -pointsize 11 \
    -draw "text 18,290 '$2'" \
    -strip "PNG24:$3"
}

ecrit() {
  rm -f "$tmp"/p*.txt
  n=1
  for p in "$@"; do
    printf '%s' "$p" > "$tmp/p$n.txt"
    n=$((n + 1))
  done
}

ecrit "Bataille navale n'est qu'un jeu : amusez-vous bien !" \
  "L'ordinateur apprend comment vous placez vos bateaux et s'en sert pour les trouver. Variez vos flottilles !" \
  "Vos profils (fichiers .qelmor) restent sur cet ordinateur, dans ~/.local/share/quelmor. Rien n'est envoyé ailleurs, et rien n'est enregistré sans la commande Enregistrer." \
  "Ce logiciel est fourni tel quel, sans aucune garantie."
carte "Avertissement" "Un clic ferme cette fenêtre." "$sortie/DisclaimimageFra.png"

ecrit "Battleships is a game, nothing more: have fun!" \
  "The computer learns how you lay out your fleet and uses it to find your ships. Vary your layouts!" \
  "Your profiles (.qelmor files) stay on this computer, in ~/.local/share/quelmor. Nothing is sent anywhere, and nothing is saved unless you choose Save." \
  "This software is provided as it is, without any warranty."
carte "Disclaimer" "Click to close." "$sortie/DisclaimimageEng.png"

ecrit "Batalla naval es un juego y nada más: ¡que se divierta!" \
  "El ordenador aprende cómo coloca usted su flota y lo aprovecha para encontrar sus barcos. ¡Varíe sus flotas!" \
  "Sus perfiles (archivos .qelmor) se quedan en este ordenador, en ~/.local/share/quelmor. No se envía nada a ninguna parte y nada se guarda sin la orden Guardar." \
  "Este programa se ofrece tal cual, sin ninguna garantía."
carte "Advertencia" "Un clic cierra esta ventana." "$sortie/DisclaimimageEsp.png"

ls -l "$sortie"

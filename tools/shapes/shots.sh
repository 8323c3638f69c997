#!/usr/bin/env bash
# Screenshots of every screen and dialog at the screen shapes players hold, for looking at them:
#   tools/shapes/shots.sh GAME OUT [LANGUAGE] [WxH ...]
# LANGUAGE is a stored language code (tr en jp arp ua ru ind; default en). The default shapes:
# 9:16 and 20:9 phones, a 4:3 tablet upright, 4:3 and 16:9 landscape. PNGs land in OUT/WxH/.
set -euo pipefail
game="$1"
out="$2"
lang="${3:-en}"
shift $(( $# < 3 ? $# : 3 ))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1080x1920 1080x2400 1536x2048 1440x1080 1920x1080)
for size in "${sizes[@]}"; do
  dir="$out/$size"
  rm -rf "$dir"
  mkdir -p "$dir"
  cat > "$dir/script.txt" <<SCRIPT
store set "hangi dil" text $lang
store set OyunZorluk int 0
wait 1
screenshot $dir/01-intro.png
wait 3.5
screenshot $dir/02-howto.png
tap btnSag
wait 0.6
screenshot $dir/03-howto-2.png
tap btnAnladim
wait 1
screenshot $dir/04-menu.png
tap btnCikis
wait 0.6
screenshot $dir/05-quit.png
tap btnIptal
wait 0.6
tap btnPlay
wait 1
screenshot $dir/06-categories.png
tap btnManzara
wait 2.5
screenshot $dir/07-levels.png
tap btnIleri
wait 0.8
screenshot $dir/08-levels-2.png
tap btnGeri
wait 0.8
tap gridLayout/0
wait 1
screenshot $dir/09-level-preview.png
wait 4.5
tap Kart01
wait 0.3
screenshot $dir/10-level-play.png
tap btnPause
wait 0.6
screenshot $dir/11-pause.png
tap btnDevam
wait 1.2
tap Kart01
wait 1.2
tap Kart02
wait 1.2
tap Kart01
wait 1.2
tap Kart03
wait 1.2
tap Kart02
wait 1.2
tap Kart03
wait 1.2
tap Kart01
wait 1.2
tap Kart04
wait 0.6
screenshot $dir/12-result.png
wait 1.0
screenshot $dir/13-painting-found.png
tap btnKapat
wait 0.5
tap btnMenu
wait 2
tap btnAnaMenu
wait 2
back
wait 1
tap btnSergi
wait 2
screenshot $dir/14-gallery.png
tap btnManzara
wait 1.5
screenshot $dir/15-gallery-landscapes.png
tap btnCikis
wait 2
tap btnAyarlar
wait 1.5
screenshot $dir/17-settings.png
tap btnSil
wait 0.6
screenshot $dir/18-delete.png
tap btnIptal
wait 0.6
tap btnHakkimizda
wait 1
screenshot $dir/19-about.png
SCRIPT
  # The full-size viewer, from a gallery that has a painting.
  cat > "$dir/viewer.txt" <<SCRIPT
store set "hangi dil" text $lang
store set Koleksiyon-MANZARAKOLAY1 text buluntu
wait 4.5
tap btnAnladim
wait 1
tap btnSergi
wait 2
tap btnManzara
wait 1.5
tap Cerceveler/0
wait 1.5
screenshot $dir/16-viewer.png
SCRIPT
  # The language is read when the game starts (its first start takes the device's): a first
  # short run stores it.
  for d in data data2; do
    printf 'wait 1\nstore set "hangi dil" text %s\nquit\n' "$lang" | "$game" --headless --data-dir "$dir/$d" --script - > /dev/null 2>&1 || true
  done
  "$game" --headless --data-dir "$dir/data" --seed 3 --window "$size" --script "$dir/script.txt" > "$dir/log.txt" 2>&1 || true
  "$game" --headless --data-dir "$dir/data2" --seed 3 --window "$size" --script "$dir/viewer.txt" >> "$dir/log.txt" 2>&1 || true
  grep -i "fail\|cannot\|error" "$dir/log.txt" | head -5 || true
done

#!/usr/bin/env bash
# At a desktop scale of 2 the pictures are drawn at the screen's device pixels: the
# HSV wheel's pixels follow the disc formulas at each device pixel's centre, and the
# wheel and the value slider's arrows are not 1x pictures doubled (a doubled picture
# is made of 2 x 2 blocks of one color).
source "$(dirname "$0")/lib.sh"
e2e_start_x
export QT_SCALE_FACTOR=2
S=2
e2e_launch
xdotool windowfocus --sync "$E2E_WID" || true

eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
[ "$WIDTH" -ge $((S * 540)) ] || e2e_fail "the window is $WIDTH pixels wide: not drawn at scale $S"

# Window coordinates are device pixels; the layout below is in logical ones.
PAGE_X=16 PAGE_Y=42
WHEEL_X=$((PAGE_X + 25)) WHEEL_Y=$((PAGE_Y + 10)) WHEEL_R=125
e2e_click $((S * 306)) $((S * 29))                             # HSV Circle page
sleep 0.5
e2e_click $((S * (PAGE_X + 304))) $((S * (PAGE_Y + 20)))         # the value slider near its top
sleep 0.5
e2e_click $((S * (WHEEL_X + 200))) $((S * (WHEEL_Y + 120)))      # the wheel, so it shows a marker
sleep 0.8
e2e_window_origin
shot=$(e2e_shot "hsv-circle-scale2")
ox=$((E2E_WX + S * WHEEL_X)) oy=$((E2E_WY + S * WHEEL_Y))

# Pixels of an area that differ from the area shrunk to half and doubled again.
undoubled() {  # x y w h
  convert "$shot" -crop "${3}x${4}+$1+$2" +repage "$E2E_DIR/crop.png"
  convert "$E2E_DIR/crop.png" -sample 50% -sample 200% "$E2E_DIR/doubled.png"
  compare -metric AE "$E2E_DIR/crop.png" "$E2E_DIR/doubled.png" null: 2>&1 || true
}
n=$(undoubled $((ox + S * 60)) $((oy + S * 60)) 80 80)
[ "${n%%.*}" -gt 1000 ] || e2e_fail "the wheel's inside looks doubled ($n pixels differ from a doubled copy)"
n=$(undoubled $((ox - 4)) $((oy + S * (WHEEL_R - 20))) 24 80)
[ "${n%%.*}" -gt 10 ] || e2e_fail "the wheel's rim looks doubled ($n pixels differ from a doubled copy)"
vx=$((E2E_WX + S * (PAGE_X + 284))) vy=$((E2E_WY + S * (PAGE_Y + 10)))
n=$(undoubled "$vx" "$vy" $((S * 40)) $((S * 270)))
[ "${n%%.*}" -gt 10 ] || e2e_fail "the value slider's arrows look doubled ($n pixels differ from a doubled copy)"

# The formulas at device pixel centres: logical x = (d + 0.5) / S - 0.5 from the
# wheel's corner, hue and saturation from the offset to the centre pixel (R, R); the
# value is the pixel's largest channel.
for d in "170 250" "300 120" "140 330" "250 390" "330 260"; do
  set -- $d
  got=$(e2e_pixel "$shot" $((ox + $1)) $((oy + $2)))
  gr=$((16#${got:0:2})) gg=$((16#${got:2:2})) gb=$((16#${got:4:2}))
  value=$gr
  [ "$gg" -gt "$value" ] && value=$gg
  [ "$gb" -gt "$value" ] && value=$gb
  [ "$value" -gt 100 ] || e2e_fail "the wheel's value is $value, too dark to check its colors"
  want=$(awk -v dx="$1" -v dy="$2" -v s=$S -v r=$WHEEL_R -v v="$value" 'BEGIN {
    pi = atan2(0, -1)
    x = (dx + 0.5) / s - 0.5 - r; y = (dy + 0.5) / s - 0.5 - r
    a = int((atan2(x, y) / pi + 1) * 180 + 0.5); h = a + 90; if (h > 360) h = a - 270
    sat = int(sqrt(x * x + y * y) * 255 / r + 0.5); if (sat > 255) sat = 255
    h = h % 360; f = h / 60; i = int(f); f = f - i
    p = v * (255 - sat) / 255; q = v * (255 - sat * f) / 255; t = v * (255 - sat * (1 - f)) / 255
    if (i == 0) { R = v; G = t; B = p } else if (i == 1) { R = q; G = v; B = p }
    else if (i == 2) { R = p; G = v; B = t } else if (i == 3) { R = p; G = q; B = v }
    else if (i == 4) { R = t; G = p; B = v } else { R = v; G = p; B = q }
    printf "%d %d %d\n", R + 0.5, G + 0.5, B + 0.5 }')
  set -- $want
  for pair in "$gr $1" "$gg $2" "$gb $3"; do
    set -- $pair
    diff=$(($1 - $2))
    [ ${diff#-} -le 3 ] || e2e_fail "wheel device pixel ($d) shows #$got, the formulas give $want"
  done
  echo "device pixel $d: #$got"
done
echo "scale $S: the wheel and the slider are drawn at device pixels"

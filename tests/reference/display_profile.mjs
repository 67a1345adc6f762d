// Expected values for screen pixels read through a display's profile
// (tests/core/DisplayProfileTest.cpp):
//   node display_profile.mjs   rows {display, r, g, b, p3, hex, outside, oklch}
// Each display is a space colorjs.io knows: Display P3 ("p3"), Adobe RGB ("a98rgb"), and
// Rec. 2020's primaries with a plain 2.2 gamma (no space CSS names: its pixels are
// linearised here and given as linear Rec. 2020). A pixel's bytes / 255 are the space's
// channels; p3 is the color in Display P3 (unclamped), hex the sRGB color CSS maps it to
// (OKLCh chroma reduction, channels rounded to bytes), outside whether the unmapped sRGB
// channels leave 0..1 by more than half a byte step, oklch its OKLCh (NaN hue as 0).
// (toGamut changes the color it is called on: it maps a copy.)
import Color from "colorjs.io";

const pixels = [[255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 255], [0, 0, 0], [128, 64, 200],
                [30, 200, 100], [250, 250, 10], [10, 10, 10], [200, 120, 90]];
const displays = {
  p3: (r, g, b) => new Color("p3", [r, g, b]),
  a98: (r, g, b) => new Color("a98rgb", [r, g, b]),
  rec2020g22: (r, g, b) => new Color("rec2020-linear", [r, g, b].map(v => Math.pow(v, 2.2))),
};
const byte = v => Math.round(Math.min(1, Math.max(0, v)) * 255);
const hex = coords => "#" + coords.map(v => byte(v).toString(16).padStart(2, "0")).join("");
const f = v => (Number.isNaN(v) || v === null ? 0 : v).toFixed(7);
for (const [name, make] of Object.entries(displays))
  for (const [r, g, b] of pixels) {
    const c = make(r / 255, g / 255, b / 255);
    const raw = c.to("srgb").coords;
    const outside = raw.some(v => v < -0.5 / 255 || v > 1 + 0.5 / 255);
    const mapped = c.clone().toGamut({ space: "srgb", method: "css" }).to("srgb").coords;
    const p3 = c.to("p3").coords.map(f).join(", ");
    const oklch = c.to("oklch").coords.map(f).join(", ");
    console.log(`      {"${name}", ${r}, ${g}, ${b}, {${p3}}, "${hex(mapped)}", ${outside}, {${oklch}}},`);
  }

// Expected values for colors kept at full precision (tests/core/ColorValueTest.cpp):
//   node color_value.mjs   rows {text, p3, a98, oklch, lab} : the color converted by
// colorjs.io, each channel unrounded, hue in degrees (NaN hues written as 0).
import Color from "colorjs.io";

const texts = [
  "oklch(70% 0.1 150)", "oklch(0.9 0.25 140)", "oklch(0.63 0.26 29)", "oklch(0.5 0.4 270)",
  "color(display-p3 1 0 0)", "color(display-p3 0 1 0)", "color(display-p3 0.2 0.9 0.3)",
  "color(display-p3 0.458 0.985 0.298)", "color(a98-rgb 1 0 0)", "color(a98-rgb 0.2 0.7 0.4)",
  "color(rec2020 0.3 0.6 0.2)", "color(prophoto-rgb 0.4 0.5 0.6)", "lab(60 90 -60)", "lch(80 130 200)",
  "color(srgb 0.25 0.5 0.75)", "color(xyz-d65 0.2 0.3 0.4)",
];
const fix = (v) => (Number.isNaN(v) ? 0 : Number(v.toPrecision(12)));
const rows = texts.map((text) => {
  const c = new Color(text);
  return {
    text,
    p3: c.to("p3").coords.map(fix),
    a98: c.to("a98rgb").coords.map(fix),
    oklch: c.to("oklch").coords.map(fix),
    lab: c.to("lab").coords.map(fix),
  };
});
for (const r of rows)
  console.log(`{"${r.text}", {${r.p3.join(", ")}}, {${r.a98.join(", ")}}, {${r.oklch.join(", ")}}, {${r.lab.join(", ")}}},`);

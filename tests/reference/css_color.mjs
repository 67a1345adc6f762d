// Expected values for the CSS color texts the program reads and writes:
//   node css_color.mjs parse   rows {text, r, g, b, outside} for ColorTextTest's table
//   node css_color.mjs write   rows {r, g, b, lab, lch, oklab, hwb, p3} for CssColorFormatsTest
// A text is drawn as colorjs.io draws it in sRGB: converted, then mapped into sRGB with
// CSS's method (OKLCh chroma reduction), each channel rounded to a byte. "outside" says
// whether the unmapped sRGB channels leave 0..1 by more than half a byte step.
import Color from "colorjs.io";

const parseTexts = [
  // lab()
  "lab(0 0 0)", "lab(100 0 0)", "lab(50 50 0)", "lab(70 -45 0)", "lab(70 0 70)", "lab(55 -40 -60)",
  "lab(29.2345 39.3825 20.0664)", "lab(52.2345 40.1645 59.9971)", "lab(60.2345 -5.3654 -58.956)",
  "lab(62.2345% -34.9638 47.7721)", "lab(67.5345 -8.6911 -41.6019)", "lab(50% 50% -50%)",
  "lab(54.29 80.8 69.89)", "lab(90 -100 100)", "lab(30 80 -120)",
  // lch()
  "lch(29.2345 44.2 27)", "lch(52.2345 72.2 56.2)", "lch(60.2345 59.2 95.2)", "lch(62.2345% 59.2 126.2)",
  "lch(67.5345 42.5 258.2)", "lch(50 50 0.5turn)", "lch(50 100% 90deg)", "lch(50 30 -90)", "lch(80 130 200)",
  "lch(40 20 3.14159rad)", "lch(60 40 100grad)",
  // oklab()
  "oklab(40.101% 0.1147 0.0453)", "oklab(59.686% 0.1009 0.1192)", "oklab(0.65125 -0.0320 0.1274)",
  "oklab(66.016% -0.1084 0.1114)", "oklab(72.322% -0.0465 -0.1150)", "oklab(0.5 0 0)", "oklab(50% 25% -25%)",
  "oklab(0.8 -0.3 0.2)", "oklab(1 -0.26 -0.082)", "oklab(0 0.2 0.1)", "oklab(-0.5 0.1 0.1)",
  // oklch()
  "oklch(40.101% 0.12332 21.555)", "oklch(59.686% 0.15619 49.7694)", "oklch(0.65125 0.13138 104.097)",
  "oklch(0.66016 0.15546 134.231)", "oklch(72.322% 0.12403 247.996)", "oklch(0.7 0.3 30)",
  "oklch(62.8% 0.2577 29.23)", "oklch(0.637 0.237 25.331)", "oklch(0.623 0.214 259.815)",
  "oklch(0.723 0.219 149.579)", "oklch(0.9 0.25 140)", "oklch(0.5 0.4 270)", "oklch(0.97 0.2 100)",
  "oklch(0.3 0.3 300)", "oklch(0.8 0.37 200)", "oklch(50% 50% 180)",
  "oklch(250% 0.334 328.7)", "oklch(100% 0.4 0)", "oklch(0% 0.3 30)",
  // hwb()
  "hwb(120 30% 50%)", "hwb(0 0% 0%)", "hwb(90deg 50% 50%)", "hwb(0 100% 100%)", "hwb(200 60% 60%)",
  "hwb(195 0% 0%)", "hwb(330 12% 25%)", "hwb(0.25turn 20% 10%)",
  // color()
  "color(display-p3 1 0 0)", "color(display-p3 0.5 0.5 0.5)", "color(display-p3 0 1 0)",
  "color(display-p3 0.9 0.3 0.1)", "color(display-p3 0.2 0.6 0.9)", "color(srgb 1 0.5 0)",
  "color(srgb 100% 50% 0%)", "color(srgb 1.2 0 0)", "color(srgb-linear 0.5 0.2 0.1)",
  "color(srgb-linear 1 1 1)", "color(a98-rgb 1 0 0)", "color(a98-rgb 0.5 0.6 0.7)",
  "color(prophoto-rgb 0.4 0.5 0.6)", "color(prophoto-rgb 1 0 0)", "color(rec2020 0.5 0.5 0.5)",
  "color(rec2020 1 0 0)", "color(rec2020 0.3 0.6 0.2)", "color(xyz 0.2 0.3 0.4)", "color(xyz-d65 0.2 0.3 0.4)",
  "color(xyz-d50 0.2 0.3 0.4)", "color(xyz-d50 0.4 0.3 0.2)", "color(xyz 0.95047 1 1.08883)",
];

const byte = v => Math.round(Math.min(1, Math.max(0, v)) * 255);

if (process.argv[2] === "parse") {
  for (const text of parseTexts) {
    const c = new Color(text);
    const raw = c.to("srgb").coords;
    const outside = raw.some(v => v < -0.5 / 255 || v > 1 + 0.5 / 255);
    // Mapped from the color as written, as CSS maps it: a detour through sRGB first
    // would leave oklab(1 ...) a hair under white.
    const m = c.toGamut({ space: "srgb", method: "css" }).to("srgb").coords;
    console.log(`      {"${text}", ${m.map(byte).join(", ")}, ${outside}},`);
  }
} else {
  const colors = [[255, 0, 0], [0, 255, 0], [0, 0, 255], [255, 255, 255], [0, 0, 0], [128, 128, 128],
                  [51, 102, 153], [255, 204, 0], [122, 31, 61], [1, 2, 3], [200, 100, 0], [0, 128, 128],
                  [255, 0, 128], [30, 144, 255], [240, 248, 255], [17, 34, 51]];
  const f = v => (Number.isNaN(v) || v === null ? 0 : v).toFixed(7);
  for (const [r, g, b] of colors) {
    const c = new Color("srgb", [r / 255, g / 255, b / 255]);
    const parts = ["lab", "lch", "oklab", "hwb", "p3"].map(s => `{${c.to(s).coords.map(f).join(", ")}}`);
    console.log(`      {${r}, ${g}, ${b}, ${parts.join(", ")}},`);
  }
}

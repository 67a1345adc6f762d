// Expected values of the scheme tests (tests/core/ColorSchemesTest.cpp): midpoints of
// mixes interpolated in OKLab, OKLCh (shorter hue arc), sRGB and linear sRGB, mapped
// into sRGB with CSS Color 4's method, and harmony partners' hues.
import Color from "colorjs.io";
const byte = (c) => c.coords.map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255));
const hex = (c) => "#" + byte(c).map((v) => v.toString(16).padStart(2, "0")).join("");
const pairs = [["#ff0000", "#0000ff"], ["#ffffff", "#000000"], ["#336699", "#ffcc00"], ["#808080", "#00ff00"]];
for (const [a, b] of pairs)
  for (const space of ["oklab", "oklch", "srgb", "srgb-linear"]) {
    const m = Color.mix(a, b, 0.5, { space, hue: "shorter" }).to("srgb").toGamut({ space: "srgb", method: "css" });
    console.log("mix", a, b, space, hex(m));
  }
for (const base of ["#336699", "#e63946"]) {
  const c = new Color(base).to("oklch");
  for (const turn of [180, 120, -30]) {
    const p = new Color("oklch", [c.coords[0], c.coords[1], (c.coords[2] + turn + 360) % 360]);
    const m = p.clone().toGamut({ space: "srgb", method: "css" }).to("srgb");
    console.log("turn", base, turn, hex(m), p.inGamut("srgb"));
  }
}

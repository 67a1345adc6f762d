// The sRGB bytes the colors of tests/data/tokens/handwritten.tokens.json are drawn as
// (CSS gamut mapping), for tests/core/DesignTokensTest.cpp. The format gives hsl's
// saturation and lightness in percent.
import Color from "colorjs.io";
const cases = [["oklch", [0.7, 0.12, 230]], ["p3", [0.2, 0.8, 0.3]], ["hsl", [45, 100, 50]], ["lab", [90, 0, 0]]];
for (const [space, coords] of cases) {
  const c = new Color(space, coords).toGamut({space: "srgb", method: "css"}).to("srgb");
  console.log(space, coords.join(" "), c.coords.map(v => Math.round(Math.min(1, Math.max(0, v)) * 255)).join(" "));
}

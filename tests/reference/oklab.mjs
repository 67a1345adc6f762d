import Color from "colorjs.io";
const hex = ["#ff0000","#00ff00","#0000ff","#ffffff","#808080","#336699","#ffcc00","#7a1f3d"];
for (const h of hex) { const c = new Color(h).to("oklch"); console.log(h, c.coords.map(v=>(v??0).toFixed(10)).join(" ")); }
const oog = [[0.7,0.3,30],[0.9,0.25,140],[0.5,0.4,270],[0.63,0.26,29.2],[0.97,0.2,100],[0.3,0.3,300],[0.8,0.37,200]];
for (const [l,c,h] of oog) { const col = new Color("oklch",[l,c,h]); const m = col.clone().toGamut({space:"srgb",method:"css"}).to("srgb"); const p3 = col.inGamut("p3"); console.log("map",l,c,h, m.coords.map(v=>Math.round(Math.min(1,Math.max(0,v))*255)).join(" "), m.coords.map(v=>v.toFixed(6)).join(" "), "p3", p3); }

// Coloured paper with a pale print: the texture says only where the print is.
uniform float _Print;

vec4 Shade() { return mix(vColor, vColor.aaaa, MainTexel(vUv).a * _Print); }

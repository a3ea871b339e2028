// Burns holes that grow with _Amount, from none at 0 to everything at 1.
uniform sampler2D _NoiseTex, _EdgeRamp;
uniform float _Amount, _NoiseScale, _Roughness, _EdgeWidth, _EdgeOpacity;

// One texel of the noise to each cell, blended smoothly.
float Noise(vec2 cell) {
  vec2 at = floor(cell) + smoothstep(0.0, 1.0, fract(cell)) + 0.5;
  return textureLod(_NoiseTex, at / vec2(textureSize(_NoiseTex, 0)), 0.0).r;
}

vec4 Shade() {
  vec2 cell = fract(vUv) * _NoiseScale;
  float height = mix(Noise(cell), Noise(cell * 2.7 + 9.0), _Roughness * 0.5);
  float edge = (height - mix(-_EdgeWidth, 1.0, _Amount)) / max(_EdgeWidth, 1e-4);
  vec4 color = MainTexel(vUv) * vColor;
  vec3 ember = textureLod(_EdgeRamp, vec2(edge, 0.5), 0.0).rgb * color.a;
  color.rgb = mix(color.rgb, ember, _EdgeOpacity * (1.0 - smoothstep(0.8, 1.0, edge)));
  return color * smoothstep(0.0, 0.15, edge);
}

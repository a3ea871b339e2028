// Lines where the colour changes: over the picture in pass 0, on plain paper in pass 1.
#pragma passes 2
uniform vec4 _LineColor, _PaperColor;
uniform float _Strength, _SampleDistance;

vec3 Near(float x, float y) {
  return MainTexel(vUv + vec2(x, y) * _SampleDistance / vec2(textureSize(_MainTex, 0))).rgb;
}

vec4 Shade() {
  vec3 rising = Near(1.0, 1.0) - Near(-1.0, -1.0);
  vec3 falling = Near(1.0, -1.0) - Near(-1.0, 1.0);
  vec3 across = rising + falling + 2.0 * (Near(1.0, 0.0) - Near(-1.0, 0.0));
  vec3 up = rising - falling + 2.0 * (Near(0.0, 1.0) - Near(0.0, -1.0));
  float edge = smoothstep(0.1, 1.0, sqrt(dot(across, across) + dot(up, up)) * _Strength);
  vec4 paper = PASS == 0 ? MainTexel(vUv) : vec4(_PaperColor.rgb, 1.0) * _PaperColor.a;
  return mix(paper, vec4(_LineColor.rgb, 1.0), edge * _LineColor.a);
}

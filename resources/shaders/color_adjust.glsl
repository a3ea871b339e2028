// Each factor leaves the picture alone at 1.
uniform float _Brightness, _Saturation, _Contrast;

vec4 Shade() {
  vec4 texel = MainTexel(vUv);
  vec3 color = texel.rgb * _Brightness;
  color = mix(vec3(Luminance(color)), color, _Saturation);
  color = mix(vec3(0.5 * texel.a), color, _Contrast);
  return vec4(clamp(color, 0.0, texel.a), texel.a);
}

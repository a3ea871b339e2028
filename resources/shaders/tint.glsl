// Washes the colours toward their lightness in the tint, or in grey.
uniform vec4 _TintColor;
uniform float _Intensity, _UseTint;

vec4 Shade() {
  vec4 color = MainTexel(vUv) * vColor;
  vec3 washed = Luminance(color.rgb) * mix(vec3(1.0), _TintColor.rgb, _UseTint * _TintColor.a);
  return vec4(mix(color.rgb, washed, _Intensity), color.a);
}

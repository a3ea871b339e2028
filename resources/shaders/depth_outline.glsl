// Lines where the depth steps or the surface creases.
uniform highp sampler2D _CameraDepthNormalsTexture;
uniform vec4 _LineColor, _PaperColor;
uniform float _Far, _SampleDistance, _DepthStep, _CreaseStrength;

vec4 Near(ivec2 direction) {
  ivec2 last = textureSize(_CameraDepthNormalsTexture, 0) - 1;
  ivec2 at = ivec2(gl_FragCoord.xy) + direction * int(_SampleDistance);
  return texelFetch(_CameraDepthNormalsTexture, clamp(at, ivec2(0), last), 0);
}

bool IsEdge(ivec2 direction) {
  vec4 a = Near(direction), b = Near(-direction);
  return abs(DecodeDepth(a) - DecodeDepth(b)) * _Far > _DepthStep ||
         distance(a.xy, b.xy) * _CreaseStrength > 0.4;
}

vec4 Shade() {
  vec4 picture = MainTexel(vUv) * vec4(_PaperColor.rgb, 1.0);
  bool edge = IsEdge(ivec2(1, 1)) || IsEdge(ivec2(1, -1));
  return mix(picture, vec4(_LineColor.rgb, 1.0), edge ? _LineColor.a : 0.0);
}

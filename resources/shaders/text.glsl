// Letters from the glyph atlas, with an edge one screen pixel wide at any scale.
const float kRange = 8.0;  // texels from 0 to 1: twice DistanceField::kSpread

vec4 Shade() {
  vec2 texel = vUv * vec2(textureSize(_MainTex, 0));
  vec2 across = dFdx(texel), up = dFdy(texel);
  float texelsPerPixel = sqrt(0.5 * (dot(across, across) + dot(up, up)));
  float depth = (textureLod(_MainTex, vUv, 0.0).a - 0.5) * kRange;
  return vColor * clamp(0.5 + depth / clamp(texelsPerPixel, 0.001, kRange), 0.0, 1.0);
}

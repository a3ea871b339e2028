// The engine's own: the view-space normal in red and green, the distance in blue and alpha.
#pragma solid
uniform mat4 _View;
uniform float _Far;

vec4 Shade() {
  vec3 seen = (_View * vec4(vWorld, 1.0)).xyz;
  vec2 normal = FaceNormal(seen).xy * 0.5 + 0.5;
  if (MainTexel(vUv).a * vColor.a < 0.5) discard;
  float depth = clamp(seen.z / _Far, 0.0, 1.0) * 255.0;
  return vec4(normal, floor(depth) / 255.0, fract(depth));
}

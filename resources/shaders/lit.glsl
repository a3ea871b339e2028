// A matt surface in the scene's light. The engine sets every uniform.
#pragma solid
uniform vec4 _LightDirection, _LightColor;
uniform float _Lit, _ReceiveShadows, _HasShadows;
uniform highp sampler2D _ShadowMap;
uniform mat4 _ShadowMatrix;

const float kAmbient = 0.4;
const float kShadowBias = 0.004;

float Sunlight() {
  vec3 at = (_ShadowMatrix * vec4(vWorld, 1.0)).xyz * 0.5 + 0.5;
  if (_ReceiveShadows * _HasShadows == 0.0 || at != clamp(at, 0.0, 0.999)) return 1.0;
  ivec2 texel = ivec2(at.xy * vec2(textureSize(_ShadowMap, 0)));
  return step(at.z - kShadowBias, DecodeDepth(texelFetch(_ShadowMap, texel, 0)));
}

vec4 Shade() {
  vec4 surface = MainTexel(vUv) * vColor;
  float facing = max(dot(FaceNormal(vWorld), -_LightDirection.xyz), 0.0);
  vec3 light = kAmbient + (1.0 - kAmbient) * _LightColor.rgb * facing * _Lit * Sunlight();
  return vec4(surface.rgb * light, surface.a);
}

// Transforms the texture about its centre.
uniform mat4 _TextureMatrix;

vec4 Shade() { return MainTexel((_TextureMatrix * vec4(vUv - 0.5, 0.0, 1.0)).xy + 0.5) * vColor; }

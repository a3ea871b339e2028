/*
 * Builds GL programs from a shader's source and sets their inputs for a draw. Of looks for the
 * wanted variant among those kept with the shader, and compiles it at the first request. The
 * constructor puts the defines and the prelude before the source, links, and has FindUniforms list
 * the inputs, which Use later fills by name from the property blocks. Errors travel as DataError
 * up to Of, which logs them and gives null.
 */
#include "platform/gles/gles_program.h"

#include <list>

#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "platform/gles/gles_texture.h"

namespace tl {
namespace {

// The three locations must match kPosition, kUv and kColor, by which GlesDevice lays out the
// vertices.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 _ViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = position;
  vUv = uv;
  vColor = color;
  gl_Position = _ViewProjection * vec4(position, 1.0);
})";

/// What every shader file can use; docs/drawing.md describes it.
constexpr const char* kPrelude = R"(
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform highp sampler2D _MainTex;
uniform float _AlphaCutoff;
out vec4 fragment;

#if TEXTURED
// The bias picks the sharper of two mipmaps.
vec4 MainTexel(vec2 uv) { return texture(_MainTex, uv, -0.5); }
#else
vec4 MainTexel(vec2 uv) { return vec4(1.0); }
#endif
float Luminance(vec3 color) { return dot(color, vec3(0.2126, 0.7152, 0.0722)); }
vec3 FaceNormal(vec3 position) { return normalize(cross(dFdy(position), dFdx(position))); }
float DecodeDepth(vec4 depthNormal) { return depthNormal.z + depthNormal.w / 255.0; }

vec4 Shade();
void main() {
  fragment = Shade();
#if ALPHA_CUTOFF
  if (fragment.a < _AlphaCutoff) discard;
#endif
}
#line 1
)";

struct CompiledShader final : DeviceResource {
  // A list, because Of hands out pointers to its elements, which must stay valid when more
  // variants join.
  std::list<std::pair<GlesProgram::Variant, GlesProgram>> programs;
  // Set by the first variant that fails; from then on it bars them all, even those that compiled.
  // So the error is logged once, not at every draw.
  bool broken = false;
};

[[noreturn]] void FailWithLog(GLuint name, decltype(glGetShaderInfoLog) getLog) {
  char log[1024] = "";
  getLog(name, sizeof log, nullptr, log);
  throw DataError(std::string(Trim(log)));
}

}  // namespace

const GlesProgram* GlesProgram::Of(Shader& shader, Variant variant) {
  if (!shader.resource) shader.resource = std::make_unique<CompiledShader>();
  auto& compiled = static_cast<CompiledShader&>(*shader.resource);
  if (compiled.broken) return nullptr;
  for (const auto& [made, program] : compiled.programs) {
    if (made == variant) return &program;
  }
  try {
    // Made in place inside the list; if the constructor throws, nothing is added.
    return &compiled.programs
                .emplace_back(std::piecewise_construct, std::tie(variant),
                              std::tie(shader, variant))
                .second;
  } catch (const DataError& error) {
    Debug::LogError("{}: {}", shader.file, error.what());
    compiled.broken = true;
    return nullptr;
  }
}

// Once the delegated constructor is done, the object counts as built, so its destructor runs even
// if a step below throws.
GlesProgram::GlesProgram(const Shader& shader, Variant variant) : GlesProgram() {
  Attach(GL_VERTEX_SHADER, kVertexShader);
  Attach(GL_FRAGMENT_SHADER,
         fmt::format("#version 300 es\n#define PASS {}\n#define TEXTURED {:d}\n"
                     "#define ALPHA_CUTOFF {:d}\n{}{}",
                     variant.pass, variant.textured, variant.alphaCutoff, kPrelude, shader.source));
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) FailWithLog(name_, glGetProgramInfoLog);
  FindUniforms();
}

void GlesProgram::Attach(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  glAttachShader(name_, shader);
  glDeleteShader(shader);  // it goes with the program
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) FailWithLog(shader, glGetShaderInfoLog);
}

void GlesProgram::FindUniforms() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  // Covers the uniforms that the linker kept; one that is declared but has no effect may not
  // appear.
  for (GLint i = 0; i < count; ++i) {
    char text[128] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, static_cast<GLuint>(i), sizeof text, nullptr, &size, &type, text);
    const Uniform uniform{text, glGetUniformLocation(name_, text), type};
    if (uniform.name == "_ViewProjection") {
      viewProjection_ = uniform.location;
    } else if (uniform.name == "_AlphaCutoff") {
      alphaCutoff_ = uniform.location;
    } else if (type != GL_FLOAT && type != GL_FLOAT_VEC4 && type != GL_FLOAT_MAT4 &&
               type != GL_SAMPLER_2D) {
      throw DataError(uniform.name + " must be a float, vec4, mat4 or sampler2D");
    } else if (uniform.name != "_MainTex") {
      // _MainTex stays out of the list: its sampler keeps the initial unit 0, where GlesPass binds
      // the batch's texture.
      uniforms_.push_back(uniform);
    }
  }
}

void GlesProgram::Use(const Matrix4x4& viewProjection, float alphaCutoff,
                      const MaterialPropertyBlock& own, const MaterialPropertyBlock& shared) const {
  glUseProgram(name_);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glUniform1f(alphaCutoff_, alphaCutoff);

  GLint unit = 0;
  for (const auto& [name, location, type] : uniforms_) {
    // The batch's own value wins over the pass's.
    const MaterialPropertyBlock& values = own.Find(name) ? own : shared;
    if (type == GL_FLOAT) {
      glUniform1f(location, values.GetFloat(name));
    } else if (type == GL_FLOAT_VEC4) {
      const Vector4 v = values.GetVector(name);
      glUniform4f(location, v.x, v.y, v.z, v.w);
    } else if (type == GL_FLOAT_MAT4) {
      glUniformMatrix4fv(location, 1, GL_FALSE, values.GetMatrix(name).m);
    } else {
      // Unit 0 belongs to _MainTex, so the first sampler here gets 1 and the second 2.
      glUniform1i(location, ++unit);
      glActiveTexture(GL_TEXTURE0 + unit);
      if (const AssetRef<Texture> texture = values.GetTexture(name)) {
        GlesTexture::Bind(*texture);
      } else {
        // Otherwise the shader would read a texture that an earlier draw left on this unit.
        glBindTexture(GL_TEXTURE_2D, 0);
      }
    }
  }
  // The next batch binds its main texture to the active unit, which must be 0 again.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace tl

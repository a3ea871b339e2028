#pragma once

#include <GLES3/gl3.h>

#include "engine/render/material_property_block.h"
#include "engine/render/shader.h"

namespace tl {

/// One compiled form of a shader.
class GlesProgram {
 public:
  /// The vertex attributes' locations.
  enum Attribute : GLuint { kPosition, kUv, kColor };

  /// What a shader is compiled for, so that no pixel pays for what its batch does not need.
  struct Variant {
    int pass = 0;
    bool textured = true;
    bool alphaCutoff = false;
    bool operator==(const Variant&) const = default;
  };

  /// Compiled on first use. None for a broken shader, which is an error in the log once.
  static const GlesProgram* Of(Shader& shader, Variant variant);

  /// Throws `DataError`.
  GlesProgram(const Shader& shader, Variant variant);
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;
  ~GlesProgram() { glDeleteProgram(name_); }

  /// Sets every uniform, from `own` or else from `shared`. Texture unit 0 is left to the main
  /// texture, and is the active one afterwards.
  void Use(const Matrix4x4& viewProjection, float alphaCutoff, const MaterialPropertyBlock& own,
           const MaterialPropertyBlock& shared) const;

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
  };

  GlesProgram() : name_(glCreateProgram()) {}
  void Attach(GLenum stage, const std::string& source);
  void FindUniforms();

  GLuint name_;
  GLint viewProjection_ = -1, alphaCutoff_ = -1;
  std::vector<Uniform> uniforms_;
};

}  // namespace tl

// The floor: the least that any game could cost on this machine. It shares no code with ours, and
// draws three blended full-screen layers of one picture.
//
// It prints a line after its first frame, then its median frame in milliseconds and its peak memory
// in MiB.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/meters.h"

namespace {

using tl::kBenchHeight, tl::kBenchWidth;

constexpr int kLayers = 3;

// Needs no vertex buffer: vertices 0 to 3 get uv (0,0), (1,0), (0,1) and (1,1), which become the
// corners (-1,-1), (1,-1), (-1,1) and (1,1), a strip over the whole screen.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

// Gives null when SDL fails, and main then prints SDL's reason. The attributes have to be set
// before the window is created, because they decide its format and context.
SDL_Window* OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_Window* window =
      SDL_CreateWindow("floor", 0, 0, kBenchWidth, kBenchHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return nullptr;
  // With vertical sync the swap would wait for the display, and that wait would count as the
  // frame's cost.
  SDL_GL_SetSwapInterval(0);
  return window;
}

// Leaves the program, the texture and the blending set for good, and Frame draws with that state.
// The sampler reads unit 0 by default, where the default texture object is bound, so none is
// generated.
void PrepareLayer() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  // In little-endian memory the bytes are red 0x20, green 0x40, blue 0x60 and alpha 0x80. The
  // colour counts as already multiplied by alpha, hence GL_ONE for the source below; each layer
  // lets about half of what lies under it through.
  const std::vector<GLuint> halfClear(kBenchWidth * kBenchHeight, 0x80604020);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kBenchWidth, kBenchHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               halfClear.data());
  // The default filter expects mipmaps. Only one level is uploaded, so without this the texture
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Frame(SDL_Window* window) {
  glClear(GL_COLOR_BUFFER_BIT);
  for (int layer = 0; layer < kLayers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);
  // Waits for the GPU, so that the measured time holds the drawing and not just the handing over
  // of commands.
  glFinish();
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Window* window = OpenWindow();
  if (!window) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 1;
  }
  PrepareLayer();
  Frame(window);
  // Follows the first frame's glFinish, so the launch that Child::Run times ends with a picture
  // drawn. That frame is not among those measured below.
  tl::AnnounceFirstFrame();

  // A missing, zero, negative or unreadable count gives one frame, so the median has a value.
  std::vector<double> frames(argc > 1 ? std::max(std::atoi(argv[1]), 1) : 1);
  tl::Pacer pacer;
  for (double& frame : frames) {
    pacer.Wait();
    frame = tl::MillisecondsOf([window] { Frame(window); });
  }
  std::printf("%f %f\n", tl::Median(frames), tl::PeakMemory());
  std::fflush(stdout);
  // _Exit skips destructors and exit handlers and need not flush, hence the flush before it. A
  // recorded GL error gives exit code 1, which Started::Wait turns into an exception.
  std::_Exit(glGetError() != GL_NO_ERROR);
}

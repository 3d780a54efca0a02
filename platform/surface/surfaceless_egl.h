// OpenGL with no display server: EGL on Mesa's surfaceless platform
// (EGL_MESA_platform_surfaceless). It is the same llvmpipe that draws
// under X or Wayland, so a frame drawn here is the same frame, byte for
// byte. Its contexts have no surface: they draw into the framebuffer
// object of an offscreen target, which is all credits-render needs.
//
// The choice is made once, before Qt starts (its platform then is
// "offscreen", which makes no GL of its own); from then on every
// offscreen target and every context made for it goes through EGL, and
// the rest of the program cannot tell.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace win {

// Starts EGL's surfaceless display and makes one context on it, to know
// that drawing will work. Nothing when it does; else what failed, in one
// line ("eglInitialize failed: EGL_NOT_INITIALIZED").
std::optional<std::string> useSurfacelessEgl();

// Whether useSurfacelessEgl has succeeded in this process.
bool surfacelessEglInUse();

// A compatibility-profile OpenGL context on the surfaceless display.
class EglContext {
 public:
  // nullptr when EGL refuses (or is not in use), with the reason given to
  // reportFailure under the name of call.
  static std::unique_ptr<EglContext> create(const char* call);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  // Current with no surface: drawing goes to the framebuffer bound.
  bool makeCurrent();
  bool isCurrent() const;

  // Makes whatever EGL context is current on this thread not current.
  static void releaseCurrent();
  static bool anyCurrent();

 private:
  explicit EglContext(void* context) : context_(context) {}
  void* context_;  // an EGLContext, kept opaque to keep <EGL/egl.h> here
};

}  // namespace win

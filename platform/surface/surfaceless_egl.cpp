#include "platform/surface/surfaceless_egl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <cstring>

#include "platform/win/failure_report.h"

namespace win {

namespace {

std::string eglErrorName(EGLint error) {
  switch (error) {
    case EGL_SUCCESS: return "EGL_SUCCESS";
    case EGL_NOT_INITIALIZED: return "EGL_NOT_INITIALIZED";
    case EGL_BAD_ACCESS: return "EGL_BAD_ACCESS";
    case EGL_BAD_ALLOC: return "EGL_BAD_ALLOC";
    case EGL_BAD_ATTRIBUTE: return "EGL_BAD_ATTRIBUTE";
    case EGL_BAD_CONFIG: return "EGL_BAD_CONFIG";
    case EGL_BAD_CONTEXT: return "EGL_BAD_CONTEXT";
    case EGL_BAD_DISPLAY: return "EGL_BAD_DISPLAY";
    case EGL_BAD_MATCH: return "EGL_BAD_MATCH";
    case EGL_BAD_PARAMETER: return "EGL_BAD_PARAMETER";
    default: return "EGL error " + std::to_string(error);
  }
}

std::string failed(const char* call) { return std::string(call) + " failed: " + eglErrorName(eglGetError()); }

bool hasExtension(const char* extensions, const char* name) {
  if (extensions == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + length, name)) {
    const bool starts = at == extensions || at[-1] == ' ';
    const bool ends = at[length] == '\0' || at[length] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

// The process's one surfaceless display, terminated at exit so that the
// driver frees what it holds before a leak check looks.
struct SurfacelessDisplay {
  EGLDisplay display = EGL_NO_DISPLAY;
  ~SurfacelessDisplay() {
    if (display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
    eglReleaseThread();
  }
};

SurfacelessDisplay& surfaceless() {
  static SurfacelessDisplay instance;
  return instance;
}

// Mesa's surfaceless display, initialised, with what a context without a
// config and without a surface needs; the reason when it cannot be had.
std::optional<std::string> startDisplay(EGLDisplay& display) {
  if (!hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
    return "the EGL library offers no EGL_MESA_platform_surfaceless";
  display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return failed("eglGetPlatformDisplay");
  if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) return failed("eglInitialize");
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  for (const char* needed : {"EGL_KHR_no_config_context", "EGL_KHR_surfaceless_context"}) {
    if (!hasExtension(extensions, needed)) {
      eglTerminate(display);
      return std::string("the surfaceless display offers no ") + needed;
    }
  }
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
    eglTerminate(display);
    return failed("eglBindAPI(EGL_OPENGL_API)");
  }
  return std::nullopt;
}

// The scene is OpenGL 1.x: the compatibility profile, of whatever version
// the driver gives, as Qt asks for it under X.
EGLContext makeContext(EGLDisplay display) {
  const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                               EGL_NONE};
  return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
}

// A first context, made current and released again: the driver loads here,
// and a driver that cannot start fails here rather than at the first frame.
std::optional<std::string> tryContext(EGLDisplay display) {
  const EGLContext context = makeContext(display);
  if (context == EGL_NO_CONTEXT) return failed("eglCreateContext");
  const bool current = eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
  const std::string why = current ? std::string() : failed("eglMakeCurrent");
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
  if (!current) return why;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> useSurfacelessEgl() {
  if (surfacelessEglInUse()) return std::nullopt;
  // The reason is returned in one line; Mesa would print its own lines
  // besides ("failed to create dri2 screen"), unless asked for them.
  setenv("EGL_LOG_LEVEL", "fatal", 0);
  EGLDisplay display = EGL_NO_DISPLAY;
  if (auto why = startDisplay(display)) return why;
  if (auto why = tryContext(display)) {
    eglTerminate(display);
    return why;
  }
  surfaceless().display = display;
  return std::nullopt;
}

bool surfacelessEglInUse() { return surfaceless().display != EGL_NO_DISPLAY; }

std::unique_ptr<EglContext> EglContext::create(const char* call) {
  if (!surfacelessEglInUse()) {
    reportFailure(call, "EGL's surfaceless display is not started");
    return nullptr;
  }
  const EGLContext context = makeContext(surfaceless().display);
  if (context == EGL_NO_CONTEXT) {
    reportFailure(call, "EGL cannot make an OpenGL context: " + failed("eglCreateContext"));
    return nullptr;
  }
  return std::unique_ptr<EglContext>(new EglContext(context));
}

EglContext::~EglContext() {
  if (isCurrent()) releaseCurrent();
  eglDestroyContext(surfaceless().display, context_);
}

bool EglContext::makeCurrent() {
  return eglMakeCurrent(surfaceless().display, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

bool EglContext::isCurrent() const { return context_ != EGL_NO_CONTEXT && eglGetCurrentContext() == context_; }

void EglContext::releaseCurrent() {
  if (!surfacelessEglInUse()) return;
  eglMakeCurrent(surfaceless().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool EglContext::anyCurrent() { return surfacelessEglInUse() && eglGetCurrentContext() != EGL_NO_CONTEXT; }

}  // namespace win

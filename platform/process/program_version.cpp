/*
 * Builds the version report, asking the OpenGL driver through a short-lived context without a
 * window.
 */
#include "platform/process/program_version.h"

#include <GL/gl.h>

#include <QtGlobal>

#include "platform/surface/surfaceless_egl.h"

namespace platform {
namespace {

// glGetString can return null, for instance with no current context, and a std::string must not be
// built from that.
std::string glString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

}  // namespace

std::string programVersion() { return CREDITS_VERSION; }

std::string openGlVersion() {
  if (const auto why = win::useSurfacelessEgl()) return "not available (" + *why + ")";
  const auto context = win::EglContext::create("eglCreateContext");
  if (!context || !context->makeCurrent()) return "not available (no context could be made current)";
  // Both strings are copied while the context is still current; the driver owns the originals.
  const std::string version = glString(GL_VERSION) + ", " + glString(GL_RENDERER);
  win::EglContext::releaseCurrent();
  return version;
}

std::string versionText(const std::string& program, const std::vector<std::string>& otherLibraries) {
  std::string text = program + " " + programVersion() + "\n";
  text += std::string("Qt: ") + qVersion() + "\n";
  for (const std::string& library : otherLibraries) text += library + "\n";
  text += "OpenGL: " + openGlVersion() + "\n";
  return text;
}

}  // namespace platform

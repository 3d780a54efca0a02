// openGLcontrolClass: turns the picture area into an OpenGL surface, sets
// the perspective view, and releases the context when the window closes.
#pragma once

#include <cstdint>

#include "platform/win/windows_types.h"

class openGLcontrolClass {
 public:
  // Stores h in FontModule::hDC, sets the pixel format, creates the
  // rendering context and makes it current, then sets the view.
  void Initialize(win::HDC h, std::int32_t pw, std::int32_t ph);

  // Replaces projection and viewport for a surface of pw by ph pixels and
  // leaves the identity model-view matrix current.
  void setupView(std::int32_t pw, std::int32_t ph);

  // Makes no context current and deletes FontModule::hRC. Harmless when run
  // twice, or after a set-up that made no context.
  void terminate();

  // The pixel format setupOGL asks for: double-buffered RGBA, 24 colour
  // bits, 16 depth bits, nothing else. A surface is made with the matching
  // format (win::surfaceFormatFor) before it becomes a device context.
  static win::PIXELFORMATDESCRIPTOR pixelFormatRequest();

 private:
  void setupOGL();
};

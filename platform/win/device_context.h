// Device contexts: what a handle hDC stands for on this platform.
//
// A device context is a drawing surface (a native window, or an offscreen
// surface with a framebuffer object) plus the pixel format set on it and the
// GDI object selected into it. With EGL's surfaceless display an offscreen
// target has no surface: its contexts draw only into its framebuffer.
#pragma once

#include <QSurfaceFormat>
#include <functional>

#include <cstddef>

#include "platform/win/windows_types.h"

class QSurface;

namespace win {

// What differs between kinds of surface. Every hook is optional.
struct SurfaceHooks {
  // Runs right after the context was made current on the surface (an
  // offscreen target binds its framebuffer here).
  std::function<void(HGLRC)> madeCurrent;
  // Presents a finished frame; without it the context swaps the buffers.
  std::function<void()> present;
  // Runs with a finished frame right before the context swaps the buffers
  // of a window on screen (not with `present`); it may wait.
  std::function<void()> beforeSwap;
};

struct DeviceContext {
  QSurface* surface = nullptr;  // nullptr: surfaceless, drawn through EGL
  SurfaceHooks hooks;
  int pixelFormat = 0;  // 0 until SetPixelFormat succeeds; set only once
  QSurfaceFormat format;
  HGDIOBJ selectedObject = 0;
  // A frame finished while its window was not on screen, to be presented
  // when the window is (platform/win/gl_context.cpp).
  bool framePending = false;
};

// Our own calls (Windows gets these from the window system): make a device
// context for a surface that outlives it, and release it again.
HDC createSurfaceDc(QSurface* surface, SurfaceHooks hooks = {});
// A device context with no surface, for EGL's surfaceless contexts; its
// hooks bind what is drawn into and present it.
HDC createSurfacelessDc(SurfaceHooks hooks);
// Drops the record; releaseSurfaceDc (platform/win/gl_context.h) makes a
// context current on it not current first.
void eraseDeviceContext(HDC dc);

// Looks a handle up; nullptr when it names nothing.
DeviceContext* findDeviceContext(HDC dc);

// How many device contexts are made and not released.
std::size_t liveDeviceContexts();

}  // namespace win

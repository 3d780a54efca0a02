// How a kept copy of the picture's pixels (header_cache.h) is laid out, so
// that putting it back is a block copy for the driver and not a drawing
// that converts every pixel.
//
// A blit copies bytes as they are only between buffers of one layout: the
// same pixel format and the same order of rows. GL names neither, and a
// copy in any other layout is still exact (equal sizes, nearest
// filtering: each pixel's value is carried over), only slower. With Mesa's
// software rasteriser, putting the header back into the About window took
// 0.8 ms at 465 x 291 drawn as a textured quad, against 0.1 ms as a block
// copy, what the same copy takes on an offscreen framebuffer:
// - Rows: Mesa keeps a window's buffers with the top row first, as the
//   window system shows them, and framebuffer objects with the bottom row
//   first, as GL counts. A blit between the two turns the picture over,
//   which only a drawing does. So a window's copy is kept upside down in
//   GL's terms: both of its blits turn it, which to the driver is no
//   turn at all.
// - Colour: a window's 8-bit pixels are the window system's 32-bit words
//   0xAARRGGBB (the X visuals, Wayland's ARGB8888 and XRGB8888), bytes B,
//   G, R, A in memory, where a renderbuffer of GL_RGB8 or GL_RGBA8 is
//   R, G, B, A. A texture of the unsized GL_RGBA made from GL_BGRA bytes
//   takes their order. A window without alpha leaves those bytes unused,
//   and its copy's alpha is never read back.
// - Depth and stencil: the surface's own formats (header_cache.cpp), the
//   same for every kind of framebuffer.
// A framebuffer object (the offscreen target's) keeps GL's order of rows
// and R, G, B, A bytes, as its copy does.
#pragma once

#include <GL/gl.h>

// The copy's colour buffer: a renderbuffer, or a texture for a window's.
struct CopyColor {
  GLuint name = 0;
  bool texture = false;
};

struct CopyLayout {
  bool topRowFirst = false;      // kept upside down in GL's terms
  bool windowByteOrder = false;  // colour as the window system's words
};

// For a copy of `drawFramebuffer`'s pixels; 0 is a window's.
CopyLayout copyLayoutFor(GLuint drawFramebuffer);

// Colour storage of `width` by `height` for `layout`, with `sizedFormat`
// (GL_RGB8, GL_RGBA8) where the layout leaves the format to GL.
CopyColor makeCopyColor(const CopyLayout& layout, GLenum sizedFormat, GLsizei width, GLsizei height);
// On the bound draw framebuffer's first colour attachment.
void attachCopyColor(const CopyColor& color);
void deleteCopyColor(CopyColor& color);

// The four images the scene's textures are made from, as the program
// names them (win::dataFilePath finds each on this machine), in the order
// of the texture slots. credits-render reads the list too: no output of a
// run may be written over one of them.
#pragma once

#include <array>

inline constexpr std::array<const char*, 4> kTextureFiles = {"Data\\Dad.BMP", "Data\\OpenGL.bmp", "Data\\Fon.bmp",
                                                             "Data\\Envroll.bmp"};

// The layers of the program and the one direction their includes may run:
// app -> scene -> gl -> platform -> glyphs. A file may include headers of
// its own layer and of the layers below it, never of one above; the
// folders that are not the product (tools, tests, bench) sit above them all,
// and Qt's widgets belong to app. The renderer's folders keep the same rule
// among themselves: main.cpp -> run -> video -> output -> cli.
#pragma once

#include <QString>
#include <vector>

struct UpwardInclude {
  QString file;    // as given, e.g. "scene/frame.cpp"
  int line;        // 1-based
  QString header;  // as written, e.g. "app/about.h"
};

// The includes of `text`, the contents of `file` (a path from the
// repository root), that name a header of a higher layer than the file's.
std::vector<UpwardInclude> upwardIncludes(const QString& file, const QString& text);

// The layer folders, lowest first.
const std::vector<QString>& layerFolders();

// The renderer's folders under tools/credits_render, lowest first; its
// main.cpp, in the folder itself, is above them all.
const std::vector<QString>& rendererFolders();

// Paths as the program writes them, "Data\Dad.BMP", turned into paths of
// the platform it runs on.
#pragma once

#include <QString>

namespace win {

// Every backslash becomes the platform's separator; a relative path stays
// relative, so it is found under the working directory.
QString localPath(const QString& windowsPath);

}  // namespace win

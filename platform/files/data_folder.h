// Where the program's files are found. It reads them from the folder
// "Data" under the working directory; an installed program also has a copy
// of that folder beside its executable, in ../share/credits/Data, which it
// reads when the working directory has no Data folder. The copy is found
// from the executable's own place, so a moved installation still finds it.
#pragma once

#include <QString>

namespace win {

// The file a path as the program writes it ("Data\Dad.BMP") names on this
// machine: the path in this platform's form, relative to the working
// directory, or the same file in the installed Data folder when the path
// starts with Data and the working directory has no folder of that name.
QString dataFilePath(const QString& windowsPath);

// The installed Data folder, as an absolute path.
QString installedDataFolder();

// Why `file` cannot be read when it is not there: the folders where it was
// looked for.
QString missingFileReason(const QString& file);

}  // namespace win

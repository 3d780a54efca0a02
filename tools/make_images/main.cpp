// make_images: writes the four pictures of Data/ and the program's icon.
//
//   make_images [data-folder [icon-folder]]
//
// The folders default to Data and desktop/icons under the working
// directory. Run it from the repository root after changing a picture's
// recipe, and commit the files it writes; a test checks that they match.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "images.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  const QString folder = QFileInfo(path).path();
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "make_images: cannot make the folder %s\n", qPrintable(folder));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "make_images: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

QString folderArgument(int argc, char** argv, int index, const char* fallback) {
  return argc > index ? QString::fromLocal8Bit(argv[index]) : QString::fromLatin1(fallback);
}

}  // namespace

int main(int argc, char** argv) {
  const QDir data(folderArgument(argc, argv, 1, "Data"));
  const QDir icons(folderArgument(argc, argv, 2, "desktop/icons"));
  for (const GeneratedImage& generated : generatedImages()) {
    if (!writeFile(data.filePath(generated.fileName), bitmapFileBytes(generated.image))) return 1;
  }
  for (const GeneratedIcon& icon : generatedIcons()) {
    if (!writeFile(icons.filePath(icon.fileName), pngFileBytes(icon.image))) return 1;
  }
  return 0;
}

// make_images: writes the four pictures of Data/.
//
//   make_images [folder]     (default: Data, under the working directory)
//
// Run it from the repository root after changing a picture's recipe, and
// commit the files it writes; a test checks that they match.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "images.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "make_images: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Data");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "make_images: cannot make the folder %s\n", qPrintable(folder));
    return 1;
  }
  for (const GeneratedImage& generated : generatedImages()) {
    const QString path = QDir(folder).filePath(generated.fileName);
    if (!writeFile(path, bitmapFileBytes(generated.image))) return 1;
    std::printf("%s: %d x %d\n", qPrintable(path), generated.image.width(), generated.image.height());
  }
  return 0;
}

/*
 * Tests output paths before use by really creating a temporary file in the target directory, and
 * returns a Problem on failure or nullopt on success. The directory check makes missing folders
 * first; the file check needs its parent to exist already.
 */
#include "tools/credits_render/writable_path.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace credits_render {
namespace {

std::optional<Problem> probeDirectory(const QString& dir, const std::string& shownPath, const std::string& what) {
  // The X's become a unique suffix, so no existing file is touched; the destructor removes the
  // probe on return.
  QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".credits-render-probe-XXXXXX")));
  if (!probe.open()) {
    return failure("cannot write " + what + " " + shownPath + ": " + probe.errorString().toStdString());
  }
  return std::nullopt;
}

}  // namespace

std::optional<Problem> prepareWritableDirectory(const std::string& dir, const std::string& what) {
  const QString path = QString::fromStdString(dir);
  const QFileInfo info(path);
  if (info.exists() && !info.isDir()) return failure("cannot write " + what + " " + dir + ": not a directory");
  std::error_code error;
  // A false result alone is no failure, since it can mean nothing new was created; only a set
  // error code counts.
  if (!info.exists() && !std::filesystem::create_directories(dir, error) && error) {
    return failure("cannot write " + what + " " + dir + ": " + error.message());
  }
  return probeDirectory(path, dir, what);
}

std::optional<Problem> checkWritableFile(const std::string& path, const std::string& what) {
  const QFileInfo info(QString::fromStdString(path));
  if (info.isDir()) return failure("cannot write " + what + " " + path + ": it is a directory");
  // The absolute form gives a bare name like "out.txt" the working directory as its parent.
  const QFileInfo parent(info.absolutePath());
  if (!parent.exists()) return failure("cannot write " + what + " " + path + ": no such directory");
  if (!parent.isDir()) {
    return failure("cannot write " + what + " " + path + ": " + parent.filePath().toStdString() + " is not a directory");
  }
  // The probe tests only the parent, so a read-only file in a writable directory must be caught
  // here.
  if (info.exists() && !info.isWritable()) return failure("cannot write " + what + " " + path + ": not writable");
  return probeDirectory(parent.filePath(), path, what);
}

}  // namespace credits_render

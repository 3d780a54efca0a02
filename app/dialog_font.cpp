#include "app/dialog_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <cstdio>

namespace {

const char* const kFamily = "Cantarell";
constexpr int kPointSize = 8;

}  // namespace

QFont dialogFont() { return QFont(QString::fromLatin1(kFamily), kPointSize); }

void useDialogFont() {
  // fontconfig would answer any family with some other face; only the
  // real one has the widths the layouts were measured for.
  if (!QFontDatabase::hasFamily(QString::fromLatin1(kFamily))) {
    std::fprintf(stderr, "credits: the dialog font %s is not installed; captions may be cut\n", kFamily);
    return;
  }
  QApplication::setFont(dialogFont());
}

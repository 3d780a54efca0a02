/*
 * Supplies the starting names, and picks a line's prefix from its position alone, whatever name
 * stands there.
 */
#include "scene/credit_names.h"

QStringList defaultCreditNames() {
  return {QStringLiteral("Marrow(Тавин Белогрош) :)"), QStringLiteral("Ketch(Олвир Снежак)"),
          QStringLiteral("Dunsel(Рамей Кутовран)"), QStringLiteral("Tarn(Ладимов Осип)"),
          QStringLiteral("Wend(Курстанов Ефим)")};
}

QString creditLinePrefix(qsizetype position) {
  // Position 2 is the third name; 3 is the first to get the other prefix.
  return position <= 2 ? QStringLiteral("Programming: ") : QStringLiteral("Gratitude: ");
}

/*
 * Judges figures against their targets and carries them between programs as a JSON array with one
 * object per figure. Writing and reading mirror each other: a value that is not finite and an
 * absent target both travel as null, and come back as NaN and as no target.
 */
#include "bench/support/figure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

std::optional<bool> meetsTarget(const Figure& figure) {
  if (!figure.atMost || !std::isfinite(figure.value)) return std::nullopt;
  // With a target of 0.6, a value of 0.55 passes as an upper limit but fails when atLeast is set;
  // a value equal to the target passes both ways.
  return figure.atLeast ? figure.value >= *figure.atMost : figure.value <= *figure.atMost;
}

namespace {

// JSON has no NaN: an unmeasured value is null.
QJsonValue numberOrNull(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(); }

QJsonObject toJson(const Figure& figure) {
  QJsonObject object;
  object["key"] = QString::fromStdString(figure.key);
  object["value"] = numberOrNull(figure.value);
  object["atMost"] = figure.atMost ? QJsonValue(*figure.atMost) : QJsonValue();
  object["atLeast"] = figure.atLeast;
  object["unit"] = QString::fromStdString(figure.unit);
  return object;
}

Figure fromJson(const QJsonObject& object) {
  Figure figure;
  figure.key = object["key"].toString().toStdString();
  // Null or a missing key is not a number, so an unmeasured figure stays unmeasured instead of
  // turning into 0.
  figure.value = object["value"].isDouble() ? object["value"].toDouble() : std::nan("");
  if (object["atMost"].isDouble()) figure.atMost = object["atMost"].toDouble();
  figure.atLeast = object["atLeast"].toBool();
  figure.unit = object["unit"].toString().toStdString();
  return figure;
}

}  // namespace

bool writeFigures(const std::string& path, const Figures& figures, std::string& error) {
  QJsonArray array;
  for (const Figure& figure : figures) array.append(toJson(figure));
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(QJsonDocument(array).toJson()) < 0) {
    error = "cannot write " + path + ": " + file.errorString().toStdString();
    return false;
  }
  return true;
}

bool readFigures(const std::string& path, Figures& figures, std::string& error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = "cannot read " + path + ": " + file.errorString().toStdString();
    return false;
  }
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
  // A parse error gives a null document, which is no array either, so this one test covers both
  // cases.
  if (!document.isArray()) {
    error = path + " holds no list of figures: " + parseError.errorString().toStdString();
    return false;
  }
  // Figures are appended and those already in the list stay, so several files can be read into one
  // list.
  for (const QJsonValue& value : document.array()) figures.push_back(fromJson(value.toObject()));
  return true;
}

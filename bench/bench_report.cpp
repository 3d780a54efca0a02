// The benchmark report: reads the figures the benchmark programs wrote,
// prints one table (key, value, target, pass or miss) and writes the
// summary JSON: every figure under its key as a number (null when it could
// not be measured), with the targets and the results beside them.
//
//   credits_bench_report SUMMARY.json FIGURES.json...
//
// Exit code 1 when a figures file is missing or a figure with a target has
// no value; a missed target is reported, not an error.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/support/figure.h"

namespace {

std::string formatted(double value) {
  if (!std::isfinite(value)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

const char* verdict(const Figure& figure) {
  const std::optional<bool> met = meetsTarget(figure);
  if (!figure.atMost) return "report";
  if (!met) return "MISSING";
  return *met ? "pass" : "MISS";
}

void printTable(const Figures& figures) {
  std::printf("\n%-42s %12s %-6s %10s  %s\n", "key", "value", "", "target", "result");
  for (const Figure& figure : figures) {
    const std::string target = figure.atMost ? (figure.atLeast ? ">= " : "<= ") + formatted(*figure.atMost) : "";
    std::printf("%-42s %12s %-6s %10s  %s\n", figure.key.c_str(), formatted(figure.value).c_str(),
                figure.unit.c_str(), target.c_str(), verdict(figure));
  }
  std::printf("\n");
}

QJsonObject summaryOf(const Figures& figures) {
  QJsonObject summary, targets, results;
  for (const Figure& figure : figures) {
    const QString key = QString::fromStdString(figure.key);
    summary[key] = std::isfinite(figure.value) ? QJsonValue(figure.value) : QJsonValue();
    if (!figure.atMost) continue;
    targets[key] = *figure.atMost;
    results[key] = QString::fromLatin1(verdict(figure)).toLower();
  }
  summary["targets"] = targets;
  summary["results"] = results;
  return summary;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SUMMARY.json FIGURES.json...\n", argv[0]);
    return 2;
  }
  Figures figures;
  bool complete = true;
  for (int k = 2; k < argc; ++k) {
    std::string error;
    if (!readFigures(argv[k], figures, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      complete = false;
    }
  }
  printTable(figures);
  for (const Figure& figure : figures) complete = complete && (!figure.atMost || meetsTarget(figure).has_value());

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(QJsonDocument(summaryOf(figures)).toJson()) < 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[1], file.errorString().toLocal8Bit().constData());
    return 1;
  }
  std::printf("Summary written to %s\n", argv[1]);
  return complete ? 0 : 1;
}

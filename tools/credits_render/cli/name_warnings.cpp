/*
 * Words the losses found in each name as lines that point into the names file, and reports them.
 * Every line is reported before a strict run is stopped, so the user sees all the losses at once
 * and the failure returned need only give their number.
 */
#include "tools/credits_render/cli/name_warnings.h"

#include "scene/name_losses.h"
#include "tools/credits_render/cli/names_file.h"

namespace credits_render {

std::vector<std::string> nameWarnings(const QStringList& names, const std::string& path) {
  std::vector<std::string> warnings;
  for (qsizetype k = 0; k < names.size(); ++k) {
    const std::string where = "names file " + shownNamesFile(path) + ", line " + std::to_string(k + 1) + ": ";
    // A name with several losses gives several lines with the same prefix; one without any adds
    // nothing.
    for (const QString& loss : lossDescriptions(nameLosses(names.at(k), k))) {
      warnings.push_back(where + loss.toStdString());
    }
  }
  return warnings;
}

std::optional<Problem> warnAboutNames(const QStringList& names, const std::string& path, bool strict) {
  const std::vector<std::string> warnings = nameWarnings(names, path);
  for (const std::string& warning : warnings) {
    if (strict) {
      report(failure(warning));
    } else {
      reportWarning(warning);
    }
  }
  if (!strict || warnings.empty()) return std::nullopt;
  return failure("--strict: " + std::to_string(warnings.size()) + (warnings.size() == 1 ? " warning" : " warnings") +
                 " about the names; no frame was drawn");
}

}  // namespace credits_render

#include "include_layers.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// What is not the product ranks above every layer.
constexpr int kAboveTheProduct = 100;

// The rank of the folder a path starts with; -1 for a folder of neither
// kind (a system or library header).
int rankOf(const QString& path) {
  const QString folder = path.section(QLatin1Char('/'), 0, 0);
  const std::vector<QString>& layers = layerFolders();
  for (std::size_t rank = 0; rank < layers.size(); ++rank)
    if (layers[rank] == folder) return static_cast<int>(rank);
  // Qt's widgets are the windows' own. Below app/ a widget header is not
  // on the include path as <QWidget>, but would be as <QtWidgets/QWidget>.
  if (folder == QLatin1String("QtWidgets")) return rankOf(QStringLiteral("app"));
  static const QStringList outside{QStringLiteral("tools"), QStringLiteral("tests"), QStringLiteral("bench")};
  return outside.contains(folder) ? kAboveTheProduct : -1;
}

const QString kRenderer = QStringLiteral("tools/credits_render/");

// Within the renderer, the rank of the folder under tools/credits_render a
// path lies in; -1 for a path outside the renderer.
int rendererRankOf(const QString& path) {
  if (!path.startsWith(kRenderer)) return -1;
  const QString rest = path.mid(kRenderer.size());
  if (!rest.contains(QLatin1Char('/'))) return kAboveTheProduct;
  const QString folder = rest.section(QLatin1Char('/'), 0, 0);
  const std::vector<QString>& folders = rendererFolders();
  for (std::size_t rank = 0; rank < folders.size(); ++rank)
    if (folders[rank] == folder) return static_cast<int>(rank);
  return kAboveTheProduct;
}

bool runsUp(const QString& file, const QString& header) {
  if (rankOf(header) > rankOf(file)) return true;
  const int own = rendererRankOf(file);
  return own >= 0 && rendererRankOf(header) > own;
}

}  // namespace

const std::vector<QString>& rendererFolders() {
  static const std::vector<QString> folders{QStringLiteral("cli"), QStringLiteral("output"), QStringLiteral("video"),
                                            QStringLiteral("run")};
  return folders;
}

const std::vector<QString>& layerFolders() {
  static const std::vector<QString> folders{QStringLiteral("glyphs"), QStringLiteral("platform"), QStringLiteral("gl"),
                                            QStringLiteral("scene"), QStringLiteral("app")};
  return folders;
}

std::vector<UpwardInclude> upwardIncludes(const QString& file, const QString& text) {
  static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"));
  std::vector<UpwardInclude> found;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int k = 0; k < lines.size(); ++k) {
    const QRegularExpressionMatch match = include.match(lines[k]);
    if (match.hasMatch() && runsUp(file, match.captured(1))) found.push_back({file, k + 1, match.captured(1)});
  }
  return found;
}

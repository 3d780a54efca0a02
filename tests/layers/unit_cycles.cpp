/*
 * Builds a graph of which unit includes which, then finds the groups whose units reach each other.
 * addUnitIncludes takes one file at a time and merges a header and its source into one node;
 * unitCycles searches the graph depth first. A CycleSearch serves a single run, since its
 * numbering, stack and results stay in its fields.
 */
#include "unit_cycles.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "include_layers.h"

namespace {

// Cuts at the first dot, so "scene/x.h" and "scene/x.cpp" both give "scene/x".
QString unitOf(const QString& path) { return path.section(QLatin1Char('.'), 0, 0); }

bool isProductHeader(const QString& path) {
  const QString folder = path.section(QLatin1Char('/'), 0, 0);
  const std::vector<QString>& layers = layerFolders();
  return std::find(layers.begin(), layers.end(), folder) != layers.end();
}

// Tarjan's strongly connected components, kept only where they join two
// units or more.
class CycleSearch {
 public:
  explicit CycleSearch(const IncludeGraph& graph) : graph_(graph) {}

  std::vector<std::vector<QString>> run() {
    for (const auto& [unit, includes] : graph_)
      if (index_.count(unit) == 0) visit(unit);
    std::sort(cycles_.begin(), cycles_.end());
    return cycles_;
  }

 private:
  void visit(const QString& unit) {
    index_[unit] = low_[unit] = next_++;
    stack_.push_back(unit);
    onStack_.insert(unit);
    const auto found = graph_.find(unit);
    // A unit that is only included has no entry of its own and counts as including nothing.
    if (found != graph_.end()) {
      for (const QString& other : found->second) {
        if (index_.count(other) == 0) {
          visit(other);
          low_[unit] = std::min(low_[unit], low_[other]);
        } else if (onStack_.count(other) != 0) {
          // A numbered unit off the stack belongs to a finished component and must not lower the
          // value.
          low_[unit] = std::min(low_[unit], index_[other]);
        }
      }
    }
    // With a -> b -> a, a is numbered 0 and b 1; b's low drops to 0, so only a takes the
    // component, both units at once.
    if (low_[unit] == index_[unit]) takeComponent(unit);
  }

  void takeComponent(const QString& root) {
    std::vector<QString> component;
    QString unit;
    do {
      unit = stack_.back();
      stack_.pop_back();
      onStack_.erase(unit);
      component.push_back(unit);
    } while (unit != root);
    if (component.size() < 2) return;
    std::sort(component.begin(), component.end());
    cycles_.push_back(component);
  }

  const IncludeGraph& graph_;
  std::map<QString, int> index_, low_;
  std::vector<QString> stack_;
  std::set<QString> onStack_;
  int next_ = 0;
  std::vector<std::vector<QString>> cycles_;
};

}  // namespace

void addUnitIncludes(IncludeGraph& graph, const QString& file, const QString& text) {
  static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<]([^">]+)[">])"));
  const QString unit = unitOf(file);
  std::set<QString>& includes = graph[unit];
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = include.match(line);
    if (!match.hasMatch() || !isProductHeader(match.captured(1))) continue;
    const QString other = unitOf(match.captured(1));
    if (other != unit) includes.insert(other);
  }
}

std::vector<std::vector<QString>> unitCycles(const IncludeGraph& graph) { return CycleSearch(graph).run(); }

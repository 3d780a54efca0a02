// Units that include each other. A unit is a header and its source file,
// named by their path without the extension ("platform/win/gl_context");
// it depends on every unit whose header it includes. Units in a cycle
// cannot be read, built or tested one without the other.
#pragma once

#include <QString>
#include <map>
#include <set>
#include <vector>

using IncludeGraph = std::map<QString, std::set<QString>>;

// Adds what `file` (a path from the repository root) includes of other
// units of the product, read from its contents `text`.
void addUnitIncludes(IncludeGraph& graph, const QString& file, const QString& text);

// Every group of two or more units that reach each other through their
// includes, each sorted, in the order of their first unit.
std::vector<std::vector<QString>> unitCycles(const IncludeGraph& graph);

// Where the stored outputs of the golden run live, where a failing run
// leaves its own for a look, and whether this run stores new ones.
#pragma once

#include <QString>

// CREDITS_REGENERATE_GOLDEN=1: the golden tests store what the program
// makes now instead of comparing with it.
bool regeneratingGoldens();

// NAME in tests/render/data/golden/ (found through CREDITS_TEST_DATA).
QString storedGolden(const QString& name);

// NAME in golden-failures/ beside the test program, which is made if
// missing: each build keeps its own.
QString failureOutput(const QString& name);

#pragma once

#include <QStringList>

#include <cstdio>

namespace app {

// Where the tool's own diagnostic lines go: standard error, or the real standard error while a
// batch run collects what libraries write there (StandardErrorCapture).
std::FILE* ErrorStream();
void SetErrorStream(std::FILE* stream);

// Writes one "kind | title | text" line to the error stream at once.
void WriteErrorLine(const QStringList& parts);

// A failure nothing caught ends the run with one such line instead of the C++ runtime's own text.
void InstallTerminateHandler();

} // namespace app

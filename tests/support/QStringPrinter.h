#pragma once

#include <QString>

#include <ostream>

// GoogleTest prints a failing comparison of texts through this, as quoted UTF-8 rather than the
// bytes of the object. Every target that links testsupport sees it (forced include), so no test
// file has to remember it.
void PrintTo(const QString& text, std::ostream* out);

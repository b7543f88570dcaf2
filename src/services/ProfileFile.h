#pragma once

#include <QString>

namespace services {

// Reads a profile (INI) file as Windows does: sections and keys without regard to case, the first
// match wins, values trimmed, surrounding quotes dropped and cut to the 127 characters of the
// buffer the point-of-sale product reads them into.
class ProfileFile {
 public:
  // A missing or unreadable file reads as empty: every key gives its default.
  static ProfileFile load(const QString& path);
  static ProfileFile fromText(const QString& text);

  QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

 private:
  QString m_text;
};

// Looks the file up in `folder` without regard to case and reads one key.
QString ReadProfileString(const QString& folder, const QString& fileName, const QString& section,
                          const QString& key, const QString& fallback = {});

} // namespace services

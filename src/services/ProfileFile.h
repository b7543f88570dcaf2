#pragma once

#include <QString>

#include <expected>

namespace services {

// Reads a profile (INI) file as Windows does: sections and keys without regard to case, the first
// match wins, values trimmed and surrounding quotes dropped. Values are read whole: a data folder
// deeper than the old 127-character buffer must not turn into a cut path.
class ProfileFile {
 public:
  // A missing or unreadable file reads as empty: every key gives its default.
  static ProfileFile load(const QString& path);
  // The file, or why it cannot be read (named, see ReadShopTextFile).
  static std::expected<ProfileFile, QString> read(const QString& path);
  static ProfileFile fromText(const QString& text);

  QString value(const QString& section, const QString& key, const QString& fallback = {}) const;

 private:
  QString m_text;
};

// Looks the file up in `folder` without regard to case and reads one key.
QString ReadProfileString(const QString& folder, const QString& fileName, const QString& section,
                          const QString& key, const QString& fallback = {});

} // namespace services

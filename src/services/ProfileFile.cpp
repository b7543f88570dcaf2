#include "services/ProfileFile.h"

#include "services/FileLookup.h"
#include "services/ShopTextFile.h"

#include <QList>

namespace services {

namespace {

QString unquote(const QString& value) {
  if (value.size() >= 2 &&
      ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
       (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))))) {
    return value.mid(1, value.size() - 2);
  }
  return value;
}

} // namespace

ProfileFile ProfileFile::load(const QString& path) {
  return read(path).value_or(ProfileFile());
}

std::expected<ProfileFile, QString> ProfileFile::read(const QString& path) {
  const auto text = ReadShopTextFile(path);
  if (!text) {
    return std::unexpected(text.error());
  }
  return fromText(*text);
}

ProfileFile ProfileFile::fromText(const QString& text) {
  ProfileFile profile;
  profile.m_text = text;
  return profile;
}

QString ProfileFile::value(const QString& section, const QString& key,
                           const QString& fallback) const {
  bool inSection = false;
  const auto lines = QStringView(m_text).split(QLatin1Char('\n'));
  for (QStringView rawLine : lines) {
    const QStringView line = rawLine.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      const qsizetype close = line.indexOf(QLatin1Char(']'));
      const QStringView name = close < 0 ? line.mid(1) : line.mid(1, close - 1);
      inSection = name.trimmed().compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection || line.startsWith(QLatin1Char(';'))) {
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0) {
      continue;
    }
    return unquote(line.mid(equals + 1).trimmed().toString()).trimmed();
  }
  return fallback.trimmed();
}

QString ReadProfileString(const QString& folder, const QString& fileName, const QString& section,
                          const QString& key, const QString& fallback) {
  const auto path = FindFileNoCase(folder, fileName);
  if (!path) {
    return fallback.trimmed();
  }
  return ProfileFile::load(*path).value(section, key, fallback);
}

} // namespace services

#include "services/store/SqlLiterals.h"

#include <QDateTime>

namespace services {

QDateTime ParseStoreDateTime(const QVariant& value) {
  switch (value.typeId()) {
  case QMetaType::QDateTime:
    return value.toDateTime();
  case QMetaType::QDate:
    return value.toDate().startOfDay();
  case QMetaType::QTime:
    return QDateTime(QDate(1899, 12, 30), value.toTime());
  default:
    break;
  }
  const QString text = value.toString().trimmed();
  static const QStringList formats = {QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                      QStringLiteral("yyyy-MM-dd"),
                                      QStringLiteral("d/M/yyyy H:mm:ss"),
                                      QStringLiteral("d/M/yyyy H:mm"),
                                      QStringLiteral("d/M/yyyy"),
                                      QStringLiteral("H:mm:ss"),
                                      QStringLiteral("H:mm")};
  for (const QString& format : formats) {
    QDateTime parsed = QDateTime::fromString(text, format);
    if (parsed.isValid()) {
      if (!format.contains(QLatin1Char('y'))) {
        parsed.setDate(QDate(1899, 12, 30)); // a bare time, as the store's date type holds it
      }
      return parsed;
    }
  }
  return {};
}

QString SqlDate(const QVariant& date, const StoreDialect& dialect, const QString& delimiter,
                bool withTime, const QString& nullText) {
  const QDateTime parsed = ParseStoreDateTime(date);
  if (!parsed.isValid()) {
    return nullText;
  }
  const QString text = parsed.toString(dialect.dateLiteralFormat(withTime));
  if (dialect.engine() == Engine::SqlServer || delimiter == QStringLiteral("#")) {
    // Only the Jet engine understood "#"; both engines here take a quoted text.
    return QStringLiteral("'") + text + QStringLiteral("'");
  }
  return delimiter + text + delimiter;
}

QString SqlTime(const QVariant& value, const QString& delimiter) {
  const QDateTime parsed = ParseStoreDateTime(value);
  if (!parsed.isValid()) {
    return QStringLiteral("null");
  }
  return delimiter + parsed.toString(QStringLiteral("HH:mm:ss")) + delimiter;
}

} // namespace services

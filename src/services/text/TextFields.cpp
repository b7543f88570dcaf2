#include "services/text/TextFields.h"

#include "services/Dialogs.h"

namespace services {

QString GetField(int index, const QString& text, const QString& separator) {
  if (index < 0 || separator.isEmpty()) {
    return index == 0 ? text : QString();
  }
  // Iterative form of the recursive rule: skip `index` separators, then cut at the next one.
  qsizetype start = 0;
  for (int skipped = 0; skipped < index; ++skipped) {
    const qsizetype at = text.indexOf(separator, start, Qt::CaseSensitive);
    if (at < 0) {
      return {};
    }
    start = at + separator.size();
  }
  const qsizetype end = text.indexOf(separator, start, Qt::CaseSensitive);
  return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString GetPipeField(int index, const QString& text) {
  return GetField(index, text, QStringLiteral("|"));
}

int CountSeparators(const QString& text, const QString& separator) {
  if (separator.isEmpty()) {
    return 0;
  }
  int count = 0;
  for (qsizetype at = text.indexOf(separator); at >= 0;
       at = text.indexOf(separator, at + separator.size())) {
    ++count;
  }
  return count;
}

int CountFields(const QString& text) {
  return CountSeparators(text, QStringLiteral("|"));
}

namespace {

QString replaceAllOnce(const QString& text, const QString& search, const QString& replacement) {
  if (search.isEmpty()) {
    return text;
  }
  QString result;
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(search); at >= 0; at = text.indexOf(search, from)) {
    result += text.mid(from, at - from);
    result += replacement;
    from = at + search.size();
  }
  result += text.mid(from);
  return result;
}

} // namespace

QString ReplaceList(const QString& searchList, const QString& replacementList, const QString& text,
                    Dialogs* dialogs) {
  const int pairs = CountFields(searchList);
  if (pairs != CountFields(replacementList)) {
    if (dialogs != nullptr) {
      dialogs->message(MessageKind::Exclamation, QStringLiteral("Reemplazando..."),
                       QStringLiteral("Error en los parámetros de la función Replace: '") +
                           searchList + QStringLiteral("' y '") + replacementList +
                           QStringLiteral("'"));
    }
    return text;
  }
  QString result = text;
  for (int k = 0; k <= pairs; ++k) {
    result = replaceAllOnce(result, GetPipeField(k, searchList), GetPipeField(k, replacementList));
  }
  return result;
}

QString RemoveQuotes(const QString& text) {
  QString result = text;
  result.remove(QLatin1Char('\''));
  return result;
}

QString SignatureMark(const QString& text, const QString& positions) {
  QString mark;
  const int count = CountFields(positions);
  for (int k = 0; k <= count; ++k) {
    bool ok = false;
    const int position = GetPipeField(k, positions).trimmed().toInt(&ok);
    if (ok && position >= 1 && position <= text.size()) {
      mark += text.at(position - 1);
    }
  }
  return mark;
}

} // namespace services

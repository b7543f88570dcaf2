#include "TestEngine.h"

#include <gtest/gtest.h>

#include <QDateTime>

void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace script::test {

Engine makeEngine() {
  Engine engine;
  engine.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  engine.setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30, 45)); });
  return engine;
}

QString typed(Engine& engine, const QString& expression) {
  const auto value = engine.evaluate(expression);
  if (!value) {
    return QStringLiteral("error %1").arg(value.error().number);
  }
  return value->typeName() + QLatin1Char(':') + value->toText(engine.locale());
}

QString runAndEval(const QString& code, const QString& expression) {
  Engine engine = makeEngine();
  const auto added = engine.addCode(code);
  if (!added) {
    return QStringLiteral("error %1 at %2:%3")
        .arg(added.error().number)
        .arg(added.error().line)
        .arg(added.error().column);
  }
  return typed(engine, expression);
}

void checkAll(const std::initializer_list<Case>& cases) {
  Engine engine = makeEngine();
  for (const Case& c : cases) {
    EXPECT_EQ(typed(engine, QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected))
        << c.expression;
  }
}

} // namespace script::test

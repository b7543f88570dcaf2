#include "script/VbConstants.h"

#include <unordered_map>

namespace script {

namespace {

const std::unordered_map<QString, Value>& table() {
  static const std::unordered_map<QString, Value> values = [] {
    std::unordered_map<QString, Value> v;
    const auto text = [&v](const char* name, QString s) {
      v.emplace(QString::fromLatin1(name), Value::string(std::move(s)));
    };
    const auto integer = [&v](const char* name, std::int16_t n) {
      v.emplace(QString::fromLatin1(name), Value::integer(n));
    };
    const auto longValue = [&v](const char* name, std::int32_t n) {
      v.emplace(QString::fromLatin1(name), Value::longValue(n));
    };
    text("vbcrlf", QStringLiteral("\r\n"));
    text("vbnewline", QStringLiteral("\r\n"));
    text("vbcr", QStringLiteral("\r"));
    text("vblf", QStringLiteral("\n"));
    text("vbtab", QStringLiteral("\t"));
    text("vbnullstring", QString());
    text("vbnullchar", QString(QChar(0)));
    text("vbformfeed", QStringLiteral("\f"));
    text("vbverticaltab", QStringLiteral("\v"));
    text("vbback", QStringLiteral("\b"));
    integer("vbtrue", -1);
    integer("vbfalse", 0);
    integer("vbusedefault", -2);
    integer("vbbinarycompare", 0);
    integer("vbtextcompare", 1);
    integer("vbdatabasecompare", 2);
    longValue("vbblack", 0x000000);
    longValue("vbred", 0x0000FF);
    longValue("vbgreen", 0x00FF00);
    longValue("vbyellow", 0x00FFFF);
    longValue("vbblue", 0xFF0000);
    longValue("vbmagenta", 0xFF00FF);
    longValue("vbcyan", 0xFFFF00);
    longValue("vbwhite", 0xFFFFFF);
    integer("vbusesystemdayofweek", 0);
    integer("vbsunday", 1);
    integer("vbmonday", 2);
    integer("vbtuesday", 3);
    integer("vbwednesday", 4);
    integer("vbthursday", 5);
    integer("vbfriday", 6);
    integer("vbsaturday", 7);
    integer("vbusesystem", 0);
    integer("vbfirstjan1", 1);
    integer("vbfirstfourdays", 2);
    integer("vbfirstfullweek", 3);
    integer("vbgeneraldate", 0);
    integer("vblongdate", 1);
    integer("vbshortdate", 2);
    integer("vblongtime", 3);
    integer("vbshorttime", 4);
    integer("vbempty", 0);
    integer("vbnull", 1);
    integer("vbinteger", 2);
    integer("vblong", 3);
    integer("vbsingle", 4);
    integer("vbdouble", 5);
    integer("vbcurrency", 6);
    integer("vbdate", 7);
    integer("vbstring", 8);
    integer("vbobject", 9);
    integer("vberror", 10);
    integer("vbboolean", 11);
    integer("vbvariant", 12);
    integer("vbdataobject", 13);
    integer("vbdecimal", 14);
    integer("vbbyte", 17);
    integer("vbarray", 8192);
    longValue("vbobjecterror", -2147221504);
    return v;
  }();
  return values;
}

} // namespace

std::optional<Value> vbConstant(const QString& key) {
  const auto& values = table();
  const auto it = values.find(key);
  if (it == values.end()) {
    return std::nullopt;
  }
  return it->second;
}

} // namespace script

#include "services/CommandLine.h"

#include "services/text/TextFields.h"

namespace services {

CommandLine::CommandLine(QString text) : m_text(std::move(text)) {}

QString CommandLine::field(int index) const {
  return GetPipeField(index, m_text);
}

bool CommandLine::isOn(int index) const {
  return field(index) == QStringLiteral("S");
}

} // namespace services

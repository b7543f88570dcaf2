#include "services/RunSettings.h"

#include <QRegularExpression>

namespace services {

RunSettings RunSettings::fromCommandLine(const CommandLine& line) {
  RunSettings run;
  run.skipPasswordGate = !line.isEmpty() && line.field(0) == QStringLiteral("SINCLAVE");
  run.profileFileName = line.field(1);
  run.portugueseMode = line.isOn(2);
  run.articleFilter = line.isOn(3);
  run.currentVersion = line.field(4);
  run.archivedVersionMode = line.isOn(5);
  run.currentPreticket = line.field(6);
  run.preticketMode = line.isOn(7);
  run.seriesBeforeNumber = line.isOn(8);
  run.seriesZSelected = line.isOn(9);
  run.lineColumnCount = line.field(10);
  run.copyLineForExternal = line.isOn(11);
  run.signatureColumns = line.isOn(12);
  run.ticketStopsAfterClient = line.isOn(13);
  run.ticketStopValue = line.field(14);
  run.saleCode = line.field(15);
  run.saleSeries = line.field(16);
  run.keyMode = line.field(18);
  run.showInvoiceDateTime = line.isOn(19);
  run.linesKeyedBySeries = line.isOn(20);
  run.descriptionColumn = line.field(21);
  run.lineAmountFormat = line.isOn(22);
  for (int i = 0; i < 4; ++i) {
    run.taxDisplay[static_cast<size_t>(i)] = line.isOn(23 + i);
  }
  run.hideTaxRateColumn = line.isOn(27);
  run.showTableLine = line.isOn(28);
  run.printerName = line.field(29);
  run.cardKeySwitches = {line.isOn(33), line.isOn(34)};
  run.deregistrationCheck = line.isOn(35);
  run.clientStatistics = line.isOn(36);
  run.clientSwitch37 = line.isOn(37);
  run.clientSwitch38 = line.isOn(38);
  run.screenWidth = line.field(39);
  run.screenHeight = line.field(40);
  run.strictNumbering = line.isOn(41);
  run.tariffCheck = line.isOn(42);
  run.trailingZeroMode = line.field(43);
  run.ticketDecimalsFixed = line.field(44) == QStringLiteral("SI");
  run.clientSearchFromFields = line.isOn(46);
  run.pickerExtraCondition = line.field(47);
  run.clientSearchColumns = {line.field(48), line.field(49), line.field(50)};
  run.ticketBaiClient = line.isOn(57);
  run.seriesJoinedToNumber = line.isOn(58);
  return run;
}

QString RunSettings::profileFileOrDefault() const {
  if (profileFileName.isEmpty() || profileFileName == QStringLiteral("-")) {
    return QStringLiteral("QBX.INI");
  }
  return profileFileName;
}

std::optional<qint64> wholeNumber(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]{1,18}$"));
  const QString trimmed = text.trimmed();
  if (!digits.match(trimmed).hasMatch()) {
    return std::nullopt;
  }
  return trimmed.toLongLong();
}

} // namespace services

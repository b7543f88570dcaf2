#pragma once

#include "services/CommandLine.h"

#include <QString>

#include <array>
#include <optional>

namespace services {

// The run-wide switches and values the point-of-sale program passes in the fields of the command
// line, by name. Numbers stay as the texts the program passed; `wholeNumber` checks them before a
// number reaches a statement.
struct RunSettings {
  bool skipPasswordGate = false;              // 0: "SINCLAVE"
  QString profileFileName;                    // 1: FicheroIni; empty or "-" means QBX.INI
  bool portugueseMode = false;                // 2
  bool articleFilter = false;                 // 3
  QString currentVersion;                     // 4: version being browsed
  bool archivedVersionMode = false;           // 5: read the sale from FacturasOLD
  QString currentPreticket;                   // 6: pre-ticket being browsed
  bool preticketMode = false;                 // 7: read the sale from Pretickets
  bool seriesBeforeNumber = false;            // 8
  bool seriesZSelected = false;               // 9
  QString lineColumnCount;                    // 10
  bool copyLineForExternal = false;           // 11
  bool signatureColumns = false;              // 12
  bool ticketStopsAfterClient = false;        // 13
  QString ticketStopValue;                    // 14
  QString saleCode;                           // 15
  QString saleSeries;                         // 16
  QString keyMode;                            // 18: 1 or 4 load a sale
  bool showInvoiceDateTime = false;           // 19
  bool linesKeyedBySeries = false;            // 20
  QString descriptionColumn;                  // 21: "Codigo", "Nombre", "Descripcion" or empty
  bool lineAmountFormat = false;              // 22
  std::array<bool, 4> taxDisplay{};           // 23 to 26
  bool hideTaxRateColumn = false;             // 27
  bool showTableLine = false;                 // 28
  QString printerName;                        // 29
  std::array<bool, 2> cardKeySwitches{};      // 33, 34
  bool deregistrationCheck = false;           // 35
  bool clientStatistics = false;              // 36
  bool clientSwitch37 = false;                // 37
  bool clientSwitch38 = false;                // 38
  QString screenWidth;                        // 39
  QString screenHeight;                       // 40
  bool strictNumbering = false;               // 41
  bool tariffCheck = false;                   // 42
  QString trailingZeroMode;                   // 43
  bool ticketDecimalsFixed = false;           // 44: "SI"
  bool clientSearchFromFields = false;        // 46
  QString pickerExtraCondition;               // 47
  std::array<QString, 3> clientSearchColumns; // 48 to 50
  bool ticketBaiClient = false;               // 57
  bool seriesJoinedToNumber = false;          // 58

  static RunSettings fromCommandLine(const CommandLine& commandLine);
  // The profile file the store folders are read from.
  QString profileFileOrDefault() const;
};

// A whole number written in plain decimal digits with an optional sign, as keys must be.
std::optional<qint64> wholeNumber(const QString& text);

} // namespace services

#pragma once

#include "fiscal/FiscalDocument.h"
#include "fiscal/NumberingSwitches.h"
#include "fiscal/SignerLock.h"
#include "invoice/print/PrintJobConversion.h"
#include "services/money/RegionalSettings.h"

#include <QString>

#include <chrono>
#include <optional>

namespace fiscal {
class Signer;
} // namespace fiscal

namespace services {
class Clock;
} // namespace services

namespace invoice {

// The Portuguese print: in one turn of the shop's signer lock, an older sale is numbered, signed
// and written as a cash-sale document (or shown as the document it already is), and the sale's
// one "Original" is claimed. A run that loses the claim prints "Segunda Via".
class PortugueseConversion : public PrintJobConversion {
 public:
  PortugueseConversion(fiscal::Signer& signer, const services::Clock& clock,
                       fiscal::NumberingSwitches switches, QString dataFolder,
                       services::RegionalSettings regional = services::RegionalSettings(),
                       std::chrono::milliseconds lockWait = fiscal::SignerLock::DefaultWait);

  std::expected<ConvertedDocument, ConversionFailure>
  convert(const ConversionRequest& request) override;
  void printingFailed(const services::Store& store) override;

 private:
  fiscal::Signer& m_signer;
  const services::Clock& m_clock;
  fiscal::NumberingSwitches m_switches;
  QString m_dataFolder;
  services::RegionalSettings m_regional;
  std::chrono::milliseconds m_lockWait;
  std::optional<fiscal::OriginalClaim> m_claim; // the claim of the last conversion, if it won
};

} // namespace invoice

#pragma once

#include "fiscal/NumberingSwitches.h"
#include "fiscal/Signer.h"
#include "fiscal/SignerLock.h"
#include "services/Clock.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <chrono>

namespace fiscal {

// What numbering and signing a document needs from the run.
struct FiscalContext {
  services::StoreConnection principal;
  Signer& signer;
  const services::Clock& clock;
  NumberingSwitches switches;
  // The shared data folder: the signer lock lives beside the signer there.
  QString dataFolder;
  std::chrono::milliseconds lockWait = SignerLock::DefaultWait;
};

} // namespace fiscal

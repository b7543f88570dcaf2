#pragma once

#include <QString>

namespace testing_support {

// Installs the demo signer and a fresh demo key into `folder`, as the demo script does; the public
// key's path, or empty (the current test fails) when it cannot.
QString InstallDemoSigner(const QString& folder);

// Whether `signature` (base64) is the demo key's signature of `text`.
bool VerifiedByDemoKey(const QString& publicKey, const QString& text, const QString& signature);

} // namespace testing_support

// libFuzzer entry: the input is a profile (INI) file as a shop saves it, in any encoding. Reading
// the keys the tool reads must never crash, and a value is never longer than the file's text.

#include "codepage/ShopText.h"
#include "services/ProfileFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) {
    return 0;
  }
  const QString text = codepage::DecodeShopText(
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const services::ProfileFile profile = services::ProfileFile::fromText(text);
  for (const char* key : {"SERVER", "ACCESO", "DATABASE", "WORK"}) {
    const QString value =
        profile.value(QStringLiteral("PATH"), QString::fromLatin1(key), QStringLiteral("x"));
    if (value.size() > text.size() + 1) {
      std::abort();
    }
  }
  // A section name taken from the input itself.
  profile.value(text.left(16), text.mid(16, 16));
  return 0;
}

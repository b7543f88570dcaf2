/*
 * Builds the foot line of a signed document from the signature's picked characters, a dash and the
 * certificate text.
 */
#include "invoice/load/CertificationMark.h"

#include "services/text/TextFields.h"

namespace invoice {

QString CertificationMark(const QString& signature) {
  return services::SignatureMark(signature, QStringLiteral("1|11|21|31")) + QLatin1Char('-') +
         QStringLiteral("Processado por programa certificado nº 8203/AT");
}

} // namespace invoice

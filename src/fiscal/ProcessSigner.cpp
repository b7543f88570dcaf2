#include "fiscal/ProcessSigner.h"

#include "services/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QThread>

namespace fiscal {

namespace {

constexpr int AnswerLooks = 9;
// A stopped signer is given this long to go away before the signing is abandoned.
constexpr int StopGraceMs = 5'000;

int Milliseconds(std::chrono::milliseconds duration) {
  return static_cast<int>(duration.count());
}

} // namespace

const QString ProcessSigner::ProgramName = QStringLiteral("c81011.exe");
const QString ProcessSigner::AnswerFileName = QStringLiteral("codificado.txt");

ProcessSigner::ProcessSigner(QString dataFolder, SignerTimings timings)
    : m_dataFolder(std::move(dataFolder)), m_timings(timings) {}

std::expected<QString, QString> ProcessSigner::sign(const QString& signingText) {
  const auto program = services::FindFileNoCase(m_dataFolder, ProgramName);
  if (!program) {
    return std::unexpected(QStringLiteral("no existe el programa de firma ") +
                           QDir(m_dataFolder).filePath(ProgramName));
  }
  // An answer left by an earlier signing must never be read as this document's signature.
  if (auto removed = removeStaleAnswer(); !removed) {
    return std::unexpected(removed.error());
  }
  if (auto ran = runProgram(*program, signingText); !ran) {
    return std::unexpected(ran.error());
  }
  return awaitAnswer();
}

std::expected<void, QString> ProcessSigner::removeStaleAnswer() const {
  const auto stale = services::FindFileNoCase(m_dataFolder, AnswerFileName);
  if (stale && !QFile::remove(*stale)) {
    return std::unexpected(QStringLiteral("no se puede borrar la respuesta anterior del programa "
                                          "de firma ") +
                           *stale);
  }
  return {};
}

std::expected<void, QString> ProcessSigner::runProgram(const QString& program,
                                                       const QString& signingText) const {
  QProcess process;
  process.setProgram(program);
  process.setArguments({signingText});
  process.setWorkingDirectory(m_dataFolder);
  // Nothing reads what the signer prints; a full pipe must not stall it.
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(Milliseconds(m_timings.processLimit))) {
    return std::unexpected(QStringLiteral("no se pudo iniciar el programa de firma: ") +
                           process.errorString());
  }
  if (!process.waitForFinished(Milliseconds(m_timings.processLimit))) {
    // A signer stopped half-way must not answer into the next document's signing.
    process.kill();
    process.waitForFinished(StopGraceMs);
    return std::unexpected(QStringLiteral("el programa de firma no terminó en %1 s")
                               .arg(m_timings.processLimit.count() / 1000.0));
  }
  return {};
}

std::expected<QString, QString> ProcessSigner::awaitAnswer() const {
  std::optional<QString> answer;
  for (int look = 1; look <= AnswerLooks; ++look) {
    answer = services::FindFileNoCase(m_dataFolder, AnswerFileName);
    if (answer) {
      break;
    }
    QThread::msleep(static_cast<unsigned long>(m_timings.answerStep.count() * look));
  }
  if (!answer) {
    return std::unexpected(QStringLiteral("el programa de firma no dejó su respuesta ") +
                           AnswerFileName);
  }
  QFile file(*answer);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return std::unexpected(QStringLiteral("no se puede leer la respuesta del programa de firma: ") +
                           file.errorString());
  }
  QTextStream stream(&file);
  const QString signature = stream.readLine();
  file.close();
  file.remove();
  if (signature.isEmpty()) {
    return std::unexpected(QStringLiteral("el programa de firma respondió sin firma"));
  }
  return signature;
}

} // namespace fiscal

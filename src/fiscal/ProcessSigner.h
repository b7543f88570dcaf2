#pragma once

#include "fiscal/Signer.h"

#include <QString>

#include <chrono>

namespace fiscal {

// How long the signer is waited for.
struct SignerTimings {
  // A signer that runs longer is stopped: a hung signer must not hang the counter.
  std::chrono::milliseconds processLimit{60'000};
  // The answer file is looked for nine times, after pauses of 1, 2, … 9 steps (4.5 s in all).
  std::chrono::milliseconds answerStep{100};
};

// The shop's signing program c81011.exe in the data folder. It is started directly (no shell) with
// the signing text as its one argument and answers in codificado.txt beside it: the first line is
// the signature. The answer file is shared by every terminal of the data folder, so the caller
// holds the signer lock around a signing.
class ProcessSigner : public Signer {
 public:
  explicit ProcessSigner(QString dataFolder, SignerTimings timings = {});

  std::expected<QString, QString> sign(const QString& signingText) override;

  static const QString ProgramName;
  static const QString AnswerFileName;

 private:
  std::expected<void, QString> removeStaleAnswer() const;
  std::expected<void, QString> runProgram(const QString& program, const QString& signingText) const;
  std::expected<QString, QString> awaitAnswer() const;

  QString m_dataFolder;
  SignerTimings m_timings;
};

} // namespace fiscal

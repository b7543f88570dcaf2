/*
 * Runs the process signer against shell scripts installed in a temporary folder, where it looks
 * for the answer file codificado.txt. Each sign call builds a new ProcessSigner over that folder,
 * with default timings unless the test passes its own. The tests check that the text reaches the
 * script as one untouched argument, that only the first line of a fresh answer is taken and the
 * file then deleted, that late, missing, empty or stale answers give no signature, and that a hung
 * or absent signer ends in an error.
 */
#include "fiscal/ProcessSigner.h"

#include "FiscalFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using fiscal::ProcessSigner;
using fiscal_testing::WriteSignerScript;

class ProcessSignerTest : public testing::Test {
 protected:
  QString answerFile() const { return m_dir.filePath(QStringLiteral("codificado.txt")); }
  bool answerLeft() const { return QFile::exists(answerFile()); }
  void leaveAnswer(const QByteArray& content) const {
    QFile file(answerFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  std::expected<QString, QString> sign(const QString& text, fiscal::SignerTimings timings = {}) {
    return ProcessSigner(m_dir.path(), timings).sign(text);
  }

  QTemporaryDir m_dir;
};

// The script exits 9 unless given exactly one argument; no pwned files appearing shows the shell
// metacharacters were never interpreted.
TEST_F(ProcessSignerTest, PassesTheTextAsOneArgumentAndReadsTheFirstLineOfTheAnswer) {
  // Anything a shell would act on reaches the signer as it is.
  const QString text = QStringLiteral("2012-01-01;2012-01-01T10:00:00;VD A/1;1.00;\"a b\" $(touch "
                                      "pwned) `touch pwned2`; echo x > pwned3 *");
  WriteSignerScript(m_dir.path(),
                    QStringLiteral("[ $# -eq 1 ] || exit 9\n"
                                   "printf 'SIG-%s\\r\\nsecond line\\n' \"$1\" > codificado.txt"));
  const auto signature = sign(text);
  ASSERT_TRUE(signature.has_value()) << signature.error().toStdString();
  // Only the first line is taken, without its \r\n.
  EXPECT_EQ(*signature, QStringLiteral("SIG-") + text);
  EXPECT_FALSE(answerLeft()) << "the answer is deleted once read";
  EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("pwned*")}), QStringList());
}

TEST_F(ProcessSignerTest, WaitsForAnAnswerWrittenAfterTheSignerEnded) {
  // The script ends at once and its background job writes the answer 0.3 s later, so the signer
  // keeps looking after the process exits.
  WriteSignerScript(m_dir.path(), QStringLiteral("(sleep 0.3; echo LATE > codificado.txt) &"));
  const auto signature = sign(QStringLiteral("x"));
  ASSERT_TRUE(signature.has_value()) << signature.error().toStdString();
  EXPECT_EQ(*signature, QStringLiteral("LATE"));
}

TEST_F(ProcessSignerTest, NoSignatureFromASignerThatAnswersTooLateNeverOrEmpty) {
  struct Case {
    const char* name;
    QString body;
  };
  const Case cases[] = {
      {"never", QStringLiteral("exit 0")},
      {"empty", QStringLiteral(": > codificado.txt")},
      {"empty first line", QStringLiteral("printf '\\nSIG\\n' > codificado.txt")},
      // Last: its answer arrives long after the others are done.
      {"too late", QStringLiteral("(sleep 2; echo LATE > codificado.txt) &")},
  };
  // Nine looks 10, 20, … 90 ms apart: under half a second in all.
  const fiscal::SignerTimings quick{60s, 10ms};
  // Each case replaces the script, and every failure must also leave no answer file behind.
  for (const Case& c : cases) {
    WriteSignerScript(m_dir.path(), c.body);
    EXPECT_FALSE(sign(QStringLiteral("x"), quick).has_value()) << c.name;
    EXPECT_FALSE(answerLeft()) << c.name << ": an empty answer is deleted too";
  }
}

TEST_F(ProcessSignerTest, AnAnswerLeftByAnEarlierSigningIsNeverTaken) {
  // A stale answer with a signer that writes none gives no signature, so the stale file is not
  // taken as the answer, and it is removed.
  leaveAnswer("STALE\n");
  WriteSignerScript(m_dir.path(), QStringLiteral("exit 0"));
  EXPECT_FALSE(sign(QStringLiteral("x"), {60s, 10ms}).has_value());
  EXPECT_FALSE(answerLeft());

  leaveAnswer("STALE\n");
  // The signer finds no answer of its own when it starts.
  WriteSignerScript(m_dir.path(),
                    QStringLiteral("[ -e codificado.txt ] && exit 0\necho FRESH > codificado.txt"));
  EXPECT_EQ(sign(QStringLiteral("x")), QStringLiteral("FRESH"));
}

TEST_F(ProcessSignerTest, AHungSignerIsStoppedAtTheLimit) {
  // exec replaces the shell with sleep, leaving a single process to stop; with a 300 ms limit the
  // call must return well under 10 s.
  WriteSignerScript(m_dir.path(), QStringLiteral("exec sleep 30"));
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(sign(QStringLiteral("x"), {300ms, 10ms}).has_value());
  EXPECT_LT(timer.elapsed(), 10'000);
}

TEST_F(ProcessSignerTest, NoSignatureWithoutTheSignerProgram) {
  // No script was written, and the error names the missing program c81011.exe.
  const auto signature = sign(QStringLiteral("x"));
  ASSERT_FALSE(signature.has_value());
  EXPECT_TRUE(signature.error().contains(QStringLiteral("c81011.exe")));
}

} // namespace

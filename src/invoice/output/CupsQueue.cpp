/*
 * Wraps a CUPS print queue by running its lpstat and lp tools and reading their text answers. find
 * locates both tools and, for an empty name, reads the default destination. acceptsJobs then asks
 * lpstat whether the queue exists and takes jobs, and submit hands a file to lp and looks for a
 * request id. Every tool run goes through Ask, which forces the C locale and a time limit and
 * returns one Answer.
 */
#include "invoice/output/CupsQueue.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace invoice {

namespace {

// The printing system answers at once; a hung server must not hang the counter.
constexpr int AnswerMilliseconds = 30000;

// A tool's result: finished is false after a timeout or a crash, exitCode stays -1 when the tool
// never finished, output is trimmed and errors are squeezed onto one line.
struct Answer {
  bool finished = false;
  int exitCode = -1;
  QString output;
  QString errors;
};

QString Tool(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  // The fallback covers a PATH that leaves out /usr/bin and /usr/sbin.
  return found.isEmpty() ? QStandardPaths::findExecutable(
                               name, {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")})
                         : found;
}

Answer Ask(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Untranslated answers, so they can be read.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // Closing the input at once lets a tool that reads standard input see its end instead of waiting
  // out the time limit.
  process.closeWriteChannel();
  Answer answer;
  if (!process.waitForFinished(AnswerMilliseconds)) {
    process.kill();
    // Waiting after the kill lets the process actually end before the QProcess is destroyed.
    process.waitForFinished();
    answer.errors = QStringLiteral("el sistema de impresión no responde");
    return answer;
  }
  answer.finished = process.exitStatus() == QProcess::NormalExit;
  answer.exitCode = process.exitCode();
  answer.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  answer.errors = QString::fromLocal8Bit(process.readAllStandardError()).simplified();
  return answer;
}

} // namespace

CupsQueue::CupsQueue(QString name, QString lp, QString lpstat)
    : m_name(std::move(name)), m_lp(std::move(lp)), m_lpstat(std::move(lpstat)) {}

std::optional<CupsQueue> CupsQueue::find(const QString& name) {
  const QString lp = Tool(QStringLiteral("lp"));
  const QString lpstat = Tool(QStringLiteral("lpstat"));
  if (lp.isEmpty() || lpstat.isEmpty()) {
    return std::nullopt;
  }
  QString queue = name;
  if (queue.isEmpty()) {
    // "system default destination: NAME"
    const Answer answer = Ask(lpstat, {QStringLiteral("-d")});
    const auto match =
        QRegularExpression(QStringLiteral("destination:\\s*(\\S+)")).match(answer.output);
    // An unmatched answer (no default, or lpstat failed) leaves the name empty; find still returns
    // a queue, and acceptsJobs later reports that no default printer exists.
    queue = match.hasMatch() ? match.captured(1) : QString();
  }
  return CupsQueue(queue, lp, lpstat);
}

std::expected<void, QString> CupsQueue::acceptsJobs() const {
  if (m_name.isEmpty()) {
    return std::unexpected(QStringLiteral("no hay ninguna impresora predeterminada"));
  }
  // "NAME accepting requests since …" or "NAME not accepting requests since … -" and the reason
  // on the next line.
  const Answer answer = Ask(m_lpstat, {QStringLiteral("-a"), m_name});
  // Empty output with exit code 0 is also treated as an unknown queue, since the verdict below
  // depends on the status line.
  if (!answer.finished || answer.exitCode != 0 || answer.output.isEmpty()) {
    return std::unexpected(
        QStringLiteral("la impresora no existe en el sistema de impresión") +
        (answer.errors.isEmpty() ? QString() : QStringLiteral(" (") + answer.errors + u')'));
  }
  const QString firstLine = answer.output.section(QLatin1Char('\n'), 0, 0);
  // Only the first line is examined, so a reason text containing the phrase cannot change the
  // verdict; the reason is everything after that line, joined into one.
  if (firstLine.contains(QStringLiteral(" not accepting "))) {
    const QString reason = answer.output.section(QLatin1Char('\n'), 1).simplified();
    return std::unexpected(QStringLiteral("la impresora no acepta trabajos") +
                           (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
  }
  return {};
}

std::expected<void, QString> CupsQueue::submit(const QString& pdfFile, const QString& title,
                                               const QStringList& options) const {
  QStringList arguments{QStringLiteral("-d"), m_name, QStringLiteral("-t"), title};
  for (const QString& option : options) {
    arguments << QStringLiteral("-o") << option;
  }
  // The "--" ends the options, so a file name starting with a dash is still taken as the file.
  arguments << QStringLiteral("--") << pdfFile;
  // "request id is NAME-123 (1 file(s))" when the job was created.
  const Answer answer = Ask(m_lp, arguments);
  // A zero exit code alone is not enough: without the request id line, no job is taken to exist.
  if (!answer.finished || answer.exitCode != 0 ||
      !answer.output.contains(QStringLiteral("request id is"))) {
    return std::unexpected(
        QStringLiteral("la impresora no aceptó el trabajo") +
        (answer.errors.isEmpty() ? QString() : QStringLiteral(": ") + answer.errors));
  }
  return {};
}

} // namespace invoice

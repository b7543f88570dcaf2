#pragma once

#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace invoice {

// A print queue of the CUPS printing system, asked through its own command-line tools (lpstat,
// lp), each started with an argument list and no shell. The printing support of Qt hands a
// document to CUPS and never says whether a job came of it; these answers do.
class CupsQueue {
 public:
  // The queue of that name, or the system's default queue when the name is empty; nullopt when
  // the CUPS tools are not installed (the printer is then used without these checks).
  static std::optional<CupsQueue> find(const QString& name);

  // Whether the queue exists and takes jobs; the error says why not, for the operator.
  std::expected<void, QString> acceptsJobs() const;
  // Sends a finished PDF as one job; the error says why no job was created.
  std::expected<void, QString> submit(const QString& pdfFile, const QString& title,
                                      const QStringList& options) const;
  QString name() const { return m_name; }

 private:
  CupsQueue(QString name, QString lp, QString lpstat);

  QString m_name;
  QString m_lp;
  QString m_lpstat;
};

} // namespace invoice

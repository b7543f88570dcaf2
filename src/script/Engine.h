#pragma once

#include "script/AssignedName.h"
#include "script/Error.h"
#include "script/Limits.h"
#include "script/Value.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <memory>
#include <vector>

namespace script {

class Interpreter;

// A VBScript host for layout files: no objects, no file or system access.
//
// Adding code to an engine that already holds code (the second printing in
// one run) does not reset it. Each addCode runs the new text's top-level
// statements against the same state, and:
//   - a Sub or Function with the name of an earlier one replaces it;
//   - a Const with the name of an earlier one (or of a variable) replaces it;
//   - Dim of a variable that already exists keeps its current value, since
//     Dim only declares; the file's assignments then overwrite it as usual.
// So adding the same file twice gives the same results both times for files
// that assign what they declare. Within one text, declaring the same Dim or
// Const name twice is VBScript's "Name redefined" syntax error. Call reset()
// for a clean state.
//
// An Engine is not thread-safe; use one per thread.
class Engine {
 public:
  using Clock = std::function<QDateTime()>;

  Engine();
  ~Engine();
  Engine(Engine&&) noexcept;
  Engine& operator=(Engine&&) noexcept;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Parses the whole text, then runs its top-level statements. A syntax error
  // runs nothing of the text; a runtime error stops at the failing statement
  // (what ran before it stays done).
  std::expected<void, Error> addCode(const QString& code);

  // Evaluates a name or an expression against the current state. A name
  // never assigned is Empty.
  std::expected<Value, Error> evaluate(const QString& expression);

  // Top-level variables and constants: the names a file declares (Dim,
  // Const, ...) in file order, then names first assigned while running.
  QStringList variableNames() const;

  // Every plain variable `code` assigns (x = ..., Set x = ..., For x = ...) or declares as a
  // constant, in the order written, inside blocks and procedures too. Only parses: nothing runs
  // and the engine's state is untouched. A syntax error comes back as addCode reports it.
  std::expected<std::vector<AssignedName>, Error> assignedNames(const QString& code) const;

  // Forgets every variable, constant and procedure.
  void reset();

  // Locale used when the script itself turns numbers into text and back
  // (CStr, &, FormatNumber, CDate of a string). Defaults to the system locale.
  void setLocale(const QLocale& locale);
  QLocale locale() const;

  // Source of Date, Time and Now; defaults to the system clock.
  void setClock(Clock clock);

  void setLimits(const Limits& limits);
  Limits limits() const;

 private:
  int currentYear() const;

  std::unique_ptr<Interpreter> m_interpreter;
};

} // namespace script

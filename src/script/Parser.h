#pragma once

#include "script/Expr.h"
#include "script/Keyword.h"
#include "script/Program.h"
#include "script/Token.h"

#include <QSet>
#include <QString>

#include <initializer_list>
#include <vector>

namespace script {

// Recursive-descent parser for the VBScript subset layout files use. Errors
// throw a syntax ScriptError positioned at the offending token. Nesting is
// bounded so hostile input cannot overflow the stack.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens);

  Program parseProgram();
  // A single expression filling the whole input, for Engine::evaluate.
  ExprPtr parseStandaloneExpression();

  static constexpr int MaxExpressionDepth = 256;
  static constexpr int MaxNesting = 128;

 private:
  struct Scope {
    Procedure* procedure = nullptr;
    int forDepth = 0;
    int doDepth = 0;
    QSet<QString> declared;
  };

  class NestingGuard {
   public:
    NestingGuard(Parser& parser);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

   private:
    Parser& m_parser;
  };

  const Token& current() const { return m_tokens[m_pos]; }
  void next();
  bool acceptKeyword(Keyword word);
  bool acceptOperator(QLatin1String op);
  bool acceptWord(QLatin1String word);
  void expectKeyword(Keyword word, int number);
  void expectOperator(QLatin1String op, int number);
  const Token& expectIdentifier();
  void expectEndOfStatement();
  bool atStatementEnd() const;
  void skipSeparators();
  [[noreturn]] void fail(int number, const Token& at, const QString& description = {}) const;
  [[noreturn]] void failExpected(int number, const QString& what, const Token& at) const;

  Block parseBlock(std::initializer_list<Keyword> terminators, int eofNumber,
                   const QString& eofWhat);
  bool atTerminator(std::initializer_list<Keyword> terminators) const;
  StatementPtr parseStatement();
  StatementPtr parseKeywordStatement();
  StatementPtr parseVisibility();
  [[noreturn]] void failStrayKeyword(const Token& token) const;
  bool atTopLevel() const;
  StatementPtr parseSimpleStatement();
  StatementPtr parseAssignment(Statement::Kind kind);
  StatementPtr parseDeclarations(Statement::Kind kind);
  StatementPtr parseConst();
  StatementPtr parseIf();
  Block parseSingleLineStatements();
  StatementPtr parseSelect();
  StatementPtr parseFor();
  StatementPtr parseDo();
  StatementPtr parseWhile();
  StatementPtr parseExit();
  StatementPtr parseCall();
  StatementPtr parseOnError();
  StatementPtr parseErase();
  void parseOption();
  void parseProcedure(bool isFunction);
  void declare(const Token& name, bool checkDuplicate);
  void checkAssignable(const Expr& target, const Token& at) const;
  StatementPtr makeCall(ExprPtr target, const Token& at);
  // A node of `kind` whose run-time errors point at `at`.
  StatementPtr makeStatement(Statement::Kind kind, const Token& at) const;

  ExprPtr parseExpression();
  ExprPtr parseBinaryLevel(int level);
  ExprPtr parseNot();
  ExprPtr parseUnary();
  ExprPtr parsePower();
  ExprPtr parsePostfix();
  ExprPtr parsePrimary();
  Value keywordLiteral(const Token& token) const;
  std::vector<ExprPtr> parseArgumentList();
  ExprPtr makeNode(Expr::Kind kind, const Token& at) const;
  ExprPtr makeBinary(Expr::Op op, ExprPtr left, ExprPtr right, const Token& at) const;
  ExprPtr makeUnary(Expr::Op op, ExprPtr operand, const Token& at) const;
  // Which binary operator a token is, and at which level it binds; found once per token.
  struct BinaryOperator {
    Expr::Op op = Expr::Op::None;
    int level = -1;
  };
  Expr::Op binaryOperator(int level) const;
  void classifyOperators();
  static BinaryOperator classify(const Token& token);

  std::vector<Token> m_tokens;
  std::vector<BinaryOperator> m_binary; // one per token
  std::size_t m_pos = 0;
  int m_nesting = 0;
  int m_singleLineIf = 0;
  Scope m_scope;
  Program m_program;
};

} // namespace script

#include "script/Parser.h"

#include "script/ScriptError.h"

#include <algorithm>
#include <utility>

namespace script {

namespace {

constexpr int LevelNot = 5;
constexpr int LevelUnary = 12;

} // namespace

Parser::NestingGuard::NestingGuard(Parser& parser) : m_parser(parser) {
  if (++m_parser.m_nesting > MaxNesting) {
    m_parser.fail(errc::SyntaxError, m_parser.current(),
                  QStringLiteral("Syntax error: nested too deeply"));
  }
}

Parser::NestingGuard::~NestingGuard() {
  --m_parser.m_nesting;
}

Parser::Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {
  if (m_tokens.empty() || m_tokens.back().type != Token::Type::End) {
    m_tokens.push_back(Token{});
  }
  classifyOperators();
}

void Parser::next() {
  if (m_pos + 1 < m_tokens.size()) {
    ++m_pos;
  }
}

bool Parser::acceptKeyword(QLatin1String word) {
  if (current().isKeyword(word)) {
    next();
    return true;
  }
  return false;
}

bool Parser::acceptOperator(QLatin1String op) {
  if (current().isOperator(op)) {
    next();
    return true;
  }
  return false;
}

bool Parser::acceptWord(QLatin1String word) {
  if (current().is(Token::Type::Identifier, word)) {
    next();
    return true;
  }
  return false;
}

void Parser::fail(int number, const Token& at, const QString& description) const {
  ScriptError error =
      description.isEmpty() ? ScriptError::standard(number) : ScriptError(number, description);
  error.setSyntax(true);
  error.setPosition(at.line, at.column);
  throw error;
}

void Parser::failExpected(int number, const QString& what, const Token& at) const {
  fail(number, at, QStringLiteral("Expected ") + what);
}

void Parser::expectKeyword(QLatin1String word, int number) {
  if (!acceptKeyword(word)) {
    QString text = QString(word);
    text[0] = text[0].toUpper();
    failExpected(number, ScriptError::quoted(text), current());
  }
}

void Parser::expectOperator(QLatin1String op, int number) {
  if (!acceptOperator(op)) {
    failExpected(number, ScriptError::quoted(QString(op)), current());
  }
}

const Token& Parser::expectIdentifier() {
  if (current().type != Token::Type::Identifier) {
    fail(errc::ExpectedIdentifier, current());
  }
  const Token& token = current();
  next();
  return token;
}

bool Parser::atStatementEnd() const {
  return current().isSeparator() ||
         (m_singleLineIf > 0 && current().isKeyword(QLatin1String("else")));
}

void Parser::expectEndOfStatement() {
  if (!atStatementEnd()) {
    fail(errc::ExpectedEndOfStatement, current());
  }
}

void Parser::skipSeparators() {
  while (current().type == Token::Type::Newline || current().isOperator(QLatin1String(":"))) {
    next();
  }
}

Program Parser::parseProgram() {
  m_program = Program{};
  m_program.statements = parseBlock({}, 0, QString());
  return std::move(m_program);
}

ExprPtr Parser::parseStandaloneExpression() {
  skipSeparators();
  if (current().type == Token::Type::End) {
    fail(errc::ExpectedExpression, current());
  }
  ExprPtr expr = parseExpression();
  skipSeparators();
  if (current().type != Token::Type::End) {
    fail(errc::ExpectedEndOfStatement, current());
  }
  return expr;
}

bool Parser::atTerminator(std::initializer_list<QLatin1String> terminators) const {
  return std::any_of(terminators.begin(), terminators.end(),
                     [this](QLatin1String word) { return current().isKeyword(word); });
}

Block Parser::parseBlock(std::initializer_list<QLatin1String> terminators, int eofNumber,
                         const QString& eofWhat) {
  NestingGuard guard(*this);
  Block block;
  while (true) {
    skipSeparators();
    if (current().type == Token::Type::End) {
      if (terminators.size() == 0) {
        return block;
      }
      failExpected(eofNumber, eofWhat, current());
    }
    if (atTerminator(terminators)) {
      return block;
    }
    StatementPtr statement = parseStatement();
    if (statement) {
      block.push_back(std::move(statement));
    }
    if (!current().isSeparator()) {
      fail(errc::ExpectedEndOfStatement, current());
    }
  }
}

StatementPtr Parser::parseStatement() {
  if (current().type == Token::Type::Keyword) {
    const int line = current().line;
    const int column = current().column;
    StatementPtr statement = parseKeywordStatement();
    if (statement) {
      // Runtime errors point at the statement's first word.
      statement->line = line;
      statement->column = column;
    }
    return statement;
  }
  if (current().type == Token::Type::Identifier) {
    return parseSimpleStatement();
  }
  fail(errc::ExpectedStatement, current());
}

StatementPtr Parser::parseKeywordStatement() {
  const Token& token = current();
  const QString& word = token.text;
  const bool topLevel = m_scope.procedure == nullptr && m_nesting == 1;
  if (word == QLatin1String("dim")) {
    next();
    return parseDeclarations(Statement::Kind::Dim);
  }
  if (word == QLatin1String("private") || word == QLatin1String("public")) {
    if (!topLevel) {
      fail(errc::SyntaxError, token,
           ScriptError::quoted(token.original) +
               QStringLiteral(" is only allowed outside procedures"));
    }
    next();
    if (current().isKeyword(QLatin1String("sub")) ||
        current().isKeyword(QLatin1String("function"))) {
      parseProcedure(current().isKeyword(QLatin1String("function")));
      return nullptr;
    }
    if (acceptKeyword(QLatin1String("const"))) {
      return parseConst();
    }
    return parseDeclarations(Statement::Kind::Dim);
  }
  if (word == QLatin1String("redim")) {
    next();
    return parseDeclarations(Statement::Kind::ReDim);
  }
  if (word == QLatin1String("const")) {
    next();
    return parseConst();
  }
  if (word == QLatin1String("set")) {
    next();
    return parseAssignment(Statement::Kind::Set);
  }
  if (word == QLatin1String("let")) {
    next();
    return parseAssignment(Statement::Kind::Assign);
  }
  if (word == QLatin1String("if")) {
    return parseIf();
  }
  if (word == QLatin1String("select")) {
    return parseSelect();
  }
  if (word == QLatin1String("for")) {
    return parseFor();
  }
  if (word == QLatin1String("do")) {
    return parseDo();
  }
  if (word == QLatin1String("while")) {
    return parseWhile();
  }
  if (word == QLatin1String("exit")) {
    return parseExit();
  }
  if (word == QLatin1String("call")) {
    return parseCall();
  }
  if (word == QLatin1String("on")) {
    return parseOnError();
  }
  if (word == QLatin1String("erase")) {
    return parseErase();
  }
  if (word == QLatin1String("sub") || word == QLatin1String("function")) {
    if (!topLevel) {
      fail(errc::SyntaxError, token,
           QStringLiteral("Syntax error: a %1 cannot be defined inside another block")
               .arg(token.original));
    }
    parseProcedure(word == QLatin1String("function"));
    return nullptr;
  }
  if (word == QLatin1String("option")) {
    parseOption();
    return nullptr;
  }
  if (word == QLatin1String("class") || word == QLatin1String("with") ||
      word == QLatin1String("new")) {
    fail(errc::SyntaxError, token,
         QStringLiteral("Syntax error: %1 is not available in layout files")
             .arg(ScriptError::quoted(token.original)));
  }
  if (word == QLatin1String("loop")) {
    fail(errc::LoopWithoutDo, token);
  }
  if (word == QLatin1String("next")) {
    fail(errc::UnexpectedNext, token);
  }
  if (word == QLatin1String("end") || word == QLatin1String("wend") ||
      word == QLatin1String("else") || word == QLatin1String("elseif") ||
      word == QLatin1String("case")) {
    fail(errc::ExpectedStatement, token,
         QStringLiteral("Expected statement: %1 without a matching opening statement")
             .arg(ScriptError::quoted(token.original)));
  }
  fail(errc::ExpectedStatement, token);
}

void Parser::declare(const Token& name, bool checkDuplicate) {
  if (checkDuplicate && m_scope.declared.contains(name.text)) {
    fail(errc::NameRedefined, name,
         QStringLiteral("Name redefined: ") + ScriptError::quoted(name.original));
  }
  m_scope.declared.insert(name.text);
  if (m_scope.procedure != nullptr) {
    if (!m_scope.procedure->localKeys.contains(name.text)) {
      m_scope.procedure->localKeys.append(name.text);
    }
  } else if (!m_program.globalNames.contains(name.original, Qt::CaseInsensitive)) {
    m_program.globalNames.append(name.original);
  }
}

StatementPtr Parser::parseDeclarations(Statement::Kind kind) {
  StatementPtr statement = makeStatement(kind, current());
  if (kind == Statement::Kind::ReDim && acceptWord(QLatin1String("preserve"))) {
    statement->preserve = true;
  }
  do {
    const Token& name = expectIdentifier();
    declare(name, kind == Statement::Kind::Dim);
    Statement::Declaration declaration;
    declaration.name = name.original;
    declaration.key = name.text;
    declaration.line = name.line;
    declaration.column = name.column;
    if (acceptOperator(QLatin1String("("))) {
      declaration.isArray = true;
      if (!acceptOperator(QLatin1String(")"))) {
        do {
          declaration.bounds.push_back(parseExpression());
        } while (acceptOperator(QLatin1String(",")));
        expectOperator(QLatin1String(")"), errc::ExpectedCloseParen);
      }
    }
    if (kind == Statement::Kind::ReDim && declaration.bounds.empty()) {
      fail(errc::ExpectedOpenParen, current());
    }
    statement->declarations.push_back(std::move(declaration));
  } while (acceptOperator(QLatin1String(",")));
  expectEndOfStatement();
  return statement;
}

StatementPtr Parser::parseConst() {
  StatementPtr statement = makeStatement(Statement::Kind::Const, current());
  do {
    const Token& name = expectIdentifier();
    declare(name, true);
    expectOperator(QLatin1String("="), errc::ExpectedEquals);
    Statement::Declaration declaration;
    declaration.name = name.original;
    declaration.key = name.text;
    declaration.line = name.line;
    declaration.column = name.column;
    declaration.value = parseExpression();
    statement->declarations.push_back(std::move(declaration));
  } while (acceptOperator(QLatin1String(",")));
  expectEndOfStatement();
  return statement;
}

void Parser::checkAssignable(const Expr& target, const Token& at) const {
  if (target.kind != Expr::Kind::Name && target.kind != Expr::Kind::Call &&
      target.kind != Expr::Kind::Member && target.kind != Expr::Kind::Index) {
    fail(errc::SyntaxError, at, QStringLiteral("Syntax error: cannot assign to this expression"));
  }
}

StatementPtr Parser::parseAssignment(Statement::Kind kind) {
  const Token& start = current();
  if (start.type != Token::Type::Identifier) {
    fail(errc::ExpectedIdentifier, start);
  }
  StatementPtr statement = makeStatement(kind, start);
  statement->target = parsePostfix();
  checkAssignable(*statement->target, start);
  expectOperator(QLatin1String("="), errc::ExpectedEquals);
  statement->value = parseExpression();
  expectEndOfStatement();
  return statement;
}

StatementPtr Parser::makeCall(ExprPtr target, const Token& at) {
  StatementPtr statement = makeStatement(Statement::Kind::Call, at);
  if (target->kind == Expr::Kind::Call) {
    statement->args = std::move(target->args);
    target->kind = Expr::Kind::Name;
    target->hasArgumentList = false;
  } else if (target->kind != Expr::Kind::Name && target->kind != Expr::Kind::Member) {
    fail(errc::ExpectedStatement, at);
  }
  statement->target = std::move(target);
  return statement;
}

StatementPtr Parser::parseSimpleStatement() {
  const std::size_t start = m_pos;
  const Token& first = current();
  ExprPtr target = parsePostfix();
  if (acceptOperator(QLatin1String("="))) {
    StatementPtr statement = makeStatement(Statement::Kind::Assign, first);
    statement->target = std::move(target);
    statement->value = parseExpression();
    expectEndOfStatement();
    return statement;
  }
  if (atStatementEnd()) {
    if (target->kind == Expr::Kind::Call && target->args.size() > 1) {
      fail(errc::CannotUseParentheses, first);
    }
    if (target->kind == Expr::Kind::Call && target->args.size() == 1) {
      // "Foo (x)" passes x by value: the parentheses belong to the argument.
      target->args.front()->parenthesized = true;
    }
    return makeCall(std::move(target), first);
  }
  // "Foo a, b" or "Foo (a) + 1, b": the callee, then arguments without parentheses.
  m_pos = start;
  ExprPtr callee = makeNode(Expr::Kind::Name, current());
  callee->name = current().original;
  callee->key = current().text;
  next();
  while (current().isOperator(QLatin1String("."))) {
    next();
    const Token& member = expectIdentifier();
    ExprPtr node = makeNode(Expr::Kind::Member, member);
    node->name = member.original;
    node->key = member.text;
    node->object = std::move(callee);
    callee = std::move(node);
  }
  auto statement = makeCall(std::move(callee), first);
  do {
    statement->args.push_back(parseExpression());
  } while (acceptOperator(QLatin1String(",")));
  expectEndOfStatement();
  return statement;
}

StatementPtr Parser::parseIf() {
  StatementPtr statement = makeStatement(Statement::Kind::If, current());
  next();
  Statement::Branch first;
  first.condition = parseExpression();
  expectKeyword(QLatin1String("then"), errc::ExpectedThen);
  if (current().type != Token::Type::Newline && current().type != Token::Type::End &&
      !current().isOperator(QLatin1String(":"))) {
    ++m_singleLineIf;
    first.body = parseSingleLineStatements();
    statement->branches.push_back(std::move(first));
    if (acceptKeyword(QLatin1String("else"))) {
      Statement::Branch otherwise;
      otherwise.body = parseSingleLineStatements();
      statement->branches.push_back(std::move(otherwise));
    }
    --m_singleLineIf;
    return statement;
  }
  const std::initializer_list<QLatin1String> stops = {QLatin1String("elseif"),
                                                      QLatin1String("else"), QLatin1String("end")};
  const QString endIf = QStringLiteral("'End If'");
  first.body = parseBlock(stops, errc::ExpectedEnd, endIf);
  statement->branches.push_back(std::move(first));
  while (true) {
    if (acceptKeyword(QLatin1String("elseif"))) {
      Statement::Branch branch;
      branch.condition = parseExpression();
      expectKeyword(QLatin1String("then"), errc::ExpectedThen);
      branch.body = parseBlock(stops, errc::ExpectedEnd, endIf);
      statement->branches.push_back(std::move(branch));
    } else if (acceptKeyword(QLatin1String("else"))) {
      Statement::Branch branch;
      branch.body = parseBlock({QLatin1String("end")}, errc::ExpectedEnd, endIf);
      statement->branches.push_back(std::move(branch));
    } else {
      expectKeyword(QLatin1String("end"), errc::ExpectedEnd);
      expectKeyword(QLatin1String("if"), errc::ExpectedIf);
      return statement;
    }
  }
}

Block Parser::parseSingleLineStatements() {
  NestingGuard guard(*this);
  Block block;
  while (true) {
    StatementPtr statement = parseStatement();
    if (statement) {
      block.push_back(std::move(statement));
    }
    if (acceptOperator(QLatin1String(":"))) {
      if (current().type == Token::Type::Newline || current().type == Token::Type::End ||
          current().isKeyword(QLatin1String("else"))) {
        return block;
      }
      continue;
    }
    if (current().type == Token::Type::Newline || current().type == Token::Type::End ||
        current().isKeyword(QLatin1String("else"))) {
      return block;
    }
    fail(errc::ExpectedEndOfStatement, current());
  }
}

StatementPtr Parser::parseSelect() {
  StatementPtr statement = makeStatement(Statement::Kind::Select, current());
  next();
  expectKeyword(QLatin1String("case"), errc::ExpectedCase);
  statement->value = parseExpression();
  expectEndOfStatement();
  const QString endSelect = QStringLiteral("'End Select'");
  while (true) {
    skipSeparators();
    if (acceptKeyword(QLatin1String("case"))) {
      Statement::Branch branch;
      if (!acceptKeyword(QLatin1String("else"))) {
        do {
          branch.values.push_back(parseExpression());
        } while (acceptOperator(QLatin1String(",")));
      }
      expectEndOfStatement();
      branch.body =
          parseBlock({QLatin1String("case"), QLatin1String("end")}, errc::ExpectedEnd, endSelect);
      statement->branches.push_back(std::move(branch));
    } else if (acceptKeyword(QLatin1String("end"))) {
      expectKeyword(QLatin1String("select"), errc::ExpectedSelect);
      return statement;
    } else {
      failExpected(errc::ExpectedCase, QStringLiteral("'Case'"), current());
    }
  }
}

StatementPtr Parser::parseFor() {
  StatementPtr statement = makeStatement(Statement::Kind::For, current());
  next();
  const bool each = acceptKeyword(QLatin1String("each"));
  const Token& variable = expectIdentifier();
  statement->target = makeNode(Expr::Kind::Name, variable);
  statement->target->name = variable.original;
  statement->target->key = variable.text;
  if (each) {
    statement->kind = Statement::Kind::ForEach;
    expectKeyword(QLatin1String("in"), errc::ExpectedIn);
    statement->value = parseExpression();
  } else {
    expectOperator(QLatin1String("="), errc::ExpectedEquals);
    statement->value = parseExpression();
    expectKeyword(QLatin1String("to"), errc::ExpectedTo);
    statement->limit = parseExpression();
    if (acceptWord(QLatin1String("step"))) {
      statement->step = parseExpression();
    }
  }
  expectEndOfStatement();
  ++m_scope.forDepth;
  statement->body =
      parseBlock({QLatin1String("next")}, errc::ExpectedNext, QStringLiteral("'Next'"));
  --m_scope.forDepth;
  // VBScript has no "Next i": a name after Next is the end-of-statement error it gives.
  next();
  return statement;
}

StatementPtr Parser::parseDo() {
  StatementPtr statement = makeStatement(Statement::Kind::Do, current());
  next();
  if (current().isKeyword(QLatin1String("while")) || current().isKeyword(QLatin1String("until"))) {
    statement->until = current().isKeyword(QLatin1String("until"));
    next();
    statement->value = parseExpression();
  }
  expectEndOfStatement();
  ++m_scope.doDepth;
  statement->body =
      parseBlock({QLatin1String("loop")}, errc::ExpectedLoop, QStringLiteral("'Loop'"));
  --m_scope.doDepth;
  next();
  if (current().isKeyword(QLatin1String("while")) || current().isKeyword(QLatin1String("until"))) {
    if (statement->value) {
      fail(errc::ExpectedEndOfStatement, current());
    }
    statement->until = current().isKeyword(QLatin1String("until"));
    statement->conditionFirst = false;
    next();
    statement->value = parseExpression();
  }
  return statement;
}

StatementPtr Parser::parseWhile() {
  StatementPtr statement = makeStatement(Statement::Kind::Do, current());
  next();
  statement->value = parseExpression();
  expectEndOfStatement();
  ++m_scope.doDepth;
  statement->body =
      parseBlock({QLatin1String("wend")}, errc::ExpectedWend, QStringLiteral("'Wend'"));
  --m_scope.doDepth;
  next();
  return statement;
}

StatementPtr Parser::parseExit() {
  StatementPtr statement = makeStatement(Statement::Kind::Exit, current());
  next();
  const Procedure* procedure = m_scope.procedure;
  bool valid = false;
  if (acceptKeyword(QLatin1String("for"))) {
    statement->exitKind = Statement::ExitKind::For;
    valid = m_scope.forDepth > 0;
  } else if (acceptKeyword(QLatin1String("do"))) {
    statement->exitKind = Statement::ExitKind::Do;
    valid = m_scope.doDepth > 0;
  } else if (acceptKeyword(QLatin1String("sub"))) {
    statement->exitKind = Statement::ExitKind::Sub;
    valid = procedure != nullptr && !procedure->isFunction;
  } else if (acceptKeyword(QLatin1String("function"))) {
    statement->exitKind = Statement::ExitKind::Function;
    valid = procedure != nullptr && procedure->isFunction;
  }
  if (!valid) {
    Token at;
    at.line = statement->line;
    at.column = statement->column;
    fail(errc::InvalidExit, at);
  }
  return statement;
}

StatementPtr Parser::parseCall() {
  const Token& keyword = current();
  next();
  if (current().type != Token::Type::Identifier) {
    fail(errc::ExpectedIdentifier, current());
  }
  ExprPtr target = parsePostfix();
  auto statement = makeCall(std::move(target), keyword);
  expectEndOfStatement();
  return statement;
}

StatementPtr Parser::parseOnError() {
  StatementPtr statement = makeStatement(Statement::Kind::OnErrorResumeNext, current());
  next();
  if (!acceptWord(QLatin1String("error"))) {
    failExpected(errc::SyntaxError, QStringLiteral("'Error'"), current());
  }
  if (acceptWord(QLatin1String("resume"))) {
    expectKeyword(QLatin1String("next"), errc::ExpectedNext);
  } else if (acceptWord(QLatin1String("goto"))) {
    const Token& zero = current();
    if (zero.type != Token::Type::Literal || !zero.literal.isNumber() ||
        zero.literal.integral() != 0) {
      fail(errc::SyntaxError, zero,
           QStringLiteral("Syntax error: only 'On Error GoTo 0' is supported"));
    }
    next();
    statement->kind = Statement::Kind::OnErrorGotoZero;
  } else {
    fail(errc::SyntaxError, current());
  }
  expectEndOfStatement();
  return statement;
}

StatementPtr Parser::parseErase() {
  StatementPtr statement = makeStatement(Statement::Kind::Erase, current());
  next();
  do {
    const Token& name = expectIdentifier();
    Statement::Declaration declaration;
    declaration.name = name.original;
    declaration.key = name.text;
    declaration.line = name.line;
    declaration.column = name.column;
    statement->declarations.push_back(std::move(declaration));
  } while (acceptOperator(QLatin1String(",")));
  expectEndOfStatement();
  return statement;
}

void Parser::parseOption() {
  const Token& keyword = current();
  next();
  if (!acceptWord(QLatin1String("explicit"))) {
    failExpected(errc::SyntaxError, QStringLiteral("'Explicit'"), current());
  }
  if (m_scope.procedure != nullptr || m_nesting != 1) {
    fail(errc::SyntaxError, keyword,
         QStringLiteral("Syntax error: 'Option Explicit' belongs at the top of the file"));
  }
  m_program.optionExplicit = true;
  expectEndOfStatement();
}

void Parser::parseProcedure(bool isFunction) {
  const Token& keyword = current();
  next();
  auto procedure = std::make_shared<Procedure>();
  const Token& name = expectIdentifier();
  procedure->name = name.original;
  procedure->key = name.text;
  procedure->isFunction = isFunction;
  procedure->line = keyword.line;
  Scope outer = std::move(m_scope);
  m_scope = Scope{};
  m_scope.procedure = procedure.get();
  if (acceptOperator(QLatin1String("("))) {
    if (!acceptOperator(QLatin1String(")"))) {
      do {
        Procedure::Parameter parameter;
        if (acceptKeyword(QLatin1String("byval"))) {
          parameter.byRef = false;
        } else {
          acceptKeyword(QLatin1String("byref"));
        }
        const Token& parameterName = expectIdentifier();
        if (m_scope.declared.contains(parameterName.text)) {
          fail(errc::NameRedefined, parameterName,
               QStringLiteral("Name redefined: ") + ScriptError::quoted(parameterName.original));
        }
        m_scope.declared.insert(parameterName.text);
        parameter.name = parameterName.original;
        parameter.key = parameterName.text;
        if (acceptOperator(QLatin1String("("))) {
          expectOperator(QLatin1String(")"), errc::ExpectedCloseParen);
        }
        procedure->parameters.push_back(std::move(parameter));
      } while (acceptOperator(QLatin1String(",")));
      expectOperator(QLatin1String(")"), errc::ExpectedCloseParen);
    }
  }
  expectEndOfStatement();
  const QString endWord =
      isFunction ? QStringLiteral("'End Function'") : QStringLiteral("'End Sub'");
  procedure->body = parseBlock({QLatin1String("end")}, errc::ExpectedEnd, endWord);
  next();
  if (isFunction) {
    expectKeyword(QLatin1String("function"), errc::ExpectedFunction);
  } else {
    expectKeyword(QLatin1String("sub"), errc::ExpectedSub);
  }
  m_scope = std::move(outer);
  m_program.procedures.push_back(std::move(procedure));
}

StatementPtr Parser::makeStatement(Statement::Kind kind, const Token& at) const {
  auto statement = std::make_unique<Statement>();
  statement->kind = kind;
  statement->line = at.line;
  statement->column = at.column;
  return statement;
}

// ---- expressions ----

ExprPtr Parser::makeNode(Expr::Kind kind, const Token& at) const {
  auto node = std::make_unique<Expr>();
  node->kind = kind;
  node->line = at.line;
  node->column = at.column;
  return node;
}

ExprPtr Parser::makeBinary(Expr::Op op, ExprPtr left, ExprPtr right, const Token& at) const {
  ExprPtr node = makeNode(Expr::Kind::Binary, at);
  node->op = op;
  node->depth = 1 + std::max(left->depth, right->depth);
  if (node->depth > MaxExpressionDepth) {
    fail(errc::SyntaxError, at,
         QStringLiteral("Syntax error: expression too long or nested too deeply"));
  }
  node->object = std::move(left);
  node->right = std::move(right);
  return node;
}

ExprPtr Parser::makeUnary(Expr::Op op, ExprPtr operand, const Token& at) const {
  ExprPtr node = makeNode(Expr::Kind::Unary, at);
  node->op = op;
  node->depth = 1 + operand->depth;
  if (node->depth > MaxExpressionDepth) {
    fail(errc::SyntaxError, at,
         QStringLiteral("Syntax error: expression too long or nested too deeply"));
  }
  node->object = std::move(operand);
  return node;
}

ExprPtr Parser::parseExpression() {
  NestingGuard guard(*this);
  return parseBinaryLevel(0);
}

Expr::Op Parser::classify(const Token& t, int level) {
  switch (level) {
  case 0:
    return t.isKeyword(QLatin1String("imp")) ? Expr::Op::Imp : Expr::Op::None;
  case 1:
    return t.isKeyword(QLatin1String("eqv")) ? Expr::Op::Eqv : Expr::Op::None;
  case 2:
    return t.isKeyword(QLatin1String("xor")) ? Expr::Op::Xor : Expr::Op::None;
  case 3:
    return t.isKeyword(QLatin1String("or")) ? Expr::Op::Or : Expr::Op::None;
  case 4:
    return t.isKeyword(QLatin1String("and")) ? Expr::Op::And : Expr::Op::None;
  case 6:
    if (t.isKeyword(QLatin1String("is"))) {
      return Expr::Op::Is;
    }
    if (t.type != Token::Type::Operator) {
      return Expr::Op::None;
    }
    if (t.text == QLatin1String("=")) {
      return Expr::Op::Equal;
    }
    if (t.text == QLatin1String("<>")) {
      return Expr::Op::NotEqual;
    }
    if (t.text == QLatin1String("<")) {
      return Expr::Op::Less;
    }
    if (t.text == QLatin1String(">")) {
      return Expr::Op::Greater;
    }
    if (t.text == QLatin1String("<=")) {
      return Expr::Op::LessEqual;
    }
    if (t.text == QLatin1String(">=")) {
      return Expr::Op::GreaterEqual;
    }
    return Expr::Op::None;
  case 7:
    return t.isOperator(QLatin1String("&")) ? Expr::Op::Concat : Expr::Op::None;
  case 8:
    return t.isOperator(QLatin1String("+"))   ? Expr::Op::Add
           : t.isOperator(QLatin1String("-")) ? Expr::Op::Subtract
                                              : Expr::Op::None;
  case 9:
    return t.isKeyword(QLatin1String("mod")) ? Expr::Op::Modulo : Expr::Op::None;
  case 10:
    return t.isOperator(QLatin1String("\\")) ? Expr::Op::IntegerDivide : Expr::Op::None;
  case 11:
    return t.isOperator(QLatin1String("*"))   ? Expr::Op::Multiply
           : t.isOperator(QLatin1String("/")) ? Expr::Op::Divide
                                              : Expr::Op::None;
  default:
    return Expr::Op::None;
  }
}

Expr::Op Parser::binaryOperator(int level) const {
  const Token& t = current();
  return t.binaryLevel == level ? t.binaryOp : Expr::Op::None;
}

void Parser::classifyOperators() {
  constexpr int Levels = 12;
  for (Token& token : m_tokens) {
    if (token.type != Token::Type::Operator && token.type != Token::Type::Keyword) {
      continue;
    }
    for (int level = 0; level < Levels; ++level) {
      const Expr::Op op = classify(token, level);
      if (op != Expr::Op::None) {
        token.binaryOp = op;
        token.binaryLevel = level;
        break;
      }
    }
  }
}

ExprPtr Parser::parseBinaryLevel(int level) {
  if (level == LevelNot) {
    return parseNot();
  }
  if (level == LevelUnary) {
    return parseUnary();
  }
  ExprPtr left = parseBinaryLevel(level + 1);
  while (true) {
    const Expr::Op op = binaryOperator(level);
    if (op == Expr::Op::None) {
      return left;
    }
    const Token& at = current();
    next();
    ExprPtr right = parseBinaryLevel(level + 1);
    left = makeBinary(op, std::move(left), std::move(right), at);
  }
}

ExprPtr Parser::parseNot() {
  if (current().isKeyword(QLatin1String("not"))) {
    NestingGuard guard(*this);
    const Token& at = current();
    next();
    return makeUnary(Expr::Op::Not, parseNot(), at);
  }
  return parseBinaryLevel(LevelNot + 1);
}

ExprPtr Parser::parseUnary() {
  if (current().isOperator(QLatin1String("-")) || current().isOperator(QLatin1String("+"))) {
    NestingGuard guard(*this);
    const Token& at = current();
    const bool negate = at.text == QLatin1String("-");
    next();
    return makeUnary(negate ? Expr::Op::Negate : Expr::Op::Identity, parseUnary(), at);
  }
  return parsePower();
}

ExprPtr Parser::parsePower() {
  ExprPtr left = parsePostfix();
  while (current().isOperator(QLatin1String("^"))) {
    const Token& at = current();
    next();
    ExprPtr right;
    if (current().isOperator(QLatin1String("-"))) {
      const Token& minus = current();
      next();
      right = makeUnary(Expr::Op::Negate, parsePostfix(), minus);
    } else {
      right = parsePostfix();
    }
    left = makeBinary(Expr::Op::Power, std::move(left), std::move(right), at);
  }
  return left;
}

std::vector<ExprPtr> Parser::parseArgumentList() {
  std::vector<ExprPtr> args;
  // The opening parenthesis has been read.
  if (acceptOperator(QLatin1String(")"))) {
    return args;
  }
  do {
    args.push_back(parseExpression());
  } while (acceptOperator(QLatin1String(",")));
  expectOperator(QLatin1String(")"), errc::ExpectedCloseParen);
  return args;
}

ExprPtr Parser::parsePostfix() {
  ExprPtr node = parsePrimary();
  while (true) {
    if (current().isOperator(QLatin1String("("))) {
      const Token& at = current();
      next();
      std::vector<ExprPtr> args = parseArgumentList();
      if (node->kind == Expr::Kind::Name) {
        node->kind = Expr::Kind::Call;
        node->args = std::move(args);
        node->hasArgumentList = true;
      } else if (node->kind == Expr::Kind::Member && !node->hasArgumentList) {
        node->args = std::move(args);
        node->hasArgumentList = true;
      } else {
        ExprPtr index = makeNode(Expr::Kind::Index, at);
        index->depth = node->depth + 1;
        index->object = std::move(node);
        index->args = std::move(args);
        index->hasArgumentList = true;
        node = std::move(index);
      }
    } else if (current().isOperator(QLatin1String("."))) {
      next();
      const Token& member = current();
      if (member.type != Token::Type::Identifier && member.type != Token::Type::Keyword) {
        fail(errc::ExpectedIdentifier, member);
      }
      next();
      ExprPtr access = makeNode(Expr::Kind::Member, member);
      access->name = member.original;
      access->key = member.text;
      access->depth = node->depth + 1;
      access->object = std::move(node);
      node = std::move(access);
    } else {
      if (node->depth > MaxExpressionDepth) {
        fail(errc::SyntaxError, current(),
             QStringLiteral("Syntax error: expression nested too deeply"));
      }
      return node;
    }
  }
}

ExprPtr Parser::parsePrimary() {
  const Token& token = current();
  switch (token.type) {
  case Token::Type::Literal: {
    ExprPtr node = makeNode(Expr::Kind::Literal, token);
    node->literal = token.literal;
    next();
    return node;
  }
  case Token::Type::Identifier: {
    ExprPtr node = makeNode(Expr::Kind::Name, token);
    node->name = token.original;
    node->key = token.text;
    next();
    return node;
  }
  case Token::Type::Keyword: {
    ExprPtr node = makeNode(Expr::Kind::Literal, token);
    if (token.text == QLatin1String("true") || token.text == QLatin1String("false")) {
      node->literal = Value::boolean(token.text == QLatin1String("true"));
    } else if (token.text == QLatin1String("empty")) {
      node->literal = Value();
    } else if (token.text == QLatin1String("null")) {
      node->literal = Value::null();
    } else if (token.text == QLatin1String("nothing")) {
      node->literal = Value::nothing();
    } else if (token.text == QLatin1String("new")) {
      fail(errc::SyntaxError, token,
           QStringLiteral("Syntax error: 'New' is not available in layout files"));
    } else {
      fail(errc::ExpectedExpression, token);
    }
    next();
    return node;
  }
  case Token::Type::Operator:
    if (token.text == QLatin1String("(")) {
      NestingGuard guard(*this);
      next();
      ExprPtr inner = parseExpression();
      expectOperator(QLatin1String(")"), errc::ExpectedCloseParen);
      inner->parenthesized = true;
      return inner;
    }
    break;
  default:
    break;
  }
  fail(errc::ExpectedExpression, token);
}

} // namespace script

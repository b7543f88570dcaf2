#include "script/Parser.h"

#include "script/ScriptError.h"

#include <algorithm>
#include <utility>

namespace script {

namespace {

// Binary operators and how tightly each binds: a higher level binds tighter. Not (level 5)
// and unary minus (level 12) are prefixes parsed at their level; ^ binds tightest of all
// and is parsed apart because its right side may carry its own minus.
struct BinaryOperatorRow {
  Keyword keyword; // None: an operator symbol
  QLatin1String symbol;
  Expr::Op op;
  int level;
};

const BinaryOperatorRow BinaryOperators[] = {
    {Keyword::Imp, {}, Expr::Op::Imp, 0},
    {Keyword::Eqv, {}, Expr::Op::Eqv, 1},
    {Keyword::Xor, {}, Expr::Op::Xor, 2},
    {Keyword::Or, {}, Expr::Op::Or, 3},
    {Keyword::And, {}, Expr::Op::And, 4},
    {Keyword::Is, {}, Expr::Op::Is, 6},
    {Keyword::None, QLatin1String("="), Expr::Op::Equal, 6},
    {Keyword::None, QLatin1String("<>"), Expr::Op::NotEqual, 6},
    {Keyword::None, QLatin1String("<"), Expr::Op::Less, 6},
    {Keyword::None, QLatin1String(">"), Expr::Op::Greater, 6},
    {Keyword::None, QLatin1String("<="), Expr::Op::LessEqual, 6},
    {Keyword::None, QLatin1String(">="), Expr::Op::GreaterEqual, 6},
    {Keyword::None, QLatin1String("&"), Expr::Op::Concat, 7},
    {Keyword::None, QLatin1String("+"), Expr::Op::Add, 8},
    {Keyword::None, QLatin1String("-"), Expr::Op::Subtract, 8},
    {Keyword::Mod, {}, Expr::Op::Modulo, 9},
    {Keyword::None, QLatin1String("\\"), Expr::Op::IntegerDivide, 10},
    {Keyword::None, QLatin1String("*"), Expr::Op::Multiply, 11},
    {Keyword::None, QLatin1String("/"), Expr::Op::Divide, 11},
};

// A statement or expression node whose run-time errors point at `at`.
template <typename Node> std::unique_ptr<Node> nodeAt(typename Node::Kind kind, const Token& at) {
  auto node = std::make_unique<Node>();
  node->kind = kind;
  node->line = at.line;
  node->column = at.column;
  return node;
}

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

bool Parser::acceptKeyword(Keyword word) {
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

void Parser::expectKeyword(Keyword word, int number) {
  if (!acceptKeyword(word)) {
    failExpected(number, ScriptError::quoted(keywordName(word)), current());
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
  return current().isSeparator() || (m_singleLineIf > 0 && current().isKeyword(Keyword::Else));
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

bool Parser::atTerminator(std::initializer_list<Keyword> terminators) const {
  return std::any_of(terminators.begin(), terminators.end(),
                     [this](Keyword word) { return current().isKeyword(word); });
}

Block Parser::parseBlock(std::initializer_list<Keyword> terminators, int eofNumber,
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

bool Parser::atTopLevel() const {
  return m_scope.procedure == nullptr && m_nesting == 1;
}

StatementPtr Parser::parseKeywordStatement() {
  const Token& token = current();
  switch (token.keyword) {
  case Keyword::Dim:
    next();
    return parseDeclarations(Statement::Kind::Dim);
  case Keyword::Private:
  case Keyword::Public:
    return parseVisibility();
  case Keyword::ReDim:
    next();
    return parseDeclarations(Statement::Kind::ReDim);
  case Keyword::Const:
    next();
    return parseConst();
  case Keyword::Set:
    next();
    return parseAssignment(Statement::Kind::Set);
  case Keyword::Let:
    next();
    return parseAssignment(Statement::Kind::Assign);
  case Keyword::If:
    return parseIf();
  case Keyword::Select:
    return parseSelect();
  case Keyword::For:
    return parseFor();
  case Keyword::Do:
    return parseDo();
  case Keyword::While:
    return parseWhile();
  case Keyword::Exit:
    return parseExit();
  case Keyword::Call:
    return parseCall();
  case Keyword::On:
    return parseOnError();
  case Keyword::Erase:
    return parseErase();
  case Keyword::Sub:
  case Keyword::Function:
    if (!atTopLevel()) {
      fail(errc::SyntaxError, token,
           QStringLiteral("Syntax error: a %1 cannot be defined inside another block")
               .arg(token.original));
    }
    parseProcedure(token.keyword == Keyword::Function);
    return nullptr;
  case Keyword::Option:
    parseOption();
    return nullptr;
  default:
    failStrayKeyword(token);
  }
}

StatementPtr Parser::parseVisibility() {
  const Token& token = current();
  if (!atTopLevel()) {
    fail(errc::SyntaxError, token,
         ScriptError::quoted(token.original) +
             QStringLiteral(" is only allowed outside procedures"));
  }
  next();
  if (current().isKeyword(Keyword::Sub) || current().isKeyword(Keyword::Function)) {
    parseProcedure(current().isKeyword(Keyword::Function));
    return nullptr;
  }
  if (acceptKeyword(Keyword::Const)) {
    return parseConst();
  }
  return parseDeclarations(Statement::Kind::Dim);
}

void Parser::failStrayKeyword(const Token& token) const {
  switch (token.keyword) {
  case Keyword::Class:
  case Keyword::With:
  case Keyword::New:
    fail(errc::SyntaxError, token,
         QStringLiteral("Syntax error: %1 is not available in layout files")
             .arg(ScriptError::quoted(token.original)));
  case Keyword::Loop:
    fail(errc::LoopWithoutDo, token);
  case Keyword::Next:
    fail(errc::UnexpectedNext, token);
  case Keyword::End:
  case Keyword::Wend:
  case Keyword::Else:
  case Keyword::ElseIf:
  case Keyword::Case:
    fail(errc::ExpectedStatement, token,
         QStringLiteral("Expected statement: %1 without a matching opening statement")
             .arg(ScriptError::quoted(token.original)));
  default:
    fail(errc::ExpectedStatement, token);
  }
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
  expectKeyword(Keyword::Then, errc::ExpectedThen);
  if (current().type != Token::Type::Newline && current().type != Token::Type::End &&
      !current().isOperator(QLatin1String(":"))) {
    ++m_singleLineIf;
    first.body = parseSingleLineStatements();
    statement->branches.push_back(std::move(first));
    if (acceptKeyword(Keyword::Else)) {
      Statement::Branch otherwise;
      otherwise.body = parseSingleLineStatements();
      statement->branches.push_back(std::move(otherwise));
    }
    --m_singleLineIf;
    return statement;
  }
  const std::initializer_list<Keyword> stops = {Keyword::ElseIf, Keyword::Else, Keyword::End};
  const QString endIf = QStringLiteral("'End If'");
  first.body = parseBlock(stops, errc::ExpectedEnd, endIf);
  statement->branches.push_back(std::move(first));
  while (true) {
    if (acceptKeyword(Keyword::ElseIf)) {
      Statement::Branch branch;
      branch.condition = parseExpression();
      expectKeyword(Keyword::Then, errc::ExpectedThen);
      branch.body = parseBlock(stops, errc::ExpectedEnd, endIf);
      statement->branches.push_back(std::move(branch));
    } else if (acceptKeyword(Keyword::Else)) {
      Statement::Branch branch;
      branch.body = parseBlock({Keyword::End}, errc::ExpectedEnd, endIf);
      statement->branches.push_back(std::move(branch));
    } else {
      expectKeyword(Keyword::End, errc::ExpectedEnd);
      expectKeyword(Keyword::If, errc::ExpectedIf);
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
          current().isKeyword(Keyword::Else)) {
        return block;
      }
      continue;
    }
    if (current().type == Token::Type::Newline || current().type == Token::Type::End ||
        current().isKeyword(Keyword::Else)) {
      return block;
    }
    fail(errc::ExpectedEndOfStatement, current());
  }
}

StatementPtr Parser::parseSelect() {
  StatementPtr statement = makeStatement(Statement::Kind::Select, current());
  next();
  expectKeyword(Keyword::Case, errc::ExpectedCase);
  statement->value = parseExpression();
  expectEndOfStatement();
  const QString endSelect = QStringLiteral("'End Select'");
  while (true) {
    skipSeparators();
    if (acceptKeyword(Keyword::Case)) {
      Statement::Branch branch;
      if (!acceptKeyword(Keyword::Else)) {
        do {
          branch.values.push_back(parseExpression());
        } while (acceptOperator(QLatin1String(",")));
      }
      expectEndOfStatement();
      branch.body = parseBlock({Keyword::Case, Keyword::End}, errc::ExpectedEnd, endSelect);
      statement->branches.push_back(std::move(branch));
    } else if (acceptKeyword(Keyword::End)) {
      expectKeyword(Keyword::Select, errc::ExpectedSelect);
      return statement;
    } else {
      failExpected(errc::ExpectedCase, QStringLiteral("'Case'"), current());
    }
  }
}

StatementPtr Parser::parseFor() {
  StatementPtr statement = makeStatement(Statement::Kind::For, current());
  next();
  const bool each = acceptKeyword(Keyword::Each);
  const Token& variable = expectIdentifier();
  statement->target = makeNode(Expr::Kind::Name, variable);
  statement->target->name = variable.original;
  statement->target->key = variable.text;
  if (each) {
    statement->kind = Statement::Kind::ForEach;
    expectKeyword(Keyword::In, errc::ExpectedIn);
    statement->value = parseExpression();
  } else {
    expectOperator(QLatin1String("="), errc::ExpectedEquals);
    statement->value = parseExpression();
    expectKeyword(Keyword::To, errc::ExpectedTo);
    statement->limit = parseExpression();
    if (acceptWord(QLatin1String("step"))) {
      statement->step = parseExpression();
    }
  }
  expectEndOfStatement();
  ++m_scope.forDepth;
  statement->body = parseBlock({Keyword::Next}, errc::ExpectedNext, QStringLiteral("'Next'"));
  --m_scope.forDepth;
  // VBScript has no "Next i": a name after Next is the end-of-statement error it gives.
  next();
  return statement;
}

StatementPtr Parser::parseDo() {
  StatementPtr statement = makeStatement(Statement::Kind::Do, current());
  next();
  if (current().isKeyword(Keyword::While) || current().isKeyword(Keyword::Until)) {
    statement->until = current().isKeyword(Keyword::Until);
    next();
    statement->value = parseExpression();
  }
  expectEndOfStatement();
  ++m_scope.doDepth;
  statement->body = parseBlock({Keyword::Loop}, errc::ExpectedLoop, QStringLiteral("'Loop'"));
  --m_scope.doDepth;
  next();
  if (current().isKeyword(Keyword::While) || current().isKeyword(Keyword::Until)) {
    if (statement->value) {
      fail(errc::ExpectedEndOfStatement, current());
    }
    statement->until = current().isKeyword(Keyword::Until);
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
  statement->body = parseBlock({Keyword::Wend}, errc::ExpectedWend, QStringLiteral("'Wend'"));
  --m_scope.doDepth;
  next();
  return statement;
}

StatementPtr Parser::parseExit() {
  StatementPtr statement = makeStatement(Statement::Kind::Exit, current());
  next();
  const Procedure* procedure = m_scope.procedure;
  bool valid = false;
  if (acceptKeyword(Keyword::For)) {
    statement->exitKind = Statement::ExitKind::For;
    valid = m_scope.forDepth > 0;
  } else if (acceptKeyword(Keyword::Do)) {
    statement->exitKind = Statement::ExitKind::Do;
    valid = m_scope.doDepth > 0;
  } else if (acceptKeyword(Keyword::Sub)) {
    statement->exitKind = Statement::ExitKind::Sub;
    valid = procedure != nullptr && !procedure->isFunction;
  } else if (acceptKeyword(Keyword::Function)) {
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
    expectKeyword(Keyword::Next, errc::ExpectedNext);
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
        if (acceptKeyword(Keyword::ByVal)) {
          parameter.byRef = false;
        } else {
          acceptKeyword(Keyword::ByRef);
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
  procedure->body = parseBlock({Keyword::End}, errc::ExpectedEnd, endWord);
  next();
  if (isFunction) {
    expectKeyword(Keyword::Function, errc::ExpectedFunction);
  } else {
    expectKeyword(Keyword::Sub, errc::ExpectedSub);
  }
  m_scope = std::move(outer);
  m_program.procedures.push_back(std::move(procedure));
}

StatementPtr Parser::makeStatement(Statement::Kind kind, const Token& at) const {
  return nodeAt<Statement>(kind, at);
}

// ---- expressions ----

ExprPtr Parser::makeNode(Expr::Kind kind, const Token& at) const {
  return nodeAt<Expr>(kind, at);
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

Parser::BinaryOperator Parser::classify(const Token& token) {
  if (token.type != Token::Type::Operator && token.type != Token::Type::Keyword) {
    return {};
  }
  for (const BinaryOperatorRow& row : BinaryOperators) {
    const bool matches = row.keyword != Keyword::None
                             ? token.isKeyword(row.keyword)
                             : token.type == Token::Type::Operator && token.text == row.symbol;
    if (matches) {
      return {row.op, row.level};
    }
  }
  return {};
}

Expr::Op Parser::binaryOperator(int level) const {
  const BinaryOperator& classified = m_binary[m_pos];
  return classified.level == level ? classified.op : Expr::Op::None;
}

void Parser::classifyOperators() {
  m_binary.clear();
  m_binary.reserve(m_tokens.size());
  for (const Token& token : m_tokens) {
    m_binary.push_back(classify(token));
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
  if (current().isKeyword(Keyword::Not)) {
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

Value Parser::keywordLiteral(const Token& token) const {
  switch (token.keyword) {
  case Keyword::True:
    return Value::boolean(true);
  case Keyword::False:
    return Value::boolean(false);
  case Keyword::Empty:
    return Value();
  case Keyword::Null:
    return Value::null();
  case Keyword::Nothing:
    return Value::nothing();
  case Keyword::New:
    fail(errc::SyntaxError, token,
         QStringLiteral("Syntax error: 'New' is not available in layout files"));
  default:
    fail(errc::ExpectedExpression, token);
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
    node->literal = keywordLiteral(token);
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

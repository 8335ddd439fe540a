// Quillex parser: recursive descent over the token list.
#include "parser.h"

#include "errors.h"

#include <utility>

namespace Quillex {

namespace {

constexpr int kMaxNesting = 200;

class Parser
{
public:
    explicit Parser(std::vector<Token> toks) : m_t(std::move(toks)) {}

    Program program();
    ExprPtr expressionOnly();

private:
    // Tokens
    const Token &cur() const { return m_t[m_pos]; }
    const Token &peek(int k = 1) const
    {
        const size_t p = std::min(m_pos + size_t(k), m_t.size() - 1);
        return m_t[p];
    }
    bool at(Tok t) const { return cur().type == t; }
    bool atIdent(const char *word) const
    {
        return cur().type == Tok::Identifier && cur().text == QLatin1String(word);
    }
    void next()
    {
        if (m_pos + 1 < m_t.size())
            ++m_pos;
    }
    bool accept(Tok t)
    {
        if (at(t)) {
            next();
            return true;
        }
        return false;
    }
    void expect(Tok t, int err)
    {
        if (!accept(t))
            fail(err);
    }
    [[noreturn]] void fail(int number) const
    {
        throw ScriptError{number, errorDescription(number), QString(), cur().line, false};
    }
    bool atStatementEnd() const
    {
        const Tok t = cur().type;
        // "End" closes the statement before it on the same line: "x = 1 End Sub".
        return t == Tok::Newline || t == Tok::Colon || t == Tok::EndOfText || t == Tok::End
            || (m_singleIf > 0 && (t == Tok::Else || t == Tok::ElseIf));
    }
    void endStatement()
    {
        if (!atStatementEnd())
            fail(1025);
    }
    void skipSeparators()
    {
        while (at(Tok::Newline) || at(Tok::Colon))
            next();
    }
    QString identifier(QString *raw = nullptr)
    {
        if (!at(Tok::Identifier))
            fail(1010);
        if (raw)
            *raw = cur().raw;
        QString n = cur().text;
        next();
        return n;
    }

    struct Depth {
        Parser &p;
        explicit Depth(Parser &pp) : p(pp)
        {
            if (++p.m_depth > kMaxNesting)
                p.fail(ErrStackOverflow);
        }
        ~Depth() { --p.m_depth; }
    };

    // Calls each() for the items of a list separated by commas.
    template <typename Item>
    void commaList(Item each)
    {
        do
            each();
        while (accept(Tok::Comma));
    }
    // Takes "End what" when it comes next.
    bool acceptEnd(Tok what)
    {
        if (!at(Tok::End) || peek().type != what)
            return false;
        next();
        next();
        return true;
    }

    // Expressions
    ExprPtr expr() { return level(0); }
    ExprPtr level(int lv);
    ExprPtr operand();
    ExprPtr signedOperand();
    ExprPtr postfix(ExprPtr e, bool blankDotOpensArgument = false);
    template <typename Stop>
    void argsUntil(std::vector<ExprPtr> &args, Stop stop);
    void argList(std::vector<ExprPtr> &args, Tok close)
    {
        argsUntil(args, [&] { return at(close); });
    }
    ExprPtr make(ExprKind k, int line)
    {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        e->line = line;
        return e;
    }
    ExprPtr unary(Tok op, int line, ExprPtr a)
    {
        auto e = make(ExprKind::Unary, line);
        e->op = op;
        e->a = std::move(a);
        return e;
    }
    ExprPtr binary(Tok op, int line, ExprPtr a, ExprPtr b)
    {
        auto e = make(ExprKind::Binary, line);
        e->op = op;
        e->a = std::move(a);
        e->b = std::move(b);
        return e;
    }
    // The literal of the current token, which it takes.
    ExprPtr literal(Value v, bool asWritten)
    {
        auto e = make(ExprKind::Literal, cur().line);
        e->lit = std::move(v);
        e->isConstLit = asWritten;
        next();
        return e;
    }
    // The name of the current token, which it takes.
    ExprPtr nameExpr()
    {
        auto e = make(ExprKind::Name, cur().line);
        e->name = cur().text;
        e->raw = cur().raw;
        next();
        return e;
    }
    // What a call calls: "(f)(x)" and "Call ((f)) (x)" call f.
    static ExprPtr calleeOf(ExprPtr e)
    {
        const Expr *inner = e.get();
        while (inner->kind == ExprKind::Paren)
            inner = inner->a.get();
        if (inner == e.get() || (inner->kind != ExprKind::Name && inner->kind != ExprKind::Member))
            return e;
        while (e->kind == ExprKind::Paren)
            e = std::move(e->a);
        return e;
    }
    static bool callable(const Expr &e)
    {
        return e.kind == ExprKind::Name || e.kind == ExprKind::Member || e.kind == ExprKind::Call;
    }

    // Statements
    StmtPtr newStmt(StmtKind kind)
    {
        auto s = std::make_unique<Stmt>();
        s->kind = kind;
        s->line = cur().line;
        return s;
    }
    // Runs parse() for the statements of a block, which end at their line ends even inside
    // a single-line If.
    template <typename Parse>
    void outsideSingleIf(Parse parse)
    {
        const int saved = std::exchange(m_singleIf, 0);
        parse();
        m_singleIf = saved;
    }
    template <typename Stop>
    void statementsUntil(Block &out, int endOfTextError, Stop stop);
    StmtPtr statement();
    StmtPtr simpleStatement();
    StmtPtr ifStatement();
    StmtPtr selectStatement();
    StmtPtr forStatement();
    StmtPtr doStatement();
    StmtPtr whileStatement();
    StmtPtr withStatement();
    StmtPtr dimStatement(bool isPublic);
    StmtPtr constStatement(bool isPublic);
    StmtPtr redimStatement();
    StmtPtr eraseStatement();
    StmtPtr exitStatement();
    StmtPtr onErrorStatement();
    VarDecl varDecl(bool allowBounds);
    std::unique_ptr<ProcDecl> procedure(bool isPublic, bool isDefault, bool inClass);
    std::unique_ptr<ClassDecl> classDecl();
    void blockUntilEnd(Block &out, Tok endWhat);
    bool atBlockEnd(Tok endWhat) const;
    static int endError(Tok endWhat);
    void inlineStatements(Block &out);

    std::vector<Token> m_t;
    size_t m_pos = 0;
    int m_depth = 0;
    int m_singleIf = 0;
    int m_withDepth = 0;
    int m_procDepth = 0;
    Program *m_prog = nullptr;
};

// Binary operators per level (0 Imp .. 11 */ ; 5 Not, 12 negation and 13 ^ are special).
bool levelHas(int lv, Tok t)
{
    switch (lv) {
    case 0: return t == Tok::Imp;
    case 1: return t == Tok::Eqv;
    case 2: return t == Tok::Xor;
    case 3: return t == Tok::Or;
    case 4: return t == Tok::And;
    case 6:
        return t == Tok::Eq || t == Tok::Ne || t == Tok::Lt || t == Tok::Gt || t == Tok::Le
            || t == Tok::Ge || t == Tok::Is;
    case 7: return t == Tok::Amp;
    case 8: return t == Tok::Plus || t == Tok::Minus;
    case 9: return t == Tok::Mod;
    case 10: return t == Tok::Backslash;
    case 11: return t == Tok::Star || t == Tok::Slash;
    default: return false;
    }
}

ExprPtr Parser::level(int lv)
{
    Depth guard(*this);
    if (lv == 5) {
        if (at(Tok::Not)) {
            const int line = cur().line;
            next();
            return unary(Tok::Not, line, level(5));
        }
        return level(6);
    }
    if (lv == 12)
        return level(13);
    if (lv == 13) {
        // Unary minus binds tighter than "^", as in VBScript: -3^2 is 9.
        ExprPtr left = signedOperand();
        int chain = 0;
        while (at(Tok::Caret)) {
            if (++chain > 3000)
                fail(ErrStackOverflow);
            const int line = cur().line;
            next();
            ExprPtr right = signedOperand();
            left = binary(Tok::Caret, line, std::move(left), std::move(right));
        }
        return left;
    }
    ExprPtr left = level(lv + 1);
    int chain = 0;
    while (levelHas(lv, cur().type)) {
        if (++chain > 3000)
            fail(ErrStackOverflow); // the tree would be too deep to compile
        const Tok op = cur().type;
        const int line = cur().line;
        next();
        ExprPtr right = level(lv + 1);
        left = binary(op, line, std::move(left), std::move(right));
    }
    return left;
}

// An operand after any unary signs.
ExprPtr Parser::signedOperand()
{
    if (at(Tok::Minus) || at(Tok::Plus)) {
        Depth guard(*this);
        const Tok op = cur().type;
        const int line = cur().line;
        next();
        ExprPtr inner = signedOperand();
        return op == Tok::Plus ? std::move(inner) : unary(Tok::Minus, line, std::move(inner));
    }
    return operand();
}

ExprPtr Parser::operand()
{
    Depth guard(*this);
    const Token &t = cur();
    const int line = t.line;
    ExprPtr e;
    switch (t.type) {
    // No postfix on literals.
    case Tok::Number:
    case Tok::Date: return literal(t.literal, true);
    case Tok::String: return literal(Value::string(t.text), true);
    case Tok::True:
    case Tok::False: return literal(Value::boolean(t.type == Tok::True), true);
    case Tok::Empty: return literal(Value(), false);
    case Tok::Null: return literal(Value::null(), false);
    case Tok::Nothing: return literal(Value::object(nullptr), false);
    case Tok::Minus:
    case Tok::Plus:
        return level(12);
    case Tok::Not:
        return level(5);
    case Tok::New: {
        next();
        e = make(ExprKind::New, line);
        e->name = identifier(&e->raw);
        return e;
    }
    case Tok::LParen: {
        next();
        e = make(ExprKind::Paren, line);
        e->a = expr();
        expect(Tok::RParen, 1006);
        return postfix(std::move(e));
    }
    case Tok::Me:
        next();
        e = make(ExprKind::Me, line);
        return postfix(std::move(e));
    case Tok::Randomize:
        // A statement, not a value: VBScript compiles "x = Randomize(0)" and fails when it runs,
        // as with any name that is not a function.
        return postfix(nameExpr());
    case Tok::Identifier: return postfix(nameExpr());
    case Tok::Dot:
        if (m_withDepth == 0)
            fail(1023);
        return postfix(nullptr);
    default:
        fail(1023);
    }
}

// The member and parenthesis chain after e (a null e: a member of the With object). In a
// statement inside With, a dot after a blank opens the first argument ("Scrivi .Campo",
// "obj.Metodo .Campo"), as "a .b" is a call: blankDotOpensArgument ends the chain there.
ExprPtr Parser::postfix(ExprPtr e, bool blankDotOpensArgument)
{
    for (;;) {
        if (at(Tok::Dot) && !(blankDotOpensArgument && e && m_withDepth > 0 && cur().spaceBefore)) {
            const int line = cur().line;
            next();
            QString raw;
            QString name;
            if (at(Tok::Identifier)) {
                name = identifier(&raw);
            } else if (int(cur().type) < kKeywordCount) {
                raw = cur().raw;
                name = cur().text;
                next();
            } else {
                fail(1010);
            }
            auto m = make(ExprKind::Member, line);
            m->a = std::move(e);
            m->name = name;
            m->raw = raw;
            e = std::move(m);
            continue;
        }
        if (!e)
            fail(1010);
        if (at(Tok::LParen)) {
            const int line = cur().line;
            next();
            auto c = make(ExprKind::Call, line);
            c->a = calleeOf(std::move(e));
            argList(c->args, Tok::RParen);
            expect(Tok::RParen, 1006);
            e = std::move(c);
            continue;
        }
        return e;
    }
}

// The arguments up to where stop() holds, an argument left out between commas or before
// the end standing as Missing.
template <typename Stop>
void Parser::argsUntil(std::vector<ExprPtr> &args, Stop stop)
{
    if (stop())
        return;
    for (;;) {
        if (at(Tok::Comma))
            args.push_back(make(ExprKind::Missing, cur().line));
        else
            args.push_back(expr());
        if (!accept(Tok::Comma))
            break;
        if (stop()) { // a comma before the end leaves out the last argument
            args.push_back(make(ExprKind::Missing, cur().line));
            break;
        }
    }
}

// --- statements -------------------------------------------------------------------------

int Parser::endError(Tok endWhat)
{
    switch (endWhat) {
    case Tok::Sub: return 1016;
    case Tok::Function: return 1015;
    case Tok::With: return 1029;
    case Tok::If: return 1012;
    case Tok::Get: return 1050;
    default: return 1014;
    }
}

bool Parser::atBlockEnd(Tok endWhat) const
{
    if (!at(Tok::End))
        return false;
    return peek().type == endWhat
        || (endWhat == Tok::Get && peek().type == Tok::Identifier && peek().text == QLatin1String("property"));
}

// Statements into out until stop() holds at the start of a statement (the stopping token is
// left for the caller); the text ending first is error endOfTextError.
template <typename Stop>
void Parser::statementsUntil(Block &out, int endOfTextError, Stop stop)
{
    for (;;) {
        skipSeparators();
        if (at(Tok::EndOfText))
            fail(endOfTextError);
        if (stop())
            return;
        if (StmtPtr s = statement())
            out.push_back(std::move(s));
    }
}

void Parser::blockUntilEnd(Block &out, Tok endWhat)
{
    statementsUntil(out, 1014, [&] {
        if (atBlockEnd(endWhat))
            return true;
        if (at(Tok::End))
            fail(endError(endWhat));
        return false;
    });
    next();
    next();
}

void Parser::inlineStatements(Block &out)
{
    // Statements of a single-line If up to the line end or Else.
    for (;;) {
        if (at(Tok::Newline) || at(Tok::EndOfText) || at(Tok::Else) || at(Tok::ElseIf))
            return;
        if (accept(Tok::Colon))
            continue;
        if (acceptEnd(Tok::If)) // tolerated "End If" on the same line
            continue;
        if (StmtPtr s = statement())
            out.push_back(std::move(s));
    }
}

StmtPtr Parser::statement()
{
    Depth guard(*this);
    const Token &t = cur();
    switch (t.type) {
    case Tok::Dim: next(); return dimStatement(true);
    case Tok::Const: next(); return constStatement(true);
    case Tok::Public:
    case Tok::Private: {
        const bool pub = t.type == Tok::Public;
        next();
        bool isDefault = false;
        if (atIdent("default")) {
            isDefault = true;
            next();
        }
        if (at(Tok::Sub) || at(Tok::Function) || atIdent("property")) {
            if (m_procDepth > 0)
                fail(1024);
            m_prog->procs.push_back(procedure(pub, isDefault, false));
            return nullptr;
        }
        if (at(Tok::Const)) {
            next();
            return constStatement(pub);
        }
        return dimStatement(pub);
    }
    case Tok::Sub:
    case Tok::Function:
        if (m_procDepth > 0)
            fail(1024);
        m_prog->procs.push_back(procedure(true, false, false));
        return nullptr;
    case Tok::Class:
        if (m_procDepth > 0)
            fail(1024);
        m_prog->classes.push_back(classDecl());
        return nullptr;
    case Tok::ReDim: next(); return redimStatement();
    case Tok::Erase: next(); return eraseStatement();
    case Tok::Option: {
        next();
        if (!atIdent("explicit"))
            fail(1002);
        next();
        auto s = std::make_unique<Stmt>();
        s->kind = StmtKind::OptionExplicit;
        s->line = t.line;
        m_prog->optionExplicit = true;
        endStatement();
        return s;
    }
    case Tok::If: return ifStatement();
    case Tok::Select: return selectStatement();
    case Tok::For: return forStatement();
    case Tok::Do: return doStatement();
    case Tok::While: return whileStatement();
    case Tok::With: return withStatement();
    case Tok::Exit: return exitStatement();
    case Tok::On: return onErrorStatement();
    case Tok::Randomize: {
        auto s = newStmt(StmtKind::Randomize);
        next();
        if (!atStatementEnd())
            s->value = expr();
        endStatement();
        return s;
    }
    case Tok::Stop: {
        next();
        endStatement();
        return nullptr;
    }
    case Tok::Loop: fail(1038);
    case Tok::Next: fail(1055);
    case Tok::Wend:
    case Tok::Else:
    case Tok::ElseIf:
    case Tok::End:
    case Tok::Case: fail(1024);
    default: return simpleStatement();
    }
}

StmtPtr Parser::simpleStatement()
{
    auto s = std::make_unique<Stmt>();
    s->line = cur().line;
    const bool isSet = at(Tok::Set);
    if (isSet || at(Tok::Let)) {
        next();
        s->kind = StmtKind::Assign;
        s->isSet = isSet;
        s->target = operand();
        if (isSet && !callable(*s->target))
            fail(1010);
        expect(Tok::Eq, 1011);
        s->value = expr();
        endStatement();
        return s;
    }
    if (accept(Tok::Call)) {
        s->kind = StmtKind::Call;
        ExprPtr e = operand();
        if (!callable(*e))
            fail(1010);
        s->target = std::move(e);
        s->isSet = true; // marks "Call": parentheses around several arguments are fine
        endStatement();
        return s;
    }
    if (!at(Tok::Identifier) && !at(Tok::Dot) && !at(Tok::Me))
        fail(1024);
    // The head: a name with its member and parenthesis chain.
    ExprPtr head;
    if (at(Tok::Identifier)) {
        head = nameExpr();
    } else if (at(Tok::Me)) {
        head = make(ExprKind::Me, cur().line);
        next();
    } else if (m_withDepth == 0) {
        fail(1024);
    }
    head = postfix(std::move(head), true);
    if (accept(Tok::Eq)) {
        s->kind = StmtKind::Assign;
        s->target = std::move(head);
        s->value = expr();
        endStatement();
        return s;
    }
    s->kind = StmtKind::Call;
    if (atStatementEnd()) {
        if (head->kind == ExprKind::Call && head->args.size() > 1)
            fail(1044);
        if (head->kind == ExprKind::Call && head->args.size() == 1) {
            // f(x) as a statement: one argument in parentheses, passed by value.
            auto p = make(ExprKind::Paren, head->line);
            p->a = std::move(head->args[0]);
            head->args[0] = std::move(p);
        }
        s->target = std::move(head);
        return s;
    }
    // Arguments without parentheses follow.
    auto call = make(ExprKind::Call, s->line);
    if (head->kind == ExprKind::Call) {
        // "f (a) + 1, b": the parenthesis opened the first argument.
        if (head->args.size() != 1 || head->args[0]->kind == ExprKind::Missing)
            fail(1044);
        auto p = make(ExprKind::Paren, head->line);
        p->a = std::move(head->args[0]);
        call->a = std::move(head->a);
        // Continue the first argument's expression from the parenthesis.
        ExprPtr first = std::move(p);
        bool progressed = true;
        while (progressed) {
            progressed = false;
            for (int lv = 11; lv >= 0; --lv) {
                if (lv == 5)
                    continue;
                if (levelHas(lv, cur().type)) {
                    const Tok op = cur().type;
                    const int line = cur().line;
                    next();
                    ExprPtr right = level(lv + 1);
                    first = binary(op, line, std::move(first), std::move(right));
                    progressed = true;
                    break;
                }
            }
            if (!progressed && at(Tok::Caret)) {
                const int line = cur().line;
                next();
                ExprPtr right = operand();
                first = binary(Tok::Caret, line, std::move(first), std::move(right));
                progressed = true;
            }
        }
        call->args.push_back(std::move(first));
        if (accept(Tok::Comma)) {
            if (atStatementEnd())
                call->args.push_back(make(ExprKind::Missing, cur().line));
            else
                argsUntil(call->args, [&] { return atStatementEnd(); });
        }
    } else {
        call->a = std::move(head);
        argsUntil(call->args, [&] { return atStatementEnd(); });
    }
    endStatement();
    s->target = std::move(call);
    s->isSet = false;
    return s;
}

VarDecl Parser::varDecl(bool allowBounds)
{
    VarDecl d;
    d.line = cur().line;
    d.name = identifier(&d.raw);
    if (accept(Tok::LParen)) {
        d.isArray = true;
        if (!at(Tok::RParen)) {
            commaList([&] {
                if (!allowBounds)
                    fail(1006);
                d.bounds.push_back(expr());
            });
        }
        expect(Tok::RParen, 1006);
    }
    return d;
}

StmtPtr Parser::dimStatement(bool isPublic)
{
    auto s = newStmt(StmtKind::Dim);
    s->isPublic = isPublic;
    commaList([&] { s->decls.push_back(varDecl(true)); });
    endStatement();
    return s;
}

StmtPtr Parser::constStatement(bool isPublic)
{
    auto s = newStmt(StmtKind::Const);
    s->isPublic = isPublic;
    commaList([&] {
        VarDecl d;
        d.line = cur().line;
        d.name = identifier(&d.raw);
        expect(Tok::Eq, 1011);
        d.bounds.push_back(expr());
        s->decls.push_back(std::move(d));
    });
    endStatement();
    return s;
}

StmtPtr Parser::redimStatement()
{
    auto s = newStmt(StmtKind::ReDim);
    if (accept(Tok::Preserve))
        s->preserve = true;
    commaList([&] {
        ExprPtr target = operand();
        if (target->kind != ExprKind::Call || !target->a || target->args.empty())
            fail(1005);
        for (const ExprPtr &a : target->args)
            if (a->kind == ExprKind::Missing)
                fail(1023);
        s->exprs.push_back(std::move(target));
    });
    endStatement();
    return s;
}

StmtPtr Parser::eraseStatement()
{
    auto s = newStmt(StmtKind::Erase);
    commaList([&] { s->exprs.push_back(operand()); });
    endStatement();
    return s;
}

StmtPtr Parser::ifStatement()
{
    auto s = newStmt(StmtKind::If);
    next();
    s->conds.push_back(expr());
    expect(Tok::Then, 1017);
    if (!at(Tok::Newline) && !at(Tok::EndOfText)) {
        // Single-line form.
        ++m_singleIf;
        Block then;
        inlineStatements(then);
        s->blocks.push_back(std::move(then));
        if (accept(Tok::Else)) {
            s->hasElse = true;
            inlineStatements(s->elseBlock);
        } else if (at(Tok::ElseIf)) {
            --m_singleIf;
            fail(1025);
        }
        --m_singleIf;
        return s;
    }
    outsideSingleIf([&] {
        Block body;
        for (;;) {
            skipSeparators();
            if (at(Tok::EndOfText))
                fail(1014);
            if (acceptEnd(Tok::If)) {
                s->blocks.push_back(std::move(body));
                break;
            }
            if (at(Tok::End))
                fail(1012);
            if (at(Tok::ElseIf)) {
                next();
                s->blocks.push_back(std::move(body));
                body = Block();
                s->conds.push_back(expr());
                expect(Tok::Then, 1017);
                continue;
            }
            if (at(Tok::Else)) {
                next();
                s->blocks.push_back(std::move(body));
                s->hasElse = true;
                blockUntilEnd(s->elseBlock, Tok::If);
                break;
            }
            if (StmtPtr st = statement())
                body.push_back(std::move(st));
        }
    });
    endStatement();
    return s;
}

StmtPtr Parser::selectStatement()
{
    auto s = newStmt(StmtKind::Select);
    next();
    expect(Tok::Case, 1021);
    s->value = expr();
    endStatement();
    skipSeparators();
    for (;;) {
        skipSeparators();
        if (acceptEnd(Tok::Select))
            break;
        if (at(Tok::EndOfText))
            fail(1014);
        if (!at(Tok::Case))
            fail(1021);
        const int line = cur().line;
        next();
        if (accept(Tok::Else)) {
            s->hasElse = true;
            statementsUntil(s->elseBlock, 1014, [&] { return at(Tok::Case) || atBlockEnd(Tok::Select); });
            if (at(Tok::Case))
                fail(1014); // Case Else is the last case
            continue;
        }
        CaseClause c;
        c.line = line;
        commaList([&] {
            CaseClause::Item item;
            if (accept(Tok::Is)) {
                item.kind = 2;
                const Tok op = cur().type;
                if (op != Tok::Eq && op != Tok::Ne && op != Tok::Lt && op != Tok::Gt
                    && op != Tok::Le && op != Tok::Ge)
                    fail(1002);
                item.op = op;
                next();
                item.a = level(7);
            } else {
                item.a = expr();
                if (accept(Tok::To)) {
                    item.kind = 1;
                    item.b = expr();
                }
            }
            c.items.push_back(std::move(item));
        });
        statementsUntil(c.body, 1014, [&] { return at(Tok::Case) || atBlockEnd(Tok::Select); });
        s->cases.push_back(std::move(c));
    }
    endStatement();
    return s;
}

StmtPtr Parser::forStatement()
{
    auto s = std::make_unique<Stmt>();
    s->line = cur().line;
    next();
    if (accept(Tok::Each)) {
        s->kind = StmtKind::ForEach;
        s->name = identifier();
        expect(Tok::In, 1046);
        s->value = expr();
    } else {
        s->kind = StmtKind::For;
        if (!at(Tok::Identifier))
            fail(1040);
        s->name = identifier();
        expect(Tok::Eq, 1011);
        s->from = expr();
        expect(Tok::To, 1013);
        s->to = expr();
        if (atIdent("step")) {
            next();
            s->step = expr();
        }
    }
    if (!at(Tok::Newline) && !at(Tok::Colon))
        fail(1025);
    outsideSingleIf([&] { statementsUntil(s->body, 1020, [&] { return at(Tok::Next); }); });
    next();
    if (at(Tok::Identifier)) {
        // "Next i" (a second name closes an enclosing loop: not supported).
        next();
    }
    endStatement();
    return s;
}

StmtPtr Parser::doStatement()
{
    auto s = newStmt(StmtKind::Do);
    next();
    if (at(Tok::While) || at(Tok::Until)) {
        s->until = at(Tok::Until);
        next();
        s->doForm = 1;
        s->value = expr();
    }
    if (!at(Tok::Newline) && !at(Tok::Colon))
        fail(1028);
    outsideSingleIf([&] { statementsUntil(s->body, 1019, [&] { return at(Tok::Loop); }); });
    next();
    if (at(Tok::While) || at(Tok::Until)) {
        if (s->doForm == 1)
            fail(1025);
        s->until = at(Tok::Until);
        next();
        s->doForm = 2;
        s->value = expr();
    }
    endStatement();
    return s;
}

StmtPtr Parser::whileStatement()
{
    auto s = newStmt(StmtKind::While);
    next();
    s->value = expr();
    outsideSingleIf([&] { statementsUntil(s->body, 1018, [&] { return at(Tok::Wend); }); });
    next();
    endStatement();
    return s;
}

StmtPtr Parser::withStatement()
{
    auto s = newStmt(StmtKind::With);
    next();
    s->value = expr();
    ++m_withDepth;
    outsideSingleIf([&] { blockUntilEnd(s->body, Tok::With); });
    --m_withDepth;
    endStatement();
    return s;
}

StmtPtr Parser::exitStatement()
{
    auto s = newStmt(StmtKind::Exit);
    next();
    const Tok t = cur().type;
    if (t == Tok::Do || t == Tok::For || t == Tok::Sub || t == Tok::Function) {
        s->exitKind = t;
    } else if (atIdent("property")) {
        s->exitKind = Tok::Get;
    } else {
        fail(1039);
    }
    next();
    endStatement();
    return s;
}

StmtPtr Parser::onErrorStatement()
{
    auto s = std::make_unique<Stmt>();
    s->line = cur().line;
    next();
    if (!atIdent("error"))
        fail(1002);
    next();
    if (accept(Tok::Resume)) {
        if (!accept(Tok::Next))
            fail(1002);
        s->kind = StmtKind::OnErrorResumeNext;
    } else if (accept(Tok::GoTo)) {
        if (!at(Tok::Number) || cur().literal.type() != Type::Integer || cur().literal.rawInt() != 0)
            fail(1002);
        next();
        s->kind = StmtKind::OnErrorGoto0;
    } else {
        fail(1002);
    }
    endStatement();
    return s;
}

std::unique_ptr<ProcDecl> Parser::procedure(bool isPublic, bool isDefault, bool inClass)
{
    auto p = std::make_unique<ProcDecl>();
    p->line = cur().line;
    p->isPublic = isPublic;
    p->isDefault = isDefault;
    Tok endWhat = Tok::Sub;
    if (accept(Tok::Sub)) {
        p->kind = ProcKind::Sub;
    } else if (accept(Tok::Function)) {
        p->kind = ProcKind::Function;
        endWhat = Tok::Function;
    } else if (atIdent("property")) {
        if (!inClass)
            fail(1048);
        next();
        endWhat = Tok::Get;
        if (accept(Tok::Get))
            p->kind = ProcKind::PropertyGet;
        else if (accept(Tok::Let))
            p->kind = ProcKind::PropertyLet;
        else if (accept(Tok::Set))
            p->kind = ProcKind::PropertySet;
        else
            fail(1049);
    } else {
        fail(1002);
    }
    if (isDefault && p->kind != ProcKind::PropertyGet && p->kind != ProcKind::Function
        && p->kind != ProcKind::Sub)
        fail(1057);
    p->name = identifier(&p->raw);
    if (accept(Tok::LParen)) {
        if (!at(Tok::RParen)) {
            commaList([&] {
                Param prm;
                if (accept(Tok::ByVal))
                    prm.byVal = true;
                else
                    accept(Tok::ByRef);
                prm.name = identifier();
                if (accept(Tok::LParen))
                    expect(Tok::RParen, 1006);
                for (const Param &q : p->params)
                    if (q.name == prm.name)
                        fail(1041);
                p->params.push_back(prm);
            });
        }
        expect(Tok::RParen, 1006);
    }
    if ((p->kind == ProcKind::PropertyLet || p->kind == ProcKind::PropertySet) && p->params.empty())
        fail(1054);
    ++m_procDepth;
    outsideSingleIf([&] { blockUntilEnd(p->body, endWhat); });
    --m_procDepth;
    endStatement();
    return p;
}

std::unique_ptr<ClassDecl> Parser::classDecl()
{
    auto c = std::make_unique<ClassDecl>();
    c->line = cur().line;
    next();
    c->name = identifier(&c->raw);
    endStatement();
    for (;;) {
        skipSeparators();
        if (at(Tok::EndOfText))
            fail(1014);
        if (acceptEnd(Tok::Class))
            break;
        bool pub = true;
        bool explicitScope = false;
        if (at(Tok::Public) || at(Tok::Private)) {
            pub = at(Tok::Public);
            explicitScope = true;
            next();
        }
        bool isDefault = false;
        if (atIdent("default")) {
            if (!pub)
                fail(1057);
            isDefault = true;
            next();
        }
        if (at(Tok::Sub) || at(Tok::Function) || atIdent("property")) {
            c->methods.push_back(procedure(pub, isDefault, true));
            continue;
        }
        if (at(Tok::Dim) || explicitScope) {
            accept(Tok::Dim);
            commaList([&] {
                c->fields.push_back(varDecl(true));
                c->fieldPublic.push_back(pub);
            });
            endStatement();
            continue;
        }
        fail(1024);
    }
    endStatement();
    return c;
}

Program Parser::program()
{
    Program prog;
    m_prog = &prog;
    for (;;) {
        skipSeparators();
        if (at(Tok::EndOfText))
            break;
        if (StmtPtr s = statement())
            prog.statements.push_back(std::move(s));
    }
    return prog;
}

ExprPtr Parser::expressionOnly()
{
    Program dummy;
    m_prog = &dummy;
    skipSeparators();
    ExprPtr e = expr();
    skipSeparators();
    if (!at(Tok::EndOfText))
        fail(1025);
    return e;
}

} // namespace

Program parseProgram(const QString &source)
{
    Parser p(tokenize(source));
    return p.program();
}

ExprPtr parseExpression(const QString &source)
{
    Parser p(tokenize(source));
    return p.expressionOnly();
}

std::shared_ptr<Expr> ExpressionCache::tree(const QString &text)
{
    const auto it = m_trees.constFind(text);
    if (it != m_trees.constEnd())
        return *it;
    std::shared_ptr<Expr> parsed = parseExpression(text);
    if (text.size() <= kLongestText) {
        if (m_trees.size() >= kMostTexts)
            m_trees.clear();
        m_trees.insert(text, parsed);
    }
    return parsed;
}

} // namespace Quillex

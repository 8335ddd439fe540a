// Quillex parser: recursive descent over the token list.
#include "parser.h"

#include "errors.h"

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
        return t == Tok::Newline || t == Tok::Colon || t == Tok::EndOfText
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

    // Expressions
    ExprPtr expr() { return level(0); }
    ExprPtr level(int lv);
    ExprPtr operand();
    ExprPtr postfix(ExprPtr e);
    void argList(std::vector<ExprPtr> &args, Tok close);
    ExprPtr make(ExprKind k, int line)
    {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        e->line = line;
        return e;
    }

    // Statements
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
            auto e = make(ExprKind::Unary, line);
            e->op = Tok::Not;
            e->a = level(5);
            return e;
        }
        return level(6);
    }
    if (lv == 12) {
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Tok op = cur().type;
            const int line = cur().line;
            next();
            ExprPtr inner = level(12);
            if (op == Tok::Plus)
                return inner;
            auto e = make(ExprKind::Unary, line);
            e->op = Tok::Minus;
            e->a = std::move(inner);
            return e;
        }
        return level(13);
    }
    if (lv == 13) {
        ExprPtr left = operand();
        int chain = 0;
        while (at(Tok::Caret)) {
            if (++chain > 3000)
                fail(ErrStackOverflow);
            const int line = cur().line;
            next();
            ExprPtr right;
            if (at(Tok::Minus) || at(Tok::Plus)) {
                const Tok op = cur().type;
                next();
                ExprPtr inner = operand();
                if (op == Tok::Minus) {
                    right = make(ExprKind::Unary, line);
                    right->op = Tok::Minus;
                    right->a = std::move(inner);
                } else {
                    right = std::move(inner);
                }
            } else {
                right = operand();
            }
            auto e = make(ExprKind::Binary, line);
            e->op = Tok::Caret;
            e->a = std::move(left);
            e->b = std::move(right);
            left = std::move(e);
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
        auto e = make(ExprKind::Binary, line);
        e->op = op;
        e->a = std::move(left);
        e->b = std::move(right);
        left = std::move(e);
    }
    return left;
}

ExprPtr Parser::operand()
{
    Depth guard(*this);
    const Token &t = cur();
    const int line = t.line;
    ExprPtr e;
    switch (t.type) {
    case Tok::Number:
    case Tok::Date:
        e = make(ExprKind::Literal, line);
        e->lit = t.literal;
        e->isConstLit = true;
        next();
        return e; // no postfix on literals
    case Tok::String:
        e = make(ExprKind::Literal, line);
        e->lit = Value::string(t.text);
        e->isConstLit = true;
        next();
        return e;
    case Tok::True:
    case Tok::False:
        e = make(ExprKind::Literal, line);
        e->lit = Value::boolean(t.type == Tok::True);
        e->isConstLit = true;
        next();
        return e;
    case Tok::Empty:
        e = make(ExprKind::Literal, line);
        next();
        return e;
    case Tok::Null:
        e = make(ExprKind::Literal, line);
        e->lit = Value::null();
        next();
        return e;
    case Tok::Nothing:
        e = make(ExprKind::Literal, line);
        e->lit = Value::object(nullptr);
        next();
        return e;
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
    case Tok::Identifier:
        e = make(ExprKind::Name, line);
        e->name = t.text;
        e->raw = t.raw;
        next();
        return postfix(std::move(e));
    case Tok::Dot:
        if (m_withDepth == 0)
            fail(1023);
        return postfix(nullptr);
    default:
        fail(1023);
    }
}

ExprPtr Parser::postfix(ExprPtr e)
{
    for (;;) {
        if (at(Tok::Dot)) {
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
            c->a = std::move(e);
            argList(c->args, Tok::RParen);
            expect(Tok::RParen, 1006);
            e = std::move(c);
            continue;
        }
        return e;
    }
}

void Parser::argList(std::vector<ExprPtr> &args, Tok close)
{
    if (at(close))
        return;
    for (;;) {
        if (at(Tok::Comma) || at(close)) {
            args.push_back(make(ExprKind::Missing, cur().line));
        } else {
            args.push_back(expr());
        }
        if (!accept(Tok::Comma))
            break;
        if (at(close))
            args.push_back(make(ExprKind::Missing, cur().line));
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
        if (at(Tok::End) && peek().type == Tok::If) { // tolerated "End If" on the same line
            next();
            next();
            continue;
        }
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
        auto s = std::make_unique<Stmt>();
        s->kind = StmtKind::Randomize;
        s->line = t.line;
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
    if (accept(Tok::Set)) {
        s->kind = StmtKind::Assign;
        s->isSet = true;
        s->target = operand();
        if (s->target->kind != ExprKind::Name && s->target->kind != ExprKind::Member
            && s->target->kind != ExprKind::Call)
            fail(1010);
        expect(Tok::Eq, 1011);
        s->value = expr();
        endStatement();
        return s;
    }
    if (accept(Tok::Let)) {
        s->kind = StmtKind::Assign;
        s->target = operand();
        expect(Tok::Eq, 1011);
        s->value = expr();
        endStatement();
        return s;
    }
    if (accept(Tok::Call)) {
        s->kind = StmtKind::Call;
        ExprPtr e = operand();
        if (e->kind != ExprKind::Name && e->kind != ExprKind::Member && e->kind != ExprKind::Call)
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
        head = make(ExprKind::Name, cur().line);
        head->name = cur().text;
        head->raw = cur().raw;
        next();
    } else if (at(Tok::Me)) {
        head = make(ExprKind::Me, cur().line);
        next();
    } else if (m_withDepth == 0) {
        fail(1024);
    }
    // Walk the chain, remembering the last parenthesis group. Inside With a dot after a blank
    // opens the first argument ("Scrivi .Campo", "obj.Metodo .Campo"), as "a .b" is a call.
    for (;;) {
        if (at(Tok::Dot) && !(head && m_withDepth > 0 && cur().spaceBefore)) {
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
            m->a = std::move(head);
            m->name = name;
            m->raw = raw;
            head = std::move(m);
            continue;
        }
        if (!head)
            fail(1010);
        if (at(Tok::LParen)) {
            const int line = cur().line;
            next();
            auto c = make(ExprKind::Call, line);
            c->a = std::move(head);
            argList(c->args, Tok::RParen);
            expect(Tok::RParen, 1006);
            head = std::move(c);
            continue;
        }
        break;
    }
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
    if (head->kind == ExprKind::Call && !at(Tok::Comma) && !levelHas(0, cur().type)) {
        // f x: the head is complete; nothing more to re-read.
    }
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
                    auto e = make(ExprKind::Binary, line);
                    e->op = op;
                    e->a = std::move(first);
                    e->b = std::move(right);
                    first = std::move(e);
                    progressed = true;
                    break;
                }
            }
            if (!progressed && at(Tok::Caret)) {
                const int line = cur().line;
                next();
                auto e = make(ExprKind::Binary, line);
                e->op = Tok::Caret;
                e->a = std::move(first);
                e->b = operand();
                first = std::move(e);
                progressed = true;
            }
        }
        call->args.push_back(std::move(first));
        if (accept(Tok::Comma)) {
            if (atStatementEnd())
                call->args.push_back(make(ExprKind::Missing, cur().line));
            else
                argList(call->args, Tok::Newline);
        }
    } else {
        call->a = std::move(head);
        if (!atStatementEnd()) {
            // argList stops at any statement end; Newline is only a marker here.
            for (;;) {
                if (at(Tok::Comma) || atStatementEnd())
                    call->args.push_back(make(ExprKind::Missing, cur().line));
                else
                    call->args.push_back(expr());
                if (!accept(Tok::Comma))
                    break;
                if (atStatementEnd())
                    call->args.push_back(make(ExprKind::Missing, cur().line));
            }
        }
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
            for (;;) {
                if (!allowBounds)
                    fail(1006);
                d.bounds.push_back(expr());
                if (!accept(Tok::Comma))
                    break;
            }
        }
        expect(Tok::RParen, 1006);
    }
    return d;
}

StmtPtr Parser::dimStatement(bool isPublic)
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::Dim;
    s->line = cur().line;
    s->isPublic = isPublic;
    for (;;) {
        s->decls.push_back(varDecl(true));
        if (!accept(Tok::Comma))
            break;
    }
    endStatement();
    return s;
}

StmtPtr Parser::constStatement(bool isPublic)
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::Const;
    s->line = cur().line;
    s->isPublic = isPublic;
    for (;;) {
        VarDecl d;
        d.line = cur().line;
        d.name = identifier(&d.raw);
        expect(Tok::Eq, 1011);
        d.bounds.push_back(expr());
        s->decls.push_back(std::move(d));
        if (!accept(Tok::Comma))
            break;
    }
    endStatement();
    return s;
}

StmtPtr Parser::redimStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::ReDim;
    s->line = cur().line;
    if (accept(Tok::Preserve))
        s->preserve = true;
    for (;;) {
        ExprPtr target = operand();
        if (target->kind != ExprKind::Call || !target->a || target->args.empty())
            fail(1005);
        for (const ExprPtr &a : target->args)
            if (a->kind == ExprKind::Missing)
                fail(1023);
        s->exprs.push_back(std::move(target));
        if (!accept(Tok::Comma))
            break;
    }
    endStatement();
    return s;
}

StmtPtr Parser::eraseStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::Erase;
    s->line = cur().line;
    for (;;) {
        s->exprs.push_back(operand());
        if (!accept(Tok::Comma))
            break;
    }
    endStatement();
    return s;
}

StmtPtr Parser::ifStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::If;
    s->line = cur().line;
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
    const int savedSingle = m_singleIf;
    m_singleIf = 0;
    Block body;
    for (;;) {
        skipSeparators();
        if (at(Tok::EndOfText))
            fail(1014);
        if (at(Tok::End) && peek().type == Tok::If) {
            next();
            next();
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
    m_singleIf = savedSingle;
    endStatement();
    return s;
}

StmtPtr Parser::selectStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::Select;
    s->line = cur().line;
    next();
    expect(Tok::Case, 1021);
    s->value = expr();
    endStatement();
    skipSeparators();
    for (;;) {
        skipSeparators();
        if (at(Tok::End) && peek().type == Tok::Select) {
            next();
            next();
            break;
        }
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
        for (;;) {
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
            if (!accept(Tok::Comma))
                break;
        }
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
    const int savedSingle = m_singleIf;
    m_singleIf = 0;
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
    statementsUntil(s->body, 1020, [&] { return at(Tok::Next); });
    next();
    if (at(Tok::Identifier)) {
        // "Next i" (a second name closes an enclosing loop: not supported).
        next();
    }
    m_singleIf = savedSingle;
    endStatement();
    return s;
}

StmtPtr Parser::doStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::Do;
    s->line = cur().line;
    next();
    const int savedSingle = m_singleIf;
    m_singleIf = 0;
    if (at(Tok::While) || at(Tok::Until)) {
        s->until = at(Tok::Until);
        next();
        s->doForm = 1;
        s->value = expr();
    }
    if (!at(Tok::Newline) && !at(Tok::Colon))
        fail(1028);
    statementsUntil(s->body, 1019, [&] { return at(Tok::Loop); });
    next();
    if (at(Tok::While) || at(Tok::Until)) {
        if (s->doForm == 1)
            fail(1025);
        s->until = at(Tok::Until);
        next();
        s->doForm = 2;
        s->value = expr();
    }
    m_singleIf = savedSingle;
    endStatement();
    return s;
}

StmtPtr Parser::whileStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::While;
    s->line = cur().line;
    next();
    s->value = expr();
    const int savedSingle = m_singleIf;
    m_singleIf = 0;
    statementsUntil(s->body, 1018, [&] { return at(Tok::Wend); });
    next();
    m_singleIf = savedSingle;
    endStatement();
    return s;
}

StmtPtr Parser::withStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::With;
    s->line = cur().line;
    next();
    s->value = expr();
    const int savedSingle = m_singleIf;
    m_singleIf = 0;
    ++m_withDepth;
    blockUntilEnd(s->body, Tok::With);
    --m_withDepth;
    m_singleIf = savedSingle;
    endStatement();
    return s;
}

StmtPtr Parser::exitStatement()
{
    auto s = std::make_unique<Stmt>();
    s->kind = StmtKind::Exit;
    s->line = cur().line;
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
            for (;;) {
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
                if (!accept(Tok::Comma))
                    break;
            }
        }
        expect(Tok::RParen, 1006);
    }
    if ((p->kind == ProcKind::PropertyLet || p->kind == ProcKind::PropertySet) && p->params.empty())
        fail(1054);
    if (!at(Tok::Newline) && !at(Tok::Colon))
        fail(1025);
    const int savedSingle = m_singleIf;
    m_singleIf = 0;
    ++m_procDepth;
    blockUntilEnd(p->body, endWhat);
    --m_procDepth;
    m_singleIf = savedSingle;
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
        if (at(Tok::End) && peek().type == Tok::Class) {
            next();
            next();
            break;
        }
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
            for (;;) {
                c->fields.push_back(varDecl(true));
                c->fieldPublic.push_back(pub);
                if (!accept(Tok::Comma))
                    break;
            }
            endStatement();
            continue;
        }
        if (at(Tok::Const)) {
            fail(1024);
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

} // namespace Quillex

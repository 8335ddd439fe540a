// Quillex syntax tree: what the parser builds and the compiler turns into code.
#pragma once

#include "lexer.h"
#include "value.h"

#include <QString>

#include <memory>
#include <vector>

namespace Quillex {

enum class ExprKind : std::uint8_t {
    Literal,  // lit
    Name,     // name
    Member,   // a.name; a null inside With
    Call,     // a(args): call or index
    Unary,    // op a
    Binary,   // a op b
    Paren,    // (a): passed by value
    New,      // New name
    Me,
    Missing,  // an argument left out
};

struct Expr {
    ExprKind kind = ExprKind::Literal;
    int line = 0;
    Tok op = Tok::EndOfText;
    Value lit;
    bool isConstLit = false; // a literal as written (comparisons treat it as hard-typed)
    QString name;            // lower case
    QString raw;             // as written
    std::unique_ptr<Expr> a;
    std::unique_ptr<Expr> b;
    std::vector<std::unique_ptr<Expr>> args;
};
using ExprPtr = std::unique_ptr<Expr>;

enum class StmtKind : std::uint8_t {
    Dim,          // decls
    ReDim,        // redims, preserve
    Erase,        // exprs
    Const,        // consts
    OptionExplicit,
    Assign,       // target, value, isSet
    Call,         // target (a Call or Name/Member expression)
    If,           // conds + blocks, elseBlock
    Select,       // value, cases, elseBlock
    For,          // name, from, to, step, body
    ForEach,      // name, value, body
    Do,           // cond, preCond/postCond, until, body
    While,        // cond, body
    Exit,         // exitKind
    With,         // value, body
    OnErrorResumeNext,
    OnErrorGoto0,
    Randomize,    // value (optional)
    Nop,
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct VarDecl {
    QString name;
    QString raw;
    int line = 0;
    bool isArray = false;
    std::vector<ExprPtr> bounds; // upper bounds; empty with isArray: dynamic array
};

struct CaseClause {
    // Each item: kind 0 value (a), 1 range (a To b), 2 Is op a.
    struct Item {
        int kind = 0;
        Tok op = Tok::Eq;
        ExprPtr a;
        ExprPtr b;
    };
    std::vector<Item> items;
    Block body;
    int line = 0;
};

struct Stmt {
    StmtKind kind = StmtKind::Nop;
    int line = 0;
    std::vector<VarDecl> decls;                  // Dim, ReDim, Const (bounds[0] = value)
    bool preserve = false;
    bool isSet = false;
    bool isPublic = true;
    ExprPtr target;
    ExprPtr value;
    ExprPtr from, to, step;
    QString name;                                // For variable
    std::vector<ExprPtr> exprs;                  // Erase; ReDim targets
    std::vector<ExprPtr> conds;                  // If
    std::vector<Block> blocks;                   // If
    Block body;
    Block elseBlock;
    bool hasElse = false;
    std::vector<CaseClause> cases;
    int doForm = 0;   // Do: 0 endless, 1 test before, 2 test after
    bool until = false;
    Tok exitKind = Tok::EndOfText; // Do, For, Sub, Function, Get (Property)
};

enum class ProcKind : std::uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct Param {
    QString name;
    bool byVal = false;
};

struct ProcDecl {
    ProcKind kind = ProcKind::Sub;
    QString name; // lower case
    QString raw;
    int line = 0;
    bool isPublic = true;
    bool isDefault = false;
    std::vector<Param> params;
    Block body;
};

struct ClassDecl {
    QString name;
    QString raw;
    int line = 0;
    std::vector<VarDecl> fields;
    std::vector<bool> fieldPublic;
    std::vector<std::unique_ptr<ProcDecl>> methods;
};

// One parsed chunk: module-level statements in order, procedures and classes hoisted.
struct Program {
    Block statements;
    std::vector<std::unique_ptr<ProcDecl>> procs;
    std::vector<std::unique_ptr<ClassDecl>> classes;
    bool optionExplicit = false;
};

} // namespace Quillex

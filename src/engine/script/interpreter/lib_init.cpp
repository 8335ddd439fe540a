// Quillex builtins: the table of every builtin group and the language's named constants.
#include "lib.h"

#include "textkey.h"

namespace Quillex {

namespace {

const BuiltinDef *const kGroups[] = {
    kStringLib, kMathLib, kDateLib, kConvLib, kArrayLib, kInfoLib, kObjectLib,
};

struct Registry {
    std::vector<const BuiltinDef *> defs;
    TextIndex<int> index;
    TextIndex<Value> constants;
};

Value i16(int v) { return Value::integer(std::int16_t(v)); }
Value i32(int v) { return Value::lng(v); }
Value s(const char *t) { return Value::string(QString::fromLatin1(t)); }

const Registry &registry()
{
    static const Registry reg = [] {
        Registry r;
        for (const BuiltinDef *g : kGroups)
            for (const BuiltinDef *d = g; d->name; ++d) {
                r.index.insert(QString::fromLatin1(d->name), int(r.defs.size()));
                r.defs.push_back(d);
            }
        auto c = [&r](const char *name, Value v) { r.constants.insert(QString::fromLatin1(name), v); };
        c("vbcrlf", s("\r\n"));
        c("vbnewline", s("\r\n"));
        c("vbcr", s("\r"));
        c("vblf", s("\n"));
        c("vbtab", s("\t"));
        c("vbformfeed", s("\f"));
        c("vbverticaltab", s("\v"));
        c("vbnullchar", Value::string(QString(QChar(0))));
        c("vbnullstring", Value::string(QString()));
        c("vbback", s("\b"));
        c("vbtrue", i16(-1));
        c("vbfalse", i16(0));
        c("vbusedefault", i16(-2));
        c("vbbinarycompare", i16(0));
        c("vbtextcompare", i16(1));
        c("vbdatabasecompare", i16(2));
        const char *days[] = {"vbsunday", "vbmonday", "vbtuesday", "vbwednesday", "vbthursday",
                              "vbfriday", "vbsaturday"};
        for (int i = 0; i < 7; ++i)
            c(days[i], i16(i + 1));
        c("vbusesystemdayofweek", i16(0));
        c("vbusesystem", i16(0));
        c("vbfirstjan1", i16(1));
        c("vbfirstfourdays", i16(2));
        c("vbfirstfullweek", i16(3));
        c("vbgeneraldate", i16(0));
        c("vblongdate", i16(1));
        c("vbshortdate", i16(2));
        c("vblongtime", i16(3));
        c("vbshorttime", i16(4));
        const char *types[] = {"vbempty", "vbnull", "vbinteger", "vblong", "vbsingle", "vbdouble",
                               "vbcurrency", "vbdate", "vbstring", "vbobject", "vberror",
                               "vbboolean", "vbvariant", "vbdataobject", "vbdecimal"};
        for (int i = 0; i < 15; ++i)
            c(types[i], i16(i));
        c("vbbyte", i16(17));
        c("vbarray", i16(8192));
        c("vbokonly", i16(0));
        c("vbokcancel", i16(1));
        c("vbabortretryignore", i16(2));
        c("vbyesnocancel", i16(3));
        c("vbyesno", i16(4));
        c("vbretrycancel", i16(5));
        c("vbcritical", i16(16));
        c("vbquestion", i16(32));
        c("vbexclamation", i16(48));
        c("vbinformation", i16(64));
        c("vbdefaultbutton1", i16(0));
        c("vbdefaultbutton2", i16(256));
        c("vbdefaultbutton3", i16(512));
        c("vbdefaultbutton4", i16(768));
        c("vbapplicationmodal", i16(0));
        c("vbsystemmodal", i16(4096));
        c("vbmsgboxhelpbutton", i32(16384));
        c("vbmsgboxsetforeground", i32(65536));
        c("vbmsgboxright", i32(524288));
        c("vbmsgboxrtlreading", i32(1048576));
        c("vbok", i16(1));
        c("vbcancel", i16(2));
        c("vbabort", i16(3));
        c("vbretry", i16(4));
        c("vbignore", i16(5));
        c("vbyes", i16(6));
        c("vbno", i16(7));
        c("vbblack", i32(0x000000));
        c("vbred", i32(0x0000FF));
        c("vbgreen", i32(0x00FF00));
        c("vbyellow", i32(0x00FFFF));
        c("vbblue", i32(0xFF0000));
        c("vbmagenta", i32(0xFF00FF));
        c("vbcyan", i32(0xFFFF00));
        c("vbwhite", i32(0xFFFFFF));
        c("vbobjecterror", i32(std::int32_t(0x80040000u)));
        return r;
    }();
    return reg;
}

} // namespace

int findBuiltin(const QString &lowerName)
{
    const auto &idx = registry().index;
    const auto it = idx.constFind(lowerName);
    return it == idx.constEnd() ? -1 : *it;
}

const BuiltinDef &builtin(int id) { return *registry().defs[size_t(id)]; }

bool findConstant(const QString &lowerName, Value *out)
{
    const auto &c = registry().constants;
    const auto it = c.constFind(lowerName);
    if (it == c.constEnd())
        return false;
    *out = *it;
    return true;
}

} // namespace Quillex

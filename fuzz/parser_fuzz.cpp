// Fuzz target: any text given to the Quillex parser and compiler must end in a syntax
// error or in compiled code, never in a crash, a hang or a leak.
#include <script/interpreter/compiler.h>
#include <script/interpreter/parser.h>
#include <script/interpreter/runtime.h>

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString source = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static Quillex::Engine engine;
    Quillex::Runtime &rt = engine.runtime();
    rt.reset();
    try {
        Quillex::Program prog = Quillex::parseProgram(source);
        Quillex::compileChunk(rt, prog, nullptr);
    } catch (const Quillex::ScriptError &) {
    }
    try {
        Quillex::ExprPtr e = Quillex::parseExpression(source);
        Quillex::compileEval(rt, *e, nullptr);
    } catch (const Quillex::ScriptError &) {
    }
    return 0;
}

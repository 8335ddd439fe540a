// Fuzz target: any text that compiles is also run, with a short time-out and a shallow call
// depth; a run ends in a result or a script error, never in a crash.
#include <script/interpreter/runtime.h>
#include <script/interpreter/scriptapi.h>

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QString source = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static Quillex::Engine engine;
    engine.reset();
    engine.setTimeout(30);
    engine.setMaxCallDepth(100);
    Quillex::Runtime::s_maxArrayElements = 100000;
    Quillex::Runtime::s_maxStringLength = 1 << 20;
    Quillex::Runtime::s_maxDictionaryItems = 100000;
    if (engine.addCode(source) && engine.hasProcedure(QStringLiteral("main")))
        engine.run(QStringLiteral("main"));
    Quillex::Value v;
    engine.eval(source, &v);
    return 0;
}

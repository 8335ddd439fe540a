// qxrun: runs a Quillex script file as a whole process, so that the benchmarks can time
// Quillex against other interpreters process by process. The file's code is added to a new
// engine (its statements run at once); the global "result", when the script sets it, is
// printed on standard output. Exit code 1 on a script error, 2 on a usage or file error.
#include <script/interpreter/scriptapi.h>

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: qxrun FILE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qxrun: cannot read %s\n", argv[1]);
        return 2;
    }
    const QString code = QString::fromUtf8(file.readAll());
    Quillex::Engine engine;
    Quillex::Value result;
    if (!engine.addCode(code) || !engine.eval(QStringLiteral("result"), &result)) {
        const Quillex::ScriptErrorInfo &e = engine.error();
        std::fprintf(stderr, "qxrun: line %d: error %d: %s\n", e.line, e.number,
                     e.description.toLocal8Bit().constData());
        return 1;
    }
    if (!result.isEmpty())
        std::puts(Quillex::HostCall::text(result).toLocal8Bit().constData());
    return 0;
}

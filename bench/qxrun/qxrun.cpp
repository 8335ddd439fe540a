// qxrun: runs a Quillex script file as a whole process, so that the benchmarks can time
// Quillex against other interpreters process by process. The file's code is added to a new
// engine (its statements run at once); the global "result", when the script sets it, is
// printed on standard output. Exit code 1 on a script error, 2 on a usage or file error.
// Built twice: cerulvane_qxrun links the interpreter alone, as the timing against other
// interpreters needs; cerulvane_qxarchivi also takes --archivi FOLDER, which gives the script
// the function library over the archives of that data folder (output of scrivi on standard
// output, messages on standard error).
// The file is read with the C library, not QFile: a runner that only starts an engine
// should not load the file-engine machinery it does not use.
#ifdef CERULVANE_QXRUN_LIBRERIA
#include "libreria.h"
#endif

#include <script/interpreter/scriptapi.h>

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char **argv)
{
#ifdef CERULVANE_QXRUN_LIBRERIA
    const bool conArchivi = argc == 4 && std::string(argv[1]) == "--archivi";
#else
    const bool conArchivi = false;
#endif
    if (argc != 2 && !conArchivi) {
        std::fputs("usage: qxrun [--archivi FOLDER] FILE\n", stderr);
        return 2;
    }
    const char *percorso = argv[argc - 1];
    std::FILE *file = std::fopen(percorso, "rb");
    if (!file) {
        std::fprintf(stderr, "qxrun: cannot read %s\n", percorso);
        return 2;
    }
    std::string bytes;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;)
        bytes.append(buf, n);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) {
        std::fprintf(stderr, "qxrun: cannot read %s\n", percorso);
        return 2;
    }
    const QString code = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    Quillex::Engine engine;
#ifdef CERULVANE_QXRUN_LIBRERIA
    QxRun::PuntatoreLibreria libreria;
    if (conArchivi)
        libreria = QxRun::aggiungiLibreria(engine, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(percorso));
#endif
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

#include "libreria.h"

#include <archives/avvioarchivi.h>
#include <core/principale.h>
#include <script/library/cl_quillex.h>

#include <QFileInfo>

#include <cstdio>

namespace QxRun {

namespace {

// scrivi on standard output, messages on standard error; no windows.
struct UscitaConsole final : UscitaQuillex
{
    void scrivi(const QString &t, std::uint32_t, bool) override { std::fputs(t.toLocal8Bit().constData(), stdout); }
    void errore(const QString &t) override { std::fputs(t.toLocal8Bit().constData(), stderr); }
    void grafico(const GraficoQuillex &) override {}
    void messaggio(const QString &t) override { std::fprintf(stderr, "%s\n", t.toLocal8Bit().constData()); }
    bool avanzamento(double, double, double) override { return false; }
    int scegliRuota() override { return 0; }
    std::optional<QString> scegliNumeri(int) override { return std::nullopt; }
    void sequenzaTasti(const QString &) override {}
};

} // namespace

struct Libreria
{
    UscitaConsole uscita;
    cl_Quillex q;
    ~Libreria() { AvvioArchivi::RilasciaArchivi(); }
};

PuntatoreLibreria aggiungiLibreria(Quillex::Engine &engine, const QString &cartellaDati, const QString &script)
{
    QString c = cartellaDati;
    if (!c.endsWith(QLatin1Char('/')))
        c += QLatin1Char('/');
    Principale::ImpostaCartellaDati(c);
    AvvioArchivi::CreaArchivi();
    PuntatoreLibreria l(new Libreria);
    l->q.ImpostaChiamante(&l->uscita);
    l->q.impostaCartellaScript(QFileInfo(script).absolutePath());
    l->q.inizializza();
    l->q.aggiungiA(engine);
    return l;
}

void rilascia(Libreria *l) { delete l; }

} // namespace QxRun

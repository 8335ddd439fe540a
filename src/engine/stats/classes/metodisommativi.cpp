#include "metodisommativi.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/principale.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>

#include <atomic>

namespace MetodiSommativi {

Valutazione ValutaFormula(const cl_archivio &a, const QString &formula, int tempoMassimoMs, Progress &progresso,
                          Oggetto oggetto)
{
    Valutazione v;
    const int ini = a.iniric, fin = a.finric;
    v.scelte.assign(std::size_t(std::max(0, fin - ini + 1)), false);
    if (!oggetto)
        oggetto = std::make_shared<cl_Quillex>(a.gioco());
    Quillex::Engine engine;
    engine.setTimeout(tempoMassimoMs);
    std::atomic_bool arresto{false};
    engine.setStopFlag(&arresto);
    progresso.seguiArresto(nullptr, [&arresto](bool) { arresto.store(true); });
    int corrente = ini;
    bool esc = false;
    // A formula that runs long still looks at the strip, where Esc is read.
    engine.setInterruptCallback([&] {
        esc = esc || progresso.doPercent(ini, fin, corrente);
        return esc;
    });
    const QString nome = QStringLiteral("n");
    for (int e = ini; e <= fin; ++e) {
        corrente = e;
        if (e % 100 == 0)
            esc = esc || progresso.doPercent(ini, fin, e);
        Quillex::Value risultato;
        bool vero = false;
        const bool fatto = !esc && !arresto.load()
                           && (engine.reset(), engine.addConstant(nome, Quillex::Value::whole(std::int64_t(e))))
                           && engine.addObject(QStringLiteral("cvpmcode"), oggetto, true) && engine.eval(formula, &risultato);
        if (!fatto || !Quillex::HostCall::toBool(risultato, &vero)) {
            v.errore = true;
            v.estrazioneErrore = e;
            if (esc || arresto.load())
                v.descrizioneErrore = QStringLiteral("Interrotto dall'utente");
            else if (!fatto)
                v.descrizioneErrore = engine.error().description;
            else
                v.descrizioneErrore = QStringLiteral("Il valore della formula non è vero né falso");
            break;
        }
        v.scelte[std::size_t(e - ini)] = vero;
        v.conteggio += vero ? 1 : 0;
    }
    progresso.seguiArresto(nullptr, nullptr);
    return v;
}

Analisi Analizza(const cl_archivio &a, const std::vector<bool> &scelte, const Opzioni &o, Progress &progresso)
{
    Analisi r;
    const bool lotto = a.gioco() == 0;
    const int n = a.getNN();
    const int ne = a.getNE();
    r.addendi.assign(std::size_t(n) + 1, Addendo{});
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    // The cells of each later draw that the forecast reads: the selected wheels' five numbers
    // on the Lotto, the main numbers on the other games.
    std::vector<int> celle;
    int ruote = 0;
    if (lotto) {
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w)) {
                ++ruote;
                for (int p = 0; p < 5; ++p)
                    celle.push_back((w - 1) * 5 + p);
            }
    } else {
        for (int p = 1; p <= ne; ++p)
            celle.push_back(p - m.primaPosizione());
    }
    const int base = lotto ? (o.ruota - 1) * 5 + (o.posizione - 1) : o.posizione - m.primaPosizione();
    r.probabilita = lotto ? Principale::ProbabilitaSorte(1, 1, ruote, o.durata, 5, 90, false)
                          : Principale::ProbabilitaSorte(1, 1, 1, o.durata, ne, n, false);
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    // The numbers seen in the draws of play of one cycle, how many times each (0: a wheel not drawn).
    std::vector<std::int32_t> visti(std::size_t(std::max(n, 255)) + 1);
    std::vector<char> colpito(std::size_t(n) + 1);
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        if (!scelte[std::size_t(e - a.iniric)])
            continue;
        ++r.cicli;
        const int x = m.riga(e)[base];
        if (x == 0)
            continue;
        std::fill(visti.begin(), visti.begin() + n + 1, 0); // beyond N nothing is read
        for (int s = 1; s <= o.durata && e + s <= a.NumeroEstrazioni; ++s) {
            const std::uint8_t *riga = m.riga(e + s);
            for (int c : celle)
                ++visti[riga[c]];
        }
        // A number y seen hits the addendo y - X brought into 1..N.
        for (int y = 1; y <= n; ++y) {
            const int addendo = y > x ? y - x : y - x + n;
            r.addendi[std::size_t(addendo)].fre += visti[std::size_t(y)];
            colpito[std::size_t(addendo)] = visti[std::size_t(y)] > 0;
        }
        for (int k = 1; k <= n; ++k) {
            Addendo &d = r.addendi[std::size_t(k)];
            if (colpito[std::size_t(k)]) {
                ++d.pre;
                d.sto = std::max(d.sto, d.rit);
                d.rit = 0;
            } else {
                ++d.rit;
            }
        }
    }
    return r;
}

} // namespace MetodiSommativi

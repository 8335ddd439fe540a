#include "presenzeultimicicli.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include <QDateTime>

#include <algorithm>

namespace PresenzeUltimiCicli {

int Risultato::somma(int numero) const
{
    int s = 0;
    for (int c = 1; c <= cicli; ++c)
        s += presenza(numero, c);
    return s;
}

int Risultato::massimo(int numero) const
{
    int m = 0;
    for (int c = 1; c <= cicli; ++c)
        m = std::max(m, presenza(numero, c));
    return m;
}

namespace {

// Adds the selected numbers of draw e to cycle v.
void contaEstrazione(const cl_archivio &a, int e, int v, int posizioni, Risultato &r)
{
    auto conta = [&](int x) {
        if (x > 0 && x <= r.nn && a.getNumero(x))
            ++r.presenze[std::size_t(x * (r.cicli + 1) + v)];
    };
    if (a.gioco() == 0) {
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w))
                for (int p = 1; p <= 5; ++p)
                    conta(a.getEstratto(e, w, p));
        return;
    }
    for (int p = 1; p <= posizioni; ++p)
        conta(a.getEstratto(e, p));
}

} // namespace

Risultato Calcola(const cl_archivio &a, const Opzioni &opzioni, Progress &progresso)
{
    Risultato r;
    const int n = std::max(1, opzioni.cicli);
    const int l = std::max(1, opzioni.durata);
    const int pos = std::clamp(opzioni.posizione, 1, l);
    r.cicli = n;
    r.nn = a.getNN();
    r.inizio.assign(std::size_t(n) + 1, 0);
    r.fine.assign(std::size_t(n) + 1, 0);
    r.presenze.assign(std::size_t(r.nn + 1) * std::size_t(n + 1), 0);
    for (int x = 1; x <= r.nn; ++x)
        if (a.getNumero(x))
            r.numeri.push_back(x);
    const int posizioni = a.getNE() + (opzioni.jolly ? a.getNB() : 0);
    int e = std::min(a.finric, a.NumeroEstrazioni) + 1;
    if (e <= 1)
        return r;
    int i = l - pos;
    int v = 0;
    do {
        ++v;
        (void)progresso.doPercent(1, n, v); // the walk is short: Esc is not asked
        do {
            --e;
            if (a.getEstrProc(e)) {
                ++i;
                if (i == 1 || (v == 1 && i == l - pos + 1))
                    r.fine[std::size_t(v)] = e;
                if (i == l)
                    r.inizio[std::size_t(v)] = e;
                contaEstrazione(a, e, v, posizioni, r);
            }
        } while (i < l && e > 1);
        i = 0;
    } while (e > 1 && v < n);
    r.sufficienti = e > 1;
    return r;
}

QString Descrizione(const cl_archivio &a, const Opzioni &opzioni)
{
    QString t = a.gioco() == 0 ? QStringLiteral("Ruote: ") + a.StringaRuoteSel() : Principale::NomeGioco(a.gioco());
    t += QStringLiteral("\r\nDurata ciclo: %1\r\nPosizione attuale nel ciclo: %2").arg(opzioni.durata).arg(opzioni.posizione);
    if (opzioni.posizione < opzioni.durata)
        t += QStringLiteral(" (%1 estrazioni residue)").arg(opzioni.durata - opzioni.posizione);
    else
        t += QStringLiteral(" (ciclo concluso)");
    return t;
}

QString EtichettaTrascina(const cl_archivio &a)
{
    return a.gioco() == 0 ? a.StringaRuoteSel() : Principale::SiglaGioco(a.gioco());
}

QString DataCiclo(const cl_archivio &a, int estrazione)
{
    if (estrazione < 1 || estrazione > a.NumeroEstrazioni)
        return QString();
    const QDateTime d = Vb::toDateTime(a.getData(estrazione));
    return d.toString(a.gioco() == 6 ? QStringLiteral("dd.MM.yy hh:mm") : QStringLiteral("dd.MM.yy"));
}

} // namespace PresenzeUltimiCicli

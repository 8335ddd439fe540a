#include "cicliformazioni.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>

#include <QDate>

#include <algorithm>
#include <cmath>

namespace CicliFormazioni {

namespace {

// Every tested position of the draw holds a number (on the Lotto, on every selected wheel).
bool completa(const cl_archivio &a, int e, int posizioni)
{
    if (a.gioco() == 0) {
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w))
                for (int p = 1; p <= posizioni; ++p)
                    if (a.getEstratto(e, w, p) == 0)
                        return false;
        return true;
    }
    for (int p = 1; p <= posizioni; ++p)
        if (a.getEstratto(e, p) == 0)
            return false;
    return true;
}

void azzera(Cicli &c)
{
    c.voci.clear();
    c.cicloDi.assign(std::size_t(std::max(0, c.finric - c.iniric + 1)), 0);
    c.posizioneUltimo = 0;
}

int apri(Cicli &c, int e)
{
    VoceCiclo v;
    v.inizio = e;
    c.voci.push_back(v);
    return int(c.voci.size());
}

void assegna(Cicli &c, int e, int ciclo)
{
    c.cicloDi[std::size_t(e - c.iniric)] = ciclo;
}

QDate dataDi(const cl_archivio &a, int e)
{
    return Vb::toDate(a.getData(e));
}

// The day of a month in a year, a day past the month's end running on into the next month.
QDate dataCalendario(int anno, int mese, int giorno)
{
    return QDate(anno, mese, 1).addDays(giorno - 1);
}

bool periodica(const cl_archivio &a, const Opzioni &o, Cicli &c, Progress &p)
{
    const int passo = Principale::PassoAvanzamento(c.iniric, c.finric);
    const int ne = a.gioco() == 0 ? 5 : a.getNE();
    const double inizioStorico = Vb::fromDate(QDate(1870, 12, 31));
    for (int j = c.iniric; j <= c.finric; ++j) {
        if (j > c.iniric + 10 && j % passo == 0)
            (void)p.doPercent(c.iniric, c.finric, j);
        const double prima = j == 1 ? inizioStorico : a.getData(j - 1);
        const int anno = o.mese == 12 && o.giorno > 20 ? dataDi(a, j == 1 ? j : j - 1).year() : dataDi(a, j).year();
        const double obiettivo = Vb::fromDate(dataCalendario(anno, o.mese, o.giorno));
        if (!(prima < obiettivo && obiettivo <= std::floor(a.getData(j))))
            continue;
        const int ciclo = apri(c, j);
        int ultima = j;
        for (int i = 1; i <= o.durata && j + i - 1 <= c.finric; ++i) {
            const int d = j + i - 1;
            if (!completa(a, d, ne))
                return false;
            assegna(c, d, ciclo);
            c.posizioneUltimo = i;
            ultima = d;
        }
        c.voci.back().fine = ultima;
    }
    return true;
}

bool contata(const cl_archivio &a, int e)
{
    return a.getEstrProc(e) && (a.gioco() != 0 || a.almenoUnaR(e));
}

void passataContinua(const cl_archivio &a, const Opzioni &o, int spostamento, Cicli &c, Progress &p)
{
    azzera(c);
    const int passoAvanzamento = Principale::PassoAvanzamento(c.iniric, c.finric);
    const int passo = std::max(o.passo, o.durata);
    int k = 0;
    int ciclo = 0;
    for (int j = c.iniric + spostamento; j <= c.finric; ++j) {
        if (j % passoAvanzamento == 0)
            (void)p.doPercent(c.iniric, c.finric, j);
        if (!contata(a, j))
            continue;
        ++k;
        if (k == 1)
            ciclo = apri(c, j);
        if (k <= o.durata) {
            VoceCiclo &v = c.voci.back();
            ++v.numEstrazioni;
            v.fine = j;
            assegna(c, j, ciclo);
            c.posizioneUltimo = k;
        }
        if (k == passo)
            k = 0;
    }
}

void continua(const cl_archivio &a, const Opzioni &o, Cicli &c, Progress &p)
{
    int spostamento = 0;
    for (;;) {
        passataContinua(a, o, spostamento, c, p);
        if (!o.completi || c.posizioneUltimo >= o.durata)
            break;
        // Fewer counted draws left than one cycle: no pass can end with a whole cycle.
        if (c.posizioneUltimo == 0 || (c.numCicli() == 1 && c.posizioneUltimo < o.durata)) {
            azzera(c);
            c.nessunCicloCompleto = true;
            break;
        }
        spostamento += c.posizioneUltimo;
    }
    if (o.numeroCicli <= 0)
        return;
    const int m = o.numeroCicli;
    const int n = c.numCicli();
    if (n < m) {
        c.menoCicliRichiesti = true;
        return;
    }
    c.voci.erase(c.voci.begin(), c.voci.begin() + (n - m));
    for (int &v : c.cicloDi)
        v = v > n - m ? v - (n - m) : 0;
}

bool mensile(const cl_archivio &a, const Opzioni &o, Cicli &c, Progress &p)
{
    const int passo = Principale::PassoAvanzamento(c.iniric, c.finric);
    int k = 0;
    int ciclo = 0;
    for (int j = c.iniric; j <= c.finric; ++j) {
        if (j % passo == 0)
            (void)p.doPercent(c.iniric, c.finric, j);
        if (dataDi(a, j).month() != o.meseCiclo)
            continue;
        if (!completa(a, j, 1))
            return false;
        ++k;
        if (k == 1)
            ciclo = apri(c, j);
        assegna(c, j, ciclo);
        if (j == c.finric || dataDi(a, j + 1).month() != o.meseCiclo) {
            c.posizioneUltimo = k;
            k = 0;
            c.voci.back().fine = j;
        }
    }
    return true;
}

} // namespace

Cicli DividiCicli(const cl_archivio &a, const Opzioni &opzioni, Progress &progresso)
{
    Cicli c;
    c.iniric = std::max(1, a.iniric);
    c.finric = std::min(a.finric, a.NumeroEstrazioni);
    azzera(c);
    bool riuscito = true;
    switch (opzioni.modo) {
    case Modo::Periodica: riuscito = periodica(a, opzioni, c, progresso); break;
    case Modo::Continua: continua(a, opzioni, c, progresso); break;
    case Modo::Mensile: riuscito = mensile(a, opzioni, c, progresso); break;
    }
    if (!riuscito) {
        c.esito = Esito::EstrazioneMancante;
        return c;
    }
    if (c.posizioneUltimo == 0)
        c.posizioneUltimo = opzioni.durata;
    if (opzioni.modo == Modo::Mensile)
        c.ultimoCompleto = c.finric < 1 || dataDi(a, c.finric).month() != opzioni.meseCiclo;
    else
        c.ultimoCompleto = c.posizioneUltimo == opzioni.durata;
    return c;
}

} // namespace CicliFormazioni

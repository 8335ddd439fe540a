// Shared by the condition editor tests: the controls of the dialogs driven as a user does,
// a filter with weights definitions, and the checks that a stored condition is judged as the
// reference evaluator judges it and survives a ".cdz" save and open.
#pragma once

#include "engine/filter/riferimentofiltro.h"
#include "ui/common/selettoriprove.h"

#include <common/campofiltrato.h>
#include <common/ctlnumsel.h>
#include <common/multiint.h>
#include <controls/vqbuttons_h.h>
#include <filter/cl_filtro.h>
#include <filter/condizioni/cvtristate.h>
#include <filter/formatofiltro.h>
#include <filter/installafinestrefiltro.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <random>

namespace condizioniprove {

// The program's filter dialogs installed for one test.
struct Installa
{
    Installa() { InstallaFinestreFiltro(); }
    ~Installa() { Filtri::impostaFinestre({}); }
};

// A press and release on the picture of a three-state box, `volte` times.
inline void premi(CvTristate *b, int volte = 1)
{
    for (int i = 0; i < volte; ++i)
        Prove::clicca(b->Image1());
}

// A click on number n of a number grid.
inline void numero(ctlNumSel *c, int n)
{
    QTableWidget *g = c->griglia();
    const QRect cella = g->visualRect(g->model()->index(ctlNumSel::rigaDi(n), ctlNumSel::colonnaDi(n)));
    Prove::clicca(g->viewport(), cella.center());
}

// Ticks interval i of an interval editor and types its bounds.
inline void intervallo(MultiInt *m, int i, const QString &min, const QString &max)
{
    if (!m->casella(i)->isChecked())
        m->casella(i)->click();
    m->testoMin(i)->clear();
    m->testoMax(i)->clear();
    Prove::scrivi(m->testoMin(i), min);
    Prove::scrivi(m->testoMax(i), max);
}

// A click on a button; pending layouts are laid first (a frame just shown has not placed its
// buttons yet).
inline void clicca(vqButtons_H *b)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Prove::clicca(b);
}

// A filter whose base group is "Gruppo1" with three weights definitions.
inline cl_filtro filtroConPesi()
{
    cl_filtro f;
    const char *nomi[] = {"Ritardi Bari", "Frequenze", "Miei pesi"};
    for (int p = 0; p < 3; ++p) {
        DefinizionePesi d;
        d.NomePeso = QString::fromLatin1(nomi[p]);
        for (int n = 1; n <= 90; ++n)
            d.ValoriPeso[std::size_t(n)] = std::int16_t((n * (p + 3)) % 40);
        f.Pesi.push_back(d);
    }
    return f;
}

// A record with every interval bound at -1 and the positions 1..n active.
inline CondizioneFiltro conPosizioni(int tipo, const QString &nome, int n = 20)
{
    CondizioneFiltro c;
    c.TipoCondizione = std::int16_t(tipo);
    c.NomeCondizione = nome;
    c.CondizioneAttiva = true;
    for (int k = 1; k <= n; ++k)
        c.PosizioniAttive[std::size_t(k)] = true;
    return c;
}

inline void intervalliNonUsati(CondizioneFiltro &c, bool recupero)
{
    for (int i = 1; i <= 10; ++i) {
        c.IntervalliMin[std::size_t(i)] = c.IntervalliMax[std::size_t(i)] = -1;
        if (recupero)
            c.RecuperoMin[std::size_t(i)] = c.RecuperoMax[std::size_t(i)] = -1;
    }
}

// The filter judges random combinations of length `lunghezza` as the reference does, and
// its ".cdz" bytes read back give the same groups.
inline void controllaFiltro(const cl_filtro &f, int lunghezza, unsigned seme = 7)
{
    std::mt19937 gen(seme);
    std::uniform_int_distribution<int> d(1, 90);
    int accettate = 0;
    for (int k = 0; k < 400; ++k) {
        std::vector<int> comb;
        while (int(comb.size()) < lunghezza) {
            const int n = d(gen);
            if (std::find(comb.begin(), comb.end(), n) == comb.end())
                comb.push_back(n);
        }
        if (k % 2 == 0)
            std::sort(comb.begin(), comb.end());
        std::vector<std::int16_t> c16(comb.begin(), comb.end());
        const bool atteso = riferimentofiltro::filtra(f, comb);
        accettate += atteso ? 1 : 0;
        ASSERT_EQ(f.Filtra(c16), atteso) << "combination " << k;
    }
    FormatoFiltro::Contenuto c;
    c.gruppi = f.Gruppi;
    c.proprieta = f.ProprietaFiltro;
    c.pesi = f.Pesi;
    QByteArray dati;
    ASSERT_TRUE(FormatoFiltro::codifica(c, dati));
    FormatoFiltro::Contenuto letto;
    ASSERT_TRUE(FormatoFiltro::decodifica(dati, letto));
    EXPECT_EQ(letto.gruppi, f.Gruppi);
}

} // namespace condizioniprove

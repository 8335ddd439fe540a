// The condition editors seen from the filter: what each kind's reader stores from a
// dialog's content, what its opener shows of a stored condition, the confirmation checks in
// their order, and the new / edit operations with the consistency warning.
#include "filtroprove.h"

#include "support/tempdatafolder.h"

#include <core/modlanguage.h>
#include <filter/cl_filtro.h>
#include <filter/editoricondizioni.h>

#include <gtest/gtest.h>

namespace editoricondizioni_test {

using Filtri::StatoEditore;
namespace E = EditoriCondizione;

// A confirmation with the interval editors answering `validi`; the editors asked are noted.
struct Conferma
{
    bool validi = true;
    std::vector<int> chiesti;

    Filtri::EsitoConferma operator()(const StatoEditore &s)
    {
        return E::editore(s.tipo)->conferma(s, [this](int k) {
            chiesti.push_back(k);
            return validi;
        });
    }
};

StatoEditore nuovo(int tipo) { return E::statoNuovo(tipo, QStringLiteral("Gruppo1"), {QStringLiteral("numeri")}); }

const QString kPosizioni = QStringLiteral("Attivare almeno una posizione nella colonna.");
const QString kNumeri = QStringLiteral("Indicare i numeri della condizione.");
const QString kTabelle = QStringLiteral(
    "Non sono state impostate le presenze o le consecutività. Occorre che almeno uno tra i valori di presenza e uno "
    "tra i valori di consecutività siano selezionati. Per non vincolare le consecutività, selezionarle tutte.");

// ---- Confirmation checks, in each form's order ----

struct CasoConferma
{
    const char *nome;
    int tipo;
    std::function<void(StatoEditore &)> prepara;
    bool intervalliValidi;
    bool accettata;
    QString messaggio; // empty with accettata false: stopped by an interval editor
};

TEST(EditoriCondizione, ConfirmationChecksInTheirOrder)
{
    auto tutte = [](StatoEditore &s, int da, int a) {
        for (int i = da; i <= a; ++i)
            s.pres[std::size_t(i)] = s.cons[std::size_t(i)] = 1;
    };
    auto numeri = [](StatoEditore &s, std::initializer_list<int> n) {
        for (int i : n)
            s.numeri[std::size_t(i)] = true;
    };
    const std::vector<CasoConferma> casi = {
        {"col: no position comes before no number", 1, [](StatoEditore &s) { s.posizioni.fill(false); }, true, false,
         kPosizioni},
        {"col: no number", 1, [&](StatoEditore &s) { tutte(s, 0, 20); }, true, false, kNumeri},
        {"col: only hidden boxes allowed", 1,
         [&](StatoEditore &s) {
             numeri(s, {1, 2});
             s.pres[5] = s.cons[5] = 1;
         },
         true, false, kTabelle},
        {"col: shown presence and consecutivity", 1,
         [&](StatoEditore &s) {
             numeri(s, {1, 2});
             s.pres[2] = 2;
             s.cons[0] = 1;
         },
         true, true, {}},
        {"col: weights, tables empty, intervals valid", 1, [](StatoEditore &s) { s.indicePeso = 1; }, true, true, {}},
        {"col: weights, intervals invalid", 1, [](StatoEditore &s) { s.indicePeso = 1; }, false, false, {}},
        {"pari: presences all 0", 2, [](StatoEditore &s) { s.cons.fill(1); }, true, false, kTabelle},
        {"pari: hidden boxes count", 2,
         [](StatoEditore &s) {
             s.posizioni.fill(false);
             s.posizioni[0] = true;
             s.pres[7] = s.cons[9] = 1;
         },
         true, true, {}},
        {"cons: box 20 does not count", 6, [](StatoEditore &s) { s.pres[20] = s.cons[20] = 1; }, true, false, kTabelle},
        {"specchi: no position", 9, [](StatoEditore &s) { s.posizioni.fill(false); }, true, false, kPosizioni},
        {"somma: numbers before positions", 4,
         [](StatoEditore &s) {
             s.numeri.fill(false);
             s.posizioni.fill(false);
         },
         true, false, kNumeri},
        {"somma: no position", 4, [](StatoEditore &s) { s.posizioni.fill(false); }, true, false, kPosizioni},
        {"somma: intervals invalid", 4, [](StatoEditore &) {}, false, false, {}},
        {"somma: weights skip the numbers", 4,
         [](StatoEditore &s) {
             s.numeri.fill(false);
             s.indicePeso = 1;
         },
         true, true, {}},
        {"rango: no numbers needed", 7, [](StatoEditore &) {}, true, true, {}},
        {"rango in a group named Somma asks numbers", 7,
         [](StatoEditore &s) { s.titolo = QStringLiteral("Rango - Nuova Condizione nel gruppo <Somma alta>"); },
         true, false, kNumeri},
        {"resti: nothing allowed", 5, [](StatoEditore &s) { s.pres[2] = 1; }, true, false,
         QStringLiteral("Indicare i resti ammessi.")},
        {"resti: positions not checked", 5,
         [](StatoEditore &s) {
             s.posizioni.fill(false);
             s.pres[1] = 2;
         },
         true, true, {}},
        {"dist 1: intervals invalid", 8, [](StatoEditore &) {}, false, false, {}},
        {"dist 4: no presence", 8, [](StatoEditore &s) { s.misura = 4; }, true, false,
         QStringLiteral("Indicare le presenze ammesse.")},
        {"dist 4: weights, no distance", 8,
         [](StatoEditore &s) {
             s.misura = 4;
             s.pres[3] = 1;
             s.indicePeso = 1;
         },
         true, false, QStringLiteral("Indicare la distanza di cui contare le presenze.")},
        {"dist 4: weights, apostrophe only", 8,
         [](StatoEditore &s) {
             s.misura = 4;
             s.pres[3] = 1;
             s.indicePeso = 1;
             s.testoDistanza = QStringLiteral("'");
         },
         true, true, {}},
        {"dist 4: weights, distance above 32767", 8,
         [](StatoEditore &s) {
             s.misura = 4;
             s.pres[3] = 1;
             s.indicePeso = 1;
             s.testoDistanza = QStringLiteral("32768");
         },
         true, false, QStringLiteral("Il valore indicato per la distanza non è valido.")},
        {"dist 5: same positions", 8,
         [](StatoEditore &s) {
             s.misura = 5;
             s.posizione1 = s.posizione2 = 3;
         },
         true, false, QStringLiteral("Indicare due posizioni diverse")},
        {"dist 5: no distance allowed", 8, [](StatoEditore &s) { s.misura = 5; }, true, false,
         QStringLiteral("Indicare le presenze ammesse per le distanze specifiche.")},
        {"dist 5: weights, intervals invalid", 8,
         [](StatoEditore &s) {
             s.misura = 5;
             s.indicePeso = 2;
         },
         false, false, {}},
        {"rip 1: no consecutive value", 10, [](StatoEditore &s) { s.pres[6] = 1; }, true, false, kTabelle},
        {"rip 1: pres 6 and cons 2", 10,
         [](StatoEditore &s) {
             s.pres[6] = 1;
             s.cons[2] = 1;
         },
         true, true, {}},
        {"rip 2: intervals invalid", 10, [](StatoEditore &s) { s.misura = 2; }, false, false, {}},
        {"ud: no position", 11, [](StatoEditore &s) { s.posizioni.fill(false); }, true, false, kPosizioni},
        {"ud: nothing allowed", 11, [](StatoEditore &s) { s.pres[0] = 1; }, true, false,
         QStringLiteral("Non sono state impostate le presenze. Occorre che almeno uno tra i valori di presenza sia "
                        "selezionato.")},
        {"ud: weights accept an empty table", 11, [](StatoEditore &s) { s.indicePeso = 1; }, true, true, {}},
    };
    for (const CasoConferma &c : casi) {
        StatoEditore s = nuovo(c.tipo);
        c.prepara(s);
        Conferma conferma{c.intervalliValidi, {}};
        const Filtri::EsitoConferma e = conferma(s);
        EXPECT_EQ(e.accettata, c.accettata) << c.nome;
        EXPECT_EQ(e.messaggio, c.messaggio) << c.nome;
    }
}

TEST(EditoriCondizione, RecoveryIntervalsAreValidatedOnlyWhenTicked)
{
    for (int tipo : {4, 7, 8, 10}) {
        StatoEditore s = nuovo(tipo);
        s.misura = tipo == 8 ? 1 : s.misura;
        if (tipo == 10)
            s.misura = 2;
        Conferma a;
        EXPECT_TRUE(a(s).accettata) << tipo;
        EXPECT_EQ(a.chiesti, std::vector<int>{1}) << tipo;
        s.check2 = true;
        Conferma b;
        EXPECT_TRUE(b(s).accettata) << tipo;
        EXPECT_EQ(b.chiesti, (std::vector<int>{1, 2})) << tipo;
    }
}

// ---- Readers ----

CondizioneFiltro leggi(const StatoEditore &s, CondizioneFiltro c = {})
{
    E::editore(s.tipo)->leggi(s, c);
    return c;
}

TEST(EditoriCondizione, ColonnaFiltroStoresZeroAboveTheChosenNumbers)
{
    StatoEditore s = nuovo(1);
    for (int n : {4, 9, 33, 71, 90})
        s.numeri[std::size_t(n)] = true;
    s.pres.fill(1);
    s.cons.fill(2);
    s.combo2Attivo = true;
    s.combo2 = 2;
    s.numeri[90] = false; // four numbers left
    const CondizioneFiltro c = leggi(s);
    EXPECT_EQ(c.TipoCondizione, 1);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Colonna Filtro"));
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(c.TabellaPres[std::size_t(i)], i <= 4 ? 1 : 0) << i;
        EXPECT_EQ(c.TabellaCons[std::size_t(i)], i <= 4 ? 2 : 0) << i;
    }
    EXPECT_EQ(c.SlotPres, 0);
    EXPECT_EQ(c.SlotCons, 3);
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(c.NumeriScelti[std::size_t(n)], n == 4 || n == 9 || n == 33 || n == 71) << n;
    // Weights mode: all 21 entries as set; the numbers stay as stored; intervals written.
    CondizioneFiltro prima = c;
    prima.NomeCondizione = QStringLiteral("Mia");
    StatoEditore p = s;
    p.indicePeso = 2;
    p.numeri.fill(false);
    p.intervalli1.min[1] = 3;
    p.intervalli1.max[1] = 7.5;
    const CondizioneFiltro w = leggi(p, prima);
    EXPECT_EQ(w.NomeCondizione, QStringLiteral("Mia"));
    EXPECT_EQ(w.NumeriScelti, prima.NumeriScelti);
    EXPECT_EQ(w.TabellaPres[20], 1);
    EXPECT_EQ(w.IntervalliMin[1], 3);
    EXPECT_EQ(w.IntervalliMax[1], 7.5);
    EXPECT_EQ(w.IntervalliMin[2], -1);
    EXPECT_EQ(w.IndicePeso, 2);
}

TEST(EditoriCondizione, OpenerHidesStoredEntriesAboveTheNumberCount)
{
    CondizioneFiltro c;
    c.TipoCondizione = 1;
    c.NumeriScelti[3] = c.NumeriScelti[30] = c.NumeriScelti[60] = true;
    c.TabellaPres[7] = 1;
    c.TabellaPres[2] = 1;
    c.TabellaCons[9] = 2;
    c.SlotCons = 4;
    const StatoEditore s = E::statoModifica(c, QStringLiteral("t"), {});
    EXPECT_EQ(s.pres[7], 0);
    EXPECT_EQ(s.pres[2], 1);
    EXPECT_EQ(s.cons[9], 0);
    // The recovery list follows the stored table.
    EXPECT_TRUE(s.combo2Attivo);
    EXPECT_EQ(s.combo2, 3);
    EXPECT_EQ(leggi(s, c).TabellaPres[7], 0);
}

TEST(EditoriCondizione, ParityAndRunKindsWriteTheirOwnRanges)
{
    struct Caso
    {
        int tipo;
        const char *nome;
    };
    for (const Caso &k : {Caso{2, "Numeri pari"}, Caso{3, "Numeri dispari"}, Caso{6, "Numeri Consecutivi"},
                          Caso{9, "Specchi"}}) {
        StatoEditore s = nuovo(k.tipo);
        for (int p = 6; p < 20; ++p)
            s.posizioni[std::size_t(p)] = false; // six positions
        s.pres.fill(1);
        s.cons.fill(2);
        s.combo1Attivo = true;
        s.combo1 = 14;
        CondizioneFiltro prima;
        prima.TabellaPres[20] = 2;
        const CondizioneFiltro c = leggi(s, prima);
        EXPECT_EQ(c.TipoCondizione, k.tipo);
        EXPECT_EQ(c.NomeCondizione, QString::fromLatin1(k.nome));
        EXPECT_EQ(c.SlotPres, 15);
        for (int i = 0; i <= 19; ++i) {
            const bool scritto = k.tipo == 6 || k.tipo == 9 || i <= 6;
            EXPECT_EQ(c.TabellaPres[std::size_t(i)], scritto ? 1 : 0) << k.tipo << " " << i;
        }
        EXPECT_EQ(c.TabellaPres[20], k.tipo >= 6 ? 2 : 0) << k.tipo;
    }
    // Shown boxes and resets of the position rule.
    EXPECT_TRUE(E::visibilePD(2, 6, 6));
    EXPECT_FALSE(E::visibilePD(2, 6, 7));
    EXPECT_TRUE(E::azzeraPD(2, 6, 7));
    EXPECT_TRUE(E::visibilePD(6, 6, 5));
    EXPECT_FALSE(E::visibilePD(6, 6, 6));
    EXPECT_FALSE(E::azzeraPD(6, 6, 6));
    EXPECT_TRUE(E::azzeraPD(6, 6, 7));
    EXPECT_FALSE(E::visibilePD(9, 20, 20));
}

TEST(EditoriCondizione, SumAndRankIntervalsAndRecovery)
{
    StatoEditore s = nuovo(4);
    s.intervalli1.min[1] = 100;
    s.intervalli1.max[1] = 200;
    s.intervalli2.min[1] = 90;
    s.intervalli2.max[1] = 99;
    s.combo1 = 2;
    CondizioneFiltro c = leggi(s);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Somma"));
    EXPECT_EQ(c.SlotPres, 0);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(c.RecuperoMin[std::size_t(i)], -1);
        EXPECT_EQ(c.IntervalliMin[std::size_t(i)], i == 1 ? 100 : -1);
    }
    for (int n = 1; n <= 90; ++n)
        EXPECT_TRUE(c.NumeriScelti[std::size_t(n)]);
    s.check2 = true;
    s.combo1Attivo = true;
    c = leggi(s);
    EXPECT_EQ(c.SlotPres, 3);
    EXPECT_EQ(c.RecuperoMin[1], 90);
    EXPECT_EQ(c.RecuperoMax[2], -1);
    // Rango never writes numbers; a Somma on weights keeps the stored ones.
    StatoEditore r = nuovo(7);
    r.numeri[5] = true;
    EXPECT_EQ(leggi(r).NumeriScelti, CondizioneFiltro{}.NumeriScelti);
    EXPECT_EQ(leggi(r).NomeCondizione, QStringLiteral("Rango"));
    s.indicePeso = 1;
    CondizioneFiltro tenuto;
    tenuto.NumeriScelti[8] = true;
    EXPECT_EQ(leggi(s, tenuto).NumeriScelti, tenuto.NumeriScelti);
}

TEST(EditoriCondizione, RemainderKeepsEntriesAtAndAboveTheDivisor)
{
    StatoEditore s = nuovo(5);
    s.divisore = 7;
    s.pres[0] = s.pres[3] = 1;
    CondizioneFiltro c = leggi(s);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Resto div. 7"));
    EXPECT_EQ(c.IntervalliMin[1], 7);
    EXPECT_EQ(c.SlotPres, 0);
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(c.TabellaPres[std::size_t(r)], r == 0 || r == 3 ? 1 : 0);
    c.TabellaPres[5] = 2;
    StatoEditore e = E::statoModifica(c, QStringLiteral("t"), {});
    EXPECT_EQ(e.divisore, 7);
    EXPECT_EQ(e.pres[5], 2);
    EXPECT_FALSE(e.combo1Attivo); // the list follows the stored slot, not the entries
    e.divisore = 4;
    e.pres[3] = 0;
    const CondizioneFiltro d = leggi(e, c);
    EXPECT_EQ(d.NomeCondizione, QStringLiteral("Resto div. 7"));
    EXPECT_EQ(d.IntervalliMin[1], 4);
    EXPECT_EQ(d.TabellaPres[3], 0);
    EXPECT_EQ(d.TabellaPres[5], 2);
    c.SlotPres = 3;
    const StatoEditore f = E::statoModifica(c, QStringLiteral("t"), {});
    EXPECT_TRUE(f.combo1Attivo);
    EXPECT_EQ(f.combo1, 2);
    // Divisor 4 raised to 6: boxes 4 and 5 come up at 0.
    c.IntervalliMin[1] = 4;
    c.TabellaPres[4] = c.TabellaPres[5] = 1;
    const StatoEditore g = E::statoModifica(c, QStringLiteral("t"), {});
    EXPECT_EQ(g.pres[4], 0);
    EXPECT_EQ(g.pres[5], 0);
}

TEST(EditoriCondizione, DistancesByMeasure)
{
    StatoEditore s = nuovo(8);
    s.misura = 2;
    s.tutteLeCoppie = true;
    s.intervalli1.min[1] = 3;
    s.intervalli1.max[1] = 10;
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("Rinominata");
    c = leggi(s, c);
    EXPECT_EQ(c.ModoCondizione, 2);
    EXPECT_EQ(c.Parametro1, 1);
    EXPECT_EQ(c.IntervalliMin[1], 3);
    EXPECT_EQ(c.IntervalliMax[1], 10);
    EXPECT_EQ(c.IntervalliMin[2], -1);
    EXPECT_EQ(c.RecuperoMax[10], -1);
    EXPECT_EQ(c.SlotPres, 0);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Distanza Media"));

    StatoEditore p = nuovo(8);
    p.misura = 4;
    p.distanza = 12;
    p.pres[1] = 1;
    c = leggi(p);
    EXPECT_EQ(c.DistanzaSpecifica(), 12);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Presenze della Distanza 12"));
    p.indicePeso = 1;
    p.testoDistanza = QStringLiteral("'");
    EXPECT_EQ(leggi(p).DistanzaSpecifica(), 0);
    p.testoDistanza = QStringLiteral("12.5");
    EXPECT_EQ(leggi(p).DistanzaSpecifica(), 12);

    StatoEditore q = nuovo(8);
    q.misura = 5;
    q.posizione1 = 2;
    q.posizione2 = 7;
    q.distanze[89] = 2;
    q.combo1Attivo = true;
    q.combo1 = 1;
    c = leggi(q);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Distanza Specifica tra Posizioni 2 e 7"));
    EXPECT_EQ(c.ValoriDistanze[89], 2);
    EXPECT_EQ(c.SlotPres, 2);
    EXPECT_EQ(c.PosizioniAttive, CondizioneFiltro{}.PosizioniAttive);
    EXPECT_EQ(c.IntervalliMin, CondizioneFiltro{}.IntervalliMin);
    // With weights: recovery unticked stores slot 0 and -1 bounds.
    q.indicePeso = 1;
    q.combo1Attivo = false;
    q.intervalli3.min[1] = 1;
    q.intervalli3.max[1] = 4;
    q.intervalli4.min[1] = 5;
    c = leggi(q);
    EXPECT_EQ(c.SlotPres, 0);
    EXPECT_EQ(c.RecuperoMin[1], -1);
    EXPECT_EQ(c.IntervalliMax[1], 4);
}

TEST(EditoriCondizione, RepetitionsGameWheelAndArchivePositions)
{
    StatoEditore s = nuovo(10);
    s.ruota = 11;
    s.estrazioni[1] = s.estrazioni[180] = true;
    s.pres[6] = 1;
    s.cons[2] = 2;
    s.combo2Attivo = true;
    s.combo2 = 0;
    s.criterio = 3;
    CondizioneFiltro c = leggi(s);
    EXPECT_EQ(c.RuotaRip, 11);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Ripetizioni"));
    EXPECT_EQ(c.ModoCondizione, 1);
    EXPECT_EQ(c.CriterioRip, 3);
    EXPECT_EQ(c.SlotCons, 1);
    EXPECT_TRUE(c.EstrazioniScelte[180]);
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(c.NumeriScelti[std::size_t(p)], p <= 5);
    // SuperEnalotto: -1, six positions; then back to a five-position game keeps entry 6.
    s.gioco = 1;
    s.posizioniArchivio = 6;
    s.posArchivio.fill(false);
    s.posArchivio[6] = true;
    c = leggi(s);
    EXPECT_EQ(c.RuotaRip, -1);
    EXPECT_TRUE(c.NumeriScelti[6]);
    const StatoEditore e = E::statoModifica(c, QStringLiteral("t"), {});
    EXPECT_EQ(e.gioco, 1);
    EXPECT_TRUE(e.misuraBloccata);
    StatoEditore f = e;
    f.gioco = 4;
    f.posizioniArchivio = 5;
    f.posArchivio.fill(true);
    const CondizioneFiltro g = leggi(f, c);
    EXPECT_EQ(g.RuotaRip, -4);
    EXPECT_TRUE(g.NumeriScelti[6]);
    EXPECT_TRUE(g.NumeriScelti[1]);
    // Measure 2: recovery level C when ticked.
    StatoEditore m = nuovo(10);
    m.misura = 2;
    m.check2 = true;
    m.combo3 = 2;
    m.intervalli2.min[1] = 1;
    m.intervalli2.max[1] = 3;
    c = leggi(m);
    EXPECT_EQ(c.SlotPres, 3);
    EXPECT_EQ(c.RecuperoMax[1], 3);
    m.check2 = false;
    c = leggi(m);
    EXPECT_EQ(c.SlotPres, 0);
    EXPECT_EQ(c.RecuperoMin[1], -1);
}

TEST(EditoriCondizione, EqualDistinctNames)
{
    struct Caso
    {
        int gruppo;
        int modo;
        const char *nome;
    };
    const Caso casi[] = {{0, 1, "Decine Naturali  Distinte"}, {1, 0, "Decine Cabalistiche  Uguali"},
                         {2, 0, "Cadenze Uguali"}, {3, 1, "Figure Distinte"}, {4, 0, "Cifre Uguali"}};
    for (const Caso &k : casi) {
        StatoEditore s = nuovo(11);
        s.gruppoUD = k.gruppo;
        s.modoUD = k.modo;
        s.pres[0] = 1;
        CondizioneFiltro prima;
        prima.NomeCondizione = QStringLiteral("Rinominata");
        const CondizioneFiltro c = leggi(s, prima);
        EXPECT_EQ(c.NomeCondizione, QString::fromLatin1(k.nome));
        EXPECT_EQ(c.ClasseUD(), k.gruppo);
        EXPECT_EQ(c.ModoUD(), k.modo);
        EXPECT_EQ(c.TabellaPres[0], 0);
    }
}

// Opener then reader gives back the stored condition, kind by kind.
TEST(EditoriCondizione, OpenerThenReaderKeepsTheCondition)
{
    std::vector<CondizioneFiltro> casi;
    auto base = [](int tipo, const char *nome) {
        CondizioneFiltro c;
        c.TipoCondizione = std::int16_t(tipo);
        c.NomeCondizione = QString::fromLatin1(nome);
        c.CondizioneAttiva = true;
        for (int k = 1; k <= 20; k += 2)
            c.PosizioniAttive[std::size_t(k)] = true;
        for (int i = 1; i <= 10; ++i)
            c.IntervalliMin[std::size_t(i)] = c.IntervalliMax[std::size_t(i)] = c.RecuperoMin[std::size_t(i)] =
                c.RecuperoMax[std::size_t(i)] = -1;
        return c;
    };
    CondizioneFiltro col = base(1, "Colonna Filtro");
    col.NumeriScelti[1] = col.NumeriScelti[2] = col.NumeriScelti[3] = true;
    col.TabellaPres[2] = 2;
    col.TabellaCons[1] = 1;
    col.SlotPres = 5;
    casi.push_back(col);
    CondizioneFiltro pari = base(2, "Numeri pari");
    pari.TabellaPres[3] = 1;
    pari.TabellaCons[10] = 2;
    pari.SlotCons = 26;
    casi.push_back(pari);
    CondizioneFiltro spec = base(9, "Specchi");
    spec.TabellaPres[19] = 1;
    spec.TabellaCons[0] = 1;
    casi.push_back(spec);
    CondizioneFiltro somma = base(4, "Somma");
    somma.NumeriScelti[10] = true;
    somma.IntervalliMin[1] = 20;
    somma.IntervalliMax[1] = 30;
    somma.RecuperoMin[1] = 31;
    somma.RecuperoMax[1] = 33;
    somma.SlotPres = 2;
    casi.push_back(somma);
    CondizioneFiltro resto = base(5, "Resto div. 3");
    resto.IntervalliMin[1] = 3;
    resto.TabellaPres[1] = 2;
    resto.SlotPres = 1;
    casi.push_back(resto);
    CondizioneFiltro dist = base(8, "Distanza Massima");
    dist.ModoCondizione = 3;
    dist.Parametro1 = 1;
    dist.IntervalliMin[1] = 5;
    dist.IntervalliMax[1] = 9;
    casi.push_back(dist);
    CondizioneFiltro rip = base(10, "Ripetizioni");
    rip.ModoCondizione = 1;
    rip.RuotaRip = 3;
    rip.NumeriScelti[2] = true;
    rip.EstrazioniScelte[5] = true;
    rip.TabellaPres[1] = 1;
    rip.TabellaCons[0] = 1;
    rip.CriterioRip = 2;
    casi.push_back(rip);
    CondizioneFiltro ud = base(11, "Figure Distinte");
    ud.ValoriDistanze[11] = 3;
    ud.ValoriDistanze[12] = 1;
    ud.TabellaPres[4] = 2;
    ud.SlotPres = 7;
    casi.push_back(ud);
    for (const CondizioneFiltro &c : casi) {
        const StatoEditore s = E::statoModifica(c, QStringLiteral("t"), {});
        EXPECT_EQ(leggi(s, c), c) << c.TipoCondizione;
        CondizioneFiltro vuota;
        vuota.NomeCondizione = c.NomeCondizione;
        vuota.IntervalliMin = c.IntervalliMin;
        vuota.IntervalliMax = c.IntervalliMax;
        vuota.RecuperoMin = c.RecuperoMin;
        vuota.RecuperoMax = c.RecuperoMax;
        EXPECT_EQ(leggi(s, vuota), c) << "into an empty record, kind " << c.TipoCondizione;
    }
}

// ---- New and edit through the filter ----

// The language file of a fresh data folder.
struct Lingua
{
    Lingua() { modLanguage::ImpostaFileLingua(dati.file(QStringLiteral("lang.ita"))); }
    ~Lingua() { modLanguage::ImpostaFileLingua(QString()); }
    TempDataFolder dati;
};

struct Albero : Filtri::VistaAlbero
{
    QHash<QString, bool> statiEspansi() const override { return {}; }
    void ridisegna(const QList<Filtri::NodoFiltro> &, const QString &k) override { ridisegni << k; }
    void espandiTutto() override {}
    void seleziona(const QString &k) override { selezionato = k; }
    QStringList ridisegni;
    QString selezionato;
};

const QString kAvviso = QStringLiteral(
    "Rilevata una possibile incongruenza nel condizionamento.\r\nLa condizione appena impostata richiede una presenza "
    "di numeri nella colonna maggiore della lunghezza massima dell'attuale sistema.");

TEST(EditoriCondizione, NewConditionInAGroupOfGroupsIsRefused)
{
    filtroprove::Risposte r;
    int aperti = 0;
    r.condizione = [&](StatoEditore &) { return ++aperti, true; };
    cl_filtro f;
    GruppoFiltro g;
    g.GruppoPadre = 1;
    f.Gruppi.push_back(g);
    f.Gruppi[1].NumSottogruppi = 1;
    f.NuovaCondizione(1, 1, 6);
    EXPECT_EQ(aperti, 0);
    ASSERT_EQ(r.messaggi.size(), 1);
    EXPECT_TRUE(r.messaggi[0].startsWith(QStringLiteral("Impossibile inserire una condizione in un gruppo di gruppi.")));
    EXPECT_EQ(f.getNCondiz(1), 0);
    EXPECT_TRUE(f.salvato);
}

TEST(EditoriCondizione, NewAndEditWithTheWarningAndTheTree)
{
    Lingua lingua;
    filtroprove::Risposte r;
    cl_filtro f;
    DefinizionePesi p;
    for (const char *n : {"P1", "P2", "P3"}) {
        p.NomePeso = QString::fromLatin1(n);
        f.Pesi.push_back(p);
    }
    Albero albero;
    f.setTree(&albero);
    StatoEditore visto;
    bool conferma = false;
    r.condizione = [&](StatoEditore &s) {
        visto = s;
        s.pres.fill(1);
        s.cons.fill(1);
        s.distanze.fill(1);
        s.numeri.fill(true);
        return conferma;
    };
    // Cancel: nothing changes.
    f.NuovaCondizione(1, 1, 6);
    EXPECT_EQ(f.getNCondiz(1), 0);
    EXPECT_TRUE(f.salvato);
    EXPECT_EQ(albero.ridisegni.size(), 1);
    EXPECT_EQ(visto.titolo, QStringLiteral("Colonna Filtro - Nuova Condizione nel gruppo <Gruppo1>"));
    EXPECT_EQ(visto.vociPeso, (QStringList{QStringLiteral("numeri"), QStringLiteral("P1"), QStringLiteral("P2"),
                                           QStringLiteral("P3")}));
    // Every kind confirmed: the warning only for kinds 1, 2, 3.
    conferma = true;
    for (int tipo = 1; tipo <= 11; ++tipo) {
        r.messaggi.clear();
        f.NuovaCondizione(tipo, 1, 6);
        ASSERT_EQ(f.getNCondiz(1), tipo);
        EXPECT_EQ(f.Gruppi[1].condizione(tipo).TipoCondizione, tipo);
        EXPECT_EQ(r.messaggi, tipo <= 3 ? QStringList{kAvviso} : QStringList{}) << tipo;
        const QString chiave = QStringLiteral("c001%1").arg(tipo, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(albero.ridisegni.last(), chiave);
        EXPECT_EQ(albero.selezionato, chiave);
    }
    EXPECT_FALSE(f.salvato);
    EXPECT_GE(f.Gruppi[1].TabellaRecupero.conteggi(), 23);
    EXPECT_EQ(filtroprove::invarianti(f), "");
    // Edits, confirmed or cancelled: the warning for 1, 2, 3, 4, 6, 9 when a presence above
    // the length is allowed (a Somma table is empty: nothing).
    for (bool ok : {true, false}) {
        conferma = ok;
        for (int tipo = 1; tipo <= 11; ++tipo) {
            r.messaggi.clear();
            f.salvato = true;
            const CondizioneFiltro prima = f.Gruppi[1].condizione(tipo);
            f.editCond(1, tipo, 6);
            const bool atteso = (tipo <= 3 || tipo == 6 || tipo == 9);
            EXPECT_EQ(r.messaggi, atteso ? QStringList{kAvviso} : QStringList{}) << tipo << ok;
            EXPECT_EQ(f.salvato, !ok) << tipo;
            EXPECT_TRUE(visto.titolo.startsWith(QStringLiteral("Modifica Condizione - [%1]  ").arg(tipo)));
            EXPECT_EQ(visto.vociPeso[3], QStringLiteral("[P] P3"));
            EXPECT_EQ(visto.testoConferma, QStringLiteral("Modifica"));
            if (!ok) {
                EXPECT_EQ(f.Gruppi[1].condizione(tipo), prima);
            }
            EXPECT_EQ(albero.ridisegni.last(), QString());
        }
    }
    // A kind-1 table allowing only up to the length warns nothing.
    CondizioneFiltro &c = f.Gruppi[1].condizione(1);
    c.TabellaPres.fill(0);
    c.TabellaPres[6] = 1;
    r.messaggi.clear();
    f.editCond(1, 1, 6);
    EXPECT_TRUE(r.messaggi.isEmpty());
    // An unknown kind opens nothing.
    c.TipoCondizione = 12;
    visto = {};
    f.editCond(1, 1, 6);
    EXPECT_EQ(visto.tipo, 0);
    f.setTree(nullptr);
}

TEST(EditoriCondizione, KeyOfTwelfthConditionOfGroupThree)
{
    filtroprove::Risposte r;
    r.condizione = [](StatoEditore &s) {
        s.pres[0] = 1;
        return true;
    };
    cl_filtro f;
    for (int g = 2; g <= 3; ++g) {
        GruppoFiltro gr;
        gr.GruppoPadre = 1;
        f.Gruppi.push_back(gr);
        ++f.Gruppi[1].NumSottogruppi;
    }
    Albero albero;
    f.setTree(&albero);
    for (int i = 0; i < 12; ++i)
        f.NuovaCondizione(5, 3, 6);
    EXPECT_EQ(albero.selezionato, QStringLiteral("c003012"));
    f.setTree(nullptr);
}

} // namespace editoricondizioni_test

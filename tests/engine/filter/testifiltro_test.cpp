// The filter's texts as tables: node keys, group texts and pictures, condition labels and
// pictures, the texts of the tri-state tables and the rows of the details.
#include <filter/cl_filtro.h>
#include <filter/formatofiltro.h>
#include <filter/testifiltro.h>

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace testifiltro_test {

using namespace TestiFiltro;

GruppoFiltro gruppo(const QString &nome, int condizioni, int attive, int sottogruppi, std::int16_t legame)
{
    GruppoFiltro g;
    g.NomeGruppo = nome;
    g.TipoLegame = legame;
    for (int i = 0; i < condizioni; ++i) {
        CondizioneFiltro c;
        c.CondizioneAttiva = i < attive;
        g.Condizioni.push_back(c);
    }
    g.NumCondizioni = std::int16_t(condizioni);
    g.NumSottogruppi = std::int16_t(sottogruppi);
    return g;
}

TEST(TestiFiltro, KeysAndGroupTexts)
{
    EXPECT_EQ(chiaveCondizione(12, 7), QStringLiteral("c012007"));
    EXPECT_EQ(chiaveCondizione(3, 12), QStringLiteral("c003012"));
    EXPECT_EQ(chiaveGruppo(12), QStringLiteral("g12"));
    EXPECT_EQ(chiavePeso(2), QStringLiteral("p2"));
    struct Caso
    {
        GruppoFiltro g;
        int gruppiAttivi;
        const char *testo;
    };
    GruppoFiltro scarti = gruppo(QStringLiteral("Scarti"), 0, 0, 0, Specifico);
    scarti.LegameMin = 1;
    scarti.LegameMax = 2;
    const Caso casi[] = {
        {gruppo(QStringLiteral("Gruppo1"), 3, 3, 0, LegameAND), 0, "Gruppo1 [3 condizioni] <AND>"},
        {gruppo(QStringLiteral("G"), 3, 2, 0, LegameOR), 0, "G [2 condizioni] <OR>"},
        {gruppo(QStringLiteral("G"), 0, 0, 3, LegameXOR), 2, "G [2 gruppi] <XOR>"},
        {gruppo(QStringLiteral("G"), 0, 0, 0, LegameNOT), 0, "G [vuoto] <NOT>"},
        {gruppo(QStringLiteral("G"), 0, 0, 0, 9), 0, "G [vuoto] <>"},
        {scarti, 0, "Scarti [vuoto] <min:1 - max:2>"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(testoGruppo(c.g, c.gruppiAttivi), QString::fromUtf8(c.testo));
    GruppoFiltro spento = gruppo(QStringLiteral("G"), 0, 0, 2, LegameAND);
    spento.GruppoAttivo = false;
    EXPECT_EQ(immagineGruppo(spento, true), QStringLiteral("gg"));
    EXPECT_EQ(immagineGruppo(spento, false), QStringLiteral("ggoff"));
    spento.NumSottogruppi = 0;
    EXPECT_EQ(immagineGruppo(spento, false), QStringLiteral("goff"));
}

TEST(TestiFiltro, ConditionLabelsPicturesAndTables)
{
    const char *on[] = {"", "cfon", "parion", "dispon", "sommaon", "restion", "conson", "rangoon", "diston",
                        "specchion", "ripetizionion", "udon"};
    for (int tipo = 1; tipo <= 11; ++tipo) {
        CondizioneFiltro c;
        c.TipoCondizione = std::int16_t(tipo);
        c.CondizioneAttiva = true;
        EXPECT_EQ(immagineCondizione(c), QString::fromLatin1(on[tipo]));
        c.CondizioneAttiva = false;
        QString off = QString::fromLatin1(on[tipo]);
        off.chop(2);
        EXPECT_EQ(immagineCondizione(c), off + QStringLiteral("off"));
    }
    CondizioneFiltro ignoto;
    ignoto.TipoCondizione = 12;
    EXPECT_EQ(immagineCondizione(ignoto), QStringLiteral("u"));
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("Fisse 05-17");
    c.IndicePeso = 1;
    EXPECT_EQ(etichetta(2, c, QStringLiteral("Ritardi Bari")), QStringLiteral("[2]  Fisse 05-17 [ --> Ritardi Bari]"));
    c.IndicePeso = 0;
    EXPECT_EQ(etichetta(2, c, QString()), QStringLiteral("[2]  Fisse 05-17"));
    std::array<std::int16_t, 21> t{};
    t[2] = 1;
    t[3] = 2;
    t[4] = 1;
    EXPECT_EQ(testoTabella(t, 20), QStringLiteral("2 (3) 4"));
    EXPECT_EQ(testoTabella(std::array<std::int16_t, 21>{}, 20), QString());
    EXPECT_EQ(lettera(1), QStringLiteral("A"));
    EXPECT_EQ(lettera(26), QStringLiteral("Z"));
}

QStringList righe(const Filtri::Dettagli &d)
{
    QStringList r;
    for (const auto &x : d.righe)
        r << x.etichetta + QLatin1Char('|') + x.valore;
    return r;
}

TEST(TestiFiltro, GroupDetails)
{
    GruppoFiltro g = gruppo(QStringLiteral("Tre"), 3, 2, 0, LegameAND);
    EXPECT_EQ(righe(dettagliGruppo(g, 0)),
              (QStringList{QStringLiteral("Gruppo di condizioni|Tre"), QStringLiteral("Numero condizioni|3"),
                           QStringLiteral("Condizioni attive|2"), QStringLiteral("Legame condizioni|AND"),
                           QStringLiteral("Condiz.esatte richieste|Min: 2  Max: 2")}));
    GruppoFiltro vuoto = gruppo(QStringLiteral("V"), 0, 0, 0, LegameOR);
    EXPECT_EQ(righe(dettagliGruppo(vuoto, 0)),
              (QStringList{QStringLiteral("Gruppo di condizioni|V"), QStringLiteral("Numero gruppi|0"),
                           QStringLiteral("Gruppi attivi|0"), QStringLiteral("Legame gruppi|OR"),
                           QStringLiteral("Gruppi esatti richiesti|Min: 1  Max: 0")}));
}

CondizioneFiltro vuota(int tipo)
{
    CondizioneFiltro c;
    c.TipoCondizione = std::int16_t(tipo);
    c.CondizioneAttiva = true;
    for (int j = 1; j <= 10; ++j)
        c.IntervalliMin[std::size_t(j)] = c.IntervalliMax[std::size_t(j)] = c.RecuperoMin[std::size_t(j)] =
            c.RecuperoMax[std::size_t(j)] = -1;
    return c;
}

TEST(TestiFiltro, ConditionDetails)
{
    GruppoFiltro g = gruppo(QStringLiteral("Base"), 0, 0, 0, LegameAND);
    CondizioneFiltro somma = vuota(4);
    somma.NumeriScelti.fill(true);
    somma.NumeriScelti[0] = false;
    somma.IntervalliMin[1] = 10;
    somma.IntervalliMax[1] = 20.5;
    somma.PosizioniAttive.fill(true);
    const QStringList r = righe(dettagliCondizione(g, somma, QString()));
    EXPECT_EQ(r[0], QStringLiteral("Stato:|attiva"));
    EXPECT_EQ(r[2], QStringLiteral("Tipo:|Somma"));
    EXPECT_EQ(r[3], QStringLiteral("Intervalli ammessi|da 10 a 20.5"));
    EXPECT_EQ(r[4], QStringLiteral("Numeri da sommare|tutti"));
    EXPECT_EQ(r[5], QStringLiteral("Posizioni attive:|Tutte"));
    somma.NumeriScelti.fill(false);
    somma.NumeriScelti[5] = somma.NumeriScelti[12] = true;
    somma.PosizioniAttive.fill(false);
    EXPECT_TRUE(righe(dettagliCondizione(g, somma, QString())).contains(QStringLiteral("Numeri da sommare|05.12")));
    EXPECT_TRUE(righe(dettagliCondizione(g, somma, QString())).contains(QStringLiteral("Posizioni attive:|Nessuna")));

    CondizioneFiltro colonna = vuota(1);
    colonna.NumeriScelti[5] = colonna.NumeriScelti[12] = true;
    EXPECT_TRUE(righe(dettagliCondizione(g, colonna, QString())).contains(QStringLiteral("Numeri filtro|05 12")));
    colonna.IndicePeso = 1;
    colonna.IntervalliMin[1] = 1;
    colonna.IntervalliMax[1] = 3;
    const QStringList rp = righe(dettagliCondizione(g, colonna, QStringLiteral("P")));
    EXPECT_TRUE(rp.contains(QStringLiteral("Valori ammessi|da 1 a 3")));
    EXPECT_FALSE(rp.join(QString()).contains(QStringLiteral("Numeri filtro")));
    EXPECT_EQ(rp.last(), QStringLiteral("Applica a:|Def.pesi: P"));

    CondizioneFiltro distanza = vuota(8);
    distanza.ModoCondizione = 5;
    EXPECT_FALSE(righe(dettagliCondizione(g, distanza, QString())).join(QString()).contains(QStringLiteral("Posizioni")));
    distanza.ModoCondizione = 1;
    distanza.Parametro1 = 1;
    distanza.PosizioniAttive[1] = distanza.PosizioniAttive[3] = true;
    EXPECT_TRUE(righe(dettagliCondizione(g, distanza, QString())).contains(QStringLiteral("Posizioni attive:|1 3 (combin.)")));
    // The archive positions of a repetitions condition, up to the twentieth of the 10eLotto.
    CondizioneFiltro ripetizioni = vuota(10);
    ripetizioni.ModoCondizione = 2;
    ripetizioni.RuotaRip = -3;
    for (int p : {2, 9, 10, 17, 20})
        ripetizioni.NumeriScelti[std::size_t(p)] = true;
    EXPECT_TRUE(righe(dettagliCondizione(g, ripetizioni, QString())).contains(QStringLiteral("Pos.Archivio|2 9 10 17 20 ")));
    CondizioneFiltro pari = vuota(2);
    pari.SlotPres = 2;
    const QStringList rr = righe(dettagliCondizione(g, pari, QString()));
    EXPECT_TRUE(rr.contains(QStringLiteral("Presenze:|")));
    EXPECT_TRUE(rr.contains(QStringLiteral("Livello di recupero|B")));
}

// A remainders condition of a damaged file may hold any double as its divisor: the details
// show a divisor within 1..32767 rounded as the filter applies it, any other as stored, with
// no allowed values (a huge value once became an int out of range).
TEST(TestiFiltro, DivisorOfADamagedFileInTheDetails)
{
    FormatoFiltro::Contenuto c;
    c.gruppi.resize(2);
    GruppoFiltro &g = c.gruppi[1];
    g = gruppo(QStringLiteral("Base"), 0, 0, 0, LegameAND);
    CondizioneFiltro resti = vuota(5);
    resti.IntervalliMin[1] = 7;
    resti.TabellaPres[3] = 1;
    g.Condizioni.push_back(resti);
    g.NumCondizioni = 1;
    g.TabellaRecupero.crea(2, false);
    c.pesi.resize(1);
    QByteArray file;
    ASSERT_TRUE(FormatoFiltro::codifica(c, file));
    // The divisor's eight bytes, the first 7.0 of the file.
    const double sette = 7;
    QByteArray cercato(sizeof sette, '\0');
    std::memcpy(cercato.data(), &sette, sizeof sette);
    const qsizetype dove = file.indexOf(cercato);
    ASSERT_GE(dove, 0);
    const struct {
        double divisore;
        const char *righe;
    } casi[] = {
        {7, "Divisore|7;Valori ammessi|3"},
        {6.6, "Divisore|7;Valori ammessi|3"},
        {1e300, "Divisore|1e+300;Valori ammessi|"},
        {-1e300, "Divisore|-1e+300;Valori ammessi|"},
        {40000, "Divisore|40000;Valori ammessi|"},
        {0.2, "Divisore|0.2;Valori ammessi|"},
        {std::numeric_limits<double>::infinity(), "Divisore|inf;Valori ammessi|"},
        {std::nan(""), "Divisore|nan;Valori ammessi|"},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.divisore);
        QByteArray danneggiato = file;
        std::memcpy(danneggiato.data() + dove, &caso.divisore, sizeof caso.divisore);
        FormatoFiltro::Contenuto letto;
        ASSERT_TRUE(FormatoFiltro::decodifica(danneggiato, letto));
        const QStringList r = righe(dettagliCondizione(letto.gruppi[1], letto.gruppi[1].Condizioni[0], QString()));
        QStringList divisore;
        for (const QString &riga : r)
            if (riga.startsWith(QLatin1String("Divisore|")) || riga.startsWith(QLatin1String("Valori ammessi|")))
                divisore << riga;
        EXPECT_EQ(divisore.join(QLatin1Char(';')), QString::fromLatin1(caso.righe));
    }
}

} // namespace testifiltro_test

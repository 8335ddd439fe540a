// The draw and archive members against references computed here from the text files of
// the real Lotto and SuperEnalotto draws: whole archive and a filtered sub-range.
#include "qxlibreria.h"

#include <core/nomi.h>
#include <core/stringtable.h>
#include <platform/vbnumerics.h>

#include <map>

namespace archivio_test {

using namespace qxlibreria;

// The internal wheel of a script code (1..12), as the reference reads it.
int ruotaRif(int codice) { return codice == 12 ? 11 : codice; }

class MembriArchivio : public ArchiviVeri
{
};

TEST_F(MembriArchivio, EstrattoOfEveryDrawWheelAndPositionOfBothGames)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Function Colonna(r, p, g)\n"
                  "  Dim n, v() : n = EstrazioniArchivio(g) : ReDim v(n + 1)\n"
                  "  For e = 0 To n + 1 : v(e) = Estratto(e, r, p, g) : Next\n"
                  "  Colonna = v\n"
                  "End Function\n")),
              0);
    const int n = int(lottoTesto().size());
    for (int r = -1; r <= 13; ++r)
        for (int p = 0; p <= 6; ++p) {
            const Quillex::Value v = a.chiama(QStringLiteral("Colonna"), {i16(r), i16(p), i16(0)});
            for (int e = 0; e <= n + 1; ++e) {
                const int atteso = r >= 1 && r <= 12 && r != 11 ? num(e, ruotaRif(r), p) : 0;
                ASSERT_EQ(elem(v, e), atteso) << "draw " << e << " wheel " << r << " pos " << p;
            }
        }
    const auto &se = superTesto();
    for (int p = 0; p <= 9; ++p) {
        const Quillex::Value v = a.chiama(QStringLiteral("Colonna"), {i16(99), i16(p), i16(1)});
        for (int e = 0; e <= int(se.size()) + 1; ++e) {
            const int atteso = e >= 1 && e <= int(se.size()) && p >= 1 && p <= 8 ? se[std::size_t(e - 1)].n[std::size_t(p)] : 0;
            ASSERT_EQ(elem(v, e), atteso) << "SuperEnalotto draw " << e << " pos " << p;
        }
    }
    EXPECT_EQ(a.intero(QStringLiteral("Estratto(1, 1, 1, 8)")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("Estratto(1, 1, 1, -1)")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("Estratto(10.5, 1.5, 2.5)")), num(10, 2, 2)); // halves to even
}

TEST_F(MembriArchivio, DatesOrdinalsAndRanges)
{
    Ambiente a;
    for (const Stato &st : stati()) {
        prepara(*s->lotto, st.filtrato);
        prepara(*s->superena, st.filtrato);
        for (int g : {0, 1}) {
            cl_archivio &ar = g == 0 ? static_cast<cl_archivio &>(*s->lotto) : *s->superena;
            const int n = ar.NumeroEstrazioni;
            std::vector<QDate> date;
            for (int e = 1; e <= n; ++e)
                date.push_back(g == 0 ? lottoTesto()[std::size_t(e - 1)].data : superTesto()[std::size_t(e - 1)].data);
            const QString gs = QString::number(g);
            EXPECT_EQ(a.intero(QStringLiteral("EstrazioniArchivio(%1)").arg(gs)), n);
            EXPECT_EQ(a.intero(QStringLiteral("EstrazioneIni(%1)").arg(gs)), ar.iniric);
            EXPECT_EQ(a.intero(QStringLiteral("EstrazioneFin(%1)").arg(gs)), ar.finric);
            int attive = 0;
            for (int e = ar.iniric; e <= ar.finric; ++e)
                attive += attiva(st.filtrato, e) ? 1 : 0;
            EXPECT_EQ(a.intero(QStringLiteral("EstrazioniRicerca(False, %1)").arg(gs)), ar.finric - ar.iniric + 1);
            EXPECT_EQ(a.intero(QStringLiteral("EstrazioniRicerca(True, %1)").arg(gs)), attive) << st.nome;
            ASSERT_EQ(a.esegui(QStringLiteral(
                          "Function Date_(g)\n"
                          "  Dim n, v() : n = EstrazioniArchivio(g) : ReDim v(n + 1)\n"
                          "  For e = 0 To n + 1\n"
                          "    v(e) = Anno(e, g) & \"|\" & Mese(e, g) & \"|\" & Giorno(e, g) & \"|\" & DataEstrazione(e, False, g) & \"|\" & IndiceAnnuale(e, g) & \"|\" & IndiceMensile(e, g) & \"|\" & EstrazioneAttivata(e, g)\n"
                          "  Next\n"
                          "  Date_ = v\n"
                          "End Function\n")),
                      0);
            const Quillex::Value v = a.chiama(QStringLiteral("Date_"), {i16(g)});
            std::map<int, int> perAnno, perMese;
            for (int e = 0; e <= n + 1; ++e) {
                QString atteso = QStringLiteral("0|0|0||0|0|False");
                if (e >= 1 && e <= n) {
                    const QDate d = date[std::size_t(e - 1)];
                    const int ia = ++perAnno[d.year()];
                    const int im = ++perMese[d.year() * 100 + d.month()];
                    atteso = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                 .arg(d.year())
                                 .arg(d.month())
                                 .arg(d.day())
                                 .arg(d.toString(QStringLiteral("dd.MM.yyyy")))
                                 .arg(ia)
                                 .arg(im)
                                 .arg(attiva(st.filtrato, e) ? QStringLiteral("True") : QStringLiteral("False"));
                }
                ASSERT_EQ(Quillex::HostCall::text(*Quillex::ArrayAccess::element(v, {e})), atteso)
                    << st.nome << " game " << g << " draw " << e;
            }
        }
    }
    EXPECT_EQ(a.intero(QStringLiteral("EstrazioneFin()")), s->lotto->finric);
    EXPECT_EQ(a.intero(QStringLiteral("EstrazioneFin(\"abc\")")), s->lotto->finric); // works on the Lotto
    EXPECT_EQ(a.intero(QStringLiteral("EstrazioneFin(9)")), 0);
}

TEST_F(MembriArchivio, PositionsSumsExtremesRepeatsAndTexts)
{
    Ambiente a;
    const int n = int(lottoTesto().size());
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Function Riga(e, r)\n"
                  "  Riga = Posizione(e, r, Estratto(e, r, 3)) & \"|\" & SommaEstratti(e, r) & \"|\" & MinimoE(e, r) & \"|\" & MassimoE(e, r) & \"|\" & StringaEstratti(e, r, \"-\")\n"
                  "End Function\n")),
              0);
    for (int e = 1; e <= n; e += 37)
        for (int r = 1; r <= 12; ++r) {
            const int w = ruotaRif(r);
            if (r == 11)
                continue;
            int somma = 0, mi = 99, ma = 0;
            QStringList parti;
            for (int p = 1; p <= 5; ++p) {
                const int x = num(e, w, p);
                somma += x;
                mi = std::min(mi, x);
                ma = std::max(ma, x);
                parti << QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
            }
            const bool estratta = num(e, w, 1) != 0;
            int pos = 0;
            for (int p = 5; p >= 1; --p)
                if (estratta && num(e, w, p) == num(e, w, 3))
                    pos = p;
            const QString atteso = QStringLiteral("%1|%2|%3|%4|%5").arg(pos).arg(somma).arg(mi).arg(ma).arg(
                parti.join(QLatin1Char('-')));
            ASSERT_EQ(Quillex::HostCall::text(a.chiama(QStringLiteral("Riga"), {i16(e), i16(r)})), atteso)
                << "draw " << e << " wheel " << r;
        }
    // all wheels, repeats, the other game
    for (int e = 1; e <= n; e += 101) {
        int tutte = 0;
        std::map<int, int> volte, volteNz;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p) {
                if (w <= 10) {
                    tutte += num(e, w, p);
                    ++volte[num(e, w, p)];
                }
                ++volteNz[num(e, w, p)];
            }
        EXPECT_EQ(a.intero(QStringLiteral("SommaEstratti(%1, TU_)").arg(e)), tutte);
        const int x = num(e, 1, 1);
        EXPECT_EQ(a.intero(QStringLiteral("Ripetizioni(%1, %2)").arg(x).arg(e)), volte[x]);
        EXPECT_EQ(a.intero(QStringLiteral("Ripetizioni(%1, %2, True)").arg(x).arg(e)), volteNz[x]);
    }
    const auto &se = superTesto();
    for (int e = 1; e <= int(se.size()); e += 13) {
        const auto &d = se[std::size_t(e - 1)].n;
        int somma = 0, mi = 99, ma = 0;
        for (int p = 1; p <= 6; ++p) {
            somma += d[std::size_t(p)];
            mi = std::min(mi, d[std::size_t(p)]);
            ma = std::max(ma, d[std::size_t(p)]);
        }
        EXPECT_EQ(a.intero(QStringLiteral("SommaEstratti(%1, 1, True)").arg(e)), somma);
        EXPECT_EQ(a.intero(QStringLiteral("SommaEstratti(%1, 1, True, True)").arg(e)), somma + d[7]);
        EXPECT_EQ(a.intero(QStringLiteral("MinimoE(%1, 0, 1)").arg(e)), mi);
        EXPECT_EQ(a.intero(QStringLiteral("MassimoE(%1, 0, 1)").arg(e)), ma);
    }
}

TEST_F(MembriArchivio, EdgeCasesAsTable)
{
    Ambiente a;
    const int n = s->lotto->NumeroEstrazioni;
    const int e = n - 3;
    const struct
    {
        QString expr;
        int atteso;
    } casi[] = {
        {QStringLiteral("Estratto(%1, TU_, 1)").arg(e), 0},
        {QStringLiteral("Estratto(1, NZ_, 1)"), 0}, // older than the Nazionale
        {QStringLiteral("Estratto(0, BA_, 1)"), 0},
        {QStringLiteral("Estratto(%1, BA_, 6)").arg(e), 0},
        {QStringLiteral("SommaEstratti(%1, 0)").arg(e), 0},
        {QStringLiteral("SommaEstratti(%1, 13)").arg(e), 0},
        {QStringLiteral("SommaEstratti(%1, 0, True)").arg(e), 0},
        {QStringLiteral("MinimoE(%1)").arg(e), 0},
        {QStringLiteral("MinimoE(%1, BA_)").arg(e), std::min({num(e, 1, 1), num(e, 1, 2), num(e, 1, 3), num(e, 1, 4), num(e, 1, 5)})},
        {QStringLiteral("MassimoE(%1, TU_)").arg(e), 0},
        {QStringLiteral("MassimoE(%1, BA_)").arg(n + 1), 0},
        {QStringLiteral("Posizione(%1, TU_, %2)").arg(e).arg(num(e, 1, 1)), 0},
        {QStringLiteral("Posizione(%1, BA_, %2)").arg(e).arg(num(e, 1, 4)), 4},
        {QStringLiteral("Posizione(0, BA_, 1)"), 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(a.intero(c.expr), c.atteso) << c.expr.toStdString();
    EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(%1, TU_)").arg(e)), QString());
    EXPECT_EQ(a.registro.errori, QStringLiteral("Passato valore di ruota non valido (11) a funzione StringaEstratti.\r\n"));
    a.registro.errori.clear();
    EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(1, 1, \".\", 9)")), QString());
    EXPECT_EQ(a.registro.errori, QStringLiteral("Passato valore di codice gioco non valido (9) a funzione StringaEstratti.\r\n"));
    a.registro.errori.clear();
    EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(1, 1, \".\", -1)")), QString());
    EXPECT_EQ(a.registro.errori, QString());
    EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(1, 1, \".\", 1)")), s->superena->StringaEstr(1));
    // dates: before the first draw, a draw's own date, after the last
    const auto &d = lottoTesto();
    const auto serial = [](const QDate &x) { return QStringLiteral("DateSerial(%1, %2, %3)").arg(x.year()).arg(x.month()).arg(x.day()); };
    EXPECT_EQ(a.intero(QStringLiteral("PrimaPrecedente(DateSerial(1900, 1, 1))")), 1);
    for (int k : {1, 2, 500, n / 2, n}) {
        const QDate x = d[std::size_t(k - 1)].data;
        EXPECT_EQ(a.intero(QStringLiteral("PrimaPrecedente(%1)").arg(serial(x))), k);
        EXPECT_EQ(a.intero(QStringLiteral("PrimaSuccessiva(%1)").arg(serial(x))), k);
        if (k > 1 && k < n) {
            EXPECT_EQ(a.intero(QStringLiteral("PrimaPrecedente(%1)").arg(serial(x.addDays(1)))), d[std::size_t(k)].data == x.addDays(1) ? k + 1 : k);
            EXPECT_EQ(a.intero(QStringLiteral("PrimaSuccessiva(%1 + 0.5)").arg(serial(x))), k + 1); // a time of day is later
        }
    }
    EXPECT_EQ(a.intero(QStringLiteral("PrimaPrecedente(\"non una data\")")), 0);
    EXPECT_EQ(a.registro.errori, QString());
    EXPECT_EQ(a.intero(QStringLiteral("PrimaSuccessiva(DateSerial(2999, 1, 1))")), n);
    EXPECT_EQ(a.registro.errori, StringTable::testo(8012).value() + QStringLiteral("\r\n"));
}

TEST_F(MembriArchivio, ActiveFlagsSetByScriptsReachTheArchive)
{
    Ambiente a;
    cl_archivio &se = *s->superena;
    prepara(se, false);
    ASSERT_EQ(a.esegui(QStringLiteral("ImpostaNessunaEstrazione GIOCO_SUPERENALOTTO_\nImpostaEstrazione 5, 1, 1\nImpostaEstrazione 6, \"x\", 1\n")), 0);
    for (int e = 1; e <= se.NumeroEstrazioni; ++e)
        ASSERT_EQ(se.getEstrProc(e), e == 5) << e;
    EXPECT_TRUE(se.daScript);
    EXPECT_FALSE(s->lotto->daScript);
    EXPECT_TRUE(s->lotto->getEstrProc(s->lotto->NumeroEstrazioni)); // the Lotto is untouched
    ASSERT_EQ(a.esegui(QStringLiteral("ImpostaEstrazione 5, False, 1\nImpostaEstrazione 99999, True, 1\n")), 0);
    EXPECT_FALSE(se.getEstrProc(5));
    ASSERT_EQ(a.esegui(QStringLiteral("ImpostaNessunaEstrazione \"abc\"\n")), 0);
    EXPECT_TRUE(s->lotto->getEstrProc(1)); // a game that cannot be converted changes no flag
    EXPECT_FALSE(s->lotto->daScript);
}

TEST_F(MembriArchivio, TheAnalyticBoardPlacesEachNumberAtItsDelay)
{
    Ambiente a;
    const int n = s->lotto->NumeroEstrazioni;
    EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, 1, 1)")), 0); // no board yet
    for (int e : {n, n - 250}) {
        ASSERT_EQ(a.esegui(QStringLiteral("GeneraAnalitico %1\n").arg(e)), 0);
        for (int codice : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
            // The largest delay takes the script's codes (NZ_ the Nazionale), a cell the
            // board's own wheel index (11 the Nazionale).
            const int w = codice == 12 ? 11 : codice;
            // the reference: walk back over the draws of the wheel
            std::array<bool, 91> visto{};
            int riga = 0, massimo = 0;
            for (int d = e; d >= 1; --d) {
                if (num(d, w, 1) == 0)
                    continue;
                bool nuovo = false;
                for (int p = 1; p <= 5; ++p) {
                    const int x = num(d, w, p);
                    if (!visto[std::size_t(x)]) {
                        visto[std::size_t(x)] = true;
                        nuovo = true;
                        ASSERT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(%1, %2, %3)").arg(riga).arg(w).arg(p)), x)
                            << "draw " << e << " wheel " << w << " row " << riga;
                    }
                }
                if (nuovo)
                    massimo = riga;
                ++riga;
                if (std::count(visto.begin() + 1, visto.end(), true) == 90)
                    break;
            }
            EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, %1, 0)").arg(codice)), massimo) << codice;
        }
        EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, TU_, 0)")), 0);
        for (int p = 1; p <= 5; ++p) {
            // cells: 12 (NZ_) and 0 name no board of their own, the Nazionale is 11
            EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, 12, %1)").arg(p)), 0) << p;
            EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(1, 0, %1)").arg(p)), 0) << p;
            EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, 13, %1)").arg(p)), 0) << p;
            EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, 11, %1)").arg(p)), num(e, 11, p)) << p;
        }
        EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, NZ_, 0)")), a.intero(QStringLiteral("TabelloneAnalitico(0, 12, 0)")));
        EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(99999, 1, 1)")), 0);
        EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, 1, 9)")), 0);
    }
    // a failed GeneraAnalitico releases the board
    EXPECT_EQ(a.errore(QStringLiteral("GeneraAnalitico(\"x\")")), 13);
    EXPECT_EQ(a.intero(QStringLiteral("TabelloneAnalitico(0, 0, 0)")), 0);
}

TEST_F(MembriArchivio, ScriviEstrazioneAndTheWheelChooser)
{
    Ambiente a;
    const int e = s->lotto->NumeroEstrazioni;
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviEstrazione %1\n").arg(e)), 0);
    QString atteso;
    for (int w = 1; w <= 11; ++w) {
        QStringList p;
        for (int k = 1; k <= 5; ++k)
            p << QStringLiteral("%1").arg(num(e, w, k), 2, 10, QLatin1Char('0'));
        // each number followed by the separator, then the last character removed
        atteso += Principale::NomeRuota(w).leftJustified(12) + p.join(QStringLiteral("  ")) + QStringLiteral(" \r\n");
    }
    EXPECT_EQ(a.registro.uscita, atteso);
    a.registro.uscita.clear();
    ASSERT_EQ(a.esegui(QStringLiteral("ScriviEstrazione 0, False, False\n")), 0);
    EXPECT_EQ(a.registro.uscita, QStringLiteral("\r\n").repeated(10)); // outside the archive: empty lines
    for (const auto &[scelta, codice] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {10, 10}, {11, 12}}) {
        a.registro.ruota = scelta;
        EXPECT_EQ(a.intero(QStringLiteral("ScegliRuota")), codice);
    }
}

} // namespace archivio_test

// Formation statistics over small archives of known draws: delays, frequency by sorte,
// record delay, last hit, the ambetto rule and the wheel conditions.
#include <usertables/clformazione.h>

#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/principale.h>

#include "../archivewin/archivireali.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

namespace clformazione_test {

using Ruote = std::map<int, std::array<int, 5>>;

class FormazioneLotto : public ::testing::Test
{
protected:
    void carica(const std::vector<Ruote> &estrazioni)
    {
        std::vector<ArchiviTest::Lotto> v;
        QDate d(2020, 1, 2);
        for (const Ruote &r : estrazioni) {
            ArchiviTest::Lotto l{d, {}};
            for (const auto &[w, numeri] : r)
                for (int p = 1; p <= 5; ++p)
                    l.n[std::size_t(w)][std::size_t(p)] = numeri[std::size_t(p - 1)];
            v.push_back(l);
            d = d.addDays(2);
        }
        ASSERT_TRUE(ArchiviTest::scriviLotto(cartella.path(), v));
        AvvioArchivi::CreaArchivi();
        a = Principale::ArchivioGioco(0);
        ASSERT_NE(a, nullptr);
        a->attivaTutte();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
    }
    void TearDown() override
    {
        AvvioArchivi::RilasciaArchivi();
        Principale::ImpostaRitStorico(0);
    }
    TempDataFolder cartella;
    cl_archivio *a = nullptr;
};

const std::array<int, 5> kAltri{61, 72, 83, 44, 55};

TEST_F(FormazioneLotto, DelaysFrequencyAndRecordOverTheRange)
{
    carica({{{1, {10, 20, 30, 61, 72}}, {8, kAltri}},
            {{1, kAltri}, {8, kAltri}},
            {{1, {10, 20, 61, 72, 83}}, {8, {10, 20, 30, 61, 72}}},
            {{1, kAltri}, {8, kAltri}},
            {{1, kAltri}, {8, kAltri}}});
    Principale::ImpostaRitStorico(0);
    clFormazione f;
    f.addNumFromStr(QStringLiteral("10.20.30"));
    EXPECT_EQ(f.numeronumeri, 3);
    f.setRuoteDaStr(QStringLiteral("Ba.Ro"));
    f.calcolaStat(2, 0, 0, 0);
    EXPECT_EQ(f.frequenza, 3 + 1 + 3);
    EXPECT_EQ(f.ritardo, 2);
    EXPECT_EQ(f.storico, 1);
    EXPECT_EQ(f.datastorico, 3);
    EXPECT_EQ(f.dataultimo, 3);
    EXPECT_EQ(f.ur, 1);
    EXPECT_EQ(f.lastRuota, 8);
    EXPECT_EQ(f.LastPos, QStringLiteral("1 2 3 "));
    EXPECT_DOUBLE_EQ(f.ics, 2.0 / 5.0 * 7.0);
    EXPECT_EQ(Vb::toDate(f.dataultimodata), QDate(2020, 1, 6));

    // The open delay at the end never enters the record; the offset is added to it.
    Principale::ImpostaRitStorico(1);
    f.calcolaStat(3, 0, 0, 0);
    EXPECT_EQ(f.frequenza, 2);
    EXPECT_EQ(f.ritardo, 2);
    EXPECT_EQ(f.storico, 1 + 1);
    EXPECT_EQ(f.datastorico, 3);

    // ini greater than fin examines nothing.
    f.calcolaStat(2, 4, 2, 0);
    EXPECT_EQ(f.ritardo, 0);
    EXPECT_EQ(f.frequenza, 0);
    EXPECT_EQ(f.dataultimo, 0);
    EXPECT_EQ(f.storico, 1);
    EXPECT_EQ(f.dataultimodata, clFormazione::kNessunaData);
    EXPECT_TRUE(f.LastPos.isEmpty());

    // A formation with fewer numbers than the sorte never hits.
    clFormazione due;
    due.addNum(10);
    due.addNum(20);
    due.setRuota(1, true);
    due.calcolaStat(3, 0, 0, 0);
    EXPECT_EQ(due.ritardo, 5);
    EXPECT_EQ(due.frequenza, 0);
    EXPECT_EQ(due.storico, 1);
    EXPECT_EQ(due.ics, 0.0);
}

TEST_F(FormazioneLotto, WheelConditionsAndEqualRecords)
{
    // Draw 2 has no Roma; draw 4 has neither chosen wheel.
    carica({{{1, {10, 61, 72, 83, 44}}, {8, kAltri}},
            {{1, kAltri}},
            {{1, {10, 61, 72, 83, 44}}, {8, kAltri}},
            {{5, kAltri}},
            {{1, kAltri}, {8, kAltri}},
            {{1, {10, 61, 72, 83, 44}}, {8, kAltri}}});
    clFormazione f;
    f.addNum(10);
    f.setRuota(1, true);
    f.setRuota(8, true);
    f.calcolaStat(1, 0, 0, 0);
    // Counted draws 1, 2, 3, 5, 6: delays closed 1 (at 3) and 1 (at 6): the earlier stays.
    EXPECT_EQ(f.frequenza, 3);
    EXPECT_EQ(f.storico, 1);
    EXPECT_EQ(f.datastorico, 3);
    EXPECT_EQ(f.ritardo, 0);

    // Every chosen wheel required: draw 2 is skipped too.
    f.calcolaStat(1, 0, 0, 0, true);
    EXPECT_EQ(f.storico, 1);
    EXPECT_EQ(f.datastorico, 6);

    // Positions switched off do not count.
    f.setPosizione(1, false);
    f.calcolaStat(1, 0, 0, 0);
    EXPECT_EQ(f.frequenza, 0);
    EXPECT_EQ(f.ritardo, 5);

    f.Reset();
    EXPECT_EQ(f.numeronumeri, 0);
    EXPECT_FALSE(f.getStatoRuota(1));
    EXPECT_EQ(f.getNumero(1), 0);
    f.addNum(10);
    f.setRuota(1, true);
    f.calcolaStat(1, 0, 0, 0);
    EXPECT_EQ(f.frequenza, 3) << "positions are all set again after Reset";
}

struct CasoAmbetto
{
    const char *formazione;
    std::array<int, 5> ruota;
    int attesa;         // frequency added
    const char *posizioni;
};

TEST_F(FormazioneLotto, AmbettoTable)
{
    const CasoAmbetto casi[] = {
        {"10.20", {10, 21, 61, 72, 83}, 1, "1 2 "},
        {"10.20", {10, 19, 21, 61, 72}, 2, "1 2 3 "},
        {"10.20", {10, 20, 61, 72, 83}, 0, ""},
        {"5.90", {5, 1, 61, 72, 83}, 1, "1 2 "},
        {"1.2", {2, 3, 61, 72, 83}, 0, ""},
    };
    std::vector<Ruote> estrazioni;
    for (const CasoAmbetto &c : casi)
        estrazioni.push_back({{1, c.ruota}});
    carica(estrazioni);
    int e = 0;
    for (const CasoAmbetto &c : casi) {
        ++e;
        clFormazione f;
        f.addNumFromStr(QString::fromLatin1(c.formazione));
        f.setRuota(1, true);
        f.calcolaStat(11, e, e, 0);
        EXPECT_EQ(f.frequenza, c.attesa) << c.formazione << " draw " << e;
        EXPECT_EQ(f.LastPos, QString::fromLatin1(c.posizioni)) << c.formazione;
        EXPECT_EQ(f.lastRuota, c.attesa ? 1 : 0);
    }
}

TEST(Formazione, TextsAndWheelNames)
{
    clFormazione f;
    f.addNumFromStr(QStringLiteral("33.5.12"));
    f.addNumFromStr(QStringLiteral("5-40"));
    EXPECT_EQ(f.numeronumeri, 4) << "numbers already present are skipped";
    EXPECT_EQ(f.getStrNumeri(), QStringLiteral("05.12.33.40"));
    EXPECT_EQ(f.getNumero(2), 12);
    EXPECT_EQ(f.getNumero(5), 0);
    f.setRuoteDaStr(QStringLiteral("Tu.Nz"));
    for (int r = 1; r <= 11; ++r)
        EXPECT_TRUE(f.getStatoRuota(r));
    f.setRuoteDaStr(QStringLiteral("ba.Mi"));
    EXPECT_FALSE(f.getStatoRuota(1)) << "case-sensitive";
    EXPECT_TRUE(f.getStatoRuota(5));
}

} // namespace clformazione_test

// Small archives of every game with a file, in a fresh data folder, for the tests that change
// draws: the file names, a builder of distinct draws, a fresh reader of a game's file and the
// check that the file holds exactly the archive in memory.
#pragma once

#include "support/tempdatafolder.h"

#include <archives/avvioarchivi.h>
#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_05_eurojackpot.h>
#include <archives/cl_06_winforlife.h>
#include <archives/cl_07_mid.h>
#include <archives/formatoarchivi.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QByteArray>
#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace ArchiviProva {

// The archive file of each game (the 10eLotto has none: its draws are the Lotto's).
inline const char *const kFile[] = {"archivio_ita.db", "archivio_sup.db", "", "archivio_svt.db",
                                    "archivio_vca.db", "archivio_ejp.db", "archivio_wfl.db", "archivio_mid.db"};
// The games with a file.
inline constexpr int kGiochi[] = {0, 1, 3, 4, 5, 6, 7};

inline double giorno(int a, int m, int g, int ora = 0) { return Vb::fromDate(QDate(a, m, g)) + ora / 24.0; }

// n draws of a game, each with numbers of its own; WinForLife hourly from 8:00 of 5 January
// 2024, the others every other day from 2 January 2024.
inline FormatoArchivi::DatiArchivio archivio(int gioco, int n)
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(gioco, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    if (gioco == 1)
        d.quote.assign(std::size_t(n) + 1, {});
    d.revisione = 11;
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = gioco == 6 ? giorno(2024, 1, 5, 7 + e) : giorno(2024, 1, 2) + (e - 1) * 2;
        auto metti = [&](int p, int v) { d.estratti.set(e, p, std::uint8_t(v)); };
        switch (gioco) {
        case 0:
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    d.estratti.set(e, w, p, std::uint8_t((w * 7 + p * 11 + e) % 90 + 1));
            break;
        case 1: for (int p = 1; p <= 8; ++p) metti(p, p * 10 + e); break;
        case 3: for (int p = 1; p <= 6; ++p) metti(p, p * 10 + e); break;
        case 4: for (int p = 1; p <= 5; ++p) metti(p, p * 6 + e); break;
        case 5: for (int p = 1; p <= 5; ++p) metti(p, p * 8 + e); metti(6, e); metti(7, e + 1); break;
        case 6: metti(0, e); for (int p = 1; p <= 10; ++p) metti(p, 2 * p - (e % 2)); metti(11, e); break;
        case 7: for (int p = 1; p <= 5; ++p) metti(p, (p * 10 + e - 1) % 55 + 1); break;
        }
        if (gioco == 1)
            d.quote[std::size_t(e)].nvincite[1] = 500 + e;
    }
    return d;
}

// A new reader of the game's archive file, as the program makes at start-up.
inline std::unique_ptr<Archivi::ArchivioBase> fresco(int gioco)
{
    return AvvioArchivi::NuovoArchivio(gioco);
}

// A fresh data folder with the games' archive files in it (written by the test).
class CartellaArchivi
{
protected:
    QString file(int g) const { return m_dati.file(QStringLiteral("Archivi/") + QLatin1String(kFile[g])); }
    QByteArray byte(int g) const
    {
        QByteArray b;
        SafeFile::load(file(g), &b);
        return b;
    }
    // The file holds exactly the archive in memory: a fresh reader gets it back, and writing
    // what it read gives the same bytes.
    void coerente(const cl_archivio &a)
    {
        const int g = a.gioco();
        const QByteArray f = byte(g);
        auto r = fresco(g);
        ASSERT_EQ(r->NumeroEstrazioni, a.NumeroEstrazioni) << "game " << g;
        EXPECT_TRUE(r->getMatriceEstr() == a.getMatriceEstr()) << "game " << g;
        EXPECT_EQ(r->getMatriceDate(), a.getMatriceDate()) << "game " << g;
        ASSERT_TRUE(r->ScriviArchivio());
        EXPECT_EQ(byte(g), f) << "game " << g << ": a reload written again gives other bytes";
    }

    TempDataFolder m_dati;
};

} // namespace ArchiviProva

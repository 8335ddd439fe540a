// Loads the real Lotto and SuperEnalotto draws (shared data folder) into archive objects:
// the text files are turned into archive files in a data folder and read back by the
// archive classes, exactly as at start-up. Header-only: shared by the engine and window
// tests and by the benchmark.
#pragma once

#include "support/lottostorico.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <archives/cl_00_archivioita.h>
#include <archives/cl_01superenalotto.h>
#include <archives/cl_02_10elotto.h>
#include <archives/cl_03svt.h>
#include <archives/cl_04_vca.h>
#include <archives/cl_05_eurojackpot.h>
#include <archives/cl_06_winforlife.h>
#include <archives/cl_07_mid.h>
#include <archives/formatoarchivi.h>
#include <core/principale.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QTime>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace ArchiviReali {

inline QDate data(const QString &t)
{
    return QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
}

// lotto-storico.txt as the Lotto archive file's content.
inline FormatoArchivi::DatiArchivio datiLotto(const QString &percorso)
{
    return LottoStorico::datiArchivio(LottoStorico::leggi(percorso));
}

// superenalotto.txt as the SuperEnalotto archive file's content (no prize data).
inline FormatoArchivi::DatiArchivio datiSuperEnalotto(const QString &percorso)
{
    QFile f(percorso);
    FormatoArchivi::DatiArchivio d;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return d;
    std::vector<QStringList> righe;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() >= 8 && data(c[0]).isValid())
            righe.push_back(c);
    }
    const int n = int(righe.size());
    d.estratti = FormatoArchivi::matriceVuota(1, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    d.quote.assign(std::size_t(n) + 1, Archivi::QuoteConcorso{});
    for (int e = 1; e <= n; ++e) {
        const QStringList &c = righe[std::size_t(e - 1)];
        d.date[std::size_t(e)] = Vb::fromDate(data(c[0]));
        for (int p = 1; p <= 8 && p < c.size(); ++p)
            d.estratti.set(e, p, std::uint8_t(c[p].toInt()));
    }
    return d;
}

// A game without wheels whose text file holds k numbers after the date (EuroJackpot 7):
// positions 1..k in the order of the fields, from field primo (2 when a time follows the date);
// the latest `ultime` rows alone when it is above 0.
inline FormatoArchivi::DatiArchivio datiSemplici(int gioco, const QString &percorso, int k, int primo = 1,
                                                 int ultime = 0)
{
    QFile f(percorso);
    FormatoArchivi::DatiArchivio d;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return d;
    std::vector<QStringList> righe;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() > k + primo - 1 && data(c[0]).isValid())
            righe.push_back(c);
    }
    if (ultime > 0 && int(righe.size()) > ultime)
        righe.erase(righe.begin(), righe.end() - ultime);
    const int n = int(righe.size());
    d.estratti = FormatoArchivi::matriceVuota(gioco, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        const QStringList &c = righe[std::size_t(e - 1)];
        d.date[std::size_t(e)] = Vb::fromDate(data(c[0]));
        for (int p = 1; p <= k; ++p)
            d.estratti.set(e, p, std::uint8_t(c[p + primo - 1].toInt()));
        // The WinForLife's position 0: the draw's ordinal in the day (hourly from 07:00).
        if (gioco == 6 && primo == 2)
            d.estratti.set(e, 0, std::uint8_t(c[1].left(2).toInt() - 6));
    }
    return d;
}

// A small Lotto archive: draw e (1-based) holds estrazioni[e - 1][w] on wheel w = 1..11
// (all zeros: the wheel was not drawn); one draw every three days.
inline FormatoArchivi::DatiArchivio lottoDa(const std::vector<std::array<std::array<int, 5>, 12>> &estrazioni)
{
    const int n = int(estrazioni.size());
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(0, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = 40000 + 3 * e;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                d.estratti.set(e, w, p, std::uint8_t(estrazioni[std::size_t(e - 1)][std::size_t(w)][std::size_t(p - 1)]));
    }
    return d;
}

// A small WinForLife archive of n hourly draws from 08:00 of 2026/03/01 on (its dates carry
// the hour): the ordinal in the day, ten distinct numbers and the Numerone of each draw.
inline FormatoArchivi::DatiArchivio winForLifeOrario(int n)
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = FormatoArchivi::matriceVuota(6, n);
    d.date.assign(std::size_t(n) + 1, 0.0);
    for (int e = 1; e <= n; ++e) {
        d.date[std::size_t(e)] = Vb::fromDate(QDate(2026, 3, 1)) + (7 + e) / 24.0;
        d.estratti.set(e, 0, std::uint8_t(e % 17 + 1));
        for (int p = 1; p <= 10; ++p)
            d.estratti.set(e, p, std::uint8_t((e + 2 * p) % 20 + 1));
        d.estratti.set(e, 11, std::uint8_t(e % 20 + 1));
    }
    return d;
}

// The latest `ultime` draws of the WinForLife text file with their hours in the dates, the
// ordinal in the day at position 0, the ten numbers and the Numerone at 1..11.
inline FormatoArchivi::DatiArchivio winForLifeConOre(const QString &percorso, int ultime)
{
    FormatoArchivi::DatiArchivio d = datiSemplici(6, percorso, 11, 2, ultime);
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return d;
    QStringList ore;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() > 12 && data(c[0]).isValid())
            ore << c[1];
    }
    const int n = int(d.date.size()) - 1;
    for (int e = 1; e <= n && ore.size() >= n; ++e) {
        const QTime t = QTime::fromString(ore[ore.size() - n + e - 1], QStringLiteral("hh:mm"));
        d.date[std::size_t(e)] += (t.hour() * 60 + t.minute()) / 1440.0;
    }
    return d;
}

// Writes the archive file of a game into cartella + "Archivi/" (cartella ends with "/").
inline bool scriviArchivio(const QString &cartella, int gioco, const QString &nome,
                           const FormatoArchivi::DatiArchivio &d)
{
    QDir().mkpath(cartella + QStringLiteral("Archivi"));
    return SafeFile::save(cartella + QStringLiteral("Archivi/") + nome, FormatoArchivi::codifica(gioco, d));
}

// Every draw active and the search range ini..fin, 0 standing for the archive's first or last
// draw; with ogni above 0, every draw whose number is a multiple of it switched off.
inline void impostaRicerca(cl_archivio &a, int ini = 0, int fin = 0, int ogni = 0)
{
    a.attivaTutte();
    a.iniric = ini ? ini : 1;
    a.finric = fin ? fin : a.NumeroEstrazioni;
    if (ogni)
        for (int e = 1; e <= a.NumeroEstrazioni; ++e)
            if (e % ogni == 0)
                a.setEstrProc(e, false);
}

// The whole archive as the range, every draw active, every number and wheel selected.
inline void ripristinaSelezioni(cl_archivio &a)
{
    impostaRicerca(a);
    for (int n = 1; n <= a.getNN(); ++n)
        a.setNumero(n, true);
    for (int w = 1; w <= 11 && a.gioco() == 0; ++w)
        a.setRuotaSel(w, true);
}

// The archives read from the data folder now set (Principale::CartellaDati); the whole
// archive as the active range, every draw active.
template <typename T>
std::unique_ptr<T> leggi()
{
    auto a = std::make_unique<T>();
    if (!a->LeggiArchivio())
        return nullptr;
    impostaRicerca(*a);
    return a;
}

// The hourly WinForLife archive of n draws (winForLifeOrario) written into a data folder of its
// own and read back, every draw active; the data folder set before is set again.
inline std::unique_ptr<cl_06_winforlife> winForLifeOrarioLetto(int n)
{
    TempDataFolder cartella;
    if (!scriviArchivio(cartella.path(), 6, QStringLiteral("archivio_wfl.db"), winForLifeOrario(n)))
        return nullptr;
    return leggi<cl_06_winforlife>();
}

// The WinForLife archive of the latest `ultime` draws with their hours (winForLifeConOre),
// written into a data folder of its own and read back; the data folder set before is set again.
inline std::unique_ptr<cl_06_winforlife> winForLifeConOreLetto(int ultime)
{
    const QString percorso = TestPaths::sharedDataFile(QStringLiteral("winforlife.txt"));
    if (percorso.isEmpty())
        return nullptr;
    TempDataFolder cartella;
    if (!scriviArchivio(cartella.path(), 6, QStringLiteral("archivio_wfl.db"), winForLifeConOre(percorso, ultime)))
        return nullptr;
    return leggi<cl_06_winforlife>();
}

// An archive installed as its game's one for a scope: at the end the window that shows it goes
// first (it may still read the archive), whatever the outcome, then the archive is uninstalled.
template <typename Finestra>
class ArchivioInstallato
{
public:
    ArchivioInstallato(int gioco, cl_archivio *archivio, Finestra *&finestra) : m_gioco(gioco), m_finestra(finestra)
    {
        Principale::ImpostaArchivio(gioco, archivio);
    }
    ~ArchivioInstallato()
    {
        delete m_finestra;
        m_finestra = nullptr;
        Principale::ImpostaArchivio(m_gioco, nullptr);
    }
    ArchivioInstallato(const ArchivioInstallato &) = delete;
    ArchivioInstallato &operator=(const ArchivioInstallato &) = delete;

private:
    int m_gioco;
    Finestra *&m_finestra;
};

// A small Lotto archive (lottoDa) written into a data folder and read back, every draw active,
// the whole archive as the range. The data folder stays set.
inline std::unique_ptr<cl_00_archivioita> lottoPiccolo(const TempDataFolder &cartella,
                                                       const std::vector<std::array<std::array<int, 5>, 12>> &estrazioni)
{
    Principale::ImpostaCartellaDati(cartella.path());
    if (!scriviArchivio(cartella.path(), 0, QStringLiteral("archivio_ita.db"), lottoDa(estrazioni)))
        return nullptr;
    return leggi<cl_00_archivioita>();
}

// The real Lotto, SuperEnalotto and EuroJackpot archives, laid in a data folder of their
// own once per test program and kept to its end.
struct Caricati
{
    std::unique_ptr<TempDataFolder> cartella;
    std::unique_ptr<cl_00_archivioita> lotto;
    std::unique_ptr<cl_01SuperEnalotto> superena;
    std::unique_ptr<cl_05_eurojackpot> euro;
};

inline Caricati &caricati()
{
    static Caricati s;
    if (!s.cartella) {
        s.cartella = std::make_unique<TempDataFolder>();
        const QString c = s.cartella->path();
        scriviArchivio(c, 0, QStringLiteral("archivio_ita.db"),
                       datiLotto(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt"))));
        scriviArchivio(c, 1, QStringLiteral("archivio_sup.db"),
                       datiSuperEnalotto(TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt"))));
        scriviArchivio(c, 5, QStringLiteral("archivio_ejp.db"),
                       datiSemplici(5, TestPaths::sharedDataFile(QStringLiteral("eurojackpot.txt")), 7));
        s.lotto = leggi<cl_00_archivioita>();
        s.superena = leggi<cl_01SuperEnalotto>();
        s.euro = leggi<cl_05_eurojackpot>();
    }
    Principale::ImpostaCartellaDati(s.cartella->path());
    return s;
}

// The real archives of the other games, laid beside those of caricati() once per test program:
// SiVinceTutto, VinciCasa, MillionDay (its five numbers), WinForLife (its latest draws: ten
// numbers and the Numerone), and the 10eLotto drawn from the real Lotto. Each with the whole
// archive as the active range and every draw active; null when its text file is absent.
struct AltriGiochi
{
    std::unique_ptr<cl_03svt> svt;
    std::unique_ptr<cl_04_vca> vca;
    std::unique_ptr<cl_06_winforlife> wfl;
    std::unique_ptr<cl_07_mid> mid;
    std::unique_ptr<cl_02_10elotto> dieci;
};

inline constexpr int kUltimeWinForLife = 6000;

template <typename T>
std::unique_ptr<T> leggiSemplice(int gioco, const char *testo, const char *db, int k, int primo, int ultime = 0)
{
    const QString percorso = TestPaths::sharedDataFile(QString::fromLatin1(testo));
    if (percorso.isEmpty())
        return nullptr;
    scriviArchivio(caricati().cartella->path(), gioco, QString::fromLatin1(db), datiSemplici(gioco, percorso, k, primo, ultime));
    return leggi<T>();
}

// Skips the test unless the real archives of the other file games are all there.
#define REQUIRE_ALTRI_GIOCHI()                                                                     \
    for (const char *fileAltroGioco :                                                              \
         {"eurojackpot.txt", "sivincetutto.txt", "vincicasa.txt", "millionday.txt", "winforlife.txt"}) \
    REQUIRE_SHARED_DATA(fileAltroGioco)

inline AltriGiochi &altriGiochi()
{
    static AltriGiochi s;
    static bool letti = false;
    Caricati &c = caricati();
    if (!letti) {
        letti = true;
        s.svt = leggiSemplice<cl_03svt>(3, "sivincetutto.txt", "archivio_svt.db", 6, 1);
        s.vca = leggiSemplice<cl_04_vca>(4, "vincicasa.txt", "archivio_vca.db", 5, 1);
        s.wfl = leggiSemplice<cl_06_winforlife>(6, "winforlife.txt", "archivio_wfl.db", 11, 2, kUltimeWinForLife);
        s.mid = leggiSemplice<cl_07_mid>(7, "millionday.txt", "archivio_mid.db", 5, 2);
        if (c.lotto) {
            s.dieci = std::make_unique<cl_02_10elotto>(c.lotto.get());
            impostaRicerca(*s.dieci);
        }
    }
    return s;
}

// The real archive of a game by its number (0 the Lotto ... 7 the MillionDay), null when it
// is absent.
inline cl_archivio *archivioGioco(int gioco)
{
    Caricati &c = caricati();
    switch (gioco) {
    case 0: return c.lotto.get();
    case 1: return c.superena.get();
    case 5: return c.euro.get();
    default: break;
    }
    // The other games are loaded only when one of them is asked for.
    AltriGiochi &g = altriGiochi();
    switch (gioco) {
    case 2: return g.dieci.get();
    case 3: return g.svt.get();
    case 4: return g.vca.get();
    case 6: return g.wfl.get();
    case 7: return g.mid.get();
    default: return nullptr;
    }
}

// The real Lotto and SuperEnalotto archives set as the program's archives 0 and 1, each
// with the whole archive as the active range and every draw active.
inline Caricati &installati()
{
    Caricati &s = caricati();
    if (s.lotto && s.superena) {
        Principale::ImpostaArchivio(0, s.lotto.get());
        Principale::ImpostaArchivio(1, s.superena.get());
        impostaRicerca(*s.lotto);
        impostaRicerca(*s.superena);
    }
    return s;
}

// The program's archives 0 and 1 unset (the loaded ones stay for the next user).
inline void disinstalla()
{
    Principale::ImpostaArchivio(0, nullptr);
    Principale::ImpostaArchivio(1, nullptr);
}

} // namespace ArchiviReali

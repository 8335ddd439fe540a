// The generator's sources and whole runs: the system file prepared on a copy, the matrix
// database read through the systems' reader, and every branch of a run checked by an
// independent coverage count.
#include "generator/generazione.h"
#include "generator/sorgentematrici.h"
#include "generator/sorgentesistema.h"

#include "colonneprova.h"

#include <platform/progress.h>
#include <filter/cl_filtro.h>
#include <systems/cl_sistema.h>
#include <systems/filesistema.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <vector>

using namespace generatore;

namespace sorgenti_test {

using Serie = std::vector<int>;
using colonneprova::filtroPari;
using colonneprova::pari;

cl_sistema sistema(const std::vector<Serie> &serie)
{
    int larghezza = 0;
    for (const Serie &s : serie)
        larghezza = std::max(larghezza, int(s.size()));
    MatriceSviluppo m(int(serie.size()), larghezza);
    for (std::size_t r = 0; r < serie.size(); ++r)
        for (std::size_t j = 0; j < serie[r].size(); ++j)
            m.at(int(r) + 1, int(j) + 1) = std::uint8_t(serie[r][j]);
    cl_sistema s;
    s.setSvilMatrix(m);
    return s;
}

std::vector<Serie> righe(const MatriceSviluppo &m)
{
    std::vector<Serie> r;
    for (int i = 1; i <= m.righe; ++i) {
        Serie s;
        for (int j = 1; j <= m.colonne; ++j)
            s.push_back(m.at(i, j));
        r.push_back(s);
    }
    return r;
}

// Independent coverage checker: every i-subset of the numbers (those `richiesto` keeps) gets
// at least m prizes of category g, a column holding h >= g of its numbers giving C(h, g).
bool copre(const std::vector<Serie> &colonne, const Serie &numeri, int g, int i, int m,
           const std::function<bool(const Serie &)> &richiesto = {})
{
    for (const auto &[t, premi] : colonneprova::premiPerGruppo(colonne, numeri, g, i))
        if ((!richiesto || richiesto(t)) && premi < m)
            return false;
    return true;
}

struct Registro
{
    std::vector<QString> errori;
    std::vector<QString> domande;
    bool risposta = true;
    Interfaccia ui()
    {
        Interfaccia u;
        u.errore = [this](const QString &k, const QString &, const QString &) { errori.push_back(k); };
        u.domanda = [this](const QString &k, const QString &) {
            domande.push_back(k);
            return risposta;
        };
        return u;
    }
};

Serie daA(int a, int b)
{
    Serie s;
    for (int x = a; x <= b; ++x)
        s.push_back(x);
    return s;
}

QByteArray matriceKvs(int v, int k, int g, int i, const std::vector<Serie> &colonne)
{
    MatriceRidotta m;
    m.numeri = std::uint8_t(v);
    m.lunghezza = std::uint8_t(k);
    m.garanzia = std::uint8_t(g);
    m.indovinati = std::uint8_t(i);
    m.numerocolonne = std::int32_t(colonne.size());
    m.sviluppo = MatriceSviluppo(int(colonne.size()), k);
    for (std::size_t c = 0; c < colonne.size(); ++c)
        for (int j = 0; j < k; ++j)
            m.sviluppo.at(int(c) + 1, j + 1) = std::uint8_t(colonne[c][std::size_t(j)]);
    m.autore = FileSistema::adattaAutore(QStringLiteral("prova"));
    return FileSistema::scriviKvs(m);
}

void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// The 7 lines of the Fano plane on 1..7: every pair in exactly one line.
const std::vector<Serie> kFano = {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}};

} // namespace sorgenti_test

using namespace sorgenti_test;

TEST(GeneratoreSorgenteFile, TrasponePosizioniSuUnaCopia)
{
    const cl_sistema origine = sistema({{5, 17, 33, 48, 60, 71}, {5, 17, 33}, {48, 60, 71, 17}});
    const std::vector<Serie> prima = righe(origine.getSvilMatrix());
    const Serie scelti = {2, 4, 6, 8, 10, 12};
    SorgenteFile a, b;
    ASSERT_EQ(PreparaSistemaSorgente(origine, scelti, {}, a), EsitoSorgente::Pronta);
    // A second preparation of the same opened system gives the same source.
    ASSERT_EQ(PreparaSistemaSorgente(origine, scelti, {}, b), EsitoSorgente::Pronta);
    EXPECT_EQ(righe(origine.getSvilMatrix()), prima);
    EXPECT_EQ(righe(a.sistema.getSvilMatrix()), righe(b.sistema.getSvilMatrix()));
    EXPECT_EQ(a.numNumeri, 6);
    EXPECT_EQ(a.lunghezzaColonna, 6);
    EXPECT_EQ(a.serieOrigine, 3);
    const std::vector<Serie> attese = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 0, 0, 0}, {4, 5, 6, 2, 0, 0}};
    EXPECT_EQ(righe(a.sistema.getSvilMatrix()), attese);
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(a.numeriScelti[p], scelti[std::size_t(p - 1)]);
    SorgenteFile c;
    EXPECT_EQ(PreparaSistemaSorgente(origine, daA(1, 7), {}, c), EsitoSorgente::NumeriDiversi);
}

TEST(GeneratoreSorgenteFile, IlFiltroScartaSerieEPosizioni)
{
    const cl_sistema origine = sistema({{1, 2, 3, 4}, {1, 3, 5, 7}, {2, 4, 6, 8}, {5, 6, 7, 8}});
    const Serie scelti = daA(11, 18);
    // Keeps the series with exactly two even numbers (after the move onto 11..18).
    const FiltroNumeri duePari = [](std::span<const std::int16_t> n) {
        return pari(Serie(n.begin(), n.end())) == 2;
    };
    SorgenteFile s;
    ASSERT_EQ(PreparaSistemaSorgente(origine, scelti, duePari, s), EsitoSorgente::Pronta);
    // {11,12,13,14} and {15,16,17,18} stay: positions over the 8 numbers still used.
    EXPECT_EQ(righe(s.sistema.getSvilMatrix()), (std::vector<Serie>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(s.numNumeri, 8);
    const FiltroNumeri nessuna = [](std::span<const std::int16_t>) { return false; };
    EXPECT_EQ(PreparaSistemaSorgente(origine, scelti, nessuna, s), EsitoSorgente::TutteScartate);
}

TEST(GeneratoreMatrici, TipiElencoCaricoERifiuti)
{
    struct Caso { int v, k, g, i, n; const char *tipo; };
    const Caso casi[] = {{7, 3, 2, 2, 7, "Ortogonale Simmetrico"}, {7, 3, 2, 2, 8, "Ortogonale"},
                         {10, 3, 2, 3, 9, "Ridotto N-1"}, {10, 5, 2, 3, 9, "Ridotto C+1"}};
    for (const Caso &c : casi)
        EXPECT_EQ(TipoMatrice(c.v, c.k, c.g, c.i, c.n), QString::fromUtf8(c.tipo)) << c.n;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cartella = dir.path();
    scrivi(QDir(cartella).filePath(QStringLiteral("07030202.kvs")), matriceKvs(7, 3, 2, 2, kFano));
    // Right name, wrong record: not listed.
    scrivi(QDir(cartella).filePath(QStringLiteral("07030303.kvs")), matriceKvs(8, 3, 3, 3, {{1, 2, 3}}));
    // An index beyond v and a count the file cannot hold.
    scrivi(QDir(cartella).filePath(QStringLiteral("07030203.kvs")), matriceKvs(7, 3, 2, 3, {{1, 2, 9}}));
    QByteArray corta = matriceKvs(7, 3, 2, 2, kFano);
    corta.chop(20);
    scrivi(QDir(cartella).filePath(QStringLiteral("07030204.kvs")), corta);
    // 2^31 - 1 columns and no body.
    scrivi(QDir(cartella).filePath(QStringLiteral("07030205.kvs")),
           QByteArray::fromHex("0200ffffff7f03070302" "02ffffff7f0200" "00000080000000000400000000000000")
               + QByteArray(30, ' '));
    const QList<MatriceElencata> elenco = ElencaMatrici(cartella, 7, 3, NullProgress::instance());
    QStringList nomi;
    for (const MatriceElencata &m : elenco)
        nomi << QFileInfo(m.voce.percorso).fileName();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("07030202.kvs"), QStringLiteral("07030203.kvs")}));
    EXPECT_EQ(elenco[0].tipo, QStringLiteral("Ortogonale Simmetrico"));

    MatriceCaricata m;
    ASSERT_TRUE(CaricaMatrice(elenco[0].voce.percorso, m));
    EXPECT_EQ(m.colonne.size(), kFano.size());
    QString errore;
    EXPECT_FALSE(CaricaMatrice(elenco[1].voce.percorso, m, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("1..7"))) << errore.toStdString();
    EXPECT_FALSE(CaricaMatrice(QDir(cartella).filePath(QStringLiteral("07030204.kvs")), m));
    EXPECT_FALSE(CaricaMatrice(QDir(cartella).filePath(QStringLiteral("07030205.kvs")), m, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(MinimoDB(cartella, 7, 3, 2, 2), 7);
    EXPECT_FALSE(MinimoDB(cartella, 7, 3, 2, 5).has_value());
}

TEST(GeneratoreCorsa, IntegraleCondizionatoEDomande)
{
    Registro r;
    Interfaccia ui = r.ui();
    ParametriGenerazione p;
    p.numeri = daA(1, 10);
    p.lunghezza = 5;
    EsitoGenerazione e = Genera(p, nullptr, ui);
    ASSERT_EQ(e.colonne.righe, 252);
    EXPECT_EQ(righe(e.colonne).front(), (Serie{1, 2, 3, 4, 5}));
    EXPECT_EQ(righe(e.colonne).back(), (Serie{6, 7, 8, 9, 10}));
    EXPECT_EQ(DescrizioneRisultato(p, e),
              (QStringList{QStringLiteral("252 serie"), QStringLiteral("Numero di numeri: 10"),
                           QStringLiteral("Massima lunghezza di una serie: 5"), QStringLiteral("Sviluppo integrale")}));
    EXPECT_TRUE(r.domande.empty());

    const cl_filtro f = filtroPari();
    p.condizionamento = true;
    e = Genera(p, &f, ui);
    std::set<Serie> attese;
    for (const Serie &s : colonneprova::sottoinsiemiProva(p.numeri, 5))
        if (pari(s) == 2 || pari(s) == 3)
            attese.insert(s);
    const std::vector<Serie> ottenute = righe(e.colonne);
    EXPECT_EQ(std::set<Serie>(ottenute.begin(), ottenute.end()), attese);
    EXPECT_TRUE(std::is_sorted(ottenute.begin(), ottenute.end())); // lexicographic, as developed
    EXPECT_EQ(e.contatori.colonneScartate, 252 - std::int64_t(attese.size()));

    // C(30, 6) asks first; No ends the run with nothing.
    p.condizionamento = false;
    p.numeri = daA(1, 30);
    p.lunghezza = 6;
    r.risposta = false;
    e = Genera(p, nullptr, ui);
    EXPECT_EQ(r.domande, (std::vector<QString>{QStringLiteral("7120")}));
    EXPECT_TRUE(e.fermata);
    EXPECT_EQ(e.colonne.righe, 0);

    struct Fermata { int v, k, g, i; bool riduzione; const char *chiave; };
    const Fermata fermate[] = {{0, 5, 2, 2, false, "sistemi6"}, {4, 5, 2, 2, false, "sistemi5"},
                               {90, 10, 2, 2, false, "sistemi7"}, {10, 3, 4, 4, true, "sistemi8"},
                               {5, 5, 2, 6, true, "sistemi9"}};
    for (const Fermata &c : fermate) {
        r.errori.clear();
        p.numeri = daA(1, c.v);
        p.lunghezza = c.k;
        p.sorte = c.g;
        p.indovinati = c.i;
        p.riduzione = c.riduzione;
        e = Genera(p, nullptr, ui);
        EXPECT_EQ(r.errori, (std::vector<QString>{QString::fromLatin1(c.chiave)})) << c.chiave;
        EXPECT_TRUE(e.fermata);
    }
}

TEST(GeneratoreCorsa, LoStopDelloSviluppoCondizionatoTieneLeColonneViste)
{
    // 792 combinations, the controller asked every 7: stopped at its third question, the
    // run has seen 21 combinations and stored those of them the filter accepts; at each
    // question the count shown is that of the combinations seen so far.
    Registro r;
    Interfaccia ui = r.ui();
    std::atomic<bool> stop{false};
    ui.stop = &stop;
    std::vector<QString> mostrate;
    ui.etichetta = [&](const char *nome, const QString &testo) {
        if (QString::fromLatin1(nome) == QStringLiteral("lblnserie") && mostrate.size() < 3) {
            mostrate.push_back(testo);
            stop = mostrate.size() == 3;
        }
    };
    ParametriGenerazione p;
    p.numeri = daA(1, 12);
    p.lunghezza = 5;
    p.condizionamento = true;
    const cl_filtro f = filtroPari();
    const EsitoGenerazione e = Genera(p, &f, ui);
    EXPECT_TRUE(e.interrotto);
    EXPECT_EQ(e.contatori.colonneSviluppate, 21);
    std::vector<QString> attese;
    int viste = 0;
    int accettate = 0;
    for (const Serie &s : colonneprova::sottoinsiemiProva(p.numeri, 5)) {
        if (++viste > 21)
            break;
        accettate += pari(s) == 2 || pari(s) == 3 ? 1 : 0;
        if (viste % 7 == 0)
            attese.push_back(QString::number(accettate));
    }
    EXPECT_EQ(mostrate, attese);
    EXPECT_EQ(e.contatori.colonneSviluppate - e.contatori.colonneScartate, accettate);
}

TEST(GeneratoreCorsa, OgniRamoRidottoPassaLaVerificaDiCopertura)
{
    Registro r;
    Interfaccia ui = r.ui();
    const cl_filtro f = filtroPari();
    const Serie numeri = {3, 8, 15, 22, 27, 31, 40, 44, 59, 61, 70};
    struct Caso { int k, g, i, m; bool condizionato; Ottimizzazione o; };
    const Caso casi[] = {{5, 2, 3, 1, false, Ottimizzazione::Nessuna}, {4, 2, 2, 1, false, Ottimizzazione::Primato1},
                         {4, 2, 2, 1, false, Ottimizzazione::Primato2}, {5, 3, 4, 2, false, Ottimizzazione::Nessuna},
                         {4, 2, 3, 1, true, Ottimizzazione::Nessuna}, {3, 2, 2, 1, true, Ottimizzazione::Primato1},
                         {5, 2, 3, 1, false, Ottimizzazione::Primato1}, {4, 2, 3, 1, true, Ottimizzazione::Primato1},
                         {5, 3, 4, 2, false, Ottimizzazione::Primato2}, {5, 2, 4, 3, false, Ottimizzazione::Primato1}};
    for (const Caso &c : casi) {
        ParametriGenerazione p;
        p.numeri = numeri;
        p.lunghezza = c.k;
        p.sorte = c.g;
        p.indovinati = c.i;
        p.vinciteMultiple = c.m;
        p.riduzione = true;
        p.condizionamento = c.condizionato;
        p.ottimizzazione = c.o;
        p.seme = 7;
        std::atomic<bool> stop{false};
        ui.stop = &stop;
        // A search that cannot reach its bound ends through the stop, a while after it starts.
        bool inRicerca = false;
        int passi = 0;
        ui.inizioRicerca = [&] { inRicerca = true; };
        ui.etichetta = [&](const char *, const QString &) {
            if (inRicerca && ++passi == 30)
                stop = true;
        };
        const EsitoGenerazione e = Genera(p, &f, ui);
        ASSERT_FALSE(e.interrotto);
        ASSERT_GT(e.colonne.righe, 0);
        const auto richiesto = [&](const Serie &t) { return !c.condizionato || pari(t) == 2 || pari(t) == 3; };
        EXPECT_TRUE(copre(righe(e.colonne), numeri, c.g, c.i, c.m, richiesto)) << c.k << c.g << c.i;
        for (const Serie &s : righe(e.colonne))
            EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST(GeneratoreCorsa, SorgentiFileEMatrice)
{
    Registro r;
    Interfaccia ui = r.ui();
    // The Fano plane as a system file over 7 numbers, moved onto the chosen ones.
    const cl_sistema fano = sistema(kFano);
    ParametriGenerazione p;
    p.sorgente = Sorgente::File;
    p.origine = &fano;
    p.numeri = {10, 20, 30, 40, 50, 60, 70};
    EsitoGenerazione e = Genera(p, nullptr, ui);
    ASSERT_EQ(e.colonne.righe, 7);
    EXPECT_TRUE(copre(righe(e.colonne), p.numeri, 2, 2, 1));
    // Reduced to a terno-in-4 guarantee from the same file: the file's series serve only part
    // of the targets; Yes widens them to all.
    p.riduzione = true;
    p.sorte = 2;
    p.indovinati = 3;
    p.ottimizzazione = Ottimizzazione::Nessuna;
    e = Genera(p, nullptr, ui);
    EXPECT_TRUE(copre(righe(e.colonne), p.numeri, 2, 3, 1));
    // A second run on the same opened file gives the same result.
    const EsitoGenerazione ancora = Genera(p, nullptr, ui);
    EXPECT_EQ(righe(ancora.colonne), righe(e.colonne));

    QTemporaryDir dir;
    scrivi(QDir(dir.path()).filePath(QStringLiteral("07030202.kvs")), matriceKvs(7, 3, 2, 2, kFano));
    scrivi(QDir(dir.path()).filePath(QStringLiteral("07030203.kvs")), matriceKvs(7, 3, 2, 2, {{1, 2, 3}}));
    ParametriGenerazione q;
    q.sorgente = Sorgente::Matrici;
    q.numeri = {5, 6, 7, 8, 9, 10, 11};
    q.lunghezza = 3;
    q.matrice = QDir(dir.path()).filePath(QStringLiteral("07030202.kvs"));
    e = Genera(q, nullptr, ui);
    ASSERT_EQ(e.colonne.righe, 7);
    EXPECT_EQ(righe(e.colonne).front(), (Serie{5, 6, 7}));
    q.riduzione = true;
    q.verificaCopertura = true;
    e = Genera(q, nullptr, ui);
    EXPECT_EQ(e.colonne.righe, 7);
    EXPECT_TRUE(copre(righe(e.colonne), q.numeri, 2, 2, 1));
    // A matrix leaving pairs uncovered: "matricenoncopre" and no column.
    r.errori.clear();
    q.matrice = QDir(dir.path()).filePath(QStringLiteral("07030203.kvs"));
    e = Genera(q, nullptr, ui);
    EXPECT_EQ(r.errori, (std::vector<QString>{QStringLiteral("matricenoncopre")}));
    EXPECT_EQ(e.colonne.righe, 0);
    r.errori.clear();
    q.matrice.clear();
    e = Genera(q, nullptr, ui);
    EXPECT_EQ(r.errori, (std::vector<QString>{QStringLiteral("nessunamatrice")}));
}

TEST(GeneratoreCorsa, LoStopDuranteLaRicercaTieneIlPrimato)
{
    Registro r;
    Interfaccia ui = r.ui();
    std::atomic<bool> stop{false};
    ui.stop = &stop;
    int letture = 0;
    // C(8,3,2) = 11 cannot meet its bound of 10: only the stop ends the search.
    // Read once per round of moves: a stop at the twentieth round falls well inside the search.
    ui.dueSostituzioni = [&] {
        if (++letture == 20)
            stop = true;
        return false;
    };
    ParametriGenerazione p;
    p.numeri = daA(1, 8);
    p.lunghezza = 3;
    p.sorte = p.indovinati = 2;
    p.riduzione = true;
    p.ottimizzazione = Ottimizzazione::Primato2;
    const EsitoGenerazione e = Genera(p, nullptr, ui);
    EXPECT_FALSE(e.interrotto);
    EXPECT_FALSE(stop.load());
    EXPECT_GE(letture, 20);
    EXPECT_TRUE(copre(righe(e.colonne), p.numeri, 2, 2, 1));
    EXPECT_GE(e.colonne.righe, 11);
}

TEST(GeneratoreCorsa, RigheDelRisultato)
{
    QStringList testi;
    for (int s = 1; s <= 120; ++s)
        testi << QStringLiteral("x");
    EXPECT_EQ(RigheSviluppo(testi)[6], QStringLiteral("  7] x"));
    MatriceSviluppo m(3, 2);
    m.celle = {4, 9, 9, 12, 4, 9};
    EXPECT_EQ(RigheFrequenze(m), (QStringList{QStringLiteral("N.ro:  9  Freq: 3"), QStringLiteral("N.ro:  4  Freq: 2"),
                                              QStringLiteral("N.ro: 12  Freq: 1")}));
    EXPECT_EQ(TempoTrascorso(3725), QStringLiteral("01:02:05"));
    EXPECT_EQ(DueDecimali(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(Raggruppato(593775), QStringLiteral("593.775"));
}

TEST(GeneratoreCorsa, LaVerificaDellaMatriceCondizionataChiedeSoloLeCombinazioniAccettate)
{
    // The Fano plane on 5..11 (even: 6, 8, 10) and the filter keeping 2 or 3 even numbers:
    // the lines left hold every pair of even numbers, the only pairs the filter accepts.
    // A matrix leaving one of them out is refused.
    QTemporaryDir dir;
    std::vector<Serie> senzaUna = kFano;
    const Serie numeri = {5, 6, 7, 8, 9, 10, 11};
    std::erase_if(senzaUna, [&](const Serie &s) {
        Serie n;
        for (int p : s)
            n.push_back(numeri[std::size_t(p - 1)]);
        return std::count(n.begin(), n.end(), 6) + std::count(n.begin(), n.end(), 8) == 2;
    });
    ASSERT_EQ(senzaUna.size(), kFano.size() - 1);
    scrivi(QDir(dir.path()).filePath(QStringLiteral("07030202.kvs")), matriceKvs(7, 3, 2, 2, kFano));
    scrivi(QDir(dir.path()).filePath(QStringLiteral("07030203.kvs")), matriceKvs(7, 3, 2, 2, senzaUna));
    const cl_filtro f = filtroPari();
    struct Caso { const char *file; bool copre; };
    for (const Caso &c : {Caso{"07030202.kvs", true}, Caso{"07030203.kvs", false}}) {
        Registro r;
        Interfaccia ui = r.ui();
        ParametriGenerazione p;
        p.sorgente = Sorgente::Matrici;
        p.numeri = numeri;
        p.lunghezza = 3;
        p.matrice = QDir(dir.path()).filePath(QLatin1String(c.file));
        p.riduzione = p.condizionamento = p.verificaCopertura = true;
        p.ottimizzazione = Ottimizzazione::Nessuna;
        const EsitoGenerazione e = Genera(p, &f, ui);
        if (!c.copre) {
            EXPECT_EQ(r.errori, (std::vector<QString>{QStringLiteral("matricenoncopre")}));
            EXPECT_EQ(e.colonne.righe, 0);
            continue;
        }
        EXPECT_TRUE(r.errori.empty()) << r.errori.front().toStdString();
        ASSERT_GT(e.colonne.righe, 0);
        EXPECT_TRUE(copre(righe(e.colonne), numeri, 2, 2, 1, [](const Serie &t) { return pari(t) >= 2; }));
        for (const Serie &s : righe(e.colonne))
            EXPECT_GE(pari(s), 2);
    }
}

TEST(GeneratoreCorsa, IlSistemaDaFileCondizionatoCopreLeCombinazioniAccettate)
{
    // The Fano plane as a file over 1, 2, 3, 4, 6, 8, 10 and the filter keeping 2 or 3 even
    // numbers: it drops the line 1.2.3 and asks for the pairs of even numbers, each in a line
    // left. The whole plane holds them all (nothing to ask); without the line 2.4.8 the run
    // asks to extend the cover, to those pairs.
    const Serie numeri = {1, 2, 3, 4, 6, 8, 10};
    std::vector<Serie> senzaUna = kFano;
    std::erase(senzaUna, Serie{2, 4, 6});
    ASSERT_EQ(senzaUna.size(), kFano.size() - 1);
    const cl_filtro f = filtroPari();
    struct Caso { const std::vector<Serie> *serie; bool domanda; };
    for (const Caso &c : {Caso{&kFano, false}, Caso{&senzaUna, true}}) {
        const cl_sistema origine = sistema(*c.serie);
        Registro r;
        Interfaccia ui = r.ui();
        ParametriGenerazione p;
        p.sorgente = Sorgente::File;
        p.origine = &origine;
        p.numeri = numeri;
        p.sorte = p.indovinati = 2;
        p.riduzione = p.condizionamento = true;
        p.ottimizzazione = Ottimizzazione::Nessuna;
        const EsitoGenerazione e = Genera(p, &f, ui);
        EXPECT_EQ(r.domande, c.domanda ? std::vector<QString>{QStringLiteral("sistemi18")} : std::vector<QString>{})
            << c.domanda;
        ASSERT_FALSE(e.interrotto) << c.domanda;
        ASSERT_GT(e.colonne.righe, 0) << c.domanda;
        EXPECT_TRUE(copre(righe(e.colonne), numeri, 2, 2, 1, [](const Serie &t) { return pari(t) == 2; })) << c.domanda;
    }
}

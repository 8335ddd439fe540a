// The table editor's commands over a store: the text import with its first refused line, the
// move, the clipboard text, the frequencies, the groups of a system export and the merge,
// each checked against a reference written here, with the tables file read back after each.
#include <usertables/operazionitabelle.h>

#include <usertables/cl_tabelle.h>
#include <usertables/elencotabelle.h>

#include <platform/safefile.h>

#include "copionetabelle.h"
#include "support/tempdatafolder.h"
#include "tabellaprova.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace operazionitabelle_test {

using Gruppi = std::vector<std::vector<std::vector<int>>>;

QByteArray leggiFile(const QString &p)
{
    QByteArray b;
    SafeFile::load(p, &b);
    return b;
}

// The import check written from the rules of the file: groups split at ";", an empty group
// passes, digits and "." or "-" only, no empty number, 1..M, no repeat, at most M numbers.
bool rigaAttesa(const std::string &riga, int M)
{
    std::vector<std::string> gruppi(1);
    for (char c : riga) {
        if (c == ';')
            gruppi.emplace_back();
        else
            gruppi.back() += c;
    }
    for (const std::string &g : gruppi) {
        if (g.empty())
            continue;
        std::vector<std::string> numeri(1);
        for (char c : g) {
            if (c == '.' || c == '-')
                numeri.emplace_back();
            else if (c >= '0' && c <= '9')
                numeri.back() += c;
            else
                return false;
        }
        if (int(numeri.size()) > M)
            return false;
        std::set<long> visti;
        for (const std::string &n : numeri) {
            if (n.empty() || n.size() > 6)
                return false;
            const long v = std::stol(n);
            if (v < 1 || v > M || !visti.insert(v).second)
                return false;
        }
    }
    return true;
}

Gruppi tabellaCasuale(QRandomGenerator &r, int formazioni, int maxGruppi, int M)
{
    Gruppi t;
    for (int f = 0; f < formazioni; ++f) {
        std::vector<std::vector<int>> gruppi;
        const int ng = 1 + int(r.bounded(maxGruppi));
        for (int g = 0; g < ng; ++g) {
            std::vector<int> numeri;
            const int k = 1 + int(r.bounded(6));
            while (int(numeri.size()) < k) {
                const int n = 1 + int(r.bounded(M));
                if (std::find(numeri.begin(), numeri.end(), n) == numeri.end())
                    numeri.push_back(n);
            }
            gruppi.push_back(numeri);
        }
        t.push_back(gruppi);
    }
    return t;
}

class Operazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.setTipoTabella(1);
        t.LetturaTabelle();
    }
    void carica(const QList<TabellaUtente> &tabelle)
    {
        ASSERT_TRUE(SafeFile::save(t.percorsoFile(), FileTabelle::codifica(tabelle)));
        t.LetturaTabelle();
        ASSERT_EQ(t.numTabelle, tabelle.size());
    }
    // The file holds exactly the store, and reads back as it.
    void fileCoerente()
    {
        EXPECT_EQ(leggiFile(t.percorsoFile()), FileTabelle::codifica(t.tabelle()));
        cl_tabelle riletta;
        riletta.setTipoTabella(t.tipoTabella);
        riletta.LetturaTabelle();
        EXPECT_EQ(riletta.tabelle(), t.tabelle());
    }
    QString scriviTesto(const QByteArray &contenuto)
    {
        const QString p = cartella.file(QStringLiteral("importa.txt"));
        EXPECT_TRUE(SafeFile::save(p, contenuto));
        return p;
    }
    TempDataFolder cartella;
    TabellaProva::Copione c;
    cl_tabelle t;
};

TEST(ImportaTesto, LinesAreCheckedLikeTheReference)
{
    QRandomGenerator r(20261214);
    const char alfabeto[] = "0123456789012345678901234567890123456789...---;; x,";
    int valide = 0;
    for (int M : {20, 40, 55, 90}) {
        for (int i = 0; i < 4000; ++i) {
            std::string riga;
            if (r.bounded(2) == 0) {
                const int n = int(r.bounded(14));
                for (int j = 0; j < n; ++j)
                    riga += alfabeto[r.bounded(int(sizeof(alfabeto) - 1))];
            } else {
                // Mostly well-formed lines of numbers around the set size.
                const int gruppi = 1 + int(r.bounded(3));
                for (int g = 0; g < gruppi; ++g) {
                    if (g > 0)
                        riga += ';';
                    const int k = int(r.bounded(5));
                    for (int j = 0; j < k; ++j) {
                        if (j > 0)
                            riga += r.bounded(3) == 0 ? '-' : '.';
                        const int v = int(r.bounded(M + 3));
                        riga += (r.bounded(4) == 0 ? "0" : "") + std::to_string(v);
                    }
                }
            }
            const bool atteso = rigaAttesa(riga, M);
            valide += atteso;
            EXPECT_EQ(OperazioniTabelle::rigaValida(QString::fromStdString(riga), M), atteso) << riga << " M=" << M;
        }
    }
    EXPECT_GT(valide, 2000) << "the sample holds enough valid lines";
}

TEST(ImportaTesto, TheLinesOfAFile)
{
    using L = QStringList;
    struct Caso { QByteArray file; L righe; };
    for (const Caso &x : {Caso{"", L{}}, Caso{"1\r\n2\r\n", L{"1", "2"}}, Caso{"1\n\n2", L{"1", "", "2"}},
                          Caso{"1\r2\r\n3\n", L{"1", "2", "3"}}, Caso{"\r\n", L{""}}})
        EXPECT_EQ(OperazioniTabelle::righeTesto(x.file), x.righe) << x.file.toStdString();
}

TEST_F(Operazioni, ImportStopsAtTheFirstBadLineAndCreatesNothing)
{
    carica({TabellaProva::tabella(QStringLiteral("Esistente"), {{{1, 2}}})});
    const QByteArray prima = leggiFile(t.percorsoFile());
    for (const char *errata : {"1.2.x", "3.3", "0.5", "4.5.", ".4", "1..2", "1 2", "1,2"}) {
        c.messaggi.clear();
        c.risposte = QStringList{QStringLiteral("Nuova")};
        const auto e = OperazioniTabelle::importaTesto(
            t, scriviTesto(QByteArray("1.2\r\n03.04;5\r\n") + errata + "\r\n7.8\r\n"));
        EXPECT_EQ(e.stato, OperazioniTabelle::EsitoImportazione::Stato::RigaErrata) << errata;
        EXPECT_EQ(e.controllo.numeroRiga, 3) << errata;
        ASSERT_EQ(c.messaggi.size(), 1) << errata;
        EXPECT_EQ(c.messaggi[0], QStringLiteral("Errore nella lettura del file.\r\nLa riga seguente contiene una "
                                                "formazione non valida:\r\n")
                                     + QString::fromLatin1(errata));
        EXPECT_EQ(c.risposte.size(), 1) << "no name asked";
        EXPECT_EQ(t.numTabelle, 1);
        EXPECT_EQ(leggiFile(t.percorsoFile()), prima);
    }
}

TEST_F(Operazioni, ImportOfTheSetsNumbersWithLinesTheStoreLeavesOut)
{
    // 31 numbers pass the file check (at most 90 per group) but not the store (30).
    QStringList trentuno;
    for (int n = 1; n <= 31; ++n)
        trentuno << QString::number(n);
    const QByteArray testo = "5-12-90;1.2\r\n\r\n" + trentuno.join(QLatin1Char('.')).toLatin1() + "\r\n1;;2\r\n007\r\n";
    c.risposte << QStringLiteral("Importata");
    const auto e = OperazioniTabelle::importaTesto(t, scriviTesto(testo));
    ASSERT_EQ(e.stato, OperazioniTabelle::EsitoImportazione::Stato::Letta);
    EXPECT_EQ(e.tabella, 1);
    EXPECT_EQ(e.rifiutate, (QList<int>{2, 3, 4}));
    EXPECT_EQ(c.messaggi.size(), 1) << "only the 31-number group has the store's message";
    EXPECT_EQ(t.getNome(1), QStringLiteral("Importata"));
    ASSERT_EQ(t.getNumForm(1), 2);
    EXPECT_EQ(t.getFormazione(1, 1, 0), QStringLiteral("05.12.90;01.02"));
    EXPECT_EQ(t.getFormazione(1, 2, 0), QStringLiteral("07"));
    fileCoerente();

    // The same first line in the 40-number set: 90 > 40.
    cl_tabelle q;
    q.setTipoTabella(2);
    q.LetturaTabelle();
    c.risposte << QStringLiteral("Q");
    EXPECT_EQ(OperazioniTabelle::importaTesto(q, scriviTesto("5-12-90;1.2\r\n")).stato,
              OperazioniTabelle::EsitoImportazione::Stato::RigaErrata);
    EXPECT_EQ(q.numTabelle, 0);
    EXPECT_EQ(c.risposte, QStringList{QStringLiteral("Q")}) << "no name asked";
    c.risposte.clear();
    // A cancelled name creates nothing; a missing file says so.
    c.messaggi.clear();
    EXPECT_EQ(OperazioniTabelle::importaTesto(t, scriviTesto("1.2\r\n")).stato,
              OperazioniTabelle::EsitoImportazione::Stato::NomeNonDato);
    EXPECT_EQ(t.numTabelle, 1);
    EXPECT_EQ(OperazioniTabelle::importaTesto(t, cartella.file(QStringLiteral("manca.txt"))).stato,
              OperazioniTabelle::EsitoImportazione::Stato::FileNonLetto);
    EXPECT_EQ(c.messaggi.size(), 1);
}

TEST_F(Operazioni, MovingATableToATypedPosition)
{
    const QStringList nomi{"A", "B", "C", "D", "E"};
    struct Caso { int t; const char *digitato; int posizione; };
    for (const Caso &x : {Caso{3, "5", 5}, Caso{3, "0", 0}, Caso{3, "6", 0}, Caso{3, "3", 0}, Caso{5, "1", 1},
                          Caso{2, "4.5", 4}, Caso{2, "3.5", 4}, Caso{1, " 2abc", 2}, Caso{1, "99999999999", 0},
                          Caso{1, "-2", 0}, Caso{1, "", 0}}) {
        QList<TabellaUtente> tabelle;
        for (const QString &n : nomi)
            tabelle << TabellaProva::tabella(n, {{{int(tabelle.size()) + 1}}});
        carica(tabelle);
        const QByteArray prima = leggiFile(t.percorsoFile());
        EXPECT_EQ(OperazioniTabelle::spostaTabella(t, x.t, QString::fromLatin1(x.digitato)), x.posizione) << x.digitato;
        QStringList atteso = nomi;
        if (x.posizione > 0)
            atteso.insert(x.posizione - 1, atteso.takeAt(x.t - 1));
        QStringList ordine;
        for (int i = 1; i <= t.numTabelle; ++i)
            ordine << t.getNome(i);
        EXPECT_EQ(ordine, atteso) << x.digitato;
        if (x.posizione == 0) {
            EXPECT_EQ(leggiFile(t.percorsoFile()), prima) << x.digitato;
        }
        fileCoerente();
    }
}

TEST_F(Operazioni, ClipboardTextFrequenciesAndSystemGroups)
{
    carica({TabellaProva::tabella(QStringLiteral("Prova"), {{{1, 2}}, {{3, 4}, {5, 6}}}),
            TabellaProva::tabella(QStringLiteral("Vuota"), {}),
            TabellaProva::tabella(QStringLiteral("Freq"), {{{1, 2}}, {{2, 90}}})});
    EXPECT_EQ(OperazioniTabelle::testoAppunti(t, 1), QStringLiteral("Prova\r\n01.02\r\n03.04;05.06\r\n"));
    EXPECT_EQ(OperazioniTabelle::testoAppunti(t, 2), QStringLiteral("Vuota\r\n"));
    const auto f = OperazioniTabelle::frequenze(t, 3);
    EXPECT_EQ(f.numeri, (QList<int>{1, 2, 90}));
    EXPECT_EQ(f.conteggi, (QList<int>{1, 2, 1}));
    EXPECT_TRUE(OperazioniTabelle::frequenze(t, 2).numeri.isEmpty());

    EXPECT_TRUE(OperazioniTabelle::haGruppiMultipli(t, 1));
    EXPECT_FALSE(OperazioniTabelle::haGruppiMultipli(t, 3));
    QStringList serie;
    const int accettati = OperazioniTabelle::esportaGruppi(t, 1, [&serie](const QString &g) {
        serie << g;
        return g != QStringLiteral("03.04");
    });
    EXPECT_EQ(serie, (QStringList{"01.02", "03.04", "05.06"}));
    EXPECT_EQ(accettati, 2);

    // Frequencies of a larger table against a count over its lists.
    QRandomGenerator r(7);
    const Gruppi g = tabellaCasuale(r, 60, 4, 90);
    carica({TabellaProva::tabella(QStringLiteral("Caso"), g)});
    std::vector<int> conta(91, 0);
    for (const auto &fo : g)
        for (const auto &gr : fo)
            for (int n : gr)
                ++conta[std::size_t(n)];
    const auto fc = OperazioniTabelle::frequenze(t, 1);
    QList<int> numeri, conteggi;
    for (int n = 1; n <= 90; ++n)
        if (conta[std::size_t(n)] > 0)
            numeri << n, conteggi << conta[std::size_t(n)];
    EXPECT_EQ(fc.numeri, numeri);
    EXPECT_EQ(fc.conteggi, conteggi);
}

TEST_F(Operazioni, MergeJoinsTheGroupsRowByRowAndNamesTheRefusedRows)
{
    QRandomGenerator r(11);
    struct Caso { int a, b; };
    for (const Caso &x : {Caso{3, 5}, Caso{5, 3}, Caso{0, 4}, Caso{7, 7}}) {
        const Gruppi a = tabellaCasuale(r, x.a, 3, 90), b = tabellaCasuale(r, x.b, 3, 90);
        carica({TabellaProva::tabella(QStringLiteral("Prima"), a), TabellaProva::tabella(QStringLiteral("Seconda"), b)});
        c.risposte << QStringLiteral("Fusa");
        const auto e = OperazioniTabelle::fondiTabelle(t, 1, 2);
        ASSERT_TRUE(e.creata);
        EXPECT_EQ(e.tabella, 3);
        EXPECT_TRUE(e.rifiutate.isEmpty());
        Gruppi atteso(std::size_t(std::max(x.a, x.b)));
        for (std::size_t i = 0; i < atteso.size(); ++i) {
            if (i < a.size())
                atteso[i] = a[i];
            if (i < b.size())
                atteso[i].insert(atteso[i].end(), b[i].begin(), b[i].end());
        }
        EXPECT_EQ(t.tabelle().at(2), TabellaProva::tabella(QStringLiteral("Fusa"), atteso)) << x.a << " " << x.b;
        fileCoerente();
    }
    // Rows of more than 255 groups together cannot be stored: named, the others kept.
    Gruppi molti(3), pochi(3);
    for (int i = 0; i < 3; ++i) {
        molti[std::size_t(i)] = std::vector<std::vector<int>>(std::size_t(i == 1 ? 200 : 2), {1});
        pochi[std::size_t(i)] = std::vector<std::vector<int>>(std::size_t(i == 1 ? 100 : 1), {2});
    }
    carica({TabellaProva::tabella(QStringLiteral("M"), molti), TabellaProva::tabella(QStringLiteral("P"), pochi)});
    c.risposte << QStringLiteral("Fusa");
    const auto e = OperazioniTabelle::fondiTabelle(t, 2, 1);
    EXPECT_EQ(e.rifiutate, QList<int>{2});
    EXPECT_EQ(t.getNumForm(3), 2);
    EXPECT_EQ(t.getFormazione(3, 2, 0), QStringLiteral("02;01;01"));
    EXPECT_EQ(OperazioniTabelle::testoRifiutate(e.rifiutate), QStringLiteral("Formazioni non inserite (righe): 2."));
    fileCoerente();
    // The same table twice, or a cancelled name: nothing.
    const QByteArray prima = leggiFile(t.percorsoFile());
    c.risposte << QStringLiteral("Altra");
    EXPECT_FALSE(OperazioniTabelle::fondiTabelle(t, 1, 1).creata);
    c.risposte.clear();
    EXPECT_FALSE(OperazioniTabelle::fondiTabelle(t, 1, 2).creata);
    EXPECT_EQ(t.numTabelle, 3);
    EXPECT_EQ(leggiFile(t.percorsoFile()), prima);
}

TEST_F(Operazioni, ListsCaptionsAndTheNextNote)
{
    QList<TabellaUtente> tabelle{TabellaProva::tabella(QStringLiteral("Ambi Caldi"), {{{1, 2}}}),
                                 TabellaProva::tabella(QStringLiteral("terni"), {}),
                                 TabellaProva::tabella(QStringLiteral("AMBI freddi"), {{{3}}, {{4}}})};
    carica(tabelle);
    EXPECT_EQ(ElencoTabelle::tabelleFiltrate(t, QStringLiteral("  aMbI ")), (QList<int>{1, 3}));
    EXPECT_EQ(ElencoTabelle::tabelleFiltrate(t, QString()), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(ElencoTabelle::tabelleFiltrate(t, QStringLiteral("quaterne")).isEmpty());
    EXPECT_EQ(ElencoTabelle::didascalia(t, 2), QStringLiteral("terni       [ tabella vuota ]"));
    EXPECT_EQ(ElencoTabelle::didascalia(t, 3), QStringLiteral("AMBI freddi       [ 2 formazioni ]"));
    EXPECT_EQ(ElencoTabelle::tabelleDisponibili(t), QStringLiteral("3 tabelle disponibili"));
    const QString lungo(66, QLatin1Char('1'));
    EXPECT_EQ(ElencoTabelle::testoBreve(lungo), QString(52, QLatin1Char('1')) + QStringLiteral("..."));
    EXPECT_EQ(ElencoTabelle::testoBreve(lungo.left(65)), lungo.left(65));

    // The next note against a walk over every (table, formation) in order.
    QRandomGenerator r(5);
    tabelle.clear();
    for (int i = 0; i < 6; ++i) {
        TabellaUtente x = TabellaProva::tabella(QStringLiteral("T%1").arg(i), tabellaCasuale(r, int(r.bounded(5)), 1, 90));
        for (FormazioneTabella &f : x.formazioni)
            if (r.bounded(4) == 0)
                f.nota = QStringLiteral("n");
        tabelle << x;
    }
    carica(tabelle);
    for (int tab = 1; tab <= 6; ++tab) {
        for (int f = 0; f <= t.getNumForm(tab); ++f) {
            ElencoTabelle::Posto atteso;
            bool trovato = false;
            for (int u = tab; u <= 6 && !trovato; ++u)
                for (int g = (u == tab ? f + 1 : 1); g <= int(tabelle[u - 1].formazioni.size()) && !trovato; ++g)
                    if (!tabelle[u - 1].formazioni[g - 1].nota.isEmpty())
                        atteso = {u, g}, trovato = true;
            const auto p = ElencoTabelle::prossimaNota(t, tab, f);
            EXPECT_EQ(p.tabella, atteso.tabella) << tab << "." << f;
            EXPECT_EQ(p.formazione, atteso.formazione) << tab << "." << f;
        }
    }
}

} // namespace operazionitabelle_test

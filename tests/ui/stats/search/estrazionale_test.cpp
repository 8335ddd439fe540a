// The draw-pattern window reached from its menu item and driven through its controls on the
// real Lotto archive: the cell editor, a search as the core computes it, the detail of a
// match, a mask saved and opened again, a file cut short refused with a message.
#include "ui/stats/finestrareale.h"

#include <archives/modificheestrazioni.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <shell/kvmain.h>
#include <stats/search/apriricerca.h>
#include <stats/search/estrazionale.h>

#include "support/estrazioneinserita.h"
#include "support/fotografie.h"
#include "support/stampaintesto.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace estrazionale_test {

class FinestraEstrazionale : public FinestreReali::Prova<estrazionale>
{
protected:
    FinestraEstrazionale() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("estr_")) {}
    estrazionale *apri() override
    {
        estrazionale *w = ApriEstrazionale(nullptr);
        w->resize(1200, 760);
        return w;
    }
    // Chooses an editor item in a mask cell, as a click on the cell and on the list does.
    void scegli(int ruota, int colonna, int voce)
    {
        f->gridpara->setRow(ruota);
        f->gridpara->setCol(colonna);
        f->apriEditor();
        f->scegliVoce(voce);
    }
};

} // namespace estrazionale_test

namespace estrazionale_test {

TEST_F(FinestraEstrazionale, TheMenuItemOpensANewWindow)
{
    kvmain k;
    QAction *voce = k.voce(QStringLiteral("mnustatistica(1)"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    int aperte = 0;
    for (QMdiSubWindow *s : k.area()->subWindowList())
        aperte += s->widget() && s->widget()->objectName() == QLatin1String("estrazionale");
    EXPECT_EQ(aperte, 1);
}

TEST_F(FinestraEstrazionale, AMaskSearchShowsTheCoreResultsAndTheDetail)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Ricerca Estrazionale (Lotto Italiano)"));
    EXPECT_FALSE(f->SSTab1->isTabEnabled(1));
    EXPECT_FALSE(f->CmdStampa->isEnabled());
    // An empty mask is refused.
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Nessun vincolo inserito.")));
    messaggi.clear();

    scegli(1, 6, 1);   // Bari, N, position 1: "P"
    scegli(3, 2, 10);  // Firenze, N - a, position 2: 6
    scegli(3, 2, 0);   // ... and back to nothing
    scegli(8, 13, 4);  // Roma, N + b, position 3: "G"
    f->gridpara->setRow(1);
    f->gridpara->setCol(6);
    f->apriEditor();
    EXPECT_TRUE(f->Combo1->isVisibleTo(f));
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
    EXPECT_EQ(f->gridpara->TextMatrix(1, 6), QStringLiteral("P"));
    EXPECT_EQ(f->gridpara->TextMatrix(3, 2), QString());
    EXPECT_EQ(f->gridpara->TextMatrix(8, 13), QStringLiteral("G"));
    f->Combo3->setCurrentIndex(1); // N + 2
    fotografa(QStringLiteral("maschera"));
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();

    RicercaArchivio::ParametriMaschera p;
    p.celle = f->celle();
    p.prima = 1;
    p.dopo = 2;
    RicercaArchivio::RisultatoMaschera r;
    ASSERT_TRUE(RicercaArchivio::CercaMaschera(*ArchiviReali::caricati().lotto, p, r).ok);
    ASSERT_GT(r.trovate.size(), 5U);
    EXPECT_EQ(f->risultato().trovate, r.trovate);
    EXPECT_EQ(f->lista->Rows(), int(r.trovate.size()) + 1);
    EXPECT_EQ(f->Label1->text(), RicercaArchivio::EsitoMaschera(r));
    EXPECT_TRUE(f->lista->Tag().startsWith(QStringLiteral("Vincoli:\r\n")));
    EXPECT_TRUE(f->lista->Tag().contains(QStringLiteral("Estrazione N      , ruota: Ba, vincolo: P\r\n")));
    EXPECT_TRUE(f->lista->Tag().contains(QStringLiteral("Estrazione N + 2  , ruota: Ro, vincolo: G\r\n")));
    EXPECT_TRUE(f->CmdStampa->isEnabled());
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    f->lista->setRow(3);
    f->MostraDettaglio();
    const int n = r.trovate[2];
    EXPECT_TRUE(f->griddett->TextMatrix(0, 6).startsWith(QString::number(n) + QStringLiteral(" [")));
    EXPECT_EQ(f->griddett->TextMatrix(1, 6).toInt() % 2, 0);
    EXPECT_EQ(f->griddett->TextMatrix(8, 13).toInt() % 11, 0);
    fotografa(QStringLiteral("risultati"));
}

TEST_F(FinestraEstrazionale, MasksAreSavedOpenedAndACutFileRefused)
{
    TempDataFolder cartella;
    scegli(2, 1, 2);  // "D"
    scegli(11, 15, 94); // 90
    const QString percorso = cartella.file(QStringLiteral("m.mrc"));
    ASSERT_TRUE(f->salvaMaschera(percorso));
    const RicercaArchivio::CelleMaschera salvate = f->celle();
    f->ClearButt->click();
    EXPECT_EQ(f->gridpara->TextMatrix(2, 1), QString());
    ASSERT_TRUE(f->apriMaschera(percorso));
    EXPECT_EQ(f->celle(), salvate);
    EXPECT_EQ(f->gridpara->TextMatrix(11, 15), QStringLiteral("90"));

    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\"P\"\r\n\"\"\r\n");
    file.close();
    EXPECT_FALSE(f->apriMaschera(percorso));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("165")));
    EXPECT_EQ(f->celle(), salvate);
}

} // namespace estrazionale_test

namespace estrazionale_test {

// A search that finds nothing leaves no draws of an earlier match in the detail: neither on
// screen nor in the print, which carries the new outcome under the printed title.
TEST_F(FinestraEstrazionale, ASearchWithoutMatchesPrintsNoEarlierDetail)
{
    scegli(1, 6, 1); // Bari, N, position 1: "P"
    f->CmdElabora->click();
    ASSERT_FALSE(f->risultato().trovate.empty());
    const QString vecchia = f->griddett->TextMatrix(0, 6);
    ASSERT_FALSE(vecchia.isEmpty());
    scegli(1, 7, 9);  // ... and 5 twice on Bari in draw N: never met
    scegli(1, 8, 9);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Nessuna corrispondenza trovata."));
    EXPECT_FALSE(f->griddett->isVisibleTo(f));
    for (int r = 0; r <= 11; ++r)
        for (int c = 1; c <= 15; ++c)
            ASSERT_EQ(f->griddett->TextMatrix(r, c), QString()) << r << "," << c;
    const QStringList righe = stampaInTesto(*f->CmdStampa, QStringLiteral("Ricerca Estrazionale"));
    ASSERT_GT(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringLiteral("Ricerca Estrazionale"));
    EXPECT_TRUE(righe.contains(QStringLiteral("Nessuna corrispondenza trovata.")));
    for (const QString &r : righe)
        EXPECT_FALSE(r.contains(vecchia)) << r.toStdString();
}

} // namespace estrazionale_test

namespace estrazionale_test {

// Damaged and foreign files are refused with a message that says why, and the mask on show
// stays as it was.
TEST_F(FinestraEstrazionale, DamagedAndForeignMaskFilesChangeNothing)
{
    TempDataFolder cartella;
    scegli(4, 9, 1);   // Genova, N, position 4: "P"
    scegli(7, 12, 49); // Palermo, N + b, position 2: 45
    const RicercaArchivio::CelleMaschera prima = f->celle();
    const auto righe = [](int n, const QByteArray &riga) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += riga + "\r\n";
        return b;
    };
    QByteArray estranea = righe(164, "\"\"");
    estranea.insert(0, "\"Bari 12 34 56 78 90\"\r\n");
    struct Caso
    {
        const char *nome;
        QByteArray dati; // null: no file at all
        const char *motivo;
    };
    const Caso casi[] = {
        {"empty", QByteArray(""), "0 caselle su 165"},
        {"cut short", righe(164, "\"\""), "164 caselle su 165"},
        {"one line too many", righe(166, "\"P\""), "166 caselle su 165"},
        {"a quote left open", righe(164, "\"\"") + "\"P\r\n", "165"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "caselle su 165"},
        {"a text of another kind", estranea, "Bari 12 34 56 78 90"},
        {"a number out of the wheel", righe(100, "\"\"") + "\"91\"\r\n" + righe(64, "\"\""), "91"},
        {"missing", QByteArray(), "Impossibile leggere"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        const QString percorso = cartella.file(QString::fromLatin1(k.nome) + QStringLiteral(".mrc"));
        if (!k.dati.isNull()) {
            QFile file(percorso);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(k.dati);
        }
        messaggi.clear();
        EXPECT_FALSE(f->apriMaschera(percorso));
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Impossibile leggere la maschera "))) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains(QString::fromLatin1(k.motivo))) << messaggi[0].toStdString();
        EXPECT_EQ(f->celle(), prima);
    }
    // The texts the editor writes, in any case and with blanks about them, are read.
    QByteArray buona = righe(165, "\"\"");
    buona.replace(0, 2, "\" pr \"");
    QFile file(cartella.file(QStringLiteral("buona.mrc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buona);
    file.close();
    messaggi.clear();
    EXPECT_TRUE(f->apriMaschera(file.fileName()));
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(f->gridpara->TextMatrix(1, 1), QStringLiteral("pr"));
    EXPECT_EQ(f->gridpara->TextMatrix(4, 9), QString());
}

} // namespace estrazionale_test

namespace estrazionale_test {

// Whether the drawn number x meets a cell's text (an undrawn wheel, 0, meets nothing).
bool rispetta(const QString &cella, int x)
{
    const QString c = cella.toUpper();
    if (x == 0)
        return false;
    if (c == QLatin1String("P") || c == QLatin1String("D"))
        return x % 2 == (c == QLatin1String("P") ? 0 : 1);
    if (c == QLatin1String("G"))
        return x % 11 == 0;
    if (c == QLatin1String("PR")) {
        int divisori = 0;
        for (int d = 1; d <= x; ++d)
            divisori += x % d == 0;
        return divisori <= 2;
    }
    return x == c.toInt();
}

// The matches of a mask worked out draw by draw: with the positions, each cell on its own
// number; without, the cells of a wheel and draw on distinct numbers in some order.
std::vector<std::pair<int, int>> corrispondenze(const cl_archivio &a, const std::map<std::pair<int, int>, QString> &maschera,
                                                int prima, int dopo, bool posizione, int &ritardo, int &storico)
{
    std::vector<std::pair<int, int>> v;
    ritardo = storico = 0;
    for (int n = a.iniric + prima; n <= a.finric - dopo; ++n) {
        if (!a.getEstrProc(n))
            continue;
        bool adatta = true;
        for (int w = 1; w <= 11 && adatta; ++w)
            for (int d = 0; d < 3 && adatta; ++d) {
                const int e = d == 0 ? n - prima : d == 1 ? n : n + dopo;
                std::vector<QString> celle;
                for (int pos = 1; pos <= 5; ++pos) {
                    const auto c = maschera.find({w, d * 5 + pos});
                    if (c == maschera.end())
                        continue;
                    celle.push_back(c->second);
                    adatta = adatta && (!posizione || rispetta(c->second, a.getEstratto(e, w, pos)));
                }
                if (posizione || celle.empty())
                    continue;
                std::array<int, 5> ordine{0, 1, 2, 3, 4};
                bool trovato = false;
                do {
                    bool tutte = true;
                    for (std::size_t k = 0; k < celle.size(); ++k)
                        tutte = tutte && rispetta(celle[k], a.getEstratto(e, w, ordine[k] + 1));
                    trovato = trovato || tutte;
                } while (!trovato && std::next_permutation(ordine.begin(), ordine.end()));
                adatta = trovato;
            }
        if (!adatta) {
            ++ritardo;
            continue;
        }
        v.push_back({n, ritardo});
        storico = std::max(storico, ritardo);
        ritardo = 0;
    }
    return v;
}

// Masks filled cell by cell as a player does, searched with and without the positions over
// ranges moved while the window is open and after a draw is added: the list, the outcome
// and the detail of a match against the draws.
TEST_F(FinestraEstrazionale, TheMatchesAgreeWithTheDrawsAsTheRangeMoves)
{
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    const int N = a.NumeroEstrazioni;
    // Editor items: 1 "P", 2 "D", 3 "PR", 4 "G", n + 4 the number n.
    struct Caso
    {
        const char *nome;
        std::vector<std::array<int, 3>> celle; // wheel, column, editor item
        int prima, dopo;
        bool posizione;
        int ini, fin;
    };
    const std::vector<Caso> casi = {
        {"an even first Bari number", {{1, 6, 1}}, 1, 1, true, 1, N},
        {"an even Bari number anywhere", {{1, 6, 1}}, 1, 1, false, N - 3000, N - 200},
        {"5 on Bari before and after", {{1, 2, 9}, {1, 12, 9}}, 1, 1, false, 1, N},
        {"odd, prime and twin on three draws", {{3, 1, 2}, {3, 8, 3}, {3, 14, 4}, {9, 10, 1}}, 3, 2, false, 2000, N - 50},
        {"given numbers and even ones free", {{6, 6, 1}, {6, 7, 8}, {6, 8, 2}, {11, 13, 3}}, 10, 10, false, N - 1500, N},
        {"on the Nazionale at positions", {{11, 6, 4}, {11, 10, 2}}, 2, 4, true, 3500, N},
    };
    const auto prova = [&](const Caso &k) {
        SCOPED_TRACE(k.nome);
        a.iniric = k.ini;
        a.finric = k.fin;
        f->ClearButt->click();
        std::map<std::pair<int, int>, QString> maschera;
        for (const auto &[w, c, voce] : k.celle) {
            scegli(w, c, voce);
            maschera[{w, c}] = f->gridpara->TextMatrix(w, c);
        }
        f->Combo2->setCurrentIndex(k.prima - 1);
        f->Combo3->setCurrentIndex(k.dopo - 1);
        f->Check1->setChecked(k.posizione);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        int ritardo = 0, storico = 0;
        const auto attese = corrispondenze(a, maschera, k.prima, k.dopo, k.posizione, ritardo, storico);
        ASSERT_GT(attese.size(), 2U);
        ASSERT_EQ(f->lista->Rows(), int(attese.size()) + 1);
        for (std::size_t i = 0; i < attese.size(); ++i) {
            const int r = int(i) + 1;
            ASSERT_EQ(f->lista->TextMatrix(r, 0), QString::number(r));
            ASSERT_EQ(f->lista->TextMatrix(r, 1), QString::number(attese[i].first)) << r;
            ASSERT_EQ(f->lista->TextMatrix(r, 2),
                      Vb::toDate(a.getData(attese[i].first)).toString(QStringLiteral("dd.MM.yyyy")));
            ASSERT_EQ(f->lista->TextMatrix(r, 3), QString::number(attese[i].second)) << r;
        }
        EXPECT_EQ(f->Label1->text(), QStringLiteral("%1 corrispondenze trovate.   Ritardo attuale: %2 / Storico: %3")
                                         .arg(attese.size())
                                         .arg(ritardo)
                                         .arg(storico));
        // The last match's three draws side by side.
        const int n = attese.back().first;
        f->lista->setRow(int(attese.size()));
        f->MostraDettaglio();
        const int estr[3] = {n - k.prima, n, n + k.dopo};
        for (int d = 0; d < 3; ++d) {
            EXPECT_TRUE(f->griddett->TextMatrix(0, d * 5 + 1).startsWith(QString::number(estr[d]) + QStringLiteral(" [")));
            for (int w = 1; w <= 11; ++w)
                for (int pos = 1; pos <= 5; ++pos)
                    ASSERT_EQ(f->griddett->TextMatrix(w, d * 5 + pos), QString::number(a.getEstratto(estr[d], w, pos)));
        }
    };
    for (const Caso &k : casi)
        prova(k);
    // A draw added by the archive window (the last one again, three days later): the next
    // search reaches it.
    TestArchivi::EstrazioneInserita aggiunta(a, N, TestArchivi::copiaEstrazione(a, N, a.getData(N) + 3));
    ASSERT_TRUE(aggiunta.ok()) << aggiunta.errore();
    Caso finoAllAggiunta = casi[1];
    finoAllAggiunta.nome = "an even Bari number anywhere, up to the draw added";
    finoAllAggiunta.fin = N + 1;
    prova(finoAllAggiunta);
    EXPECT_EQ(f->lista->TextMatrix(f->lista->Rows() - 1, 1).toInt(), N);
    fotografa(QStringLiteral("aggiunta"));
    EXPECT_TRUE(aggiunta.togli());
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
}

} // namespace estrazionale_test

namespace estrazionale_test {

// Draws inserted or deleted by the archive window after a search move the draws of its
// matches: a match whose three draws are no longer where the search found them shows no
// draws, and the outcome says the archive changed; once they are back, the detail returns.
TEST_F(FinestraEstrazionale, AMatchWhoseDrawsMovedShowsNoOtherDraws)
{
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    scegli(1, 6, 1); // Bari, N, position 1: "P"
    f->Check1->setChecked(true);
    f->CmdElabora->click();
    ASSERT_GT(f->risultato().trovate.size(), 3U);
    const QString esito = f->Label1->text();
    const int n = f->risultato().trovate[1];
    // A draw inserted right after the second match's N: its N + 1 moves one place on.
    Archivi::EstrazioneNuova nuova;
    for (int r = 1; r <= 11; ++r)
        for (int p = 1; p <= 5; ++p)
            nuova.numeri.push_back(std::uint8_t(r <= 10 ? (7 * r + 3 * p) % 90 + 1 : 0));
    nuova.data = a.getData(n) + 1;
    TestArchivi::EstrazioneInserita inserita(a, n, nuova);
    ASSERT_TRUE(inserita.ok()) << inserita.errore();
    struct Caso
    {
        int riga;
        bool attuale;
    };
    for (const Caso &k : {Caso{1, true}, Caso{2, false}, Caso{3, false}}) {
        SCOPED_TRACE(k.riga);
        f->lista->setRow(k.riga);
        f->MostraDettaglio();
        const int m = f->risultato().trovate[std::size_t(k.riga - 1)];
        EXPECT_EQ(f->griddett->TextMatrix(1, 6).isEmpty(), !k.attuale);
        EXPECT_EQ(f->griddett->TextMatrix(0, 11).isEmpty(), !k.attuale);
        if (k.attuale) {
            EXPECT_EQ(f->griddett->TextMatrix(1, 11), QString::number(a.getEstratto(m + 1, 1, 1)));
        }
        EXPECT_EQ(f->Label1->text() == esito, k.attuale) << f->Label1->text().toStdString();
        if (!k.attuale) {
            EXPECT_TRUE(f->Label1->text().endsWith(
                QStringLiteral("L'archivio è cambiato dopo la ricerca: premere \"Elabora\" per aggiornare i risultati.")));
        }
    }
    f->lista->setRow(2);
    fotografa(QStringLiteral("archiviocambiato"));
    ASSERT_TRUE(inserita.togli());
    f->lista->setRow(3);
    f->MostraDettaglio();
    EXPECT_EQ(f->Label1->text(), esito);
    EXPECT_EQ(f->griddett->TextMatrix(1, 6), QString::number(a.getEstratto(f->risultato().trovate[2], 1, 1)));
    // A draw corrected in place keeps its date: once its Bari number is odd, the first match
    // no longer fits the mask and shows no draws.
    const int primo = f->risultato().trovate[0];
    const Archivi::EstrazioneNuova originale = TestArchivi::copiaEstrazione(a, primo, a.getData(primo));
    Archivi::EstrazioneNuova corretta = originale;
    for (int n = 1; n <= 89; n += 2)
        if (std::find(corretta.numeri.begin(), corretta.numeri.begin() + 5, std::uint8_t(n)) == corretta.numeri.begin() + 5) {
            corretta.numeri[0] = std::uint8_t(n);
            break;
        }
    auto *base = dynamic_cast<Archivi::ArchivioBase *>(&a);
    ASSERT_TRUE(base && Archivi::ModificheEstrazioni::sostituisci(*base, primo, corretta));
    f->lista->setRow(1);
    f->MostraDettaglio();
    EXPECT_TRUE(f->griddett->TextMatrix(1, 6).isEmpty());
    EXPECT_NE(f->Label1->text(), esito);
    ASSERT_TRUE(Archivi::ModificheEstrazioni::sostituisci(*base, primo, originale));
    f->MostraDettaglio();
    EXPECT_EQ(f->Label1->text(), esito);
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
}

} // namespace estrazionale_test

namespace estrazionale_test {

// The captions of the three draws stand over their blocks of the mask, at any width of the
// window.
TEST_F(FinestraEstrazionale, TheDrawCaptionsStandOverTheirBlocks)
{
    for (int larghezza : {900, 1200, 1600}) {
        SCOPED_TRACE(larghezza);
        f->resize(larghezza, 700);
        f->show();
        QApplication::processEvents();
        const int sinistra = f->gridpara->mapTo(f, QPoint(0, 0)).x();
        const QWidget *titoli[] = {f->Combo2, f->Label3, f->Combo3};
        for (int b = 0; b < 3; ++b) {
            const int primo = 1 + 5 * b;
            const int x = sinistra + f->gridpara->viewport()->x();
            const int da = x + f->gridpara->columnViewportPosition(primo);
            const int a = x + f->gridpara->columnViewportPosition(primo + 4) + f->gridpara->columnWidth(primo + 4);
            const QRect r(titoli[b]->mapTo(f, QPoint(0, 0)), titoli[b]->size());
            EXPECT_EQ(r.left(), da) << b;
            EXPECT_EQ(r.right() + 1, a) << b;
        }
    }
    fotografa(QStringLiteral("blocchi"));
}

} // namespace estrazionale_test


namespace estrazionale_test {

// The cell editor open over a cell never shows a choice the cell no longer holds: clearing
// the mask or opening a mask file closes it.
TEST_F(FinestraEstrazionale, ClearingOrOpeningAMaskClosesTheCellEditor)
{
    TempDataFolder cartella;
    const QString percorso = cartella.file(QStringLiteral("vuota.mrc"));
    ASSERT_TRUE(f->salvaMaschera(percorso)); // the empty mask
    f->show();
    struct Caso
    {
        const char *nome;
        std::function<void()> azione;
    };
    const Caso casi[] = {
        {"Cancella", [this] { f->ClearButt->click(); }},
        {"Apri Maschera", [this, &percorso] { ASSERT_TRUE(f->apriMaschera(percorso)); }},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        scegli(1, 6, 1); // Bari, N, position 1: "P"
        f->gridpara->setRow(1);
        f->gridpara->setCol(6);
        f->apriEditor();
        ASSERT_TRUE(f->Combo1->isVisible());
        ASSERT_EQ(f->Combo1->currentText(), QStringLiteral("Pari"));
        k.azione();
        QApplication::processEvents();
        EXPECT_EQ(f->gridpara->TextMatrix(1, 6), QString());
        EXPECT_FALSE(f->Combo1->isVisible());
    }
    fotografa(QStringLiteral("editorchiuso"));
}

} // namespace estrazionale_test

// The spy numbers window reached from its menu item and driven through its controls on the
// real Lotto archive: "Formazione Spia" shows what the core computes, the verification
// table and its buttons, the sorting of the results, a refused run, "Estrazioni Spia".
#include "ui/stats/finestrareale.h"

#include <archives/modificheestrazioni.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <shell/kvmain.h>
#include <stats/search/apriricerca.h>
#include <stats/search/capogioco.h>
#include <stats/search/numerispia.h>

#include "support/escalpasso.h"
#include "support/estrazioneinserita.h"
#include "support/eventiprova.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace capogioco_test {

class FinestraSpia : public FinestreReali::Prova<capogioco>
{
protected:
    FinestraSpia() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("spia_")) {}
    void prepara() override
    {
        FinestreReali::selezionaNumeri(*s->lotto);
        FinestreReali::selezionaNumeri(*s->superena);
    }
    capogioco *apri() override
    {
        capogioco *w = ApriNumeriSpia(nullptr, 0);
        w->resize(1180, 840);
        return w;
    }
};

} // namespace capogioco_test

namespace capogioco_test {

TEST_F(FinestraSpia, TheMenuItemAndThePaletteOpenANewWindow)
{
    kvmain k;
    QAction *voce = k.voce(QStringLiteral("mnustatistica(4)"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    EXPECT_EQ(voce->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    voce->trigger();
    voce->trigger();
    int aperte = 0;
    for (QMdiSubWindow *s : k.area()->subWindowList())
        aperte += s->widget() && s->widget()->objectName() == QLatin1String("capogioco");
    EXPECT_EQ(aperte, 2);
}

TEST_F(FinestraSpia, AFormazioneSpiaRunShowsTheCoreResults)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Numeri Spia"));
    EXPECT_FALSE(f->SSTab1->isTabVisible(2));
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->Text1[1]->text(), QString::number(ArchiviReali::caricati().lotto->NumeroEstrazioni));
    // "= Ruota Ril." leaves the diagonal only; "Tutte" ticks every cell.
    f->CmdSel[4]->click();
    EXPECT_EQ(f->List1->item(3, 7)->checkState(), Qt::Checked);
    f->CmdSel[1]->click();
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j)
            ASSERT_EQ(f->List1->item(i, j)->checkState() == Qt::Checked, i == j);
    f->txtform->setText(QStringLiteral("1"));
    f->Combo1->setCurrentIndex(0); // Ambata
    f->Combo4->setCurrentIndex(8); // 9 draws
    f->Combo6->setCurrentIndex(1); // pairs
    fotografa(QStringLiteral("parametri"));
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f->SSTab1->isTabVisible(2));

    RicercaArchivio::ParametriSpia p;
    p.formazione = QStringLiteral("1");
    p.durata = 9;
    p.tipo = 2;
    p.ritardoMassimo = f->Text1[1]->text();
    for (int pos = 1; pos <= 5; ++pos)
        p.rilevamento[std::size_t(pos)] = p.verifica[std::size_t(pos)] = true;
    for (int i = 1; i <= 11; ++i)
        p.ruote[std::size_t(i)][0] = p.ruote[std::size_t(i)][std::size_t(i)] = true;
    RicercaArchivio::RisultatoSpia r;
    ASSERT_TRUE(RicercaArchivio::CercaSpia(*ArchiviReali::caricati().lotto, p, r).ok);
    EXPECT_EQ(f->simpa->Rows(), 4006);
    EXPECT_EQ(f->simpa->TextMatrix(0, 0), QStringLiteral("Coppia"));
    EXPECT_EQ(f->dettcicli->Rows(), int(r.cicli.size()) + 1);
    EXPECT_EQ(f->sommario->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")),
              RicercaArchivio::SommarioSpia(*ArchiviReali::caricati().lotto, r));
    const QString prima = f->simpa->TextMatrix(1, 0);
    const QStringList ab = prima.split(QLatin1Char('.'));
    ASSERT_EQ(ab.size(), 2);
    const auto &c = r.candidati[std::size_t(RicercaArchivio::IndiceCandidatoSpia(2, ab[0].toInt(), ab[1].toInt()))];
    EXPECT_EQ(f->simpa->TextMatrix(1, 1), QString::number(c.presenze));
    EXPECT_EQ(f->simpa->TextMatrix(1, 3), QString::number(c.frequenze));
    fotografa(QStringLiteral("risultati"));
    f->SSTab1->setCurrentIndex(2);
    fotografa(QStringLiteral("cicli"));

    // Header clicks: "Pres." descending then ascending.
    f->ordina(1);
    EXPECT_GE(f->simpa->TextMatrix(1, 1).toInt(), f->simpa->TextMatrix(2, 1).toInt());
    f->ordina(1);
    EXPECT_LE(f->simpa->TextMatrix(1, 1).toInt(), f->simpa->TextMatrix(2, 1).toInt());
}

TEST_F(FinestraSpia, RefusedRunsKeepTheTabAndSayWhy)
{
    f->txtform->setText(QStringLiteral("1.2"));
    f->Text1[0]->setText(QStringLiteral("50"));
    f->Text1[1]->setText(QStringLiteral("10"));
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("Rit. min.")));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    messaggi.clear();
    f->Text1[0]->setText(QStringLiteral("0"));
    f->Text1[1]->setText(QStringLiteral("10"));
    f->Option1[1]->setChecked(true);
    for (QCheckBox *c : f->Check4)
        c->setChecked(false);
    f->CmdElabora->click();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
}

TEST_F(FinestraSpia, OtherGamesAndTheSpyDraws)
{
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->gioco(), 1);
    EXPECT_FALSE(f->List1->isEnabled());
    EXPECT_FALSE(f->CmdSel[1]->isEnabled());
    f->Option1[1]->setChecked(true);
    EXPECT_TRUE(f->Check3[5]->isVisibleTo(f));
    EXPECT_FALSE(f->Check3[6]->isVisibleTo(f));
    f->Combo7->setCurrentIndex(1);
    f->Combo3->setCurrentIndex(2);
    f->CmdElabora->click();
    ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->simpa->Cols(), 6 + 1 + 2);
    EXPECT_EQ(f->simpa->TextMatrix(0, 7), QStringLiteral("Jolly 1"));
    EXPECT_EQ(f->simpa->Rows(), 91);
    EXPECT_FALSE(f->SSTab1->isTabVisible(2));
    EXPECT_TRUE(f->sommario->toPlainText().startsWith(QStringLiteral("Ricerca per Estrazioni-Spia")));
    fotografa(QStringLiteral("estrazioni"));
}

} // namespace capogioco_test

namespace capogioco_test {

// What the results grid shows for one number, worked out draw by draw.
struct Atteso
{
    int pres = 0, freq = 0, ultEv = 0, sto = 0, ultUsc = 0;
};

// A spy formation met at Ambata (any position) on the detection wheels; each event opens a
// cycle of the next `durata` draws (offset +1), watched on the wheels verifica[i] of its
// detection wheel i. Every draw active, all 90 numbers selected, no delay limit.
struct Riferimento
{
    std::array<Atteso, 91> numeri{};
    int validi = 0, conEvento = 0;
};

Riferimento riferimento(const cl_archivio &a, const std::set<int> &formazione, const std::set<int> &rilevamento,
                        const std::map<int, std::set<int>> &verifica, int durata)
{
    Riferimento R;
    const int N = a.NumeroEstrazioni;
    for (int e = a.iniric; e <= a.finric && e + 1 <= N; ++e) {
        bool contato = false;
        for (int i : rilevamento) {
            bool esce = false;
            for (int p = 1; p <= 5; ++p)
                esce = esce || formazione.count(a.getEstratto(e, i, p)) > 0;
            if (!esce)
                continue;
            if (!contato)
                ++R.conEvento;
            contato = true;
            ++R.validi;
            std::set<int> nelCiclo;
            for (int cur = e + 1; cur <= std::min(e + durata, N); ++cur)
                for (int j : verifica.at(i))
                    for (int p = 1; p <= 5; ++p) {
                        const int n = a.getEstratto(cur, j, p);
                        if (n == 0)
                            continue;
                        Atteso &x = R.numeri[std::size_t(n)];
                        ++x.freq;
                        x.pres += nelCiclo.insert(n).second ? 1 : 0;
                        x.sto = std::max(x.sto, R.conEvento - x.ultEv);
                        x.ultEv = R.conEvento;
                        x.ultUsc = cur;
                    }
        }
    }
    return R;
}

double decimale(const QString &t)
{
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The window's grids and summary against the reference: every number's row, in "Pres."
// order.
void confrontaNumeri(capogioco &f, const cl_archivio &a, const Riferimento &R)
{
    ASSERT_EQ(f.simpa->Rows(), 91);
    EXPECT_EQ(f.dettcicli->Rows(), R.validi + 1);
    EXPECT_TRUE(f.sommario->toPlainText().contains(QStringLiteral("Pres formaz spia: %1 / %1").arg(R.validi)));
    for (int r = 1; r <= 90; ++r) {
        const int n = f.simpa->TextMatrix(r, 0).toInt();
        ASSERT_TRUE(n >= 1 && n <= 90) << r;
        const Atteso &x = R.numeri[std::size_t(n)];
        EXPECT_EQ(f.simpa->TextMatrix(r, 1).toInt(), x.pres) << n;
        EXPECT_NEAR(decimale(f.simpa->TextMatrix(r, 2)), std::round(x.pres * 10000.0 / R.validi) / 100.0, 1e-9) << n;
        EXPECT_EQ(f.simpa->TextMatrix(r, 3).toInt(), x.freq) << n;
        if (x.pres == 0) {
            EXPECT_EQ(f.simpa->TextMatrix(r, 4), QStringLiteral("-")) << n;
        } else {
            EXPECT_NEAR(decimale(f.simpa->TextMatrix(r, 4)), std::round(x.freq * 100.0 / x.pres) / 100.0, 1e-9) << n;
        }
        EXPECT_EQ(f.simpa->TextMatrix(r, 5).toInt(), R.conEvento - x.ultEv) << n;
        EXPECT_EQ(f.simpa->TextMatrix(r, 6).toInt(), x.sto) << n;
        EXPECT_EQ(f.simpa->TextMatrix(r, 7), x.ultUsc ? Vb::toDate(a.getData(x.ultUsc)).toString(QStringLiteral("dd.MM.yyyy"))
                                                       : QStringLiteral("-"))
            << n;
        if (r > 1) {
            EXPECT_GE(f.simpa->TextMatrix(r - 1, 1).toInt(), f.simpa->TextMatrix(r, 1).toInt()) << r;
        }
    }
}

// Spy formations on one wheel and on several, the range moved on the draws bar with the
// window open, and a draw added to the archive: every number's row of the results grid
// against the draws, and the summary's counts.
TEST_F(FinestraSpia, TheResultsAgreeWithTheDrawsAsTheRangeMoves)
{
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    const int N = a.NumeroEstrazioni;
    struct Caso
    {
        const char *nome;
        QString formazione;
        std::set<int> rilevamento;
        std::map<int, std::set<int>> verifica;
        int durata, ini, fin;
    };
    const Caso casi[] = {
        {"Bari, verified on Bari and Napoli", QStringLiteral("3.33"), {1}, {{1, {1, 6}}}, 3, N - 2000, N - 300},
        {"three wheels, each on itself and the Nazionale", QStringLiteral("45.54.9"), {2, 5, 8},
         {{2, {2, 11}}, {5, {5, 11}}, {8, {8, 11}}}, 5, N - 900, N},
        {"every wheel on itself, the range's last draws", QStringLiteral("90"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}, {6, {6}}, {7, {7}}, {8, {8}}, {9, {9}}, {10, {10}}, {11, {11}}},
         2, N - 150, N - 1},
    };
    const auto prova = [&](const Caso &k) {
        SCOPED_TRACE(k.nome);
        a.iniric = k.ini;
        a.finric = k.fin;
        f->txtform->setText(k.formazione);
        f->Combo1->setCurrentIndex(0); // Ambata
        f->Combo4->setCurrentIndex(k.durata - 1);
        f->CmdSel[2]->click();
        for (int i : k.rilevamento)
            f->List2->item(i - 1)->setSelected(true);
        f->CmdSel[0]->click();
        for (const auto &[i, ruote] : k.verifica)
            for (int j : ruote)
                f->List1->item(i - 1, j - 1)->setCheckState(Qt::Checked);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        const Riferimento R = riferimento(a, [&] {
            std::set<int> s;
            for (const QString &n : k.formazione.split(QLatin1Char('.')))
                s.insert(n.toInt());
            return s;
        }(), k.rilevamento, k.verifica, k.durata);
        ASSERT_GT(R.validi, 10);
        confrontaNumeri(*f, a, R);
    };
    for (const Caso &k : casi)
        prova(k);
    // A draw added by the archive window (the last one again, three days later) reaches the
    // next run: the range now ends on it.
    TestArchivi::EstrazioneInserita aggiunta(a, N, TestArchivi::copiaEstrazione(a, N, a.getData(N) + 3));
    ASSERT_TRUE(aggiunta.ok()) << aggiunta.errore();
    ASSERT_EQ(a.finric, N + 1);
    Caso finoAllAggiunta = casi[2];
    finoAllAggiunta.nome = "every wheel on itself, up to the draw added";
    finoAllAggiunta.fin = N + 1;
    prova(finoAllAggiunta);
    EXPECT_TRUE(aggiunta.togli());
    fotografa(QStringLiteral("intervallo"));
    a.iniric = 1;
    a.finric = N;
}

} // namespace capogioco_test


namespace capogioco_test {

// Esc pressed midway stops the scan: the window says where it stopped, in the summary and
// in the title that goes to the print and the exports, and shows the counts of the draws
// examined, the same as a complete run over those draws.
TEST_F(FinestraSpia, EscStopsTheScanAndSaysSo)
{
    cl_00_archivioita &a = *ArchiviReali::caricati().lotto;
    f->txtform->setText(QStringLiteral("1"));
    f->Combo1->setCurrentIndex(0); // Ambata
    {
        EscAlPasso esc(3); // at draw 300
        f->CmdElabora->click();
    }
    EXPECT_TRUE(messaggi.isEmpty());
    const QString fermata = QStringLiteral("Ricerca interrotta dopo l'estrazione 299: conteggi parziali");
    EXPECT_TRUE(f->sommario->toPlainText().endsWith(fermata));
    EXPECT_TRUE(f->simpa->Tag().startsWith(QStringLiteral("Numeri Spia\r\nFormazione di 1 numeri: 1 per la sorte: Ambata")));
    EXPECT_TRUE(f->simpa->Tag().endsWith(fermata));
    fotografa(QStringLiteral("esc"));
    std::map<int, std::set<int>> suSeStessa;
    std::set<int> tutte;
    for (int i = 1; i <= 11; ++i) {
        tutte.insert(i);
        suSeStessa[i] = {i};
    }
    a.finric = 299;
    const Riferimento R = riferimento(a, {1}, tutte, suSeStessa, 1);
    a.finric = a.NumeroEstrazioni;
    ASSERT_GT(R.validi, 10);
    confrontaNumeri(*f, a, R);
}

} // namespace capogioco_test

namespace capogioco_test {

// "Estrazioni Spia" on a Lotto wheel and on the SuperEnalotto (its Jolly in a column of its
// own), the range moved with the window open: every number's row of the forecast against the
// draws, and the report naming the last draw of the range.
TEST_F(FinestraSpia, TheSpyDrawsForecastAgreesWithTheDraws)
{
    struct Caso
    {
        const char *nome;
        int gioco, ruota, precedenti, daFine, primaFine;
    };
    const Caso casi[] = {
        {"Lotto, Roma, three draws back", 0, 8, 3, 900, 12},
        {"Lotto, Nazionale, one draw back, up to the last draw", 0, 11, 1, 400, 0},
        {"SuperEnalotto, five draws back", 1, 0, 5, 700, 30},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        f->tipog1->setGioco(k.gioco);
        cl_archivio &a = *ArchiviReali::archivioGioco(k.gioco);
        a.finric = a.NumeroEstrazioni - k.primaFine;
        a.iniric = a.finric - k.daFine;
        f->Combo7->setCurrentIndex(1);
        f->Combo3->setCurrentIndex(k.precedenti - 1);
        if (k.gioco == 0)
            f->Combo2->setCurrentIndex(k.ruota - 1);
        f->CmdElabora->click();
        ASSERT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
        const int posizioni = k.gioco == 0 ? 5 : 7; // the SuperEnalotto's six and its Jolly
        const auto numero = [&](int e, int pos) {
            if (e > a.NumeroEstrazioni)
                return 0;
            return k.gioco == 0 ? a.getEstratto(e, k.ruota, pos) : a.getEstratto(e, pos);
        };
        std::vector<std::array<int, 8>> conta(91);
        const int fin = a.finric, h = k.precedenti;
        for (int j = 1; j <= h; ++j) {
            const int spia = fin - h + j;
            for (int pos = 1; pos <= posizioni; ++pos)
                for (int i = a.iniric; i <= fin - h; ++i)
                    if (numero(i, pos) == numero(spia, pos))
                        for (int q = 1; q <= posizioni && numero(i + j + 1, q) > 0; ++q)
                            ++conta[std::size_t(numero(i + j + 1, q))][std::size_t(q)];
        }
        ASSERT_EQ(f->simpa->Rows(), 91);
        ASSERT_EQ(f->simpa->Cols(), posizioni + 2);
        for (int r = 1; r <= 90; ++r) {
            const int n = f->simpa->TextMatrix(r, 0).toInt();
            int tot = 0;
            for (int q = 1; q <= posizioni; ++q) {
                ASSERT_EQ(f->simpa->TextMatrix(r, q).toInt(), conta[std::size_t(n)][std::size_t(q)]) << n << " " << q;
                tot += q <= 6 ? conta[std::size_t(n)][std::size_t(q)] : 0;
            }
            ASSERT_EQ(f->simpa->TextMatrix(r, posizioni + 1).toInt(), tot) << n;
            if (r > 1) {
                ASSERT_GE(f->simpa->TextMatrix(r - 1, posizioni + 1).toInt(), tot) << r;
            }
        }
        EXPECT_TRUE(f->sommario->toPlainText().endsWith(
            QStringLiteral("Pronostico per l'estrazione successiva a quella del ")
            + Vb::toDate(a.getData(fin)).toString(QStringLiteral("dd.MM.yyyy"))));
        EXPECT_TRUE(f->simpa->Tag().startsWith(QStringLiteral("Numeri Spia / Estrazioni-Spia\r\nRicerca per Estrazioni-Spia\r\n")));
        a.iniric = 1;
        a.finric = a.NumeroEstrazioni;
    }
    fotografa(QStringLiteral("previsione"));
}

} // namespace capogioco_test

namespace capogioco_test {

// Clicks on the header of the results grid sort the numbers under the titles: descending,
// then ascending, then "Data Ult." by date, newest first; the title row stays on top and
// every number keeps its row.
TEST_F(FinestraSpia, HeaderClicksSortTheRowsUnderTheTitles)
{
    f->txtform->setText(QStringLiteral("1"));
    f->Combo1->setCurrentIndex(0); // Ambata
    f->CmdElabora->click();
    f->show();
    QApplication::processEvents();
    const QStringList titoli{QStringLiteral("Numero"), QStringLiteral("Pres."), QStringLiteral("%"),
                             QStringLiteral("Freq."), QStringLiteral("Freq./Pres."), QStringLiteral("Rit"),
                             QStringLiteral("Sto"), QStringLiteral("Data Ult.")};
    const auto riga = [this](int r) {
        QStringList t;
        for (int c = 0; c < f->simpa->Cols(); ++c)
            t << f->simpa->TextMatrix(r, c);
        return t;
    };
    std::set<QString> prima;
    for (int r = 1; r < f->simpa->Rows(); ++r)
        prima.insert(riga(r).join(QLatin1Char('|')));
    ASSERT_EQ(prima.size(), 90U);
    const auto clic = [this](int colonna) {
        QWidget *vp = f->simpa->viewport();
        EventiProva::mouseClick(vp, Qt::LeftButton, QPoint(f->simpa->columnViewportPosition(colonna) + 4, 4));
        EventiProva::settle();
    };
    struct Caso
    {
        int colonna;
        bool discendente;
    };
    for (const Caso &k : {Caso{5, true}, Caso{5, false}, Caso{7, true}}) {
        SCOPED_TRACE(k.colonna);
        clic(k.colonna);
        ASSERT_EQ(f->simpa->Rows(), 91);
        EXPECT_EQ(riga(0), titoli);
        std::set<QString> dopo;
        for (int r = 1; r < f->simpa->Rows(); ++r) {
            dopo.insert(riga(r).join(QLatin1Char('|')));
            if (r == 1)
                continue;
            const QString a = f->simpa->TextMatrix(r - 1, k.colonna), b = f->simpa->TextMatrix(r, k.colonna);
            if (k.colonna == 7) {
                const QDate da = QDate::fromString(a, QStringLiteral("dd.MM.yyyy")),
                            db = QDate::fromString(b, QStringLiteral("dd.MM.yyyy"));
                ASSERT_TRUE(da.isValid() && db.isValid());
                EXPECT_GE(da, db) << r;
            } else {
                EXPECT_EQ(a.toInt() >= b.toInt(), k.discendente || a.toInt() == b.toInt()) << r;
            }
        }
        EXPECT_EQ(dopo, prima);
    }
    fotografa(QStringLiteral("ordinata"));
}

} // namespace capogioco_test

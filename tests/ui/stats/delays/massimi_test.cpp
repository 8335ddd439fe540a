// The ranking window and the record delays window driven through their controls on the real
// archives: grid and report from the search, the largest delay reported under Minimi, the
// chart on the ranking's own game, the exports read back, the detailed search on exactly the
// row's wheels, the refusals, a failed search reported over the previous ranking, the wheel
// menu on a right click; the record list, its summary and chart.
#include "finestrereali.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <common/frmgrafico.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <stats/delays/apriritardi.h>
#include <stats/delays/classificaritardi.h>
#include <stats/delays/frmmaxsto.h>
#include <stats/delays/massimi.h>
#include <stats/delays/ritardistorici.h>
#include <stats/search/ricerca.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>
#include <usertables/cl_tabelle.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <set>
#include <tuple>

namespace massimi_test {

// Answers the next question box with its first button ("Sì").
void rispondiSi()
{
    Modali::allaProssima<QMessageBox>([](QMessageBox *m) {
        for (QAbstractButton *b : m->buttons())
            if (b->text() == QStringLiteral("Sì"))
                b->click();
    });
}

class FinestraClassifica : public FinestreReali::ProvaRitardi
{
protected:
    FinestraClassifica() : ProvaRitardi(10) {}
    void selezioni() override { FinestreReali::selezionaNumeri(*a); }
};

TEST_F(FinestraClassifica, UnitedWheelsRankingFillsGridReportAndChart)
{
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->resize(1000, 700);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("Ambo"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("5"));
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("10"));
    EXPECT_FALSE(f->azioneGrafico->isEnabled());
    f->Option3[1]->setChecked(true);
    EXPECT_TRUE(f->chkunitefull->isEnabled());
    f->Combo4->setCurrentIndex(19);
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    ClassificaRitardi::Opzioni o;
    o.modo = ClassificaRitardi::ModoRuote::Unite;
    o.posizioni = 20;
    const ClassificaRitardi::Risultato r = ClassificaRitardi::Cerca(*s->lotto, o);
    ASSERT_EQ(r.righe.size(), 20u);
    FlexGrid &g = *f->griglia;
    ASSERT_EQ(g.Rows(), 21);
    const QStringList colonne{"Pos", "Ruota", "Formazione", "Rc", "Rc/RN", "Rc/MTMR"};
    for (int c = 0; c < colonne.size(); ++c)
        EXPECT_EQ(g.TextMatrix(0, c), colonne[c]);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(g.TextMatrix(i, 0), QString::number(i));
        EXPECT_EQ(g.TextMatrix(i, 1), QStringLiteral("Tu"));
        EXPECT_EQ(g.TextMatrix(i, 2), r.righe[std::size_t(i - 1)].formazione);
        EXPECT_EQ(g.TextMatrix(i, 3), QString::number(r.righe[std::size_t(i - 1)].ritardo));
    }
    const QString t = f->Text1->toPlainText().remove(QLatin1Char('\r'));
    EXPECT_TRUE(t.startsWith(QStringLiteral("Classifica Ritardi e Presenze\n====================\nRESOCONTO RICERCA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Cinquine per Ambo\tLotto Italiano"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Combinazioni per ruota:\t43.949.268")));
    EXPECT_TRUE(t.contains(QStringLiteral("Max ritardo rilevato:\t%1").arg(r.righe[0].ritardo)));
    EXPECT_TRUE(t.contains(QStringLiteral("Tempo di elaborazione:\t")));
    EXPECT_TRUE(g.Tag().contains(QStringLiteral("RESOCONTO RICERCA")));
    EXPECT_EQ(f->Label6->text(), QStringLiteral("Cinquine per Ambo - Lotto Italiano"));
    EXPECT_TRUE(f->azioneGrafico->isEnabled());
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    Fotografie::salva(f->grab(), QStringLiteral("massimi.png"));

    // After a game change the chart still reads the ranking's own archive.
    f->setGioco(1);
    std::unique_ptr<frmGrafico> c(f->mostraGrafico());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Caption(), QStringLiteral("Cinquine per Ambo - Lotto Italiano al ") + s->lotto->StrData(s->lotto->finric));
    c->resize(900, 500);
    c->show();
    QApplication::processEvents();
    Fotografie::salva(c->grab(), QStringLiteral("massimi_grafico.png"));
}

TEST_F(FinestraClassifica, UnderMinimiTheReportGivesTheLargestDelayOfTheRanking)
{
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->Combo2->setCurrentIndex(0);
    f->Combo3->setCurrentIndex(0);
    f->Combo4->setCurrentIndex(59);
    f->Option2[1]->setChecked(true);
    f->Option3[1]->setChecked(true);
    ASSERT_TRUE(f->elabora());
    const auto &righe = f->risultato().righe;
    ASSERT_EQ(righe.size(), 60u);
    std::int32_t massimo = 0;
    for (const auto &v : righe)
        massimo = std::max(massimo, v.ritardo);
    ASSERT_GT(massimo, righe.front().ritardo) << "the smallest delay is the first row";
    EXPECT_TRUE(f->Text1->toPlainText().remove(QLatin1Char('\r')).contains(QStringLiteral("Max ritardo rilevato:\t%1\n").arg(massimo)));
}

TEST_F(FinestraClassifica, ExportsReadBackAndTheDetailedSearchTakesTheRowsWheels)
{
    TempDataFolder cartella;
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->Combo3->setCurrentIndex(2); // terzine
    f->Combo4->setCurrentIndex(4); // 5 rows
    ASSERT_TRUE(f->elabora());     // Singole
    FlexGrid &g = *f->griglia;
    ASSERT_EQ(g.Rows(), 6);
    QStringList formazioni;
    for (int r = 1; r < g.Rows(); ++r)
        formazioni << g.TextMatrix(r, 2);

    // User table: a new last table of the 90-number set with the rows' formations.
    cl_tabelle tabelle;
    tabelle.setTipoTabella(1);
    Principale::ImpostaTabelle(90, &tabelle);
    const auto primaT = DialoghiTabelle::gestori();
    DialoghiTabelle::Gestori gt = primaT;
    gt.inputTesto = [](const QString &, const QString &, const QString &, QString &r, const QString &) {
        r = QStringLiteral("Classifica");
        return true;
    };
    DialoghiTabelle::imposta(gt);
    rispondiSi();
    EXPECT_TRUE(f->esportaTabella()) << messaggi.join(QLatin1Char('|')).toStdString();
    DialoghiTabelle::imposta(primaT);
    cl_tabelle letta;
    letta.setTipoTabella(1);
    letta.LetturaTabelle();
    ASSERT_GE(letta.numTabelle, 1);
    EXPECT_EQ(letta.getNome(letta.numTabelle), QStringLiteral("Classifica"));
    ASSERT_EQ(letta.getNumForm(letta.numTabelle), formazioni.size());
    for (int i = 0; i < formazioni.size(); ++i)
        EXPECT_EQ(letta.getFormazione(letta.numTabelle, i + 1, 1), formazioni[i]);
    EXPECT_TRUE(messaggi.last().contains(QStringLiteral("giochi a 90 numeri")));
    Principale::ImpostaTabelle(90, nullptr);

    // System: every row's formation a series of the file.
    const QString file = QDir(cartella.path()).filePath(QStringLiteral("classifica.sis"));
    auto fs = Sistemi::finestre();
    const auto primaS = fs;
    fs.dialogoSalva = [&](const QString &, const QString &, const QString &, const QString &) { return file; };
    Sistemi::impostaFinestre(fs);
    rispondiSi();
    EXPECT_TRUE(f->esportaSistema());
    Sistemi::impostaFinestre(primaS);
    cl_sistema sis;
    ASSERT_TRUE(sis.leggiDa(file));
    ASSERT_EQ(sis.numeroserie, formazioni.size());

    // Double click: the row's wheel alone, the Nazionale cleared too.
    s->lotto->setRuotaSel(11, true);
    const QString ruota = g.TextMatrix(1, 1);
    rispondiSi();
    std::unique_ptr<ricerca> r(f->ricercaDettagliata(1));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Combo2->currentText(), formazioni[0]);
    EXPECT_EQ(r->Combo3->currentIndex(), 1);
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(s->lotto->getRuotaSel(w), Principale::SiglaRuota(w) == ruota) << w;
}

TEST_F(FinestraClassifica, RefusalsLeaveThePreviousResults)
{
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->Combo2->setCurrentIndex(2); // Terno
    f->Combo3->setCurrentIndex(1); // 2 numbers
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    f->Option1[1]->setChecked(true);
    f->Combo3->setCurrentIndex(10);
    EXPECT_FALSE(f->elabora());
    EXPECT_TRUE(messaggi.last().contains(QStringLiteral("fino a 10 numeri")));
    f->Option1[0]->setChecked(true);
    f->Option3[2]->setChecked(true);
    f->Combo1->setCurrentIndex(7); // 9 wheels of 10 selected: runs
    f->Combo3->setCurrentIndex(1);
    f->Combo2->setCurrentIndex(1);
    for (int w = 3; w <= 11; ++w)
        s->lotto->setRuotaSel(w, false);
    EXPECT_FALSE(f->elabora());
    EXPECT_TRUE(messaggi.last().contains(QStringLiteral("ruote selezionate")));
    EXPECT_EQ(f->griglia->Rows(), 1);
}

// The main window's strip, running out of memory while the search reads each wheel's delays.
class ProgressEsaurito : public Progress
{
public:
    void msgShow(const QString &m) override { m_messaggio = m; }
    bool doPercent(double, double, double) override
    {
        if (m_messaggio == QStringLiteral("Valutazione ritardi..."))
            throw std::bad_alloc();
        return false;
    }
    void msgHide() override { m_messaggio.clear(); }

private:
    QString m_messaggio;
};

TEST_F(FinestraClassifica, AFailedSearchIsReportedAndKeepsThePreviousRanking)
{
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->Combo3->setCurrentIndex(1); // coppie
    f->Combo4->setCurrentIndex(4); // 5 rows
    ASSERT_TRUE(f->elabora());
    FlexGrid &g = *f->griglia;
    ASSERT_EQ(g.Rows(), 6);
    QStringList prima;
    for (int r = 1; r < g.Rows(); ++r)
        prima << g.TextMatrix(r, 1) + g.TextMatrix(r, 2) + g.TextMatrix(r, 3);
    const QString titolo = f->Label6->text();

    std::vector<Avvisi::Messaggio> avvisi;
    const Avvisi::Gestore vecchio = Avvisi::imposta([&](const Avvisi::Messaggio &m) { avvisi.push_back(m); });
    ProgressEsaurito esaurito;
    Notifiche::Gestori n;
    n.progresso = &esaurito;
    Notifiche::imposta(n);
    f->Combo3->setCurrentIndex(2);
    f->Combo4->setCurrentIndex(7);
    EXPECT_TRUE(f->elabora());
    Notifiche::imposta(Notifiche::Gestori{});
    Avvisi::imposta(vecchio);

    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].titolo, modLanguage::TestoLingua("errore", "dialog", "Errore"));
    EXPECT_EQ(avvisi[0].testo, QStringLiteral("Errore 7:\r\nMemoria esaurita"));
    EXPECT_EQ(avvisi[0].icona, Avvisi::Icona::Errore);
    EXPECT_EQ(avvisi[0].paginaAiuto, f->paginahelp);
    ASSERT_EQ(g.Rows(), 6);
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, 1) + g.TextMatrix(r, 2) + g.TextMatrix(r, 3), prima[r - 1]);
    EXPECT_EQ(f->Label6->text(), titolo);
    EXPECT_EQ(f->risultato().righe.size(), 5u);
    EXPECT_TRUE(f->azioneGrafico->isEnabled());
    EXPECT_TRUE(f->Text1->toPlainText().contains(QStringLiteral("Terzine per Ambo")));
}

TEST_F(FinestraClassifica, RightClickOnTheFormOrTheOptionCaptionsOpensTheWheelMenu)
{
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->resize(1000, 700);
    f->show();
    QApplication::processEvents();
    int menu = 0;
    ServiziUi::Gestori sg = ServiziUi::gestori();
    sg.menuRuote = [&menu](const QPoint &) { ++menu; };
    const ServiziUi::Gestori primaSg = ServiziUi::imposta(sg);
    const auto destro = [](QWidget *w, QPoint p) { QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, p); };
    int attesi = 0;
    for (const char *nome : {"Label1", "Label2", "Label3"}) {
        auto *l = f->findChild<QLabel *>(QLatin1String(nome));
        ASSERT_NE(l, nullptr) << nome;
        destro(l, QPoint(2, 2));
        EXPECT_EQ(menu, ++attesi) << nome;
    }
    destro(f.get(), QPoint(0, f->height() - 1)); // the bare form
    EXPECT_EQ(menu, ++attesi);
    destro(f->Combo2, QPoint(3, 3));
    destro(f->CmdElabora, QPoint(3, 3));
    QTest::mouseClick(f->findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(menu, attesi);
    ServiziUi::imposta(primaSg);
}

// At the window's own size the hint under the options is written whole: it wraps inside its
// column instead of running past the page's right edge.
TEST_F(FinestraClassifica, TheOptionsHintWrapsInsideThePageAtTheDefaultSize)
{
    std::unique_ptr<massimi> f(ApriClassifica(nullptr, 0));
    f->show();
    QApplication::processEvents();
    auto *l = f->findChild<QLabel *>(QStringLiteral("Label4(0)"));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->text().endsWith(QLatin1String("del gioco considerato.")));
    EXPECT_TRUE(l->wordWrap());
    const QWidget *pagina = l->parentWidget();
    EXPECT_TRUE(pagina->rect().contains(l->geometry()))
        << l->x() << "," << l->y() << " " << l->width() << "x" << l->height() << " in " << pagina->width() << "x"
        << pagina->height();
    EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    Fotografie::aRichiesta(*f, QStringLiteral("classifica_opzioni.png"));
}

TEST_F(FinestraClassifica, RecordDelaysWindowListsSummarisesAndCharts)
{
    for (int n = 1; n <= 90; ++n)
        s->lotto->setNumero(n, n <= 30);
    std::unique_ptr<frmMaxSto> f(ApriMaxSto(nullptr, 0));
    f->resize(1000, 650);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("3"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("Ambo"));
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    f->Combo1->setCurrentIndex(1);
    f->Check1->setChecked(true);
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    RitardiStorici::Opzioni o;
    o.numeri = 2;
    o.posizioni = RitardiStorici::TuttePosizioni();
    const RitardiStorici::Risultato r = RitardiStorici::Calcola(*s->lotto, o);
    ASSERT_EQ(r.classifica.size(), 20u);
    FlexGrid &g = *f->g;
    ASSERT_EQ(g.Rows(), 21);
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Ruote"));
    for (int i = 1; i <= 20; ++i) {
        const auto &v = r.classifica[std::size_t(i - 1)];
        EXPECT_EQ(g.TextMatrix(i, 1), v.testo);
        EXPECT_EQ(g.TextMatrix(i, 2), QStringLiteral("Tu"));
        EXPECT_EQ(g.TextMatrix(i, 3), QString::number(v.ritardo + Principale::RitStorico()));
        EXPECT_EQ(g.TextMatrix(i, 4), Vb::toDateTime(v.data).date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    const QStringList righe = f->Text1->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringLiteral("Lotto Italiano, 2 numeri per Ambo, 30 numeri in gioco"));
    EXPECT_EQ(righe[2], QStringLiteral("MTMR: %1  Posizioni: Tutte").arg(qRound(f->mtmr())));
    Fotografie::salva(f->grab(), QStringLiteral("frmmaxsto.png"));
    std::unique_ptr<frmGrafico> c(f->graficoStorico());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Caption().startsWith(QStringLiteral("Grafico Storico Lotto Italiano, 2 numeri")));
    c->resize(800, 450);
    c->show();
    QApplication::processEvents();
    Fotografie::salva(c->grab(), QStringLiteral("frmmaxsto_grafico.png"));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<frmGrafico *>(w); x && x != c.get())
            x->close();

    // Fewer active positions than the sorte: refused, the grid kept.
    f->posizioniAttive = QList<bool>(21, false);
    f->posizioniAttive[1] = true;
    EXPECT_FALSE(f->elabora());
    EXPECT_TRUE(messaggi.last().contains(QStringLiteral("numero di posizioni sufficiente")));
    EXPECT_EQ(g.TextMatrix(1, 1), r.classifica[0].testo);
    for (int n = 1; n <= 90; ++n)
        s->lotto->setNumero(n, true);
}

// The record delays against a count walked draw by draw in the test: for every pair of the
// selected numbers, the valid draws (active, one selected wheel drawn) between two hits, a hit
// being `sorte` of its numbers out together on one wheel; united wheels count the draws, each
// wheel apart counts its own. Equal delays keep the earliest first.
TEST_F(FinestraClassifica, RecordDelaysAgreeWithADrawByDrawCountOverTheRange)
{
    cl_archivio &a = *s->lotto;
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, n <= 12);
    struct Caso
    {
        int sorte;
        bool separate;
        int inizio, fine; // the range
    };
    const Caso casi[] = {
        {2, false, 1, a.NumeroEstrazioni},
        {1, true, a.NumeroEstrazioni - 3000, a.NumeroEstrazioni - 100},
    };
    std::unique_ptr<frmMaxSto> f(ApriMaxSto(nullptr, 0));
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.sorte);
        a.iniric = k.inizio;
        a.finric = k.fine;
        f->Combo1->setCurrentIndex(1);
        f->Combo2->setCurrentIndex(k.sorte - 1);
        f->Combo3->setCurrentIndex(k.separate ? 1 : 0);
        ASSERT_TRUE(f->elabora());
        struct Chiusura
        {
            int ritardo, estrazione, ruota;
            QString numeri;
        };
        std::vector<Chiusura> chiusure; // in draw order
        std::array<int, 12> valide{};
        std::map<std::tuple<int, int, int>, int> ultima; // (wheel or 0, x, y) -> its count at the last hit
        for (int e = k.inizio; e <= k.fine; ++e) {
            bool valida = false;
            for (int w = 1; w <= 10; ++w)
                valida = valida || a.getEstratto(e, w, 1) != 0;
            if (!a.getEstrProc(e) || !valida)
                continue;
            ++valide[0];
            std::set<std::pair<int, int>> chiuse; // united wheels close a pair once a draw
            for (int w = 1; w <= 10; ++w) {
                if (a.getEstratto(e, w, 1) == 0)
                    continue;
                const int t = k.separate ? w : 0;
                if (k.separate)
                    ++valide[t];
                for (int x = 1; x <= 12; ++x)
                    for (int y = x + 1; y <= 12; ++y) {
                        int dentro = 0;
                        for (int p = 1; p <= 5; ++p)
                            dentro += a.getEstratto(e, w, p) == x || a.getEstratto(e, w, p) == y;
                        if (dentro < k.sorte || (!k.separate && !chiuse.insert({x, y}).second))
                            continue;
                        int &l = ultima[{t, x, y}];
                        chiusure.push_back({valide[t] - l - 1, e, w,
                                            QStringLiteral("%1.%2").arg(x, 2, 10, QLatin1Char('0')).arg(y, 2, 10, QLatin1Char('0'))});
                        l = valide[t];
                    }
            }
        }
        std::stable_sort(chiusure.begin(), chiusure.end(),
                         [](const Chiusura &x, const Chiusura &y) { return x.ritardo > y.ritardo; });
        ASSERT_GE(chiusure.size(), 20u);
        std::set<QString> attese, viste;
        for (int i = 1; i <= 20; ++i) {
            const Chiusura &c = chiusure[std::size_t(i - 1)];
            EXPECT_EQ(f->g->TextMatrix(i, 3), QString::number(c.ritardo + Principale::RitStorico())) << i;
            attese.insert(c.numeri + QLatin1Char(' ') + (k.separate ? Principale::SiglaRuota(c.ruota) : QString()) + QLatin1Char(' ')
                          + Vb::toDateTime(a.getData(c.estrazione)).date().toString(QStringLiteral("dd.MM.yyyy")));
            // A pair closed as drawn keeps the draw's order: read it ascending.
            QStringList coppia = f->g->TextMatrix(i, 1).split(QLatin1Char('.'));
            coppia.sort();
            viste.insert(coppia.join(QLatin1Char('.')) + QLatin1Char(' ') + (k.separate ? f->g->TextMatrix(i, 2) : QString())
                         + QLatin1Char(' ') + f->g->TextMatrix(i, 4));
        }
        EXPECT_EQ(viste, attese);
        const QStringList righe = f->Text1->toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        ASSERT_EQ(righe.size(), 3);
        EXPECT_EQ(righe[0], QStringLiteral("Lotto Italiano, 2 numeri per %1, 12 numeri in gioco")
                                .arg(Principale::NomeSorte(k.sorte).value_or(QString())));
        EXPECT_TRUE(righe[1].contains(QStringLiteral(" [%1] a ").arg(k.inizio))) << righe[1].toStdString();
        EXPECT_TRUE(righe[1].endsWith(QStringLiteral(" [%1] (%2 estrazioni)").arg(k.fine).arg(k.fine - k.inizio + 1)))
            << righe[1].toStdString();
    }
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
}

// The hourly WinForLife: the date of the draw closing each record carries its hour, since a day
// holds many draws. Draw e of the small archive is at 7 + e o'clock of 2026/03/01.
TEST_F(FinestraClassifica, RecordDelaysOfHourlyDrawsShowTheHour)
{
    auto wfl = ArchiviReali::winForLifeOrarioLetto(60);
    ASSERT_TRUE(wfl);
    frmMaxSto *f = nullptr;
    ArchiviReali::ArchivioInstallato<frmMaxSto> installato(6, wfl.get(), f);
    f = ApriMaxSto(nullptr, 6);
    f->Combo1->setCurrentIndex(1);
    QTest::mouseClick(f->CmdElabora, Qt::LeftButton);
    RitardiStorici::Opzioni o;
    o.numeri = 2;
    o.posizioni = RitardiStorici::TuttePosizioni();
    const RitardiStorici::Risultato r = RitardiStorici::Calcola(*wfl, o);
    ASSERT_FALSE(r.classifica.empty());
    const FlexGrid &g = *f->g;
    for (std::size_t i = 0; i < r.classifica.size(); ++i) {
        const int e = r.classifica[i].estrazione;
        ASSERT_GE(e, 1);
        const int ore = 7 + e;
        EXPECT_EQ(g.TextMatrix(int(i) + 1, 4), QString::asprintf("%02d/03/26 %02d:00", 1 + ore / 24, ore % 24)) << i;
    }
}

} // namespace massimi_test

#include <systems/frmdbsistemi.h>
#include <systems/frmspoglio.h>
#include <systems/frmgestsist.h>

#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <controls/vqbuttons_h.h>
#include <platform/flexgrid.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>
#include <systems/cl_sistema.h>
#include <systems/filesistema.h>
#include <systems/finestresistemi.h>

#include "support/allamodale.h"
#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPrinter>
#include <QTextStream>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace frmgestsist_test {

// Answers the next modal window that shows (a message box) by pressing a button by text.
void premiNellaProssimaModale(const QString &pulsante, QStringList *testi = nullptr)
{
    Modali::allaProssima([pulsante, testi](QWidget *modale) {
        auto *m = qobject_cast<QMessageBox *>(modale);
        if (!m) {
            if (testi) {
                QStringList parti;
                for (QLabel *l : modale->findChildren<QLabel *>())
                    parti << l->text();
                *testi << parti.join(QLatin1Char('\n'));
            }
            modale->close();
            return;
        }
        if (testi)
            *testi << m->text();
        for (QAbstractButton *b : m->buttons()) {
            if (b->text() == pulsante) {
                b->click();
                return;
            }
        }
        m->reject();
    });
}

QStringList righe(const frmGestSist &w)
{
    QStringList r;
    auto *m = w.List1->model();
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, 0).data().toString();
    return r;
}

void salvaImmagine(QWidget &w, const char *nome)
{
    Fotografie::aRichiesta(w, QString::fromLatin1(nome) + QStringLiteral(".png"));
}

// A system of real SuperEnalotto draws: series of 6 numbers, one per draw.
QStringList serieReali(int quante)
{
    QFile f(TestPaths::sharedDataFile(QStringLiteral("superenalotto.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    QStringList r;
    while (!in.atEnd() && r.size() < quante) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() >= 7)
            r << c.mid(1, 6).join(QLatin1Char('.'));
    }
    return r;
}

class GestioneSistemi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modLanguage::ImpostaFileLingua(m_dati.file(QStringLiteral("lang.ita")));
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        Sistemi::FinestreSistemi f;
        f.domanda = [this](const QString &, const QString &testo, Sistemi::Pulsanti, Sistemi::IconaDomanda) {
            domande << testo;
            return int(Sistemi::Si);
        };
        f.opzioni = [this](Sistemi::SceltaOpzioni &o) {
            if (scelte.empty())
                return false;
            o.scelta = scelte.front();
            scelte.pop_front();
            return true;
        };
        f.importa = [this](Sistemi::SceltaImporta &s) {
            s.risposta = 2;
            if (durante)
                durante();
            return importaAppunti;
        };
        f.appunti = [this] { return appunti; };
        f.dialogoSalva = [this](const QString &, const QString &, const QString &, const QString &) { return salvaIn; };
        f.dialogoApri = [this](const QString &, const QString &, const QString &) { return apriDa; };
        f.dialogoStampa = [](bool *piu) {
            *piu = true;
            return 3;
        };
        f.inputTesto = [this](const QString &, const QString &, QString &r, const QString &) {
            if (digitati.empty())
                return false;
            r = digitati.front();
            digitati.pop_front();
            return true;
        };
        f.sceltaNumeri = [this](QString &t, int) {
            t = formazioneScelta;
            return !t.isEmpty();
        };
        Sistemi::impostaFinestre(f);
        Principale::ImpostaApertura([](const QString &url) {
            aperti() << url;
            return true;
        });
        aperti().clear();
    }
    void TearDown() override
    {
        Sistemi::impostaFinestre({});
        Avvisi::imposta(m_avvisi);
        Principale::ImpostaApertura(nullptr);
    }
    static QStringList &aperti()
    {
        static QStringList l;
        return l;
    }
    std::unique_ptr<cl_sistema> sistema(const QStringList &serie)
    {
        auto s = std::make_unique<cl_sistema>();
        for (const QString &t : serie)
            s->addFormazioneSil(t, false);
        s->ricalcola();
        return s;
    }
    // Takes the matrices the data folder ships out of its "Sistemi", for the tests of a database
    // holding only their own.
    void svuotaDatabase()
    {
        const QDir cartella(m_dati.file(QStringLiteral("Sistemi")));
        for (const QString &n : cartella.entryList({QStringLiteral("*.kvs")}, QDir::Files))
            QFile::remove(cartella.filePath(n));
    }
    QAction *azione(frmGestSist &w, const char *chiave)
    {
        return w.Toolbar1->findChild<QAction *>(QLatin1String(chiave));
    }

    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
    QStringList domande;
    std::deque<int> scelte;
    std::deque<QString> digitati;
    bool importaAppunti = true;
    QString appunti;
    QString salvaIn;
    QString apriDa;
    QString formazioneScelta;
    std::function<void()> durante;
};

TEST_F(GestioneSistemi, FinestraNuovaVuota)
{
    frmGestSist w;
    w.show();
    EXPECT_EQ(w.List1->model()->rowCount(), 0);
    EXPECT_EQ(w.lblcosto->text(), QStringLiteral("Sistema vuoto.\r\n"));
    EXPECT_EQ(w.pannelli[0]->text(), QStringLiteral("Nome: <nessun nome>"));
    EXPECT_EQ(w.pannelli[1]->text(), QStringLiteral("0 serie di 0 numeri"));
    EXPECT_EQ(w.pannelli[2]->text(), QStringLiteral("0 numeri presenti"));
    EXPECT_FALSE(w.btnGest[2]->isEnabled());
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Gestione Sistemi - [")));
    // The generator opens from here; windows of other parts of the program stay disabled.
    EXPECT_TRUE(w.btnGest[5]->isEnabled());
    EXPECT_FALSE(w.CmdEsporta[2]->isEnabled());
    salvaImmagine(w, "gestsist_vuoto");
}

TEST_F(GestioneSistemi, StatiDeiPulsantiSecondoLeSerie)
{
    frmGestSist w;
    struct Caso
    {
        QStringList serie;
        bool estrai, disordina, esplodi;
    };
    const std::vector<Caso> casi = {
        {{QStringLiteral("1.2")}, false, false, true},
        {{QStringLiteral("1.2"), QStringLiteral("3")}, true, false, true},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, true, true, false},
    };
    for (const Caso &c : casi) {
        w.SistSet(sistema(c.serie));
        w.aggiornaStati();
        for (const char *k : {"estrai", "inverti", "normalizza", "invers", "ordinalung"})
            EXPECT_EQ(azione(w, k)->isEnabled(), c.estrai) << k;
        EXPECT_EQ(azione(w, "disordina")->isEnabled(), c.disordina);
        EXPECT_EQ(azione(w, "esplodi")->isEnabled(), c.esplodi);
        EXPECT_FALSE(azione(w, "edit")->isEnabled());
        EXPECT_TRUE(w.btnGest[2]->isEnabled());
    }
    w.List1->setCurrentIndex(w.List1->model()->index(1, 0));
    w.aggiornaStati();
    EXPECT_TRUE(azione(w, "edit")->isEnabled());
}

TEST_F(GestioneSistemi, ApreSalvaERifiutaFileDanneggiati)
{
    QStringList serie;
    for (int i = 0; i < 120; ++i)
        serie << QStringLiteral("05.12.33");
    auto s = sistema(serie);
    const QString file = m_dati.file(QStringLiteral("centoventi.sis"));
    ASSERT_TRUE(s->salvaSu(file));
    frmGestSist w;
    QString nome = file;
    w.SistOpen(nome);
    ASSERT_EQ(w.List1->model()->rowCount(), 120);
    EXPECT_EQ(righe(w)[6], QStringLiteral("  7] 05.12.33"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gestione Sistemi - ") + file);
    EXPECT_EQ(w.pannelli[1]->text(), QStringLiteral("120 serie di 3 numeri"));
    EXPECT_TRUE(w.lblcosto->text().contains(QStringLiteral("Sistema non giocabile al SuperEnalotto.")));
    EXPECT_FALSE(w.btnGest[2]->isEnabled());

    const QString rotto = m_dati.file(QStringLiteral("rotto.sis"));
    QByteArray dati;
    ASSERT_TRUE(SafeFile::load(file, &dati));
    ASSERT_TRUE(SafeFile::save(rotto, dati.left(dati.size() / 2)));
    QString n2 = rotto;
    w.SistOpen(n2);
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(w.List1->model()->rowCount(), 120);
    EXPECT_EQ(w.sistema()->nomeFileSist, file);

    // An unsaved system and Cancel: nothing opened, the system and list as they were.
    w.comandoToolbar(QStringLiteral("ordina"));
    ASSERT_FALSE(w.sistema()->salvato);
    premiNellaProssimaModale(QStringLiteral("Annulla"));
    QString n3 = file;
    w.SistOpen(n3);
    EXPECT_FALSE(w.sistema()->salvato);
    EXPECT_EQ(w.List1->model()->rowCount(), 120);

    // Yes with a cancelled save stops the opening too.
    premiNellaProssimaModale(QStringLiteral("Sì"));
    salvaIn.clear();
    QString n4 = file;
    w.SistOpen(n4);
    EXPECT_FALSE(w.sistema()->salvato);
}

TEST_F(GestioneSistemi, OperazioniDellaToolbar)
{
    frmGestSist w;
    w.SistSet(sistema({QStringLiteral("01.02"), QStringLiteral("03.04"), QStringLiteral("05.06")}));
    const QString caption = w.windowTitle();
    w.comandoToolbar(QStringLiteral("inverti"));
    EXPECT_EQ(righe(w), (QStringList{QStringLiteral("1] 05.06"), QStringLiteral("2] 03.04"), QStringLiteral("3] 01.02")}));
    EXPECT_FALSE(w.sistema()->salvato);
    EXPECT_EQ(w.windowTitle(), caption);

    w.SistSet(sistema({QStringLiteral("05.10"), QStringLiteral("10.40")}));
    w.comandoToolbar(QStringLiteral("normalizza"));
    EXPECT_EQ(righe(w), (QStringList{QStringLiteral("1] 01.02"), QStringLiteral("2] 02.03")}));
    EXPECT_EQ(w.pannelli[2]->text(), QStringLiteral("3 numeri presenti"));
    w.comandoToolbar(QStringLiteral("invers"));
    EXPECT_EQ(righe(w), (QStringList{QStringLiteral("1] 03"), QStringLiteral("2] 01")}));
    scelte = {0};
    w.comandoToolbar(QStringLiteral("trasla"));
    EXPECT_EQ(righe(w), (QStringList{QStringLiteral("1] 04"), QStringLiteral("2] 02")}));
    w.comandoToolbar(QStringLiteral("ordinalung"));
    w.comandoToolbar(QStringLiteral("disordina"));
    EXPECT_EQ(w.List1->model()->rowCount(), 2);

    // A system of 11 numbers a series cannot be played on one draw.
    w.SistSet(sistema({QStringLiteral("1.2.3.4.5.6.7.8.9.10.11")}));
    EXPECT_EQ(w.pannelli[1]->text(), QStringLiteral("1 serie di 11 numeri"));
}

TEST_F(GestioneSistemi, ImportaDagliAppuntiEReport)
{
    frmGestSist w;
    w.show();
    appunti = QStringLiteral("1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n2 3 4 5 6 7 8 9\r\n");
    w.CmdImporta->click();
    QApplication::processEvents();
    ASSERT_EQ(w.List1->model()->rowCount(), 3);
    EXPECT_FALSE(w.InEsecuzione);
    EXPECT_EQ(w.pannelli[1]->text(), QStringLiteral("3 serie da 6 a 8 numeri"));
    EXPECT_TRUE(w.lblcosto->text().contains(QStringLiteral("Costo del sistema per il SuperEnalotto: 30,00 €")));

    // Coverage report of pairs into the documents folder.
    scelte = {1};
    w.CmdRappFreq->click();
    const QString rap = Principale::CartellaDocumenti() + QStringLiteral("rapfreq.txt");
    ASSERT_TRUE(QFile::exists(rap));
    QByteArray testo;
    ASSERT_TRUE(SafeFile::load(rap, &testo));
    EXPECT_TRUE(Ansi::decode(testo).contains(QStringLiteral("Coppie totali: 36")));
    ASSERT_FALSE(aperti().isEmpty());
    EXPECT_TRUE(aperti().last().endsWith(QStringLiteral("rapfreq.txt")));

    w.CmdEsporta[3]->click();
    QByteArray lista;
    ASSERT_TRUE(SafeFile::load(Principale::CartellaDocumenti() + QStringLiteral("sviluppo sistema.txt"), &lista));
    EXPECT_TRUE(lista.startsWith("Sviluppo sistema di 3 serie\r\n"));

    // Export as a matrix: refused, the numbers are not 1..9 in full columns.
    QStringList rifiuti;
    premiNellaProssimaModale(QStringLiteral("Ok"), &rifiuti);
    w.CmdEsporta[1]->click();
    ASSERT_EQ(rifiuti.size(), 1);
    EXPECT_TRUE(rifiuti[0].contains(QStringLiteral("contiene serie di lunghezza diversa")));
    salvaImmagine(w, "gestsist_importato");
}

TEST_F(GestioneSistemi, EsportaMatriceERileggi)
{
    svuotaDatabase();
    frmGestSist w;
    w.SistSet(sistema({QStringLiteral("01.02.03"), QStringLiteral("01.02.04"), QStringLiteral("01.03.04"),
                       QStringLiteral("02.03.04")}));
    digitati = {QStringLiteral("2,3"), QStringLiteral("Autore di prova")};
    salvaIn = m_dati.file(QStringLiteral("Sistemi/04030203.kvs"));
    w.CmdEsporta[1]->click();
    ASSERT_TRUE(QFile::exists(salvaIn));
    EXPECT_EQ(QFileInfo(salvaIn).size(), 63 + 5 * 4);

    // The matrix browser lists it with the bound, the type and the complement.
    frmDBSistemi db;
    db.Combo[1]->setCurrentIndex(0);
    db.Combo[2]->setCurrentIndex(0);
    db.Combo[3]->setCurrentIndex(0);
    ASSERT_EQ(db.ListView1->topLevelItemCount(), 1);
    const QTreeWidgetItem *it = db.ListView1->topLevelItem(0);
    EXPECT_EQ(it->text(0), QStringLiteral("4"));
    EXPECT_EQ(it->text(4), QStringLiteral("4"));
    EXPECT_EQ(it->text(9), QStringLiteral("Autore di prova"));
    EXPECT_EQ(it->text(10), QStringLiteral("-"));
    EXPECT_TRUE(db.Label5->text().startsWith(QStringLiteral("1 sistemi elencati (su 1 presenti)")));
    // The stakes button follows the stakes editor the program installs.
    EXPECT_EQ(db.CmdPoste->isEnabled(), bool(frmSpoglio::editorPoste()));
    db.resize(1100, 500);
    db.show();
    salvaImmagine(db, "dbsistemi");

    // Esc while the third of three matrices is read: the two read stay listed, marked incomplete.
    for (const char *copia : {"Sistemi/04030203b.kvs", "Sistemi/04030203c.kvs"})
        ASSERT_TRUE(QFile::copy(salvaIn, m_dati.file(QLatin1String(copia))));
    {
        EscAlPasso esc(3);
        db.ElencaMatrici();
    }
    EXPECT_EQ(db.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(db.Label5->text(), QStringLiteral("2 sistemi elencati (su 3 presenti) - Elaborazione interrotta dall'utente: "
                                                "elenco incompleto."));
    EXPECT_TRUE(db.Combo[3]->isEnabled());
    db.ElencaMatrici();
    EXPECT_EQ(db.ListView1->topLevelItemCount(), 3);
    EXPECT_TRUE(db.Label5->text().startsWith(QStringLiteral("3 sistemi elencati (su 3 presenti)")));
    EXPECT_FALSE(db.Label5->text().contains(QStringLiteral("interrotta")));
}

TEST_F(GestioneSistemi, CentomilaSerieSiApronoSubito)
{
    auto s = std::make_unique<cl_sistema>();
    QList<std::int16_t> numeri = {5, 1, 2, 3, 4, 5};
    for (int i = 0; i < 100000; ++i) {
        numeri[5] = std::int16_t(5 + i % 80);
        s->aggiungiNumeri(numeri, false);
    }
    s->ricalcola();
    frmGestSist w;
    w.SistSet(std::move(s));
    EXPECT_EQ(w.List1->model()->rowCount(), 100000);
    EXPECT_EQ(w.List1->model()->index(99999, 0).data().toString(), QStringLiteral("100000] 01.02.03.04.84"));
}

TEST_F(GestioneSistemi, SistemaRealeStampatoInPdf)
{
    const QStringList serie = serieReali(300);
    if (serie.isEmpty())
        FAIL() << "real archive superenalotto.txt missing (the build unpacks data/estrazioni)";
    StampaQt::installa();
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    p.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dati.file(QStringLiteral("tabulato.pdf"));
    p.setOutputFileName(pdf);
    for (const char *k : {"StampaOutput", "MostraAnteprima", "DialogoStampaTab"})
        Principale::ScriviIni(QStringLiteral("Stampa"), QString::fromLatin1(k),
                              QString::fromLatin1(k[0] == 'S' ? "1" : "0"));
    frmGestSist w;
    w.SistSet(sistema(serie));
    w.resize(1000, 650);
    w.show();
    EXPECT_EQ(w.List1->model()->rowCount(), 300);
    salvaImmagine(w, "gestsist_reale");
    w.btnGest[4]->click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// Closing while an import runs is refused with its message, and the import goes on.
TEST_F(GestioneSistemi, ChiusuraRifiutataDuranteLImportazione)
{
    auto *w = new frmGestSist;
    w->show();
    QStringList rifiuti;
    bool chiusa = true;
    durante = [&] {
        EXPECT_TRUE(w->InEsecuzione);
        premiNellaProssimaModale(QStringLiteral("Ok"), &rifiuti);
        chiusa = w->close();
    };
    appunti = QStringLiteral("1.2.3");
    w->CmdImporta->click();
    EXPECT_FALSE(chiusa);
    ASSERT_EQ(rifiuti.size(), 1);
    EXPECT_TRUE(rifiuti[0].contains(QStringLiteral("Attendere il completamento dell'esecuzione per chiudere la finestra.")));
    EXPECT_EQ(w->List1->model()->rowCount(), 1);
    EXPECT_FALSE(w->InEsecuzione);
    w->sistema()->salvato = true;
    EXPECT_TRUE(w->close());
}

TEST_F(GestioneSistemi, DatabaseVuotoLoDice)
{
    svuotaDatabase();
    QStringList testi;
    premiNellaProssimaModale(QStringLiteral("Ok"), &testi);
    frmDBSistemi db;
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi[0].contains(QStringLiteral("Nessuna matrice trovata nella cartella 'Sistemi'.")));
    EXPECT_EQ(db.ListView1->topLevelItemCount(), 0);
    QStringList vuoto;
    premiNellaProssimaModale(QStringLiteral("Ok"), &vuoto);
    db.CmdStampa->click();
    ASSERT_EQ(vuoto.size(), 1);
    EXPECT_TRUE(vuoto[0].contains(QStringLiteral("Nessun elemento in elenco.")));
}

template <class T> T *nuovaFinestra()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// A new data folder lists the matrices it ships, every one of them with any parameters.
TEST_F(GestioneSistemi, DatabaseSpeditoElencato)
{
    const int spedite = int(QDir(m_dati.file(QStringLiteral("Sistemi")))
                                .entryList({QStringLiteral("*.kvs")}, QDir::Files)
                                .size());
    ASSERT_GT(spedite, 0);
    frmDBSistemi db;
    for (int c = 1; c <= 3; ++c)
        db.Combo[std::size_t(c)]->setCurrentIndex(0);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db.ListView1->topLevelItemCount(), spedite);
    EXPECT_TRUE(db.Label5->text().startsWith(QStringLiteral("%1 sistemi elencati (su %1 presenti)").arg(spedite)))
        << db.Label5->text().toStdString();
}

TEST_F(GestioneSistemi, TestFormazioneEGraficoFrequenze)
{
    frmGestSist w;
    w.SistSet(sistema({QStringLiteral("01.02.03"), QStringLiteral("04.05.06")}));
    scelte = {0};
    formazioneScelta = QStringLiteral("1.2.4");
    w.CmdTest->click();
    auto *t = nuovaFinestra<frmMultiTab>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Test Formazione su Sistema  1.2.4"));
    FlexGrid *ris = t->grid(0);
    EXPECT_EQ(ris->TextMatrix(0, 0), QStringLiteral("Test della formazione di 3 numeri:"));
    EXPECT_EQ(ris->TextMatrix(1, 0), QStringLiteral("01.02.04"));
    EXPECT_EQ(ris->TextMatrix(4, 1), QStringLiteral("Frequenza"));
    EXPECT_EQ(ris->TextMatrix(5, 0), QStringLiteral("1 (Ambate)"));
    EXPECT_EQ(ris->TextMatrix(5, 1), QStringLiteral("3"));
    EXPECT_EQ(ris->TextMatrix(6, 1), QStringLiteral("1"));
    EXPECT_EQ(ris->TextMatrix(7, 1), QStringLiteral("0"));
    FlexGrid *det = t->grid(1);
    ASSERT_EQ(det->Rows(), 3);
    EXPECT_EQ(det->TextMatrix(1, 1), QStringLiteral("01.02.03"));
    EXPECT_EQ(det->TextMatrix(1, 2), QStringLiteral("2"));
    EXPECT_EQ(det->TextMatrix(2, 2), QStringLiteral("1"));
    t->resize(760, 360);
    salvaImmagine(*t, "test_formazione");
    t->close();
    delete t;

    // SuperEnalotto: the series of 3 numbers cannot be played (fewer than 6 numbers).
    scelte = {1};
    QStringList rifiuti;
    premiNellaProssimaModale(QStringLiteral("Ok"), &rifiuti);
    w.CmdTest->click();
    ASSERT_EQ(rifiuti.size(), 1);
    EXPECT_TRUE(rifiuti[0].contains(QStringLiteral("formazioni con meno di")));

    w.SistSet(sistema({QStringLiteral("05.10"), QStringLiteral("10.20")}));
    w.CmdGrafico->click();
    auto *g = nuovaFinestra<frmGrafico>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Frequenza dei Numeri nel Sistema"));
    g->resize(600, 400);
    salvaImmagine(*g, "grafico_frequenze");
    g->close();
    delete g;
}

} // namespace frmgestsist_test

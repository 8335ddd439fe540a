// The generator window driven offscreen: its rules and defaults, each source, the
// conditioning, the reduction with a record search, a stop, the result opened in the manager
// and saved, the filter tree edited by its tool bars, popups and drag and drop, and the filter
// test on a system file. Results are checked against counts made here.
#include <generator/editorefiltro.h>
#include <generator/frmsistemigen.h>
#include <generator/immaginischede.h>
#include <generator/testfiltro.h>

#include <common/ctlnumsel.h>
#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/poste.h>
#include <core/testi.h>
#include <filter/cl_filtro.h>
#include <filter/finestrefiltro.h>
#include <filter/vistealbero.h>
#include <generator/testfiltrosistema.h>
#include <platform/flexgrid.h>
#include <systems/cl_sistema.h>
#include <systems/filesistema.h>
#include <systems/finestresistemi.h>
#include <systems/frmgestsist.h>

#include "engine/generator/colonneprova.h"
#include "support/escalpasso.h"
#include "support/finestraaperta.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>

namespace frmsistemigen_test {

using Serie = std::vector<int>;

void salvaImmagine(QWidget &w, const char *nome)
{
    Fotografie::salva(w.grab(), QStringLiteral("genwin_%1.png").arg(QLatin1String(nome)));
}

std::vector<Serie> serieDelRisultato(const cl_sistema &s)
{
    std::vector<Serie> r;
    for (int i = 1; i <= s.numeroserie; ++i) {
        Serie x;
        for (int j = 1; j <= s.num1max; ++j)
            if (s.getNumero(i, j) > 0)
                x.push_back(s.getNumero(i, j));
        r.push_back(x);
    }
    return r;
}

// Every pair (or i-set) of the numbers meets a series in at least g numbers.
bool copre(const std::vector<Serie> &serie, const Serie &numeri, int g, int i)
{
    for (const auto &[t, premi] : colonneprova::premiPerGruppo(serie, numeri, g, i))
        if (premi == 0)
            return false;
    return true;
}

using colonneprova::condizionePari;
using colonneprova::pari;

class Generatore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modLanguage::ImpostaFileLingua(m_dati.file(QStringLiteral("lang.ita")));
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        Sistemi::FinestreSistemi s;
        s.domanda = [this](const QString &, const QString &testo, Sistemi::Pulsanti, Sistemi::IconaDomanda) {
            domande << testo;
            const int r = risposte.empty() ? int(Sistemi::Si) : risposte.front();
            if (!risposte.empty())
                risposte.pop_front();
            return r;
        };
        s.dialogoSalva = [this](const QString &, const QString &, const QString &, const QString &) { return salvaIn; };
        s.dialogoApri = [this](const QString &, const QString &, const QString &) { return apriDa; };
        Sistemi::impostaFinestre(s);
        Filtri::FinestreFiltro f;
        f.domanda = [this](const QString &, const QString &testo, Filtri::Pulsanti, Filtri::IconaDomanda) {
            domande << testo;
            const int r = risposte.empty() ? int(Filtri::Si) : risposte.front();
            if (!risposte.empty())
                risposte.pop_front();
            return r;
        };
        f.inputTesto = [this](const QString &, const QString &, const QString &, QString &r, const QString &) {
            r = digitati.empty() ? QStringLiteral("Gruppo") : digitati.front();
            if (!digitati.empty())
                digitati.pop_front();
            return true;
        };
        f.condizione = [](Filtri::StatoEditore &) { return true; };
        f.dialogoSalva = [this](const QString &, const QString &, const QString &) { return salvaFiltroIn; };
        Filtri::impostaFinestre(f);
    }
    void TearDown() override
    {
        Sistemi::impostaFinestre({});
        Filtri::impostaFinestre({});
        Avvisi::imposta(m_avvisi);
    }

    static void seleziona(frmSistemiGen &w, const Serie &numeri)
    {
        w.ctlNumSel1->Reset();
        for (int n : numeri)
            w.ctlNumSel1->setNumero(n, true);
    }
    static bool genera(frmSistemiGen &w)
    {
        w.CmdGen[3]->click();
        return QTest::qWaitFor([&] { return !w.inElaborazione(); }, 120000);
    }
    static QStringList righe(const QListWidget *l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    QString scriviSistema(const char *nome, const std::vector<Serie> &serie)
    {
        cl_sistema s;
        for (const Serie &x : serie) {
            QStringList t;
            for (int n : x)
                t << QString::number(n);
            s.addFormazioneSil(t.join(QLatin1Char('.')), false);
        }
        s.ricalcola();
        const QString p = m_dati.file(QLatin1String(nome));
        EXPECT_TRUE(s.salvaSu(p));
        return p;
    }

    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi, domande;
    std::deque<int> risposte;
    std::deque<QString> digitati;
    QString salvaIn, apriDa, salvaFiltroIn;
};

} // namespace frmsistemigen_test

using namespace frmsistemigen_test;

TEST_F(Generatore, RegoleDeiParametri)
{
    frmSistemiGen w;
    w.show();
    EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("Cinquine"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("2 - Ambo"));
    EXPECT_EQ(w.cmbottimizz->currentIndex(), 1);
    EXPECT_EQ(w.cmbPercCop->currentText(), QStringLiteral("100"));
    EXPECT_EQ(w.pannello[0]->text(), QStringLiteral("Sorgente: Combinazioni Integrali"));
    EXPECT_EQ(w.pannello[3]->text(), QStringLiteral("0 serie integrali"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label4"))->text(), modLanguage::TestoLingua("sistemi6", "sistemi"));
    EXPECT_FALSE(w.CmdGen[0]->isEnabled());
    EXPECT_FALSE(w.SSTab1->isTabEnabled(3));

    struct Caso { int k, g, i; const char *tipo; };
    const Caso casi[] = {{5, 5, 5, "Sistema integrale, nessuna riduzione."}, {6, 5, 5, "Sistema ortogonale."},
                         {5, 2, 3, "Ridotto C+1."}, {3, 2, 3, "Ridotto N-1."}};
    auto *tipo = w.findChild<QLabel *>(QStringLiteral("lbltipo"));
    for (const Caso &c : casi) {
        w.Combo3->setCurrentIndex(c.k - 1);
        w.Combo2->setCurrentIndex(c.g - 1);
        w.Combo4->setCurrentIndex(c.i - c.g);
        EXPECT_EQ(tipo->text(), QStringLiteral("Tipo di riduzione: ") + QString::fromLatin1(c.tipo)) << c.k << c.g << c.i;
        // Both record searches are offered whatever the guarantee (the run turns algorithm 2
        // into algorithm 1 with a message when g differs from i).
        auto *m = qobject_cast<QStandardItemModel *>(w.cmbottimizz->model());
        EXPECT_TRUE(m->item(1)->isEnabled() && m->item(2)->isEnabled());
    }
    w.Combo2->setCurrentIndex(4);
    EXPECT_EQ(w.Combo4->count(), 6);
    EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("5"));

    seleziona(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    w.Combo3->setCurrentIndex(3);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label4"))->text(), modLanguage::TestoLingua("errparametri", "dialog"));
    w.Combo3->setCurrentIndex(4);
    w.Combo2->setCurrentIndex(1);
    EXPECT_EQ(w.pannello[3]->text(), QStringLiteral("252 serie integrali"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("Label4"))->text(),
              QStringLiteral("Limite teorico inferiore sviluppo ortogonale non condizionato: 4,50 serie"));

    w.optsorgente[2]->click();
    for (QWidget *c : std::initializer_list<QWidget *>{w.Combo2, w.Combo4, w.cmbPercCop, w.cmbMultiple})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w.ListView1->isVisible());
    w.optsorgente[1]->click();
    EXPECT_FALSE(w.Combo3->isVisible());
    w.optsorgente[0]->click();
    // F1 opens the filter editor's page on the conditioning tab, the generator's elsewhere.
    w.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(w.paginahelp.endsWith(QStringLiteral("editor-filtri-condizionamento-dei-sistemi-151")));
    w.chkridonoff->setChecked(true);
    w.SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(w.paginahelp.endsWith(QStringLiteral("generatore-sistemi-150")));
    salvaImmagine(w, "riduzione");
}

TEST_F(Generatore, LeSchedeCommutabiliMostranoSeSonoAttive)
{
    frmSistemiGen w;
    w.show();
    auto immagine = [](const QIcon &i) { return i.pixmap(16, 16).toImage(); };
    const QImage spenta = immagine(ImmaginiSchede::immagine(false));
    const QImage accesa = immagine(ImmaginiSchede::immagine(true));
    ASSERT_FALSE(spenta.isNull());
    ASSERT_NE(spenta, accesa);
    const struct
    {
        bool condizionamento, riduzione;
    } casi[] = {{false, false}, {true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto &c : casi) {
        w.chkcondonoff->setChecked(c.condizionamento);
        w.chkridonoff->setChecked(c.riduzione);
        EXPECT_EQ(immagine(w.SSTab1->tabIcon(1)), c.condizionamento ? accesa : spenta) << c.condizionamento;
        EXPECT_EQ(immagine(w.SSTab1->tabIcon(2)), c.riduzione ? accesa : spenta) << c.riduzione;
        for (int t : {0, 3, 4})
            EXPECT_TRUE(w.SSTab1->tabIcon(t).isNull()) << t;
    }
    w.chkridonoff->setChecked(true);
    salvaImmagine(w, "schede");
}

TEST_F(Generatore, SviluppoIntegraleApertoNelGestore)
{
    frmSistemiGen w;
    w.show();
    seleziona(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(genera(w));
    EXPECT_TRUE(domande.isEmpty());
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    const std::vector<Serie> serie = serieDelRisultato(*w.sistemaRisultato());
    ASSERT_EQ(serie.size(), 252U);
    EXPECT_EQ(std::set<Serie>(serie.begin(), serie.end()).size(), 252U);
    const QStringList l1 = righe(w.List1);
    EXPECT_EQ(l1.size(), 252);
    EXPECT_EQ(l1[6], QStringLiteral("  7] ") + w.sistemaRisultato()->getStringa(7));
    // Every number is in C(9, 4) = 126 columns.
    const QStringList l2 = righe(w.List2);
    ASSERT_EQ(l2.size(), 10);
    EXPECT_EQ(l2[0], QStringLiteral("N.ro:  1  Freq: 126"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lbldescr"))->text(),
              QStringLiteral("252 serie\nNumero di numeri: 10\nMassima lunghezza di una serie: 5\nSviluppo integrale"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.CmdGen[i]->isEnabled());
    salvaImmagine(w, "sviluppo");

    frmGestSist *gestore = finestraNuova<frmGestSist>([&] { w.CmdGen[1]->click(); });
    ASSERT_NE(gestore, nullptr);
    EXPECT_EQ(gestore->sistema()->numeroserie, 252);
    gestore->sistema()->salvato = true;
    gestore->close();
}

TEST_F(Generatore, DomandaStopEChiusuraDuranteLaCorsa)
{
    frmSistemiGen w;
    w.show();
    Serie trenta;
    for (int n = 1; n <= 30; ++n)
        trenta.push_back(n);
    seleziona(w, trenta);
    w.Combo3->setCurrentIndex(5);
    risposte = {Sistemi::No};
    ASSERT_TRUE(genera(w));
    ASSERT_EQ(domande.size(), 1);
    EXPECT_TRUE(domande[0].contains(QStringLiteral("593.775"))) << domande[0].toStdString();
    EXPECT_EQ(w.sistemaRisultato(), nullptr);

    // A long conditioned development, stopped by the second click; closing meanwhile is refused.
    Serie quaranta;
    for (int n = 1; n <= 40; ++n)
        quaranta.push_back(n);
    seleziona(w, quaranta);
    w.chkcondonoff->setChecked(true);
    w.CmdGen[3]->click();
    ASSERT_TRUE(w.inElaborazione());
    EXPECT_FALSE(w.SSTab1->isTabEnabled(0));
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(messaggi.back(), modLanguage::TestoLingua("sistemi14", "sistemi"));
    w.CmdGen[3]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.inElaborazione(); }, 120000));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblstatus"))->text(), QStringLiteral("Elaborazione interrotta dall'utente."));
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w.SSTab1->isTabEnabled(4));
    EXPECT_FALSE(w.CmdGen[0]->isEnabled());
    EXPECT_EQ(w.CmdGen[3]->Caption(), QStringLiteral("Genera"));
    // Esc stops a run as well; meanwhile the popups leave the filter the run reads alone.
    w.editor()->filtro().aggiungiCondizione(1, condizionePari(0, 6));
    w.editor()->filtro().disAlberoFiltri(QString());
    w.editor()->tv->setCurrentItem(w.editor()->tv->topLevelItem(0)->child(0));
    w.CmdGen[3]->click();
    ASSERT_TRUE(w.inElaborazione());
    w.MenuCondizione(1);
    EXPECT_TRUE(w.editor()->filtro().getStatoCond(1, 1));
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.inElaborazione(); }, 120000));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblstatus"))->text(), QStringLiteral("Elaborazione interrotta dall'utente."));
}

TEST_F(Generatore, RiduzioneConRicercaESalvataggio)
{
    frmSistemiGen w;
    w.show();
    const Serie numeri = {4, 11, 18, 25, 32, 39, 46, 53, 60};
    seleziona(w, numeri);
    w.Combo3->setCurrentIndex(2);
    w.chkridonoff->setChecked(true);
    w.Combo2->setCurrentIndex(1);
    w.cmbottimizz->setCurrentIndex(1);
    // Each new best of the record search reaches the window, which shows when it was found.
    std::vector<std::pair<qint64, qint64>> migliori;
    QStringList mostrati;
    // The label is emptied after each reading, so that every new best has to write it again.
    QObject::connect(&w, &frmSistemiGen::miglioramentoTrovato, &w, [&](qint64 ms, qint64 colonne) {
        migliori.emplace_back(ms, colonne);
        QLabel *l = w.findChild<QLabel *>(QStringLiteral("lbllastimp"));
        mostrati << l->text();
        l->clear();
    });
    ASSERT_TRUE(genera(w));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    // The Steiner system of 9 numbers in threes: 12 columns.
    EXPECT_EQ(w.sistemaRisultato()->numeroserie, 12);
    ASSERT_FALSE(migliori.empty());
    EXPECT_EQ(migliori.back().second, 12);
    for (std::size_t m = 0; m < migliori.size(); ++m) {
        const qint64 s = migliori[m].first / 1000;
        EXPECT_EQ(mostrati[qsizetype(m)], QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, QLatin1Char('0'))
                                              .arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0')));
        if (m > 0) {
            EXPECT_LT(migliori[m].second, migliori[m - 1].second);
        }
    }
    EXPECT_TRUE(copre(serieDelRisultato(*w.sistemaRisultato()), numeri, 2, 2));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblgara"))->text(), QStringLiteral("2 / 2"));
    const cl_sistema *primo = w.sistemaRisultato();

    // "Yes, save" with the save cancelled does not start the run.
    domande.clear();
    risposte = {Sistemi::Si};
    salvaIn.clear();
    w.CmdGen[3]->click();
    EXPECT_FALSE(w.inElaborazione());
    EXPECT_EQ(domande, QStringList{modLanguage::TestoLingua("sistemanonsalvato", "sistemi")});
    EXPECT_EQ(w.sistemaRisultato(), primo);
    // Saved, the run goes on.
    risposte = {Sistemi::Si};
    salvaIn = m_dati.file(QStringLiteral("ridotto.sis"));
    ASSERT_TRUE(genera(w));
    EXPECT_TRUE(QFile::exists(salvaIn));
    EXPECT_NE(w.sistemaRisultato(), primo);
    salvaImmagine(w, "riduzione_stato");
    // A run without a record search leaves no improvement time of an earlier run.
    w.chkridonoff->setChecked(false);
    risposte = {Sistemi::No};
    ASSERT_TRUE(genera(w));
    EXPECT_EQ(w.sistemaRisultato()->numeroserie, 84);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lbllastimp"))->text(), QString());
}

TEST_F(Generatore, SorgenteFileEDatabaseMatrici)
{
    frmSistemiGen w;
    w.show();
    const std::vector<Serie> fano = {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}};
    w.optsorgente[1]->click();
    w.ApriSorgente(scriviSistema("fano.sis", fano));
    const QStringList testo = w.Text2->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(testo[1], QStringLiteral("Numero di colonne: 7"));
    EXPECT_EQ(testo[5], QStringLiteral("  1 - 01.02.03"));
    EXPECT_EQ(w.ctlNumSel1->contaSel(), 7);
    // Moved onto other numbers: the grid keeps as many as the file has.
    seleziona(w, {10, 20, 30, 40, 50, 60, 70});
    ASSERT_TRUE(genera(w));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    EXPECT_EQ(w.sistemaRisultato()->getStringa(1), QStringLiteral("10.20.30"));
    EXPECT_TRUE(copre(serieDelRisultato(*w.sistemaRisultato()), {10, 20, 30, 40, 50, 60, 70}, 2, 2));
    salvaImmagine(w, "file");
    // Closing cancelled at the question about the unsaved filter keeps the opened file.
    w.editor()->filtro().aggiungiCondizione(1, condizionePari(0, 3));
    w.editor()->filtro().salvato = false;
    risposte = {Filtri::Annulla};
    w.close();
    ASSERT_TRUE(w.isVisible());
    messaggi.clear();
    risposte = {Sistemi::No};
    ASSERT_TRUE(genera(w));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.sistemaRisultato()->numeroserie, 7);
    w.editor()->filtro().salvato = true;

    MatriceRidotta m;
    m.numeri = 7;
    m.lunghezza = 3;
    m.garanzia = 2;
    m.indovinati = 2;
    m.numerocolonne = 7;
    m.sviluppo = MatriceSviluppo(7, 3);
    for (int c = 0; c < 7; ++c)
        for (int j = 0; j < 3; ++j)
            m.sviluppo.at(c + 1, j + 1) = std::uint8_t(fano[std::size_t(c)][std::size_t(j)]);
    m.autore = FileSistema::adattaAutore(QStringLiteral("prova"));
    QDir().mkpath(m_dati.file(QStringLiteral("Sistemi")));
    QFile f(m_dati.file(QStringLiteral("Sistemi/07030202.kvs")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(FileSistema::scriviKvs(m));
    f.close();
    w.optsorgente[0]->click();
    seleziona(w, {5, 6, 7, 8, 9, 10, 11});
    w.Combo3->setCurrentIndex(2);
    // The list of matrices and its notes take the room the window has: it does not widen.
    w.SSTab1->setCurrentIndex(0);
    QApplication::processEvents();
    const int larghezza = w.width();
    w.optsorgente[2]->click();
    QApplication::processEvents();
    EXPECT_EQ(w.width(), larghezza);
    EXPECT_LE(w.minimumSizeHint().width(), larghezza);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    QTreeWidgetItem *riga = w.ListView1->topLevelItem(0);
    EXPECT_EQ(riga->text(5), QStringLiteral("Ortogonale Simmetrico"));
    w.ListView1->setCurrentItem(riga);
    emit w.ListView1->itemClicked(riga, 0);
    EXPECT_EQ(w.Combo2->currentIndex(), 1);
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("lblsistemadb"))->text().endsWith(QStringLiteral("     Ortogonale Simmetrico")));
    QApplication::processEvents();
    EXPECT_EQ(w.width(), larghezza);
    salvaImmagine(w, "matrici");
    w.chkridonoff->setChecked(true);
    w.chkvercop->setChecked(true);
    risposte = {Sistemi::No};
    ASSERT_TRUE(genera(w));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    EXPECT_EQ(w.sistemaRisultato()->numeroserie, 7);
    EXPECT_TRUE(copre(serieDelRisultato(*w.sistemaRisultato()), {5, 6, 7, 8, 9, 10, 11}, 2, 2));
}

TEST_F(Generatore, AlberoDelFiltroDaToolbarTrascinamentoETasti)
{
    frmSistemiGen w;
    w.show();
    w.chkcondonoff->setChecked(true);
    w.SSTab1->setCurrentIndex(1);
    EditorFiltro &e = *w.editor();
    cl_filtro &f = e.filtro();
    QTreeWidget *tv = e.tv;
    const auto nodo = [&](const char *chiave) {
        for (QTreeWidgetItemIterator it(tv); *it; ++it)
            if (AlberoFiltriQt::chiave(*it) == QLatin1String(chiave))
                return *it;
        return static_cast<QTreeWidgetItem *>(nullptr);
    };
    // Two sub-groups of the base group, through the deferred group menu.
    tv->setCurrentItem(nodo("g1"));
    digitati = {QStringLiteral("A"), QStringLiteral("B")};
    w.setProperty("invocamenugruppi", 0);
    e.tick();
    tv->setCurrentItem(nodo("g1"));
    w.MenuGruppo(0);
    ASSERT_EQ(f.numerogruppi(), 3);
    // Two conditions in A from the tool bar of kinds.
    tv->setCurrentItem(nodo("g2"));
    e.tick();
    e.Toolbar2->findChild<QAction *>(QStringLiteral("parion"))->trigger();
    e.Toolbar2->findChild<QAction *>(QStringLiteral("sommaon"))->trigger();
    ASSERT_EQ(f.getNCondiz(2), 2);
    EXPECT_TRUE(e.Toolbar1->findChild<QAction *>(QStringLiteral("save"))->isEnabled());

    const auto trascina = [&](QTreeWidgetItem *da, QTreeWidgetItem *a, Qt::KeyboardModifiers tasti) {
        tv->expandAll();
        tv->scrollToItem(da);
        QTest::mousePress(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(da).center());
        auto *ed = static_cast<AlberoEditore *>(tv);
        ed->copiaTrascinamento = tasti == Qt::ShiftModifier;
        QMimeData dati;
        dati.setData(QStringLiteral("application/x-cerulvane-nodofiltro"), AlberoFiltriQt::chiave(da).toUtf8());
        const QPoint p = tv->visualItemRect(a).center();
        QDragEnterEvent entra(p, Qt::MoveAction | Qt::CopyAction, &dati, Qt::LeftButton, tasti);
        QApplication::sendEvent(tv->viewport(), &entra);
        QDragMoveEvent muovi(p, Qt::MoveAction | Qt::CopyAction, &dati, Qt::LeftButton, tasti);
        QApplication::sendEvent(tv->viewport(), &muovi);
        const bool evidenziato = ed->evidenziato == a;
        QDropEvent rilascia(QPointF(p), Qt::MoveAction | Qt::CopyAction, &dati, Qt::LeftButton, tasti);
        QApplication::sendEvent(tv->viewport(), &rilascia);
        QTest::mouseRelease(tv->viewport(), Qt::LeftButton, {}, p);
        return evidenziato;
    };
    // A condition moved from A to B, then copied back with Shift.
    EXPECT_TRUE(trascina(nodo("c002001"), nodo("g3"), Qt::NoModifier));
    EXPECT_EQ(f.getNCondiz(2), 1);
    EXPECT_EQ(f.getNCondiz(3), 1);
    EXPECT_TRUE(trascina(nodo("c003001"), nodo("g2"), Qt::ShiftModifier));
    EXPECT_EQ(f.getNCondiz(2), 2);
    EXPECT_EQ(f.getNCondiz(3), 1);
    // A group onto a group of conditions, the base group, and a group onto its own sub-group.
    EXPECT_FALSE(trascina(nodo("g3"), nodo("g2"), Qt::NoModifier));
    EXPECT_EQ(f.numerogruppi(), 3);
    tv->setCurrentItem(nodo("g1"));
    digitati = {QStringLiteral("C"), QStringLiteral("D")};
    w.MenuGruppo(0);
    w.MenuGruppo(0);
    ASSERT_EQ(f.numerogruppi(), 5);
    ASSERT_EQ(f.Gruppi[5].GruppoPadre, 4);
    EXPECT_FALSE(trascina(nodo("g4"), nodo("g5"), Qt::NoModifier));
    EXPECT_FALSE(trascina(nodo("g1"), nodo("g5"), Qt::NoModifier));
    EXPECT_EQ(f.Gruppi[5].GruppoPadre, 4);
    EXPECT_EQ(f.Gruppi[4].GruppoPadre, 1);
    // A group onto an empty group moves there.
    EXPECT_TRUE(trascina(nodo("g3"), nodo("g5"), Qt::NoModifier));
    const auto numeroGruppo = [&](const char *nome) {
        for (int g = 1; g <= f.numerogruppi(); ++g)
            if (f.Gruppi[std::size_t(g)].NomeGruppo == QLatin1String(nome))
                return g;
        return 0;
    };
    EXPECT_EQ(f.Gruppi[std::size_t(numeroGruppo("B"))].GruppoPadre, numeroGruppo("D"));

    // The condition menu on the selected condition: deactivate, then Delete deletes it.
    tv->setCurrentItem(nodo("c002001"));
    w.MenuCondizione(1);
    EXPECT_FALSE(f.getStatoCond(2, 1));
    tv->setCurrentItem(nodo("c002001"));
    risposte = {Filtri::Si};
    QTest::keyClick(tv, Qt::Key_Delete);
    EXPECT_EQ(f.getNCondiz(2), 1);
    // On a node of another kind the condition entries act on nothing.
    tv->setCurrentItem(nodo("g2"));
    w.MenuCondizione(3);
    EXPECT_EQ(f.getNCondiz(2), 1);

    // The shared popups set for this editor: entries taking a group number are off on a weights
    // node, the state entry reads "Attiva" on an inactive group under an active one.
    QMenu gruppo;
    for (int i = 0; i <= 10; ++i)
        gruppo.addAction(QStringLiteral("x"))->setObjectName(QStringLiteral("mnuSistemiGruppo(%1)").arg(i));
    f.invertiStato(2, 0);
    tv->setCurrentItem(nodo("g2"));
    e.adattaMenuGruppo(gruppo);
    EXPECT_TRUE(gruppo.actions()[10]->isVisible());
    EXPECT_EQ(gruppo.actions()[10]->text(), QStringLiteral("Attiva"));
    tv->setCurrentItem(nodo("g1"));
    e.adattaMenuGruppo(gruppo);
    EXPECT_FALSE(gruppo.actions()[10]->isVisible());
    f.Pesi.emplace_back();
    f.Pesi.back().NomePeso = QStringLiteral("peso");
    f.disAlberoFiltri(QString());
    tv->setCurrentItem(nodo("p1"));
    ASSERT_NE(tv->currentItem(), nullptr);
    e.adattaMenuGruppo(gruppo);
    for (int i : {0, 9, 10})
        EXPECT_FALSE(gruppo.actions()[i]->isEnabled()) << i;
    EXPECT_TRUE(gruppo.actions()[5]->isVisible());
    const int gruppi = f.numerogruppi();
    w.MenuGruppo(0);
    w.MenuGruppo(9);
    EXPECT_EQ(f.numerogruppi(), gruppi);
    tv->setCurrentItem(nodo("g2"));
    salvaImmagine(w, "filtro");

    // Closing with the filter unsaved: Cancel keeps the window and its filter whole.
    risposte = {Filtri::Annulla};
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(f.numerogruppi(), gruppi);
    // "new" on the unsaved filter and Cancel: nothing changes.
    risposte = {Filtri::Annulla};
    e.Toolbar1->findChild<QAction *>(QStringLiteral("new"))->trigger();
    EXPECT_EQ(&e.filtro(), &f);
    risposte = {Filtri::No};
    e.Toolbar1->findChild<QAction *>(QStringLiteral("new"))->trigger();
    EXPECT_EQ(e.filtro().numerogruppi(), 1);
    EXPECT_EQ(e.lblfltcap->text(), QStringLiteral("[filtro non salvato]"));
}

TEST_F(Generatore, CondizionamentoETestDelFiltroSuUnSistema)
{
    frmSistemiGen w;
    w.show();
    cl_filtro &f = w.editor()->filtro();
    f.aggiungiCondizione(1, condizionePari(1, 2));
    f.disAlberoFiltri(QString());
    Serie numeri;
    for (int n = 1; n <= 9; ++n)
        numeri.push_back(n);
    seleziona(w, numeri);
    w.Combo3->setCurrentIndex(3);
    w.chkcondonoff->setChecked(true);
    ASSERT_TRUE(genera(w));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    // Brute force: the quartine of 1..9 with one or two even numbers.
    std::set<Serie> attese;
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            for (int c = b + 1; c <= 9; ++c)
                for (int d = c + 1; d <= 9; ++d)
                    if (const int p = pari({a, b, c, d}); p == 1 || p == 2)
                        attese.insert({a, b, c, d});
    const std::vector<Serie> ottenute = serieDelRisultato(*w.sistemaRisultato());
    EXPECT_EQ(std::set<Serie>(ottenute.begin(), ottenute.end()), attese);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblfilt"))->text(), QString::number(126 - int(attese.size())));

    const std::vector<Serie> sistema = {{2, 4, 6, 8}, {1, 2, 3, 5}, {2, 4, 7}, {1, 3, 5, 7}};
    frmgrid *g = TestFiltroSuSistema(f, scriviSistema("prova.sis", sistema));
    ASSERT_NE(g, nullptr);
    FlexGrid &grid = *g->grid;
    ASSERT_EQ(grid.Cols(), 3);
    ASSERT_EQ(grid.Rows(), 1 + 4 + 3);
    int accettate = 0;
    for (std::size_t s = 0; s < sistema.size(); ++s) {
        const int p = pari(sistema[s]);
        const bool ok = p == 1 || p == 2;
        accettate += ok ? 1 : 0;
        EXPECT_EQ(grid.TextMatrix(int(s) + 1, 2), ok ? QStringLiteral("ok") : QStringLiteral("Eliminata")) << s;
    }
    EXPECT_EQ(grid.TextMatrix(6, 0), QStringLiteral("Numero serie accettate: "));
    EXPECT_EQ(grid.TextMatrix(6, 2), QStringLiteral("%1 (%2 %)").arg(accettate).arg(QStringLiteral("50,00")));
    EXPECT_TRUE(g->windowTitle().contains(QStringLiteral("<filtro non salvato>")));
    // Each total's caption spans the narrow number column and the next; the series rows stay split.
    for (int r = 0; r < grid.Rows(); ++r)
        EXPECT_EQ(grid.columnSpan(r, 0), r >= 5 ? 2 : 1) << r;
    salvaImmagine(*g, "testfiltro");
    g->close();

    // Esc part way through a long test: the pass returns at once, no table, the notice.
    std::vector<Serie> lungo;
    for (int a = 1; a <= 20; ++a)
        for (int b = a + 1; b <= 20; ++b)
            lungo.push_back({a, b, 30, 40});
    QString nomeLungo = scriviSistema("lungo.sis", lungo);
    {
        cl_sistema s;
        ASSERT_TRUE(s.apriSistema(nomeLungo));
        EscAlPasso esc(2);
        const generatore::TabellaTestFiltro t = generatore::TestaFiltro(f, s, esc);
        EXPECT_TRUE(t.interrotto);
        // Stopped at the report before the series of the second step.
        EXPECT_EQ(t.righe.size(), std::size_t(2 * generatore::PassoTestFiltro(int(lungo.size())) - 1));
        EXPECT_TRUE(t.totali.isEmpty());
    }
    messaggi.clear();
    EXPECT_EQ(finestraNuova<QWidget>([&] {
                  EscAlPasso esc(2);
                  EXPECT_EQ(TestFiltroSuSistema(f, nomeLungo), nullptr);
              }),
              nullptr);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Elaborazione interrotta dall'utente."))) << messaggi[0].toStdString();

    struct Passo { int n, passo; };
    for (const Passo &p : {Passo{149, 1}, Passo{150, 2}, Passo{250, 2}, Passo{350, 4}, Passo{10, 1}})
        EXPECT_EQ(generatore::PassoTestFiltro(p.n), p.passo) << p.n;
}

TEST_F(Generatore, IlGestoreApreUnNuovoGeneratore)
{
    frmGestSist g;
    ASSERT_TRUE(g.btnGest[5]->isEnabled());
    frmSistemiGen *nuovo = finestraNuova<frmSistemiGen>([&] { g.btnGest[5]->click(); });
    ASSERT_NE(nuovo, nullptr);
    EXPECT_EQ(nuovo->windowTitle(), QStringLiteral("Generatore Sistemi"));
    nuovo->close();
}

TEST_F(Generatore, RidottoDelGiocatoreSalvatoRilettoEPrezzato)
{
    // A SuperEnalotto player's 11 numbers in sestine, terno guaranteed if 4 are hit.
    frmSistemiGen w;
    w.show();
    const Serie numeri = {3, 9, 14, 22, 31, 38, 45, 57, 66, 78, 90};
    seleziona(w, numeri);
    w.Combo3->setCurrentIndex(5);
    w.chkridonoff->setChecked(true);
    w.Combo2->setCurrentIndex(2);
    w.Combo4->setCurrentIndex(1);
    w.cmbottimizz->setCurrentIndex(0);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lbltipo"))->text(), QStringLiteral("Tipo di riduzione: Ridotto C+1."));
    ASSERT_TRUE(genera(w));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    const std::vector<Serie> serie = serieDelRisultato(*w.sistemaRisultato());
    EXPECT_TRUE(copre(serie, numeri, 3, 4));
    const int n = int(serie.size());
    EXPECT_EQ(w.List1->count(), n);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblnserie"))->text(), QString::number(n));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblintegrali"))->text(), QStringLiteral("462"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblcombdarapp"))->text(), QStringLiteral("330"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblcombrapp"))->text(), QStringLiteral("330  (100,00 %)"));
    // The elapsed time is shown however short the run.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(w.findChild<QLabel *>(QStringLiteral("lbltimer"))->text())
                    .hasMatch())
        << w.findChild<QLabel *>(QStringLiteral("lbltimer"))->text().toStdString();
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblkrid"))->text(), generatore::DueDecimali(462.0 / n));
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("lbldescr"))
                    ->text()
                    .startsWith(QStringLiteral("%1 serie\n").arg(n)));
    salvaImmagine(w, "superenalotto_sviluppo");
    w.SSTab1->setCurrentIndex(3);
    salvaImmagine(w, "superenalotto_stato");

    // The properties name the series and the numbers the system holds.
    QStringList informazioni;
    Sistemi::FinestreSistemi dialoghi = Sistemi::finestre();
    dialoghi.proprieta = [&](Sistemi::SceltaProprieta &p) {
        informazioni = p.informazioni;
        return false;
    };
    Sistemi::impostaFinestre(dialoghi);
    w.CmdGen[0]->click();
    std::set<int> giocati;
    for (const Serie &x : serie)
        giocati.insert(x.begin(), x.end());
    EXPECT_EQ(informazioni, (QStringList{QStringLiteral("Numero di numeri: %1").arg(giocati.size()),
                                         QStringLiteral("Numero di serie: %1").arg(n),
                                         QStringLiteral("Massima lunghezza di una serie: 6"),
                                         QStringLiteral("Minima lunghezza di una serie: 6")}));

    // Saved and read back: the same series.
    salvaIn = m_dati.file(QStringLiteral("superenalotto.sis"));
    w.CmdGen[2]->click();
    cl_sistema letto;
    ASSERT_TRUE(letto.leggiDa(salvaIn));
    EXPECT_EQ(serieDelRisultato(letto), serie);

    // In the manager the price is one column a series.
    frmGestSist *gestore = finestraNuova<frmGestSist>([&] { w.CmdGen[1]->click(); });
    ASSERT_NE(gestore, nullptr);
    EXPECT_EQ(gestore->pannelli[1]->text(), QStringLiteral("%1 serie di 6 numeri").arg(n));
    EXPECT_TRUE(gestore->lblcosto->text().contains(
        QStringLiteral("Costo del sistema per il SuperEnalotto: %1 €").arg(Principale::FormatoValuta(n * Principale::PrezzoColonnaSE()))))
        << gestore->lblcosto->text().toStdString();
    Fotografie::salva(gestore, QStringLiteral("genwin_superenalotto_gestore.png"));
    gestore->sistema()->salvato = true;
    gestore->close();
}

TEST_F(Generatore, EscFermaLaRicercaETieneUnSistemaGarantito)
{
    // Lotto: ambo secco on 20 numbers in cinquine; the record search is stopped by Esc.
    frmSistemiGen w;
    w.show();
    Serie numeri;
    for (int x = 1; x <= 20; ++x)
        numeri.push_back(x * 4);
    seleziona(w, numeri);
    w.chkridonoff->setChecked(true);
    w.Combo2->setCurrentIndex(1);
    w.cmbottimizz->setCurrentIndex(1);
    w.CmdGen[3]->click();
    auto *ottimizzazione = w.findChild<QLabel *>(QStringLiteral("lbllastimp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.inElaborazione() || !ottimizzazione->text().isEmpty(); }, 120000));
    ASSERT_TRUE(w.inElaborazione()) << "la ricerca è finita prima dello stop";
    QTest::qWait(300);
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.inElaborazione(); }, 120000));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    const std::vector<Serie> serie = serieDelRisultato(*w.sistemaRisultato());
    EXPECT_TRUE(copre(serie, numeri, 2, 2));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblnserieott"))->text(), QString::number(serie.size()));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblnserie"))->text(), QString::number(serie.size()));
    EXPECT_EQ(w.SSTab1->currentIndex(), 4);
    salvaImmagine(w, "esc_ricerca");
    w.SSTab1->setCurrentIndex(3);
    salvaImmagine(w, "esc_ricerca_stato");

    // Priced in the manager at 1 euro on the ambo and 0.50 on the terno of every cinquina.
    const auto rimetti = qScopeGuard([poste = Principale::Poste()] {
        Principale::Poste() = poste;
        Principale::ScriviPoste();
    });
    for (int sorte = 1; sorte <= 7; ++sorte)
        Principale::ImpostaPosta(sorte, 5, 0);
    Principale::ImpostaPosta(2, 5, Vb::kCurrencyScale);
    Principale::ImpostaPosta(3, 5, Vb::kCurrencyScale / 2);
    Principale::ScriviPoste();
    frmGestSist *gestore = finestraNuova<frmGestSist>([&] { w.CmdGen[1]->click(); });
    ASSERT_NE(gestore, nullptr);
    const QString costo = Principale::FormatoValuta(Vb::Currency(serie.size()) * (Vb::kCurrencyScale * 3 / 2));
    EXPECT_TRUE(gestore->lblcosto->text().startsWith(QStringLiteral("Costo del sistema per il Lotto: %1 €").arg(costo)))
        << gestore->lblcosto->text().toStdString();
    gestore->sistema()->salvato = true;
    gestore->close();
}

TEST_F(Generatore, ParametriSbagliatiDannoUnMessaggio)
{
    frmSistemiGen w;
    w.show();
    struct Caso { int v, k; bool riduzione; int g, i; const char *chiave; };
    const Caso casi[] = {{0, 5, false, 2, 2, "sistemi6"}, {4, 5, false, 2, 2, "sistemi5"},
                         {8, 2, true, 3, 3, "sistemi8"}, {6, 5, true, 2, 8, "sistemi9"}};
    for (const Caso &c : casi) {
        Serie numeri;
        for (int x = 1; x <= c.v; ++x)
            numeri.push_back(x * 11);
        seleziona(w, numeri);
        w.Combo3->setCurrentIndex(c.k - 1);
        w.chkridonoff->setChecked(c.riduzione);
        w.Combo2->setCurrentIndex(c.g - 1);
        w.Combo4->setCurrentIndex(c.i - c.g);
        messaggi.clear();
        ASSERT_TRUE(genera(w)) << c.chiave;
        EXPECT_EQ(messaggi, QStringList{modLanguage::TestoLingua(c.chiave, "sistemi")}) << c.chiave;
        EXPECT_EQ(w.sistemaRisultato(), nullptr) << c.chiave;
        EXPECT_EQ(w.SSTab1->currentIndex(), 0) << c.chiave;
        EXPECT_TRUE(w.SSTab1->isTabEnabled(0)) << c.chiave;
    }
    salvaImmagine(w, "parametri_sbagliati");

    // A filter no column can pass (six even numbers in a cinquina): plain or reduced, the run
    // ends with the message that no column was made.
    w.editor()->filtro().aggiungiCondizione(1, condizionePari(6, 6));
    w.editor()->filtro().disAlberoFiltri(QString());
    seleziona(w, {2, 4, 6, 8, 10, 12, 13, 15});
    w.Combo3->setCurrentIndex(4);
    w.chkcondonoff->setChecked(true);
    for (const bool riduzione : {false, true}) {
        w.chkridonoff->setChecked(riduzione);
        w.Combo2->setCurrentIndex(1);
        w.Combo4->setCurrentIndex(1);
        messaggi.clear();
        ASSERT_TRUE(genera(w)) << riduzione;
        EXPECT_EQ(messaggi, QStringList{modLanguage::TestoLingua("sistemi11", "sistemi")}) << riduzione;
        EXPECT_EQ(w.sistemaRisultato(), nullptr) << riduzione;
        EXPECT_EQ(w.SSTab1->currentIndex(), 0) << riduzione;
    }
    w.editor()->filtro().salvato = true;
}

TEST_F(Generatore, RidottoEsportatoComeMatriceESviluppatoDalDatabase)
{
    // A reduced system on 1..10 (ambo if the terno is hit, every number in it), exported by
    // the manager as a matrix of the database, then developed from the database on other numbers.
    Sistemi::FinestreSistemi finestre = Sistemi::finestre();
    std::deque<QString> risposteTesto = {QStringLiteral("2,3"), QStringLiteral("giocatore")};
    finestre.inputTesto = [&](const QString &, const QString &, QString &r, const QString &) {
        r = risposteTesto.front();
        risposteTesto.pop_front();
        return true;
    };
    Sistemi::impostaFinestre(finestre);
    frmSistemiGen w;
    w.show();
    seleziona(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    w.chkridonoff->setChecked(true);
    w.Combo2->setCurrentIndex(1);
    w.Combo4->setCurrentIndex(1);
    w.chktutti->setChecked(true);
    w.cmbottimizz->setCurrentIndex(0);
    ASSERT_TRUE(genera(w));
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    const std::vector<Serie> origine = serieDelRisultato(*w.sistemaRisultato());
    ASSERT_TRUE(copre(origine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 3));

    frmGestSist *gestore = finestraNuova<frmGestSist>([&] { w.CmdGen[1]->click(); });
    ASSERT_NE(gestore, nullptr);
    // The database holds only the exported matrix, not the ones a new data folder ships.
    QDir(m_dati.file(QStringLiteral("Sistemi"))).removeRecursively();
    QDir().mkpath(m_dati.file(QStringLiteral("Sistemi")));
    salvaIn = m_dati.file(QStringLiteral("Sistemi/10050203.kvs"));
    messaggi.clear();
    gestore->CmdEsporta[1]->click();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QFile::exists(salvaIn));
    gestore->sistema()->salvato = true;
    gestore->close();

    const Serie numeri = {9, 18, 27, 36, 45, 54, 63, 72, 81, 90};
    seleziona(w, numeri);
    w.optsorgente[2]->click();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    QTreeWidgetItem *riga = w.ListView1->topLevelItem(0);
    EXPECT_EQ(riga->text(2), QStringLiteral("2 - Ambo"));
    EXPECT_EQ(riga->text(3), QStringLiteral("3"));
    EXPECT_EQ(riga->text(4), QString::number(origine.size()));
    EXPECT_EQ(riga->text(5), QStringLiteral("Ridotto C+1"));
    w.ListView1->setCurrentItem(riga);
    emit w.ListView1->itemClicked(riga, 0);
    w.chkvercop->setChecked(true);
    risposte = {Sistemi::No};
    messaggi.clear();
    ASSERT_TRUE(genera(w));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    ASSERT_NE(w.sistemaRisultato(), nullptr);
    const std::vector<Serie> sviluppo = serieDelRisultato(*w.sistemaRisultato());
    EXPECT_EQ(sviluppo.size(), origine.size());
    EXPECT_TRUE(copre(sviluppo, numeri, 2, 3));
    // Column by column the same system, each number n of 1..10 played as 9 * n.
    std::set<Serie> attese;
    for (const Serie &s : origine) {
        Serie t;
        for (int n : s)
            t.push_back(9 * n);
        attese.insert(t);
    }
    EXPECT_EQ(std::set<Serie>(sviluppo.begin(), sviluppo.end()), attese);
    w.SSTab1->setCurrentIndex(0);
    salvaImmagine(w, "matrice_esportata");
}

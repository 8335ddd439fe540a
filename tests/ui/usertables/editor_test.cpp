// The table editor driven through its controls: the lists under a filter, the formation and
// table commands with their dialogs answered, the set change, and the tables file read back
// byte for byte after every command.
#include <usertables/editor.h>

#include <archivewin/aprifinestrearchivio.h>
#include <common/frmgrafico.h>
#include <common/frmselnum.h>
#include <common/frmsistop.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/safefile.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>
#include <usertables/cl_tabelle.h>

#include "engine/usertables/copionetabelle.h"
#include "engine/usertables/tabellaprova.h"
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace editor_test {

using TabellaProva::tabella;

QString &fileAperto()
{
    static QString f;
    return f;
}
QString rispondiApri(const QString &, const QString &) { return fileAperto(); }

QByteArray contenuto(const QString &p)
{
    QByteArray b;
    SafeFile::load(p, &b);
    return b;
}

// Counts the times a list is filled (rows added), from its making on.
class Riempimenti : public QObject
{
public:
    explicit Riempimenti(QTreeWidget *l)
    {
        connect(l->model(), &QAbstractItemModel::rowsInserted, this, [this] { ++volte; });
    }
    int volte = 0;
};

// Picks an entry of the option dialog and confirms it; the label seen is kept.
std::function<void(QWidget *)> scegli(int voce, QStringList *etichette)
{
    return [voce, etichette](QWidget *w) {
        auto *d = qobject_cast<frmSistOp *>(w);
        ASSERT_NE(d, nullptr);
        etichette->append(d->Label1->text());
        d->Combo1->setCurrentIndex(voce);
        d->conferma();
    };
}

class Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("0"));
        // A group of 26 numbers: the store holds it, a system cannot.
        std::vector<int> ventisei;
        for (int n = 1; n <= 26; ++n)
            ventisei.push_back(n);
        TabellaUtente note = tabella(QStringLiteral("Note"), {{{1}}, {{2}}, {{3}}, {{4}}, {{5}}});
        note.formazioni[1].nota = QStringLiteral("a");
        note.formazioni[4].nota = QStringLiteral("b");
        ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("tabelle90.kvb")),
                                   FileTabelle::codifica({tabella(QStringLiteral("Prova"), {{{1, 2}}, {{3, 4}, {5, 6}}}),
                                                          tabella(QStringLiteral("Vuota"), {}),
                                                          tabella(QStringLiteral("Lunga"), {{ventisei}, {{7, 8}}}), note,
                                                          tabella(QStringLiteral("Freq"), {{{1, 2}}, {{2, 90}}})})));
        ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("tabelle20.kvb")),
                                   FileTabelle::codifica({tabella(QStringLiteral("Venti"), {{{20}}})})));
        AvvioTabelle::CreaTabelle();
        InstallaFinestreArchivio();
        c = std::make_unique<TabellaProva::Copione>();
        modCvDialog::ImpostaRispostaDialoghi(rispondiApri);
        Sistemi::FinestreSistemi f;
        f.dialogoSalva = [this](const QString &, const QString &, const QString &, const QString &) { return sistema; };
        Sistemi::impostaFinestre(f);
        e = std::make_unique<editor>();
        e->show();
        t = Principale::TabelleDaNumeri(90);
    }
    void TearDown() override
    {
        e.reset();
        Sistemi::impostaFinestre({});
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        c.reset();
        AvvioTabelle::RilasciaTabelle();
    }
    // The file holds exactly the store.
    void fileCoerente(const char *dopo)
    {
        EXPECT_EQ(contenuto(t->percorsoFile()), FileTabelle::codifica(t->tabelle())) << "after " << dopo;
    }
    QStringList righe(QTreeWidget *l, int colonna) const
    {
        QStringList v;
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            v << l->topLevelItem(r)->text(colonna);
        return v;
    }
    QList<int> numeriRighe() const
    {
        QList<int> v;
        for (int r = 0; r < e->ListView1->topLevelItemCount(); ++r)
            v << e->ListView1->topLevelItem(r)->data(0, Qt::UserRole).toInt();
        return v;
    }
    void scegliTabella(int t)
    {
        for (int r = 0; r < e->ListView1->topLevelItemCount(); ++r)
            if (e->ListView1->topLevelItem(r)->data(0, Qt::UserRole).toInt() == t)
                e->ListView1->setCurrentItem(e->ListView1->topLevelItem(r));
    }
    void scegliFormazione(int f) { e->ListView2->setCurrentItem(e->ListView2->topLevelItem(f - 1)); }
    QAction *p(const char *chiave) { return e->pulsante(QLatin1String(chiave)); }

    TempDataFolder m_dati;
    std::unique_ptr<TabellaProva::Copione> c;
    std::unique_ptr<editor> e;
    cl_tabelle *t = nullptr;
    QString sistema = m_dati.file(QStringLiteral("Sistemi/tabella.sis"));
};

TEST_F(Editor, ListsFilterAndTheFormationCommands)
{
    EXPECT_EQ(e->Caption(), QStringLiteral("Editor di Tabelle"));
    EXPECT_EQ(e->Combo1->count(), 5);
    EXPECT_EQ(e->lbltitolo->text(), QStringLiteral("5 tabelle disponibili"));
    EXPECT_EQ(righe(e->ListView1, 1), (QStringList{"Prova", "Vuota", "Lunga", "Note", "Freq"}));
    EXPECT_EQ(e->tabellaSelezionata(), 1);
    EXPECT_EQ(e->lblnometab->text(), QStringLiteral("Prova       [ 2 formazioni ]"));
    EXPECT_EQ(righe(e->ListView2, 1), (QStringList{"01.02", "03.04;05.06"}));
    EXPECT_TRUE(e->Text1->isHidden());
    EXPECT_FALSE(p("cancella")->isEnabled());

    // Under a filter the rows keep the store's numbers.
    e->txtfiltro->setText(QStringLiteral(" NOT"));
    EXPECT_EQ(numeriRighe(), QList<int>{4});
    EXPECT_EQ(righe(e->ListView1, 0), QStringList{"4"});
    EXPECT_EQ(righe(e->ListView1, 2), QStringList{"5"});
    EXPECT_EQ(e->ListView2->topLevelItemCount(), 0);
    EXPECT_EQ(e->lbltitolo->text(), QStringLiteral("5 tabelle disponibili"));
    e->txtfiltro->setText(QStringLiteral("zzz"));
    EXPECT_EQ(e->ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(e->CmdEdit[editor::cmdElimina]->isEnabled());
    e->txtfiltro->clear();

    // A long formation is shortened in the list, whole in the edit box.
    scegliTabella(3);
    const QString intera = t->getFormazione(3, 1, 0);
    ASSERT_EQ(intera.size(), 77);
    EXPECT_EQ(e->ListView2->topLevelItem(0)->text(1), intera.left(52) + QStringLiteral("..."));
    scegliFormazione(1);
    EXPECT_EQ(e->Text1->text(), intera);
    EXPECT_FALSE(e->Text1->isHidden());
    scegliTabella(2);
    EXPECT_EQ(e->lblnometab->text(), QStringLiteral("Vuota       [ tabella vuota ]"));
    EXPECT_TRUE(p("nuovaf")->isEnabled());
    EXPECT_FALSE(p("edita")->isEnabled());

    // Up and down, with their enabling.
    scegliTabella(4);
    scegliFormazione(1);
    EXPECT_FALSE(p("up")->isEnabled());
    EXPECT_TRUE(p("dw")->isEnabled());
    scegliFormazione(5);
    EXPECT_FALSE(p("dw")->isEnabled());
    scegliFormazione(3);
    p("dw")->trigger();
    EXPECT_EQ(t->getFormazione(4, 4, 0), QStringLiteral("03"));
    EXPECT_EQ(e->formazioneSelezionata(), 4);
    fileCoerente("dw");
    p("up")->trigger();
    EXPECT_EQ(t->getFormazione(4, 3, 0), QStringLiteral("03"));
    EXPECT_EQ(e->formazioneSelezionata(), 3);
    fileCoerente("up");

    // The next note, not going back.
    scegliFormazione(1);
    p("find")->trigger();
    EXPECT_EQ(e->formazioneSelezionata(), 2);
    p("find")->trigger();
    EXPECT_EQ(e->formazioneSelezionata(), 5);
    p("find")->trigger();
    EXPECT_EQ(e->formazioneSelezionata(), 5);
    EXPECT_EQ(c->messaggi.last(), QStringLiteral("Ricerca completata. Nessun commento trovato."));

    // Delete, edit (Enter in the box), note.
    p("cancella")->trigger();
    EXPECT_EQ(t->getNumForm(4), 4);
    EXPECT_EQ(e->formazioneSelezionata(), 4);
    EXPECT_EQ(e->ListView1->currentItem()->text(2), QStringLiteral("4"));
    fileCoerente("cancella");
    scegliFormazione(1);
    e->Text1->setText(QStringLiteral("9-10;11"));
    QTest::keyClick(e->Text1, Qt::Key_Return);
    EXPECT_EQ(t->getFormazione(4, 1, 0), QStringLiteral("09.10;11"));
    EXPECT_EQ(e->ListView2->topLevelItem(0)->text(1), QStringLiteral("09.10;11"));
    EXPECT_EQ(e->formazioneSelezionata(), 1);
    fileCoerente("edita");
    c->risposte << QStringLiteral("nota nuova");
    p("nota")->trigger();
    EXPECT_EQ(e->ListView2->topLevelItem(0)->text(2), QStringLiteral("nota nuova"));
    fileCoerente("nota");
    e->resize(900, 620);
    QApplication::processEvents();
    Fotografie::salva(e->grab(), QStringLiteral("editor.png"));

    // A formation from the number picker, then deleted with the Delete key: the empty caption.
    scegliTabella(2);
    Modali::allaProssima<frmSelNum>([](frmSelNum *d) {
        d->setNum(QStringLiteral("12.5"));
        d->conferma();
    });
    p("nuovaf")->trigger();
    EXPECT_EQ(t->getFormazione(2, 1, 0), QStringLiteral("05.12"));
    EXPECT_EQ(e->formazioneSelezionata(), 1);
    EXPECT_EQ(e->ListView1->currentItem()->text(2), QStringLiteral("1"));
    fileCoerente("nuovaf");
    QTest::keyClick(e->ListView2, Qt::Key_Delete);
    EXPECT_EQ(t->getNumForm(2), 0);
    EXPECT_EQ(e->lblnometab->text(), QStringLiteral("Vuota       [ tabella vuota ]"));
    EXPECT_EQ(e->formazioneSelezionata(), 0);
    fileCoerente("Delete");

}

TEST_F(Editor, ANoteFoundInATableTheFilterHidesSelectsThatTable)
{
    e->txtfiltro->setText(QStringLiteral("prova"));
    scegliTabella(1);
    scegliFormazione(1);
    p("find")->trigger();
    EXPECT_TRUE(e->txtfiltro->text().isEmpty());
    EXPECT_EQ(e->tabellaSelezionata(), 4);
    EXPECT_EQ(e->formazioneSelezionata(), 2);
    // The formation commands act on the table whose formations are shown.
    p("cancella")->trigger();
    EXPECT_EQ(t->getNumForm(1), 2);
    ASSERT_EQ(t->getNumForm(4), 4);
    EXPECT_EQ(t->getFormazione(4, 2, 0), QStringLiteral("03"));
    fileCoerente("cancella");
}

TEST_F(Editor, TableCommands)
{
    // Import: the new table shown; a bad line creates nothing.
    fileAperto() = m_dati.file(QStringLiteral("importa.txt"));
    ASSERT_TRUE(SafeFile::save(fileAperto(), "5-12-90;1.2\r\n03.04\r\n"));
    c->risposte << QStringLiteral("Importata");
    Riempimenti formazioni(e->ListView2);
    e->CmdEdit[editor::cmdImporta]->click();
    EXPECT_EQ(formazioni.volte, 1) << "import";
    ASSERT_EQ(t->numTabelle, 6);
    EXPECT_EQ(e->tabellaSelezionata(), 6);
    EXPECT_EQ(righe(e->ListView2, 1), (QStringList{"05.12.90;01.02", "03.04"}));
    fileCoerente("import");
    ASSERT_TRUE(SafeFile::save(fileAperto(), "1.2\r\n1.2.x\r\n"));
    e->CmdEdit[editor::cmdImporta]->click();
    EXPECT_EQ(t->numTabelle, 6);
    EXPECT_TRUE(c->messaggi.last().endsWith(QStringLiteral("\r\n1.2.x")));

    // Move table 3 to position 5: 1 2 4 5 3 6, the moved table selected.
    scegliTabella(3);
    c->risposte << QStringLiteral("5");
    formazioni.volte = 0;
    e->CmdEdit[editor::cmdSposta]->click();
    EXPECT_EQ(formazioni.volte, 1) << "move";
    EXPECT_EQ(c->iniziali.last(), QStringLiteral("3"));
    EXPECT_EQ(righe(e->ListView1, 1), (QStringList{"Prova", "Vuota", "Note", "Freq", "Lunga", "Importata"}));
    EXPECT_EQ(e->tabellaSelezionata(), 5);
    fileCoerente("move");
    for (const char *ignorato : {"0", "7", "5"}) {
        c->risposte << QLatin1String(ignorato);
        e->CmdEdit[editor::cmdSposta]->click();
        EXPECT_EQ(t->getNome(5), QStringLiteral("Lunga")) << ignorato;
    }

    // Copy to the clipboard.
    scegliTabella(1);
    e->CmdEdit[editor::cmdCopia]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Prova\r\n01.02\r\n03.04;05.06\r\n"));
    EXPECT_EQ(c->messaggi.last(), QStringLiteral("Tabella <Prova> copiata negli appunti."));

    // The frequency chart: three bars 1, 2, 90.
    scegliTabella(4);
    std::unique_ptr<frmGrafico> g(e->GraficoFrequenze());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Caption(), QStringLiteral("Freq - Grafico Frequenze Numeri nella tabella"));
    const DatiGrafico &d = g->MSChart1->chartData();
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ((QList<int>{d[0][0].toInt(), d[1][0].toInt(), d[2][0].toInt()}), (QList<int>{1, 2, 1}));
    EXPECT_EQ((QStringList{g->MSChart1->RowLabel(1), g->MSChart1->RowLabel(2), g->MSChart1->RowLabel(3)}),
              (QStringList{"1", "2", "90"}));
    EXPECT_FALSE(g->menulinee->menuAction()->isVisible());
    EXPECT_TRUE(g->menutipo->menuAction()->isVisible());
    g->resize(640, 420);
    g->show();
    QApplication::processEvents();
    Fotografie::salva(g->grab(), QStringLiteral("editor-grafico.png"));
    g.reset();
    scegliTabella(2);
    EXPECT_EQ(e->GraficoFrequenze(), nullptr) << "an empty table has no chart";

    // Export as a system: the question, then three series; No exports nothing.
    scegliTabella(1);
    c->si = false;
    e->CmdEdit[editor::cmdEsporta]->click();
    EXPECT_TRUE(c->domande.last().startsWith(QStringLiteral("Uno o più elementi della tabella selezionata")));
    EXPECT_FALSE(QFile::exists(sistema));
    c->si = true;
    e->CmdEdit[editor::cmdEsporta]->click();
    cl_sistema s;
    ASSERT_TRUE(s.leggiDa(sistema));
    EXPECT_EQ(s.numeroserie, 3);
    EXPECT_EQ(s.getStringa(3), QStringLiteral("05.06"));
    // A group of more than 25 numbers is left out without a word.
    scegliTabella(5);
    c->messaggi.clear();
    const int domande = int(c->domande.size());
    e->CmdEdit[editor::cmdEsporta]->click();
    EXPECT_EQ(c->domande.size(), domande) << "one group per formation: no question";
    EXPECT_TRUE(c->messaggi.isEmpty()) << c->messaggi.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(s.leggiDa(sistema));
    EXPECT_EQ(s.numeroserie, 1);
    EXPECT_EQ(s.getStringa(1), QStringLiteral("07.08"));

    // Merge: the same table twice is refused and asked again.
    QStringList etichette;
    Modali::inOrdine({scegli(0, &etichette), scegli(0, &etichette), scegli(3, &etichette)});
    c->risposte << QStringLiteral("Fusa");
    c->messaggi.clear();
    e->CmdEdit[editor::cmdFondi]->click();
    EXPECT_EQ(etichette, (QStringList{"Selezionare la prima tabella sorgente:", "Selezionare la seconda tabella sorgente:",
                                      "Selezionare la seconda tabella sorgente:"}));
    EXPECT_EQ(c->messaggi, QStringList{QStringLiteral("Selezionare come sorgenti due tabelle diverse.")});
    ASSERT_EQ(t->numTabelle, 7);
    EXPECT_EQ(e->tabellaSelezionata(), 7);
    EXPECT_EQ(righe(e->ListView2, 1), (QStringList{"01.02;01.02", "03.04;05.06;02.90"}));
    fileCoerente("merge");

    // New table, rename, delete.
    c->risposte << QStringLiteral("Nuova");
    e->CmdEdit[editor::cmdNuova]->click();
    EXPECT_EQ(e->tabellaSelezionata(), 8);
    EXPECT_EQ(e->lblnometab->text(), QStringLiteral("Nuova       [ tabella vuota ]"));
    fileCoerente("new");
    c->risposte << QStringLiteral("Rinominata");
    e->CmdEdit[editor::cmdRinomina]->click();
    EXPECT_EQ(e->ListView1->currentItem()->text(1), QStringLiteral("Rinominata"));
    fileCoerente("rename");
    formazioni.volte = 0;
    QTest::keyClick(e->ListView1, Qt::Key_Delete);
    EXPECT_EQ(t->numTabelle, 7);
    EXPECT_EQ(e->tabellaSelezionata(), 7);
    EXPECT_EQ(formazioni.volte, 1) << "delete";
    fileCoerente("delete");
}

TEST_F(Editor, ASetIsReadWhenFirstChosenAndReread)
{
    cl_tabelle *venti = Principale::TabelleDaNumeri(20);
    ASSERT_EQ(venti->numTabelle, 0) << "not read at start-up";
    e->Combo1->setCurrentIndex(3);
    EXPECT_EQ(e->numeriSet(), 20);
    EXPECT_EQ(righe(e->ListView1, 1), QStringList{"Venti"});
    ASSERT_TRUE(SafeFile::save(venti->percorsoFile(),
                               FileTabelle::codifica({tabella(QStringLiteral("A"), {}), tabella(QStringLiteral("B"), {})})));
    e->Combo1->setCurrentIndex(0);
    e->Combo1->setCurrentIndex(3);
    EXPECT_EQ(righe(e->ListView1, 1), QStringList{"Venti"}) << "already read";
    p("rileggi")->trigger();
    EXPECT_EQ(righe(e->ListView1, 1), (QStringList{"A", "B"}));
    EXPECT_EQ(e->lbltitolo->text(), QStringLiteral("2 tabelle disponibili"));
}

} // namespace editor_test

#include <systems/frmdbsistemi.h>
#include <generator/frmsistemigen.h>
#include <systems/frmgestsist.h>
#include <systems/frmimportasist.h>
#include <systems/installafinestresistemi.h>

#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <shell/kvmain.h>
#include <shell/palette.h>
#include <systems/cl_sistema.h>
#include <systems/filesistema.h>
#include <platform/safefile.h>

#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace menusistemi_test {

QString &rispostaFile()
{
    static QString r;
    return r;
}
QString rispondi(const QString &, const QString &) { return rispostaFile(); }

template <class T> QList<T *> finestre(kvmain &w)
{
    QList<T *> l;
    for (QMdiSubWindow *s : w.area()->subWindowList())
        if (auto *f = qobject_cast<T *>(s->widget()))
            l << f;
    return l;
}

class MenuSistemi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(rispondi);
        InstallaFinestreSistemi();
    }
    void TearDown() override
    {
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Avvisi::imposta(m_avvisi);
    }
    TempDataFolder m_dati;
    Avvisi::Gestore m_avvisi;
    QStringList messaggi;
};

TEST_F(MenuSistemi, VociEPaletteApronoLeFinestre)
{
    kvmain w;
    w.resize(1200, 800);
    w.show();
    for (const char *v : {"mnusist(0)", "mnusist(1)", "mnusist(3)", "mnusist(4)", "mnusist(6)"})
        EXPECT_TRUE(w.voce(QLatin1String(v))->isEnabled()) << v;

    w.voce(QStringLiteral("mnusist(4)"))->trigger();
    ASSERT_EQ(finestre<frmGestSist>(w).size(), 1);

    // "Apri sistema": the file asked, then opened in a new window.
    cl_sistema s;
    s.addFormazioneSil(QStringLiteral("1.2.3"), true);
    const QString file = m_dati.file(QStringLiteral("uno.sis"));
    ASSERT_TRUE(s.salvaSu(file));
    rispostaFile() = file;
    w.voce(QStringLiteral("mnusist(0)"))->trigger();
    const auto aperte = finestre<frmGestSist>(w);
    ASSERT_EQ(aperte.size(), 2);
    EXPECT_EQ(aperte.last()->sistema()->nomeFileSist, file);
    EXPECT_EQ(aperte.last()->List1->model()->rowCount(), 1);
    // Cancelled: no window.
    rispostaFile().clear();
    w.voce(QStringLiteral("mnusist(0)"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(finestre<frmGestSist>(w).size(), 2);

    // The matrix database, on a fixture matrix.
    MatriceRidotta m;
    m.numeri = 7;
    m.lunghezza = 3;
    m.garanzia = 2;
    m.indovinati = 2;
    m.numerocolonne = 7;
    m.sviluppo = MatriceSviluppo(7, 3);
    const int fano[7][3] = {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}};
    for (int r = 0; r < 7; ++r)
        for (int p = 0; p < 3; ++p)
            m.sviluppo.at(r + 1, p + 1) = std::uint8_t(fano[r][p]);
    m.autore = FileSistema::adattaAutore(QStringLiteral("Fano"));
    QDir().mkpath(m_dati.file(QStringLiteral("Sistemi")));
    ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("Sistemi/07030202.kvs")), FileSistema::scriviKvs(m)));
    w.voce(QStringLiteral("mnusist(3)"))->trigger();
    const auto db = finestre<frmDBSistemi>(w);
    ASSERT_EQ(db.size(), 1);
    db[0]->Combo[1]->setCurrentIndex(3);
    ASSERT_EQ(db[0]->ListView1->topLevelItemCount(), 1);
    const QTreeWidgetItem *voce = db[0]->ListView1->topLevelItem(0);
    EXPECT_EQ(voce->text(5), QStringLiteral("7"));
    EXPECT_EQ(voce->text(7), QStringLiteral("Ortogonale (t-design)"));
    EXPECT_EQ(voce->text(10), QStringLiteral("7,4,4,5"));
    EXPECT_TRUE(voce->font(4).bold());
    EXPECT_EQ(voce->foreground(4).color(), QColor(Qt::blue));
    Fotografie::aRichiesta(w, QStringLiteral("menu_db.png"));
    // Opening the matrix from the list.
    db[0]->ListView1->setCurrentItem(db[0]->ListView1->topLevelItem(0));
    db[0]->CmdEditor->click();
    EXPECT_EQ(finestre<frmGestSist>(w).size(), 3);
    EXPECT_EQ(finestre<frmGestSist>(w).last()->List1->model()->rowCount(), 7);

    // The systems palette's manager button.
    ApriPalette(w, TabellePalette::Tipo::Sistemi);
    QToolButton *b = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = t->findChild<QToolButton *>(QStringLiteral("gestsist")))
            b = x;
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(finestre<frmGestSist>(w).size(), 4);
    // Its generator button opens a new generator window.
    QToolButton *gen = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *x = t->findChild<QToolButton *>(QStringLiteral("sistemigen")))
            gen = x;
    ASSERT_NE(gen, nullptr);
    EXPECT_TRUE(gen->isEnabled());
    gen->click();
    EXPECT_EQ(finestre<frmSistemiGen>(w).size(), 1);
    for (QMdiSubWindow *s2 : w.area()->subWindowList())
        s2->widget()->setAttribute(Qt::WA_DeleteOnClose, false);
}

// "Importa sistema da file di testo": the import dialog, the clipboard, then the save.
TEST_F(MenuSistemi, ImportaDaMenuESalva)
{
    kvmain w;
    w.show();
    QApplication::clipboard()->setText(QStringLiteral("10-20-30\r\n40-50\r\n"));
    const QString file = m_dati.file(QStringLiteral("importato.sis"));
    rispostaFile() = file;
    Modali::allaProssima<frmImportaSist>([](frmImportaSist *d) { d->Command2->click(); });
    w.voce(QStringLiteral("mnusist(6)"))->trigger();
    cl_sistema letto;
    ASSERT_TRUE(letto.leggiDa(file));
    ASSERT_EQ(letto.numeroserie, 2);
    EXPECT_EQ(letto.getStringa(1), QStringLiteral("10.20.30"));
    EXPECT_EQ(letto.getStringa(2), QStringLiteral("40.50"));
}

} // namespace menusistemi_test

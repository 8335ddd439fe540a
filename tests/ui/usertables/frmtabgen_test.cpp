// The table generator driven through its controls: the three modes with their refusals, the
// preview, and the insertion as a new table that names the rows the store refused.
#include <usertables/frmtabgen.h>

#include <common/frminput.h>
#include <common/frmselnum.h>
#include <controls/vqbuttons_h.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <usertables/cl_tabelle.h>

#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace frmtabgen_test {

class Generatore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("0"));
        AvvioTabelle::CreaTabelle();
        DialoghiTabelle::Gestori g;
        g.inputTesto = [this](const QString &, const QString &, const QString &, QString &r, const QString &) {
            r = QStringLiteral("Generata") + (nomi++ ? QString::number(nomi) : QString());
            return true;
        };
        DialoghiTabelle::imposta(g);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_prima);
        DialoghiTabelle::imposta({});
        AvvioTabelle::RilasciaTabelle();
    }
    static QStringList riga(FlexGrid &g, int r)
    {
        QStringList v;
        for (int c = 1; c < g.Cols(); ++c)
            v << g.TextMatrix(r, c);
        return v;
    }
    TempDataFolder m_dati;
    int nomi = 0;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(Generatore, StepTableAndFixedSumsFillThePreviewAndRefusalsSaySo)
{
    frmTabGen f;
    EXPECT_FALSE(f.CmdInser->isEnabled());
    EXPECT_EQ(f.Check1->text(), QStringLiteral("Fuori 90"));
    f.Combo1[3]->setCurrentIndex(2); // 3 rows
    f.Combo1[4]->setCurrentIndex(4); // 5 columns
    f.CmdGenera->click();
    EXPECT_TRUE(f.CmdInser->isEnabled());
    ASSERT_EQ(f.grid->Rows(), 4);
    EXPECT_EQ(riga(*f.grid, 3), (QStringList{"3", "4", "5", "6", "7"}));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Tabella [ 3 formazioni ]"));
    f.resize(800, 520);
    f.show();
    QApplication::processEvents();
    Fotografie::salva(f.grab(), QStringLiteral("frmTabGen.png"));
    // Fixed number 7 inside a formation: the message and a 2 x 2 grid.
    f.Check2->setChecked(true);
    f.Combo1[5]->setCurrentIndex(6);
    f.CmdGenera->click();
    EXPECT_FALSE(f.CmdInser->isEnabled());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Impossibile utilizzare il numero fisso 7. Una formazione contiene già tale numero."));
    EXPECT_EQ(f.grid->Rows(), 2);
    EXPECT_EQ(f.grid->Cols(), 2);

    f.Option1[2]->setChecked(true);
    struct Caso { const char *somma; bool fuori; int righe; bool inserisci; int messaggi; };
    for (const Caso &c : {Caso{"5", false, 3, true, 1}, Caso{"90", true, 45, true, 1}, Caso{"0", true, 1, false, 1},
                          Caso{"abc", false, 1, false, 1}, Caso{"91", true, 1, false, 2}}) {
        f.grid->Clear();
        f.Text2->setText(QLatin1String(c.somma));
        f.Check1->setChecked(c.fuori);
        f.CmdGenera->click();
        EXPECT_EQ(f.CmdInser->isEnabled(), c.inserisci) << c.somma;
        EXPECT_EQ(messaggi.size(), c.messaggi) << c.somma;
        if (c.inserisci) {
            EXPECT_EQ(f.grid->Rows(), c.righe) << c.somma;
        }
    }
    EXPECT_TRUE(messaggi.last().startsWith(QStringLiteral("Se si seleziona l'opzione 'Fuori 90'")));
}

TEST_F(Generatore, InsertionOfA20NumberStepTableNamesTheRefusedRows)
{
    frmTabGen f;
    f.Combo3->setCurrentIndex(1); // 20 numbers
    EXPECT_EQ(f.numeri(), 20);
    EXPECT_EQ(f.Combo1[2]->count(), 20);
    f.Combo1[3]->setCurrentIndex(1); // 2 rows
    f.Combo1[4]->setCurrentIndex(2); // 3 columns
    f.Combo1[0]->setCurrentIndex(9); // column step 10: 1 11 1, then 2 12 2
    f.CmdGenera->click();
    EXPECT_EQ(riga(*f.grid, 1), (QStringList{"1", "11", "1"}));
    f.CmdInser->click();
    cl_tabelle *t = Principale::TabelleDaNumeri(20);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->numTabelle, 1);
    EXPECT_EQ(t->getNome(1), QStringLiteral("Generata"));
    EXPECT_EQ(t->getNumForm(1), 0);
    ASSERT_EQ(messaggi.size(), 3); // the store's two refusals, then the summary
    EXPECT_EQ(messaggi.last(), QStringLiteral("Inserimento completato.\nFormazioni non inserite (righe): 1, 2."));
    // A second click inserts the same preview as another table.
    f.Combo1[0]->setCurrentIndex(0);
    f.CmdGenera->click();
    f.CmdInser->click();
    ASSERT_EQ(t->numTabelle, 2);
    EXPECT_EQ(t->getFormazione(2, 2, 0), QStringLiteral("02.03.04"));
    EXPECT_EQ(messaggi.last(), QStringLiteral("Inserimento completato."));
}

TEST_F(Generatore, AnotherSetDropsThePreviewBuiltForTheFormerOne)
{
    frmTabGen f;
    f.Combo1[4]->setCurrentIndex(4); // 5 columns
    f.Combo1[0]->setCurrentIndex(9); // column step 10: 1 11 21 31 41
    f.CmdGenera->click();
    ASSERT_TRUE(f.CmdInser->isEnabled());
    f.Combo3->setCurrentIndex(1); // 20 numbers
    EXPECT_FALSE(f.CmdInser->isEnabled());
    EXPECT_EQ(f.grid->Rows(), 2);
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Anteprima"));
    f.CmdInser->click();
    cl_tabelle *t = Principale::TabelleDaNumeri(20);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->numTabelle, 0);
    EXPECT_TRUE(messaggi.isEmpty());
}

} // namespace frmtabgen_test

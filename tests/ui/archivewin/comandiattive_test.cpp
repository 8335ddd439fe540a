// The main window's tools on the active draws, driven through their dialogs on the real Lotto
// archive: the game asked, the message when every draw is active, the runs listed in a grid
// window with or without the inactive ones, and every draw made active again.
#include <archivewin/comandiattive.h>

#include "engine/stats/tables/archivireali.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <common/frmgrid.h>
#include <common/frmsistop.h>
#include <core/avvisi.h>
#include <platform/flexgrid.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace comandiattive_test {

// Answers the modal dialogs as they come up: the option dialog with a list index (-1
// cancels), a message box with the caption of a button.
class Risposte
{
public:
    Risposte(int voce, QString pulsante) : m_voce(voce), m_pulsante(std::move(pulsante))
    {
    }
    QStringList domande;
    QString titoloOpzioni;

private:
    void rispondi(QWidget *w)
    {
        if (auto *d = qobject_cast<frmSistOp *>(w)) {
            titoloOpzioni = d->windowTitle();
            if (m_voce < 0) {
                d->annulla();
                return;
            }
            d->Combo1->setCurrentIndex(m_voce);
            d->conferma();
        } else if (auto *b = qobject_cast<QMessageBox *>(w)) {
            if (b->property("risposto").toBool())
                return;
            b->setProperty("risposto", true);
            domande << b->text();
            for (QPushButton *p : b->findChildren<QPushButton *>())
                if (p->text() == m_pulsante) {
                    QTest::mouseClick(p, Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "no button " << m_pulsante.toStdString();
        }
    }
    int m_voce;
    QString m_pulsante;
    Modali::Guardia<> m_guardia{[this](QWidget *w) { rispondi(w); }, 5};
};

class ComandiAttive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = ArchiviReali::installati().lotto.get();
        ASSERT_TRUE(a);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        if (!a)
            return;
        Avvisi::imposta(m_prima);
        a->attivaTutte();
        ArchiviReali::disinstalla();
    }
    cl_archivio *a = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(ComandiAttive, ListsTheRunsWithOrWithoutTheInactiveOnesAndActivatesAllAgain)
{
    {
        Risposte r(0, QString());
        EXPECT_EQ(ElencoEstrazioniAttive(nullptr), nullptr);
    }
    ASSERT_EQ(messaggi, QStringList{QStringLiteral("Tutte le estrazioni sono attive.")});
    const int n = a->NumeroEstrazioni;
    for (int e = 11; e <= 20; ++e)
        a->setEstrProc(e, false);
    a->setEstrProc(n, false);
    struct Caso { const char *pulsante; std::vector<std::pair<QString, QString>> righe; };
    for (const Caso &c : {Caso{"No", {{QStringLiteral("X"), QStringLiteral("10")}, {QString(), QStringLiteral("10")},
                                      {QStringLiteral("X"), QString::number(n - 21)}, {QString(), QStringLiteral("1")}}},
                          Caso{"Sì", {{QStringLiteral("X"), QStringLiteral("10")},
                                      {QStringLiteral("X"), QString::number(n - 21)}}}}) {
        Risposte r(0, QString::fromUtf8(c.pulsante));
        std::unique_ptr<frmgrid> f(ElencoEstrazioniAttive(nullptr));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(r.domande.size(), 1);
        FlexGrid &g = *f->grid;
        ASSERT_EQ(g.Rows(), int(c.righe.size()) + 1) << c.pulsante;
        EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Num.Estr."));
        for (int i = 1; i < g.Rows(); ++i) {
            EXPECT_EQ(g.TextMatrix(i, 2), c.righe[std::size_t(i - 1)].first);
            EXPECT_EQ(g.TextMatrix(i, 3), c.righe[std::size_t(i - 1)].second);
        }
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1 - ") + a->StrData(1));
        EXPECT_TRUE(f->Caption().endsWith(QString::number(n - 11) + QStringLiteral(" / ") + QString::number(n)));
        if (QString::fromUtf8(c.pulsante) == QStringLiteral("No")) {
            f->resize(700, 400);
            f->show();
            QApplication::processEvents();
            Fotografie::salva(f->grab(), QStringLiteral("estrazioni_attive.png"));
        }
    }
    {
        Risposte r(-1, QString());
        AttivaTutteEstrazioni(nullptr);
    }
    EXPECT_EQ(a->estrAttive(1, n), n - 11); // cancelled: nothing changes
    a->ContaAmbi();
    ASSERT_TRUE(a->modoambi);
    {
        Risposte r(0, QString());
        AttivaTutteEstrazioni(nullptr);
        EXPECT_EQ(r.titoloOpzioni, QStringLiteral("Attiva tutte le estrazioni"));
    }
    EXPECT_EQ(a->estrAttive(1, n), n);
    EXPECT_FALSE(a->modoambi);
    messaggi.clear();
    {
        Risposte r(0, QString());
        EXPECT_EQ(ElencoEstrazioniAttive(nullptr), nullptr);
    }
    EXPECT_EQ(messaggi, QStringList{QStringLiteral("Tutte le estrazioni sono attive.")});
}

} // namespace comandiattive_test

// The compared delays and the delays at fixed positions driven offscreen on the real Lotto
// archive through their controls: their rows against the core, the summary and the Tag, the
// stable order of the places, Esc, the highlight and the header sort; the menu items open
// them; a picture of each.
#include "ui/stats/finestrareale.h"

#include "support/escalpasso.h"

#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/delays2/apriritardi2.h>
#include <stats/delays2/frmritcomp.h>
#include <stats/delays2/frmrpd.h>
#include <stats/delays2/postideterminati.h>
#include <stats/delays2/ritardicomparati.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace ritardicomparatiposti_test {

class FinestreComparatiPosti : public FinestreReali::Prova<QWidget>
{
protected:
    FinestreComparatiPosti() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("ritardi2_"), QSize(1100, 560)) {}
    void prepara() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*a);
        QLocale::setDefault(QLocale::c());
    }
};

QStringList riga(const FlexGrid &g, int r)
{
    QStringList t;
    for (int c = 0; c < g.Cols(); ++c)
        t << g.TextMatrix(r, c);
    return t;
}

std::uint32_t sfondo(FlexGrid &g, int r, int c)
{
    g.setRow(r);
    g.setCol(c);
    return g.CellBackColor();
}

TEST_F(FinestreComparatiPosti, ComparedDelaysShowThePlacesInOrderWithTheirSummary)
{
    using namespace RitardiComparati;
    std::unique_ptr<frmRitComp> f(ApriRitComp(nullptr));
    ASSERT_EQ(f->g->Rows(), 12);
    ASSERT_EQ(f->g->Cols(), 11);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Rit. Rel. Comp."));
    EXPECT_EQ(f->g->TextMatrix(0, 7), QStringLiteral("Sto(RRC)"));
    EXPECT_FALSE(f->CmdTabella->isEnabled());

    for (const bool relativo : {true, false}) {
        if (!relativo)
            ArchiviReali::impostaRicerca(*a, 2500, 6800, 4);
        f->Combo1->setCurrentIndex(relativo ? 0 : 1);
        ASSERT_TRUE(f->elabora());
        EXPECT_TRUE(f->CmdTabella->isEnabled());
        const Risultato r = Calcola(*a, relativo ? Tabella::Relativo : Tabella::Cronologico);
        const QString cc = relativo ? QStringLiteral("RRC") : QStringLiteral("RcC");
        EXPECT_EQ(riga(*f->g, 0), (QStringList{"Pos.", "Ruota", "Numero/i", "RR", "Rc", "RR/Rc", cc, "Sto(" + cc + ")",
                                               "DataSto", cc + "/RR", cc + "/Rc"}));
        // The places in ranking order: each row shows its place's run, "Pos." is that place.
        for (int p = 0; p < 11; ++p) {
            const Posto &x = r.posti[std::size_t(p)];
            auto rapporto = [](int a, int b) {
                return b == 0 ? QStringLiteral("-") : QLocale().toString(double(a) / b, 'f', 3);
            };
            EXPECT_EQ(riga(*f->g, p + 1),
                      (QStringList{QString::number(p + 1), Principale::SiglaRuota(x.voce.ruota), Numeri(x.voce.codice),
                                   QString::number(x.voce.rr), QString::number(x.voce.rc),
                                   rapporto(x.voce.rr, x.voce.rc),
                                   QString::number(x.corsa), QString::number(x.record), a->StrData(x.estrazioneRecord),
                                   rapporto(x.corsa, x.voce.rr), rapporto(x.corsa, x.voce.rc)}))
                << p;
        }
        const QStringList tag = f->g->Tag().split(QStringLiteral("\r\n"));
        ASSERT_EQ(tag.size(), 5);
        EXPECT_EQ(tag[0], relativo ? QStringLiteral("Ritardo Relativo Comparato")
                                   : QStringLiteral("Ritardo Cronologico Comparato"));
        EXPECT_EQ(tag[1], a->stringaEstremi(0, 0, false));
        EXPECT_TRUE(tag[2].isEmpty());
        EXPECT_EQ(tag[3], QStringLiteral("Max rapporto %1/RR rilevato: %2  realizzato all'estrazione %3 (%4)")
                              .arg(relativo ? "RRC" : "RCC", QLocale().toString(r.suRR.valore, 'f', 3))
                              .arg(r.suRR.estrazione)
                              .arg(a->StrData(r.suRR.estrazione)));
        EXPECT_TRUE(tag[4].startsWith(QStringLiteral("Max rapporto %1/RC rilevato: ").arg(relativo ? "RRC" : "RCC")));
        EXPECT_EQ(f->Text1->text(), tag.join(QLatin1Char('\n')));
        // The highlighted columns of the table.
        EXPECT_EQ(sfondo(*f->g, 1, relativo ? 3 : 4) != 0x00FFFFFF, true);
        EXPECT_EQ(sfondo(*f->g, 1, relativo ? 4 : 3), 0x00FFFFFFu);
        fotografa(f.get(), relativo ? QStringLiteral("ritcomp_relativo") : QStringLiteral("ritcomp_cronologico"));
    }
    // No header sort.
    const QStringList prima = riga(*f->g, 1);
    f->ordina(4);
    EXPECT_EQ(riga(*f->g, 1), prima);

    // Up to 200 active draws: every run zero, "-" as the record date, both maxima 0 at draw 0.
    ArchiviReali::impostaRicerca(*a, 1, 250, 5);
    ASSERT_TRUE(f->elabora());
    for (int p = 1; p <= 11; ++p) {
        EXPECT_EQ(f->g->TextMatrix(p, 6), QStringLiteral("0"));
        EXPECT_EQ(f->g->TextMatrix(p, 8), QStringLiteral("-"));
    }
    EXPECT_EQ(f->g->TextMatrix(11, 1), QStringLiteral("Nz"));
    EXPECT_EQ(f->g->TextMatrix(11, 2), QStringLiteral("00"));
    EXPECT_EQ(f->g->TextMatrix(11, 5), QStringLiteral("-"));
    EXPECT_TRUE(f->g->Tag().endsWith(QStringLiteral("rilevato: 0,000  realizzato all'estrazione 0 (-)")));

    // Esc in either table: "Ricerca non completata." in the box and the Tag, empty places,
    // "Tabella" disabled.
    ArchiviReali::impostaRicerca(*a);
    for (int indice : {0, 1}) {
        f->Combo1->setCurrentIndex(indice);
        EscAlPasso esc(2);
        ASSERT_TRUE(f->elabora());
        EXPECT_FALSE(f->CmdTabella->isEnabled());
        EXPECT_EQ(f->Text1->text(), QStringLiteral("Ricerca non completata."));
        EXPECT_EQ(f->g->Tag(), QStringLiteral("Ricerca non completata."));
        EXPECT_EQ(f->g->Rows(), 12);
        EXPECT_TRUE(f->g->TextMatrix(1, 1).isEmpty());
        EXPECT_EQ(f->g->TextMatrix(0, 0), QStringLiteral("Pos."));
    }
}

TEST_F(FinestreComparatiPosti, FixedPositionsShowTheCoreHighlightAndSort)
{
    std::unique_ptr<frmRPD> f(ApriRPD(nullptr));
    ASSERT_EQ(f->grid->Rows(), 92);
    ASSERT_EQ(f->grid->Cols(), 18);
    EXPECT_EQ(f->grid->FixedRows(), 2);
    EXPECT_EQ(f->grid->TextMatrix(91, 0), QStringLiteral("90"));
    EXPECT_EQ(f->grid->TextMatrix(0, 4), QStringLiteral("Posizione 2"));
    EXPECT_EQ(f->grid->TextMatrix(1, 17), QStringLiteral("Sto So."));
    EXPECT_FALSE(f->Check1->isVisibleTo(f.get()));
    EXPECT_FALSE(f->CmdEvid->isEnabled());
    EXPECT_EQ(f->Combo1->count(), 11);
    EXPECT_EQ(f->Combo1->itemText(10), QStringLiteral("Nazionale"));

    // 7 and 23 on the Nazionale before it existed: two rows of zeros, the sums at their record.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n == 7 || n == 23);
    ArchiviReali::impostaRicerca(*a, 1, 600);
    f->Combo1->setCurrentIndex(10);
    ASSERT_TRUE(f->elabora());
    ASSERT_EQ(f->grid->Rows(), 4);
    EXPECT_EQ(f->grid->TextMatrix(2, 0), QStringLiteral("7"));
    EXPECT_EQ(f->grid->TextMatrix(3, 0), QStringLiteral("23"));
    const QString sto = QString::number(Principale::RitStorico());
    EXPECT_EQ(riga(*f->grid, 3).mid(1, 3), (QStringList{"0", sto, "0"}));
    EXPECT_EQ(sfondo(*f->grid, 2, 16), 0x00DCDCFAu);
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ruota Nazionale"));

    // Bari on the whole archive, every third number.
    ArchiviReali::impostaRicerca(*a);
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, n % 3 == 0);
    f->Combo1->setCurrentIndex(0);
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->CmdEvid->isEnabled());
    const PostiDeterminati::Risultato r = PostiDeterminati::Calcola(*a, 1);
    ASSERT_EQ(f->grid->Rows(), 2 + int(r.righe.size()));
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        const PostiDeterminati::Riga &x = r.righe[i];
        QStringList t{QString::number(x.numero)};
        for (const Ritardi2::ContatoreRitardo &c : x.posizioni)
            t << QString::number(c.ritardo()) << QString::number(c.record + Principale::RitStorico())
              << QString::number(c.frequenza);
        t << QString::number(x.somma) << QString::number(x.recordSomma);
        EXPECT_EQ(riga(*f->grid, int(i) + 2), t);
        EXPECT_EQ(sfondo(*f->grid, int(i) + 2, 16) == 0x00DCDCFAu, x.somma >= x.recordSomma);
    }
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ruota di Bari"));
    EXPECT_EQ(f->stato(), a->stringaEstremi(0, 0, true));
    // The Tag: caption, title, range, so that the table menu works.
    EXPECT_EQ(f->grid->Tag(), QStringLiteral("Ritardi nei Posti Determinati\r\nRuota di Bari\r\n") + f->stato());
    fotografa(f.get(), QStringLiteral("rpd"));

    // "Evidenzia" 100: yellow every "Rit" and "So.Rit." cell of 100 or more, no "Sto" or "Fre".
    ASSERT_TRUE(f->evidenzia(QStringLiteral("100")));
    int gialle = 0;
    for (int rr = 2; rr < f->grid->Rows(); ++rr)
        for (int c = 1; c < 18; ++c) {
            const bool gialla = sfondo(*f->grid, rr, c) == 0x0000FFFFu;
            const bool attesa = (c % 3 == 1 || c == 16) && f->grid->TextMatrix(rr, c).toInt() >= 100;
            EXPECT_EQ(gialla, attesa) << rr << " " << c;
            gialle += gialla;
        }
    EXPECT_GT(gialle, 0);
    fotografa(f.get(), QStringLiteral("rpd_evidenzia"));
    // An empty answer, or text, changes nothing; a threshold past every value clears them all.
    EXPECT_FALSE(f->evidenzia(QString()));
    EXPECT_FALSE(f->evidenzia(QStringLiteral("tanti")));
    ASSERT_TRUE(f->evidenzia(QStringLiteral("99999")));
    for (int rr = 2; rr < f->grid->Rows(); ++rr)
        EXPECT_NE(sfondo(*f->grid, rr, 1), 0x0000FFFFu);

    // The header sort: descending first, then ascending, whichever column.
    f->ordina(16);
    for (int rr = 3; rr < f->grid->Rows(); ++rr)
        EXPECT_GE(f->grid->TextMatrix(rr - 1, 16).toInt(), f->grid->TextMatrix(rr, 16).toInt());
    f->ordina(1);
    for (int rr = 3; rr < f->grid->Rows(); ++rr)
        EXPECT_LE(f->grid->TextMatrix(rr - 1, 1).toInt(), f->grid->TextMatrix(rr, 1).toInt());

    // Esc: the header rows alone, both buttons disabled, title and status unchanged.
    {
        EscAlPasso esc(2);
        ASSERT_TRUE(f->elabora());
    }
    EXPECT_EQ(f->grid->Rows(), 2);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_FALSE(f->CmdEvid->isEnabled());
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Ruota di Bari"));
    f->ordina(3); // no data row: nothing to sort, no failure
    EXPECT_EQ(f->grid->Rows(), 2);

    // No number selected: the archive's message, no run.
    for (int n = 1; n <= 90; ++n)
        a->setNumero(n, false);
    EXPECT_FALSE(f->elabora());
    EXPECT_EQ(messaggi.size(), 1);
}

TEST_F(FinestreComparatiPosti, TheMenuItemsOpenTheirWindows)
{
    kvmain k;
    for (const auto &[voce, nome] :
         {std::pair{"mnuestratti(10)", "frmRitComp"}, std::pair{"mnustat_tab(7)", "frmRPD"}}) {
        QAction *azione = k.voce(QString::fromLatin1(voce));
        ASSERT_NE(azione, nullptr);
        EXPECT_TRUE(azione->isEnabled()) << voce;
        azione->trigger();
        int aperte = 0;
        for (QMdiSubWindow *sub : k.area()->subWindowList())
            aperte += sub->widget() && sub->widget()->objectName() == QLatin1String(nome);
        EXPECT_EQ(aperte, 1) << voce;
    }
}

} // namespace ritardicomparatiposti_test

#include "frmvincite.h"

#include "grigliagiocate.h"

#include <common/txteuro.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/flexgrid.h>
#include <plays/tabellapremi.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmvincite::frmvincite(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmvincite"));
    setProperty("Tag", QStringLiteral("vincite"));
    paginahelp = TabellaPremi::PaginaAiuto();

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    CvCaption1 = new CvCaption(QStringLiteral("Tabella Vincite"), Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(TabellaPremi::VociGioco());
    Label1 = new QLabel(QStringLiteral("Importo giocata:"), Frame1);
    txtEuro1 = new txteuro(Frame1);
    txtEuro1->setObjectName(QStringLiteral("txtEuro1"));
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Giocata a tutte"), Frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    Label2 = new QLabel(QStringLiteral("Numero Oro:"), Frame1);
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems(TabellaPremi::VociOro());
    lblDisclaimer = new QLabel(QStringLiteral("*") + modLanguage::TestoLingua("disclaimerambetto", "dialog"), Frame1);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    CmdTabella = StrumentiTabelle::PulsanteTabella(Frame1);
    CmdTabella->setEnabled(true);

    auto *destra = new QVBoxLayout(Frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{CvCaption1, Combo1, Label1, txtEuro1, Check1, Check2, Label2, Combo2,
                                                       lblDisclaimer})
        destra->addWidget(w);
    destra->addStretch(1);
    destra->addWidget(CmdTabella);
    Frame1->setFixedWidth(230);

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(2, 2, 2, 2);
    riga->addWidget(grid, 1);
    riga->addWidget(Frame1);

    GrigliaGiocate::CollegaMenuTabella(*grid, CmdTabella);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmvincite::giocoCambiato);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &frmvincite::calcolaTabella);
    connect(Check1, &QCheckBox::toggled, this, &frmvincite::calcolaTabella);
    connect(Check2, &QCheckBox::toggled, this, &frmvincite::calcolaTabella);
    connect(txtEuro1, &txteuro::Change, this, &frmvincite::calcolaTabella);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return giocoBarra(); });

    giocoCambiato();
    txtEuro1->setValore(Vb::kCurrencyScale);
    m_caricata = true;
    calcolaTabella();
    setWidth(12000);
    setHeight(8000);
}

int frmvincite::giocoBarra() const { return Combo1->currentIndex() == TabellaPremi::DieciLotto ? 2 : 0; }

void frmvincite::giocoCambiato()
{
    const bool lotto = Combo1->currentIndex() == TabellaPremi::Lotto;
    Check1->setText(TabellaPremi::TestoRitenuta(Combo1->currentIndex()));
    lblDisclaimer->setVisible(lotto);
    Check2->setEnabled(lotto);
    Combo2->setVisible(!lotto);
    Label2->setVisible(!lotto);
    if (m_caricata) {
        calcolaTabella();
        FinestreStatistiche::mostraBarra(giocoBarra());
    }
}

void frmvincite::calcolaTabella()
{
    if (!m_caricata)
        return;
    TabellaPremi::Opzioni o;
    o.gioco = Combo1->currentIndex();
    o.posta = txtEuro1->valore();
    o.ritenuta = Check1->isChecked();
    o.tutte = Check2->isChecked();
    o.oro = Combo2->currentIndex();
    const TabellaPremi::Tabella t = TabellaPremi::Calcola(o);
    if (t.ridotta) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"), TabellaPremi::MessaggioMassimo(),
                       Avvisi::Icona::Avvertenza, paginahelp);
        txtEuro1->setValore(t.posta);
    }
    grid->setVisible(false);
    GrigliaGiocate::Mostra(*grid, t.griglia, QList<int>(t.griglia.cols(), TabellaPremi::kLarghezzaColonna));
    grid->setVisible(true);
    setCaption(t.didascalia);
}

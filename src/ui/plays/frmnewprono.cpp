#include "frmnewprono.h"

#include <archives/cl_archivio.h>
#include <common/ctlnumsel.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/liste.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <plays/pronostici.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmnewprono::frmnewprono(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmnewprono"));
    setWindowTitle(QStringLiteral("Nuovo Pronostico"));
    paginahelp = Pronostici::PaginaAiuto();
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    ctlNumSel1 = new ctlNumSel(this);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    chktutte = new QCheckBox(QStringLiteral("Giocata a tutte"), this);
    chktutte->setObjectName(QStringLiteral("chktutte"));
    SelezRuote1 = new SelezRuote(this);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    Label1 = new QLabel(QStringLiteral("Sorte:"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(tipog1);
    l->addWidget(ctlNumSel1, 1);
    l->addWidget(chktutte);
    l->addWidget(SelezRuote1);
    auto *sorte = new QHBoxLayout;
    sorte->addWidget(Label1);
    sorte->addWidget(Combo1, 1);
    l->addLayout(sorte);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    const PulsantiOkAnnulla oa = aggiungiOkAnnulla(pulsanti);
    CmdOk = oa.ok;
    CmdAnnulla = oa.annulla;
    l->addLayout(pulsanti);
    connect(tipog1, &tipog::giococambiato, this, [this] { setGioco(tipog1->gioco()); });
    connect(chktutte, &QCheckBox::toggled, this, [this](bool t) { SelezRuote1->setVisible(m_gioco == 0 && !t); });
    connect(CmdOk, &vqButtons_H::Click, this, [this] { ok(); });
    connect(CmdAnnulla, &vqButtons_H::Click, this, &DialogoModale::annulla);
    setGioco(0);
}

void frmnewprono::setGioco(int nuovogioco)
{
    m_gioco = nuovogioco;
    ctlNumSel1->setGioco(nuovogioco);
    const bool lotto = nuovogioco == 0;
    SelezRuote1->setVisible(lotto && !chktutte->isChecked());
    chktutte->setVisible(lotto);
    if (const cl_archivio *a = Principale::ArchivioGioco(nuovogioco)) {
        m_minimo = a->getNMINDASEL();
        m_massimo = a->getNMAXDASEL();
        if (!lotto)
            Principale::RiempiListaSorti(nuovogioco, a->getSORTEVINCMAX(), *Combo1);
    }
    if (lotto) {
        Combo1->clear();
        Combo1->addItems(Pronostici::SortiLotto());
        Combo1->setCurrentIndex(1);
    }
}

QString frmnewprono::testoRuote() const
{
    if (m_gioco != 0)
        return Principale::SiglaGioco(m_gioco);
    return chktutte->isChecked() ? QStringLiteral("Tu") : SelezRuote1->getStringaRuote();
}

bool frmnewprono::ok()
{
    const auto errore = [this](const QString &testo) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, paginahelp);
        return false;
    };
    const int n = ctlNumSel1->contaSel();
    if (m_gioco == 0 && SelezRuote1->SelCount() == 0 && !chktutte->isChecked())
        return errore(QStringLiteral("Indicare le ruote del pronostico."));
    if (m_gioco == 0 && n < 2 && Combo1->currentIndex() == 10)
        return errore(QStringLiteral("Per la sorte di ambetto occorre giocare almeno 2 numeri."));
    if (n == 0)
        return errore(QStringLiteral("Selezionare i numeri di gioco."));
    if (n > m_massimo || n < m_minimo) {
        const QString testo = QStringLiteral("Sono stati selezionati ") + QString::number(n) + QStringLiteral("numeri.\r\n")
            + QStringLiteral("Il numero di numeri giocabili su un singolo pronostico di questio gioco (")
            + StringTable::testo(1000 + m_gioco, "") + QStringLiteral(") dovrebbe essere compreso tra ")
            + QString::number(m_minimo) + QStringLiteral(" e ") + QString::number(m_massimo)
            + QStringLiteral(".\r\nInserire ugualmente il pronostico?\r\n\r\nRispondere 'No' per modificare la selezione.");
        if (modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("avvertenza", "dialog"), testo, 32 + 4,
                                      QStringLiteral("Si"), QStringLiteral("No"))
            != modMsgBox::Primo)
            return false;
    }
    conferma();
    return true;
}

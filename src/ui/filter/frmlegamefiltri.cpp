#include "frmlegamefiltri.h"

#include <common/listaspunte.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <filter/testifiltro.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kPagina = QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151");
} // namespace

frmLegameFiltri::frmLegameFiltri(QWidget *parent) : DialogoModale(parent)
{
    paginahelp = kPagina;
    auto *v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    v->addWidget(SSTab1, 1);

    auto *t0 = new QWidget(SSTab1);
    auto *g0 = new QGridLayout(t0);
    Option1[0] = new QRadioButton(QStringLiteral("Legame predefinito"), t0);
    Option1[1] = new QRadioButton(QStringLiteral("Legame specifico"), t0);
    Combo1 = new QComboBox(t0);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("XOR"), QStringLiteral("NOT")});
    Label3 = new QLabel(QStringLiteral("Cond.esatte:"), t0);
    Label3->setObjectName(QStringLiteral("Label3"));
    lbl = new QLabel(t0);
    lbl->setObjectName(QStringLiteral("lbl"));
    g0->addWidget(Option1[0], 0, 0, 1, 2);
    g0->addWidget(Combo1, 1, 1);
    g0->addWidget(Label3, 2, 0);
    g0->addWidget(lbl, 2, 1);
    g0->addWidget(Option1[1], 3, 0, 1, 2);
    const char *etichette[] = {"Minimo Esatte", "Massimo Esatte"};
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Combo2[std::size_t(i)] = new QComboBox(t0);
        Combo2[std::size_t(i)]->setObjectName(QStringLiteral("Combo2(%1)").arg(i));
        g0->addWidget(new QLabel(QString::fromLatin1(etichette[i]), t0), 4 + i, 0);
        g0->addWidget(Combo2[std::size_t(i)], 4 + i, 1);
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, this, [this] { option1Click(); });
    }
    g0->setRowStretch(6, 1);
    SSTab1->addTab(t0, QStringLiteral("Legame tra le condizioni"));

    auto *t1 = new QWidget(SSTab1);
    auto *g1 = new QGridLayout(t1);
    Combo3 = new QComboBox(t1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    List1 = new ListaSpunte(t1);
    List1->setObjectName(QStringLiteral("List1"));
    Text1 = new QPlainTextEdit(t1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    CvCaption1 = new CvCaption(t1);
    CvCaption1->setObjectName(QStringLiteral("CvCaption1"));
    g1->addWidget(new QLabel(QStringLiteral("Gruppo di recuperi (Link)"), t1), 0, 0);
    g1->addWidget(Combo3, 1, 0);
    g1->addWidget(new QLabel(QStringLiteral("Errori ammessi:"), t1), 2, 0);
    g1->addWidget(List1, 3, 0, 2, 1);
    g1->addWidget(new QLabel(QStringLiteral("Condizioni nel Link:"), t1), 0, 1);
    g1->addWidget(Text1, 1, 1, 3, 1);
    g1->addWidget(CvCaption1, 4, 1);
    auto *tune = new QHBoxLayout;
    const char *nomi[] = {"Tutti", "Nessuno"};
    for (int i = 0; i < 2; ++i) {
        CmdTuNe[std::size_t(i)] = new vqButtons_H(QString::fromLatin1(nomi[i]), t1);
        CmdTuNe[std::size_t(i)]->setObjectName(QStringLiteral("CmdTuNe(%1)").arg(i));
        tune->addWidget(CmdTuNe[std::size_t(i)]);
        connect(CmdTuNe[std::size_t(i)], &vqButtons_H::Click, this, [this, i] { List1->selezionaTutti(i == 0); });
    }
    g1->addLayout(tune, 5, 0);
    SSTab1->addTab(t1, QStringLiteral("Impostazione Recuperi"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    const auto p = aggiungiOkAnnulla(pulsanti);
    CmdOk = p.ok;
    CmdAnnulla = p.annulla;
    v->addLayout(pulsanti);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { combo1Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { combo3Click(); });
    connect(List1, &ListaSpunte::ItemCheck, this, [this](int i) {
        m_recuperi.imposta(Combo3->currentIndex() + 1, i, List1->Selected(i));
    });
    connect(CmdOk, &vqButtons_H::Click, this, [this] { cmdOk(); });
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmLegameFiltri::annulla);
    Combo1->setCurrentIndex(0);
    SSTab1->setCurrentIndex(0);
    Option1[0]->setChecked(true);
    resize(520, 380);
}

void frmLegameFiltri::setNumeroCond(int nc, bool gruppi)
{
    m_elementi = nc;
    combo1Click();
    if (gruppi)
        return;
    m_recuperi.crea(2 * nc, false);
    List1->Clear();
    for (int e = 0; e <= 2 * nc; ++e)
        List1->AddItem(QStringLiteral("%1 error%2").arg(e).arg(e == 1 ? QStringLiteral("e") : QStringLiteral("i")));
    Combo3->clear();
    for (int s = 1; s <= kSlotRecupero; ++s)
        Combo3->addItem(TestiFiltro::lettera(s));
    Combo3->setCurrentIndex(0);
}

void frmLegameFiltri::setRecuperi(const TabellaRecuperoGruppo &matrice)
{
    for (int s = 1; s <= kSlotRecupero; ++s)
        for (int e = 0; e <= 2 * m_elementi; ++e)
            m_recuperi.imposta(s, e, matrice.cella(s, e));
    combo3Click();
    Combo1->setCurrentIndex(0);
}

void frmLegameFiltri::setCondizLink(const QString &s, int l)
{
    if (l >= 1 && l <= kSlotRecupero)
        m_testiLink[std::size_t(l)] = s;
    if (l == Combo3->currentIndex() + 1)
        Text1->setPlainText(s);
}

void frmLegameFiltri::option1Click()
{
    const bool predefinito = Option1[0]->isChecked();
    Combo1->setEnabled(predefinito);
    Combo2[0]->setEnabled(!predefinito);
    Combo2[1]->setEnabled(!predefinito);
}

void frmLegameFiltri::combo1Click()
{
    const int n = m_elementi;
    switch (Combo1->currentIndex()) {
    case 0: lbl->setText(QStringLiteral("Min: %1   Max: %1").arg(n)); break;
    case 1: lbl->setText(QStringLiteral("Min: 1   Max: %1").arg(n)); break;
    case 2: lbl->setText(QStringLiteral("Min: 1   Max: 1")); break;
    default: lbl->setText(QStringLiteral("Min: 0   Max: 0")); break;
    }
}

void frmLegameFiltri::combo3Click()
{
    const int slot = Combo3->currentIndex() + 1;
    if (slot < 1)
        return;
    // The ticks pass through ItemCheck, which writes back the same values.
    const TabellaRecuperoGruppo copia = m_recuperi;
    for (int i = 0; i < List1->ListCount(); ++i)
        List1->setSelected(i, copia.cella(slot, i));
    Text1->setPlainText(m_testiLink[std::size_t(slot)]);
}

void frmLegameFiltri::cmdOk()
{
    if (Option1[1]->isChecked() && Combo2[1]->currentIndex() < Combo2[0]->currentIndex()) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       modLanguage::TestoLingua(QStringLiteral("minimomassimo"), QStringLiteral("dialog")),
                       Avvisi::Icona::Informazione, kPagina);
        return;
    }
    conferma();
}

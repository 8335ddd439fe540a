#include "frmpesi.h"

#include <archives/cl_archivio.h>
#include <common/frminput.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <filter/pesistatistici.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kPaginaPesi = QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151");
constexpr std::uint32_t kGrigio = 0x00E9E9E9; // RGB(233, 233, 233)

} // namespace

frmPesi::frmPesi(QWidget *parent) : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Nuova Definizione Pesi"));
    paginahelp = kPaginaPesi;
    auto *v = new QVBoxLayout(this);
    auto *riga = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Nome:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    riga->addWidget(Label2);
    riga->addWidget(Text1, 1);
    v->addLayout(riga);

    Frame1 = new QGroupBox(QStringLiteral("Tipo"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(PesiStatistici::nomiTipi());
    tipog1 = new tipog(Frame1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    for (int gioco = 0; gioco < 8; ++gioco)
        tipog1->setgiocoattivo(gioco, true);
    chkjolly = new QCheckBox(QStringLiteral("Numero/i jolly"), Frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    SelezRuote1 = new SelezRuote(Frame1);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    CmdCancella = new vqButtons_H(QStringLiteral("Azzera valori"), Frame1);
    CmdCancella->setObjectName(QStringLiteral("CmdCancella"));
    Label3 = new QLabel(QStringLiteral("Pesi definiti dall'utente: per impostare i valori dei pesi fare doppio click "
                                       "sulla casella corrispondente"),
                        Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    grid = new FlexGrid(Frame1);
    grid->setObjectName(QStringLiteral("grid"));
    // The two columns (400 and 2000 twips), the frame and the vertical scroll bar.
    grid->setFixedWidth(Twips::toPixelsX(2400) + 24);
    grid->setMinimumHeight(Twips::toPixelsY(3600));
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Combo1);
    sinistra->addWidget(tipog1);
    sinistra->addWidget(chkjolly);
    sinistra->addWidget(SelezRuote1);
    sinistra->addWidget(Label3);
    sinistra->addWidget(CmdCancella);
    sinistra->addStretch(1);
    g->addLayout(sinistra, 0, 0);
    g->addWidget(grid, 0, 1);
    v->addWidget(Frame1, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    const auto p = aggiungiOkAnnulla(pulsanti);
    CmdOk = p.ok;
    CmdAnnulla = p.annulla;
    v->addLayout(pulsanti);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { combo1Click(); });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        setGioco();
        Text1->setText(Combo1->currentText() + QStringLiteral(" - ") + Principale::NomeGioco(tipog1->gioco()));
    });
    connect(SelezRuote1, &SelezRuote::Click, this, [this](int) { selezioneCambiata(); });
    connect(chkjolly, &QCheckBox::clicked, this, [this] { selezioneCambiata(); });
    connect(grid, &FlexGrid::DblClick, this, [this] { doppioClick(); });
    connect(CmdCancella, &vqButtons_H::Click, this, [this] {
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 1, QStringLiteral("0"));
    });
    connect(CmdOk, &vqButtons_H::Click, this, [this] { cmdOk(); });
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmPesi::annulla);
    combo1Click();
}

bool frmPesi::statistico() const { return Combo1->currentIndex() >= PesoRitardi; }

void frmPesi::setGioco()
{
    m_nn = PesiStatistici::numeriGioco(tipog1->gioco());
    const cl_archivio *a = Principale::ArchivioGioco(tipog1->gioco());
    SelezRuote1->setVisible(tipog1->gioco() == 0 && statistico());
    chkjolly->setVisible(a && a->getNB() > 0 && statistico());
    riempiGriglia();
}

void frmPesi::riempiGriglia()
{
    std::array<bool, 12> ruote{};
    QList<bool> sel(12, false);
    SelezRuote1->getVettoreSel(sel);
    for (int w = 1; w <= 11; ++w)
        ruote[std::size_t(w)] = sel.value(w);
    std::array<std::int16_t, 91> valori{};
    PesiStatistici::calcola(Combo1->currentIndex(), tipog1->gioco(), ruote, chkjolly->isChecked(), valori);
    grid->setVisible(false);
    Principale::ImpostaGriglia(*grid, true, m_nn + 1, 2, 1, 0);
    for (int n = 1; n <= m_nn; ++n) {
        grid->setTextMatrix(n, 0, QString::number(n));
        if (statistico())
            grid->setTextMatrix(n, 1, QString::number(valori[std::size_t(n)]));
        else if (grid->TextMatrix(n, 1).isEmpty())
            grid->setTextMatrix(n, 1, QStringLiteral("0"));
    }
    grid->setColWidth(0, 400);
    grid->setColWidth(1, 2000);
    Principale::ColoraColonna(*grid, 0, kGrigio, 1);
    grid->setTextMatrix(0, 0, QStringLiteral("N.ro"));
    grid->setTextMatrix(0, 1, QStringLiteral("Peso"));
    grid->setVisible(true);
}

void frmPesi::combo1Click()
{
    tipog1->setVisible(statistico());
    setGioco();
    Label3->setVisible(!statistico());
    CmdCancella->setVisible(!statistico());
    SelezRuote1->setVisible(tipog1->gioco() == 0 && statistico());
    QString nome = Combo1->currentText();
    if (statistico())
        nome += QStringLiteral(" - ") + Principale::NomeGioco(tipog1->gioco());
    Text1->setText(nome);
}

void frmPesi::selezioneCambiata()
{
    if (!statistico())
        return;
    if (tipog1->gioco() == 0 && SelezRuote1->SelCount() == 0) {
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 1, QString());
        return;
    }
    riempiGriglia();
}

void frmPesi::doppioClick()
{
    if (grid->Col() != 1 || statistico() || grid->Row() < 1)
        return;
    const int riga = grid->Row();
    QString risposta;
    if (!Principale::InputTesto(grid->TextMatrix(riga, 1), QStringLiteral("Valore Peso"),
                                QStringLiteral("Assegnare il valore del peso per il numero %1").arg(riga), risposta,
                                kPaginaPesi, this))
        return;
    std::int16_t peso = 0;
    if (PesiStatistici::pesoDigitato(risposta, &peso))
        grid->setTextMatrix(riga, 1, QString::number(peso));
}

void frmPesi::cmdOk()
{
    const QString titolo = modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog"));
    if (Text1->text().trimmed().isEmpty()) {
        Avvisi::mostra(titolo, QStringLiteral("Occorre assegnare un nome alla definizione pesi."),
                       Avvisi::Icona::Informazione, kPaginaPesi);
        return;
    }
    if (statistico() && tipog1->gioco() == 0 && SelezRuote1->SelCount() == 0) {
        Avvisi::mostra(titolo, QStringLiteral("Per il tipo di Peso selezionato è necessario definire le ruote sulle "
                                              "quali verranno calcolati i pesi.\r\nSelezionare almeno una ruota."),
                       Avvisi::Icona::Informazione, kPaginaPesi);
        return;
    }
    conferma();
}

void frmPesi::carica(const Filtri::SceltaPeso &s)
{
    tipog1->setGioco(s.gioco);
    const bool stat = s.tipo >= PesoRitardi && s.tipo <= PesoICs;
    if (stat && s.gioco == 0)
        SelezRuote1->copiaSel(QList<bool>(s.ruote.begin(), s.ruote.end()));
    Combo1->setCurrentIndex(s.tipo);
    chkjolly->setChecked(s.jolly);
    setGioco();
    if (!stat) {
        for (int n = 1; n <= m_nn; ++n)
            grid->setTextMatrix(n, 1, QString::number(s.valori[std::size_t(n)]));
    }
    Text1->setText(s.nome);
}

void frmPesi::leggi(Filtri::SceltaPeso &s) const
{
    s.nome = Text1->text();
    s.tipo = std::int16_t(Combo1->currentIndex());
    s.gioco = tipog1->gioco();
    QList<bool> sel(12, false);
    SelezRuote1->getVettoreSel(sel);
    for (int w = 1; w <= 11; ++w)
        s.ruote[std::size_t(w)] = sel.value(w);
    s.jolly = chkjolly->isChecked();
    s.valori.fill(0);
    for (int n = 1; n <= m_nn && n < grid->Rows(); ++n)
        s.valori[std::size_t(n)] = std::int16_t(std::clamp(Vb::Round(Vb::Val(grid->TextMatrix(n, 1))), -32768.0, 32767.0));
}

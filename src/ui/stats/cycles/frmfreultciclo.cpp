#include "frmfreultciclo.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <stats/cycles/frequenzeultimociclo.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

const QString kPaginaUltimoCiclo = QStringLiteral("guida-in-linea-cerulvane/statistiche/frequenze-ultimo-ciclo-190");

} // namespace

frmfreultciclo::frmfreultciclo(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmfreultciclo"));
    setCaption(QStringLiteral("Frequenze ultimo ciclo"));
    setProperty("Tag", QStringLiteral("freultciclo"));
    paginahelp = kPaginaUltimoCiclo;

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(QFont(QStringLiteral("Tahoma"), 8));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Label1 = new QLabel(QStringLiteral("Considera le ultime x estrazioni"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(1, FrequenzeUltimoCiclo::kCicloMassimo);
    Slider1->setPageStep(5);
    Slider1->setSingleStep(1);

    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    chkjolly->setVisible(false);
    SelezRuote1 = new SelezRuote(this);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    CmdElabora->setCaption(QStringLiteral("Aggiorna"));
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Label2);
    sinistra->addWidget(grid, 1);
    auto *cursore = new QHBoxLayout;
    cursore->addWidget(Label1);
    cursore->addWidget(Slider1, 1);
    sinistra->addLayout(cursore);
    auto *destra = new QVBoxLayout;
    destra->addWidget(tipog1);
    destra->addWidget(chkjolly);
    destra->addWidget(SelezRuote1);
    destra->addStretch(1);
    destra->addWidget(CmdElabora);
    destra->addWidget(CmdTabella);
    auto *righe = new QHBoxLayout(this);
    righe->setContentsMargins(4, 4, 4, 4);
    righe->addLayout(sinistra, 1);
    righe->addLayout(destra);

    connect(Slider1, &QSlider::valueChanged, this, [this](int x) {
        Label1->setText(QStringLiteral("Ultime %1 estrazioni").arg(x));
        elabora();
    });
    connect(chkjolly, &QCheckBox::clicked, this, &frmfreultciclo::elabora);
    connect(SelezRuote1, &SelezRuote::Click, this, &frmfreultciclo::elabora);
    connect(CmdElabora, &vqButtons_H::Click, this, &frmfreultciclo::elabora);
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(grid, &FlexGrid::MouseDown, this, [](int button) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(grid, &FlexGrid::DblClick, this, [this] { copiaCella(grid->Row(), grid->Col()); });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    {
        const QSignalBlocker b(Slider1);
        Slider1->setValue(FrequenzeUltimoCiclo::kCicloIniziale);
    }
    Label1->setText(QStringLiteral("Ultime %1 estrazioni").arg(Slider1->value()));
    Principale::PreparaForm(*this, true);
    setWidth(10755);
    setHeight(5880);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmfreultciclo::~frmfreultciclo() = default;

void frmfreultciclo::impostaGioco(int gioco)
{
    m_gioco = gioco;
    m_archivio = Principale::ArchivioGioco(gioco);
    SelezRuote1->setVisible(gioco == 0);
    chkjolly->setVisible(m_archivio && m_archivio->getNB() > 0);
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    FinestreStatistiche::mostraBarra(gioco);
    elabora();
}

void frmfreultciclo::elabora()
{
    if (!m_archivio)
        return;
    const cl_archivio &a = *m_archivio;
    Principale::ImpostaGriglia(*grid, true, 1, 4, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0, {QStringLiteral("Fre"), QStringLiteral("Qtà"), QStringLiteral("Cum"),
                                                modLanguage::TestoLingua("numeri", "stat", "Numeri")});
    Principale::LarghezzeColonne(*grid, {600, 600, 600, 6000});
    grid->setWordWrap(true);
    std::array<bool, 12> ruote{};
    for (int w = 1; w <= 11; ++w)
        ruote[std::size_t(w)] = SelezRuote1->Selected(w - 1);
    const int x = Slider1->value();
    const FrequenzeUltimoCiclo::Risultato r =
        FrequenzeUltimoCiclo::Calcola(a, x, ruote, !chkjolly->isHidden() && chkjolly->isChecked());
    if (r.esito != FrequenzeUltimoCiclo::Esito::Ok) {
        Label2->setText(FrequenzeUltimoCiclo::Messaggio(r.esito));
        return;
    }
    grid->setVisible(false);
    grid->setRows(int(r.righe.size()) + 1);
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        const FrequenzeUltimoCiclo::Riga &riga = r.righe[i];
        Principale::RiempiRigaGriglia(*grid, int(i) + 1, 0, {QString::number(riga.frequenza), QString::number(riga.quanti),
                                                             QString::number(riga.cumulati), riga.testoNumeri()});
        grid->setRowHeight(int(i) + 1, 420);
    }
    Label2->setText(modLanguage::TestoLingua("daticalcdopo", "stat", "Dati calcolati dopo l'estrazione del") + QLatin1Char(' ')
                    + a.StrData(a.finric));
    QString tag = Caption() + QStringLiteral("\r\n") + Principale::NomeGioco(m_gioco) + QStringLiteral("\r\n");
    if (m_gioco == 0)
        tag += SelezRuote1->getStringaRuote() + QStringLiteral("\r\n");
    grid->setTag(tag + Label1->text() + QStringLiteral("\r\n") + Label2->text());
    Principale::ColoraColonna(*grid, 0, Principale::ColoreEvidenza3, 1);
    Principale::ColoraColonna(*grid, 1, Vb::RGB(255, 255, 200), 1);
    Principale::ColoraColonna(*grid, 2, Vb::RGB(200, 255, 200), 1);
    CmdTabella->setEnabled(true);
    grid->setVisible(true);
}

void frmfreultciclo::copiaCella(int riga, int colonna)
{
    if (colonna != 3 || riga < 1 || riga >= grid->Rows())
        return;
    QClipboard *c = QApplication::clipboard();
    c->clear();
    c->setText(FrequenzeUltimoCiclo::Formazione(grid->TextMatrix(riga, colonna)));
}

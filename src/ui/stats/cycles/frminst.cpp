#include "frminst.h"

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/vbnumerics.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kPaginaInst = QStringLiteral("guida-in-linea-cerulvane/statistiche/equilibrio-instabile-173");
const QString kCrLfInst = QStringLiteral("\r\n");

void avvisoInst(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"), testo, Avvisi::Icona::Informazione,
                   kPaginaInst);
}

} // namespace

frmInst::frmInst(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmInst"));
    setCaption(QStringLiteral("Equilibrio Instabile"));
    paginahelp = kPaginaInst;
    setProperty("Tag", QStringLiteral("equilibrio"));

    label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("label1"));
    label2 = new QLabel(this);
    label2->setObjectName(QStringLiteral("label2"));
    for (QLabel *l : {label1, label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, true, 21, 4, 1, 0);

    auto *lato = new QWidget(this);
    auto *l = new QVBoxLayout(lato);
    l->setContentsMargins(0, 0, 0, 0);
    tipog1 = new tipog(lato);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    auto combo = [&](const char *nome, const QString &etichetta) {
        l->addWidget(new QLabel(etichetta, lato));
        auto *c = new QComboBox(lato);
        c->setObjectName(QLatin1String(nome));
        l->addWidget(c);
        return c;
    };
    l->addWidget(tipog1);
    Combo1 = combo("Combo1", QStringLiteral("Combinazione:"));
    Combo2 = combo("Combo2", QStringLiteral("Ruote:"));
    Combo3 = combo("Combo3", QStringLiteral("Durata ciclo:"));
    Combo4 = combo("Combo4", QStringLiteral("Pres.min.ciclo:"));
    Combo1->addItems({QStringLiteral("Coppie"), QStringLiteral("Terzine")});
    Combo2->addItems({QStringLiteral("Separate"), QStringLiteral("Unite")});
    Principale::RiempiListaNumeri(*Combo3, 36, 1, 17);
    Principale::RiempiListaNumeri(*Combo4, 6, 0, 0);
    chkjolly = new QCheckBox(QStringLiteral("Considera nro jolly"), lato);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    chkeqpuro = new QCheckBox(QStringLiteral("Richiedi equilibrio nel ciclo attuale"), lato);
    chkeqpuro->setObjectName(QStringLiteral("chkeqpuro"));
    chkciclicompl = new QCheckBox(QStringLiteral("Solo cicli completi"), lato);
    chkciclicompl->setObjectName(QStringLiteral("chkciclicompl"));
    for (QCheckBox *c : {chkjolly, chkeqpuro, chkciclicompl})
        l->addWidget(c);
    l->addStretch(1);
    CmdTabella = StrumentiTabelle::PulsanteTabella(lato);
    CmdTabella->setEnabled(false);
    CmdElabora = StrumentiTabelle::PulsanteElabora(lato);
    l->addWidget(CmdTabella);
    l->addWidget(CmdElabora);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(label1);
    sinistra->addWidget(label2);
    sinistra->addWidget(grid, 1);
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(6, 4, 6, 6);
    riga->addLayout(sinistra, 1);
    riga->addWidget(lato);

    connect(CmdElabora, &QPushButton::clicked, this, &frmInst::elabora);
    connect(CmdTabella, &QPushButton::clicked, this, [this] {
        grid->setFocus();
        StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella);
    });
    connect(grid, &FlexGrid::MouseDown, this, &frmInst::gridMouseDown);
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });
    Principale::PreparaForm(*this, true);
    setWidth(10890);
    setHeight(5535);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    setGioco(0);
}

frmInst::~frmInst() = default;

void frmInst::setGioco(int gioco)
{
    m_gioco = gioco;
    m_archivio = Principale::ArchivioGioco(gioco);
    Combo2->setEnabled(gioco == 0);
    chkjolly->setEnabled(m_archivio && m_archivio->getNB() > 0);
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    FinestreStatistiche::mostraBarra(gioco);
}

bool frmInst::elabora()
{
    if (!m_archivio)
        return false;
    cl_archivio &a = *m_archivio;
    if (m_gioco == 0 && a.ErroreRuoteSel())
        return false;
    EquilibrioInstabile::Opzioni o;
    o.durata = Combo3->currentIndex() + 1;
    if (a.estrAttive() < o.durata) {
        avvisoInst(QStringLiteral("L'intervallo di estrazioni selezionato, con la corrente configurazione di estrazioni "
                              "attive, non è sufficiente a completare un ciclo intero."));
        return false;
    }
    if (a.ContaNumeriSel() < Combo1->currentIndex() + 2) {
        avvisoInst(StringTable::testo(7166, "Numero di numeri insufficiente. Selezionare un numero di numeri adeguato in "
                                        "\"Parametri di ricerca\" (tasto F12)."));
        return false;
    }
    o.terzine = Combo1->currentIndex() == 1;
    o.unite = m_gioco == 0 && Combo2->currentIndex() == 1;
    o.minimo = Combo4->currentIndex();
    o.jolly = m_gioco != 0 && a.getNB() > 0 && chkjolly->isChecked();
    o.soloCompleti = chkciclicompl->isChecked();
    o.equilibrioAttuale = chkeqpuro->isChecked();

    grid->setVisible(false);
    grid->Clear();
    const QStringList h = EquilibrioInstabile::Intestazione(o.terzine);
    Principale::ImpostaGriglia(*grid, true, 1, int(h.size()), 1, 0);
    for (int c = 0; c < h.size(); ++c)
        grid->setTextMatrix(0, c, h[c]);
    label1->setText(EquilibrioInstabile::TitoloDurata(o.durata));
    const EquilibrioInstabile::Risultato r = EquilibrioInstabile::Elabora(a, o, Notifiche::progresso());
    if (r.senzaEstrazioni)
        avvisoInst(EquilibrioInstabile::kSenzaEstrazioni);
    grid->setRows(1 + int(r.righe.size()));
    for (std::size_t i = 0; i < r.righe.size(); ++i)
        for (int c = 1; c < h.size(); ++c)
            grid->setTextMatrix(int(i) + 1, c, EquilibrioInstabile::Cella(a, o, r.righe[i], c));
    if (r.interrotta) {
        label1->setText(EquilibrioInstabile::kInterrotta);
        label2->setText(EquilibrioInstabile::kIncompleti);
        // The heading of a print or export says that the table is incomplete.
        grid->setTag(Caption() + kCrLfInst + label1->text() + kCrLfInst + label2->text());
    } else {
        label2->setText(a.stringaEstremi());
        grid->setTag(Caption() + kCrLfInst + label1->text() + kCrLfInst + label2->text());
    }
    formatta(int(r.righe.size()), o.terzine);
    CmdTabella->setEnabled(!r.interrotta);
    return !r.interrotta;
}

void frmInst::formatta(int righe, bool terzine)
{
    if (righe > 0) {
        Principale::ColoraColonna(*grid, 0, Vb::RGB(244, 244, 255), 1);
        Principale::ColoraColonna(*grid, 1, Vb::RGB(255, 255, 222), 1);
        Principale::ColoraColonna(*grid, 2, Vb::RGB(255, 255, 222), 1);
        Principale::ColoraColonna(*grid, 3, Vb::RGB(255, 220, 220), 1);
        Principale::ColoraColonna(*grid, 4, Principale::ColoreEvidenza2, 1);
    }
    Principale::FrecciaOrdinamento(*grid, 0, 3, false);
    for (int r = 1; r <= righe; ++r)
        grid->setTextMatrix(r, 0, QString::number(r));
    QList<double> larghezze = {500, 700, 900, 700, 500, 700, 900, 900, 1700, 460, 460};
    if (terzine)
        larghezze << 460;
    Principale::LarghezzeColonne(*grid, larghezze);
    Principale::CentraColonne(*grid);
    grid->setVisible(true);
}

void frmInst::gridMouseDown(int button, int, double, double y)
{
    if (grid->Rows() < 2)
        return;
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1)
        return;
    const int c = grid->MouseCol();
    if (y < grid->RowHeight(0)) {
        if (c < 1 || c > 5 || label1->text().isEmpty())
            return;
        m_verso = !m_verso;
        using O = GridSnapshot::Ordine;
        // The first click sorts descending.
        StrumentiTabelle::OrdinaConFreccia(*grid, 0, c, m_verso, c == 2 ? O::TestoCrescente : O::NumericoCrescente,
                                           c == 2 ? O::TestoDecrescente : O::NumericoDecrescente);
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        return;
    }
    const int r = grid->MouseRow();
    if (c == 1 && r >= 1 && r < grid->Rows() && !grid->TextMatrix(r, 1).isEmpty())
        FinestreStatistiche::trascina(grid, grid->TextMatrix(r, 1) + QLatin1Char('\t') + grid->TextMatrix(r, 2));
}

#include "frmstatana.h"

#include <archives/cl_archivio.h>
#include <common/frminput.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/statisticheanalitico.h>
#include <stats/finestrestatistiche.h>
#include <stats/mostragriglia.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QString frmStatAna::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/statistiche-tabellone-analitico-204");
}

frmStatAna::frmStatAna(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmStatAna"));
    setCaption(QStringLiteral("Statistiche Tabellone Analitico"));
    paginahelp = paginaAiuto();
    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Text1->setMinimumHeight(36);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    // A small font, so that four- and five-digit counts fit the narrow columns.
    QFont piccolo = grid->font();
    piccolo.setPointSize(7);
    grid->setFont(piccolo);
    grigliaVuota();
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *f = new QVBoxLayout(frame);
    f->addWidget(new QLabel(QStringLiteral("Ruota"), frame));
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    f->addWidget(Combo1);
    Check1 = new QCheckBox(QStringLiteral("Solo attualmente presenti"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    f->addWidget(Check1);
    f->addStretch(1);
    CmdElabora = StrumentiTabelle::PulsanteElabora(frame);
    CmdTabella = StrumentiTabelle::PulsanteTabella(frame);
    CmdEvidenzia = new vqButtons_H(QStringLiteral("Evidenzia"), frame);
    CmdEvidenzia->setObjectName(QStringLiteral("CmdEvidenzia"));
    CmdEvidenzia->setPictureId(2422);
    for (vqButtons_H *b : {CmdEvidenzia, CmdTabella, CmdElabora}) {
        b->setFixedSize(130, 40);
        f->addWidget(b);
    }
    CmdEvidenzia->setEnabled(false);
    connect(CmdElabora, &vqButtons_H::Click, this, [this] {
        grid->setVisible(false);
        const bool ok = elaboraStatistiche();
        CmdTabella->setEnabled(ok);
        CmdEvidenzia->setEnabled(ok);
        grid->setVisible(true);
    });
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(CmdEvidenzia, &vqButtons_H::Click, this, [this] {
        QString risposta;
        if (Principale::InputTesto(QStringLiteral("0,2"), QStringLiteral("Evidenzia valori"),
                       QStringLiteral("Indicare un valore minimo per il rapporto Rit/Sto:"), risposta, paginaAiuto(), this))
            evidenzia(risposta);
    });

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Text1);
    sinistra->addWidget(grid, 1);
    auto *tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra, 1);
    tutto->addWidget(frame);
    setWidth(13000);
    setHeight(7000);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

bool frmStatAna::elaboraStatistiche()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    const int ruota = Combo1->currentIndex() + 1;
    StatisticheAnalitico::Statistiche s;
    if (!StatisticheAnalitico::elabora(*a, ruota, s, Notifiche::progresso())) {
        Text1->setText(Principale::ElaborazioneInterrottaBreve());
        // The table of an earlier run must not stand under this one's heading.
        grigliaVuota();
        return false;
    }
    GrigliaRisultato g = StatisticheAnalitico::griglia(s, Check1->isChecked(), Principale::RitStorico());
    Text1->setText(QStringLiteral("Ruota ") + (ruota <= 10 ? QStringLiteral("di ") : QString()) + Principale::NomeRuota(ruota)
                   + QStringLiteral("\r\n") + a->stringaEstremi(0, 0, false));
    g.celle.setTag(Caption() + QStringLiteral("\r\n") + Text1->text());
    MostraGriglia(*grid, g);
    return true;
}

void frmStatAna::grigliaVuota()
{
    MostraGriglia(*grid, StatisticheAnalitico::griglia({}, false, 0));
    for (int r = 2; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, QString());
    grid->setTag(QString());
}

bool frmStatAna::evidenzia(const QString &risposta)
{
    if (risposta.trimmed().isEmpty())
        return false;
    const auto rapporto = StatisticheAnalitico::leggiRapporto(risposta);
    if (!rapporto) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       QStringLiteral("\"%1\" non è un numero: indicare un valore come 0,2.").arg(risposta),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return false;
    }
    GridSnapshot g = grid->snapshot();
    StatisticheAnalitico::evidenzia(g, *rapporto);
    grid->setVisible(false);
    grid->setSnapshot(g);
    grid->setVisible(true);
    return true;
}

#include "frmtuttonum.h"

#include <archives/cl_archivio.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/delays2/tuttonumero.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QRadioButton>

namespace {

const QString kPaginaTuttoNum = QStringLiteral("guida-in-linea-cerulvane/statistiche/tutto-su-un-numero-196");


} // namespace

QString frmtuttonum::paginaAiuto() { return kPaginaTuttoNum; }

frmtuttonum::frmtuttonum(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmtuttonum"), QStringLiteral("Tutto su un numero"),
                         QStringLiteral("tuttonumero"), kPaginaTuttoNum, Forma{false, false, false, false, false}, parent)
{
    Label1 = new QLabel(QStringLiteral("Numero:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(QFont(QStringLiteral("Tahoma"), 14));
    Principale::RiempiListaNumeri(*Combo1, 90, 1, 0);
    Option1[0] = new QRadioButton(QStringLiteral("Lotto Italiano"), this);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[0]->setChecked(true);
    Option1[1] = new QRadioButton(QStringLiteral("Altri giochi"), this);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    Check1 = new QCheckBox(QStringLiteral("Numero Jolly (SuperEnalotto)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Combo1),
                       static_cast<QWidget *>(Option1[0]), static_cast<QWidget *>(Option1[1]),
                       static_cast<QWidget *>(Check1)})
        aggiungiSopra(w);
    QFont f = lbltitolo->font();
    f.setPointSizeF(9.75);
    lbltitolo->setFont(f);
    CmdTabella->setEnabled(true);
    setWidth(14000);
    setHeight(5500);
    elaboraLotto();
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmtuttonum::ricalcola);
    connect(Option1[0], &QRadioButton::toggled, this, [this] {
        Check1->setVisible(Option1[1]->isChecked());
        ricalcola();
    });
    connect(Check1, &QCheckBox::toggled, this, &frmtuttonum::ricalcola);
}

frmtuttonum::~frmtuttonum() = default;

int frmtuttonum::numero() const { return Combo1->currentIndex() + 1; }

void frmtuttonum::ricalcola()
{
    if (Option1[0]->isChecked()) {
        elaboraLotto();
        return;
    }
    ProgressRun corsa(Notifiche::progresso(), QString());
    elaboraGiochi(Notifiche::progresso());
}

bool frmtuttonum::calcola(Progress &progresso)
{
    if (Option1[0]->isChecked())
        elaboraLotto();
    else
        elaboraGiochi(progresso);
    return true;
}

void frmtuttonum::colori()
{
    Principale::ColoraColonna(*grid, 1 + (Option1[1]->isChecked() ? 3 : 0), Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 2 + (Option1[1]->isChecked() ? 3 : 0), Principale::ColoreEvidenza2, 1);
    Principale::ColoraColonna(*grid, 3 + (Option1[1]->isChecked() ? 3 : 0), Principale::ColoreEvidenza3, 1);
}

void frmtuttonum::elaboraLotto()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return;
    grid->setVisible(false);
    const int n = numero();
    Principale::ImpostaGriglia(*grid, true, 13, 6, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Ruota"), QStringLiteral("Rit."), QStringLiteral("Sto."),
                                   QStringLiteral("Fre."), QStringLiteral("Data Ult."), QStringLiteral("Data Sto.")});
    Principale::LarghezzeColonne(*grid, {1200, 800, 800, 800, 1600, 1600});
    const auto c = TuttoNumero::Lotto(*a, n);
    const int ritStorico = Principale::RitStorico();
    for (int slot = 0; slot < 12; ++slot) {
        const Ritardi2::ContatoreRitardo &x = c[std::size_t(slot)];
        Principale::RiempiRigaGriglia(*grid, FinestraStatistica::rigaRuota(slot), 0,
                                      {Principale::NomeRuota(slot), QString::number(x.ritardo()),
                                       QString::number(x.storico(ritStorico)), QString::number(x.frequenza),
                                       a->StrData(x.estrazioneUltima), a->StrData(x.estrazioneRecord)});
    }
    colori();
    Principale::ColoraRiga(*grid, 11, 0x00DEDEDE, 0); // RGB(222, 222, 222)
    const QString titolo = a->stringaEstremi(0, 0, false);
    lbltitolo->setText(titolo);
    setCaption(QStringLiteral("Il numero %1").arg(n));
    setTitoli({Caption(), titolo});
    grid->setVisible(true);
}

void frmtuttonum::elaboraGiochi(Progress &progresso)
{
    grid->setVisible(false);
    const int n = numero();
    Principale::ImpostaGriglia(*grid, true, 1, 10, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Gioco"), QStringLiteral("Data inizio"), QStringLiteral("Data fine"),
                                   QStringLiteral("Tot Estr."), QStringLiteral("Rit."), QStringLiteral("Sto."),
                                   QStringLiteral("Fre."), QStringLiteral("Data Ult."), QStringLiteral("Data Sto."),
                                   QStringLiteral("Agg.Archivio")});
    Principale::LarghezzeColonne(*grid, {800, 1600, 1600, 800, 800, 800, 800, 1600, 1600, 1600});
    const int ritStorico = Principale::RitStorico();
    int riga = 0;
    for (int g = 1; g <= 7; ++g) {
        // The run is short and always completes: Esc is not looked at.
        (void)progresso.doPercent(1, 7, g);
        const cl_archivio *a = Principale::ArchivioGioco(g);
        if (!a || n > a->getNN())
            continue;
        const Ritardi2::ContatoreRitardo x = TuttoNumero::Gioco(*a, n, Check1->isChecked());
        grid->setRows(++riga + 1);
        Principale::RiempiRigaGriglia(*grid, riga, 0,
                                      {Principale::SiglaGioco(g), a->StrData(a->iniric), a->StrData(a->finric),
                                       QString::number(x.contate), QString::number(x.ritardo()),
                                       QString::number(x.storico(ritStorico)), QString::number(x.frequenza),
                                       a->StrData(x.estrazioneUltima), a->StrData(x.estrazioneRecord),
                                       a->StrData(a->NumeroEstrazioni)});
    }
    colori();
    const QString titolo = QStringLiteral("Situazione del numero selezionato nei vari giochi");
    lbltitolo->setText(titolo);
    setCaption(QStringLiteral("Il numero %1").arg(n));
    setTitoli({Caption(), titolo});
    grid->setVisible(true);
}

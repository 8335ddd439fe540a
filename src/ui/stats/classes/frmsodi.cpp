#include "frmsodi.h"

#include <stats/tables/statisticheestratti.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>

#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace {

const QString kPaginaSoDi = QStringLiteral("guida-in-linea-cerulvane/statistiche/somme-e-distanze-estratti-182");

struct TipoSoDi
{
    const char *voce, *titolo, *intestazione;
};
constexpr TipoSoDi kTipiSoDi[] = {{"Dist. Ciclometriche", "Distanze ciclometriche", "Distanza"},
                          {"Differenze", "Differenze", "Diff."},
                          {"Somme", "Somme", "Somma"},
                          {"So. Fuori 90 (o N.Max)", "Somme con fuori ", "Somma"},
                          {"Somme Rit.Estr.", "Somme ritardi estratti", "Somma rit"}};

QString treDecimali(double v) { return TabelleEstratti::Decimali(v, 3); }

} // namespace

QString frmSoDi::paginaAiuto() { return kPaginaSoDi; }

frmSoDi::frmSoDi(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmSoDi"), QStringLiteral("Somme e Distanze Estratti"), QStringLiteral("sodi"),
                         kPaginaSoDi, Forma{true, false, false, true}, parent)
{
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const TipoSoDi &t : kTipiSoDi)
        Combo1->addItem(QString::fromUtf8(t.voce));
    Combo1->setCurrentIndex(0);
    aggiungiOpzione(QStringLiteral("Tipo Tabella"), Combo1);
    CmdDett = new vqButtons_H(QStringLiteral("Dettaglio"), Frame1);
    CmdDett->setObjectName(QStringLiteral("CmdDett"));
    CmdDett->setEnabled(false);
    aggiungiOpzione(QString(), CmdDett);
    connect(CmdDett, &vqButtons_H::Click, this, [this] {
        if (frmgrid *g = dettaglio())
            g->Show();
    });
    connect(grid, &FlexGrid::Click, this, &frmSoDi::selezione);
    // Moving with the keys selects as a click does; not while a run fills the hidden grid.
    connect(grid, &FlexGrid::EnterCell, this, [this] {
        if (grid->isVisible())
            selezione();
    });
    lbltitolo->setWordWrap(true);
    Principale::ImpostaGriglia(*grid, true, 2, 7, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 1000);
    Principale::RiempiRigaGriglia(*grid, 0, 1,
                                  {QStringLiteral("NCoppie"), QStringLiteral("Pre"), QStringLiteral("Pre/NCoppie"),
                                   QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("R/S")});
    setWidth(11085);
    setHeight(5415);
}

frmSoDi::~frmSoDi() = default;

bool frmSoDi::controlla() { return gioco() != 0 || !archivio()->ErroreRuoteSel(); }

bool frmSoDi::calcola(Progress &progresso)
{
    cl_archivio &a = *archivio();
    CmdDett->setEnabled(false);
    grid->setVisible(false);
    const SommeDistanze::Risultato r = SommeDistanze::Calcola(a, progresso);
    if (r.interrotto)
        return false; // the former table stays
    m_n = a.getNN();
    m_tipo = Combo1->currentIndex() + 1;
    mostraTabella(a, r);
    return true;
}

void frmSoDi::mostraTabella(const cl_archivio &a, const SommeDistanze::Risultato &r)
{
    const TipoSoDi &t = kTipiSoDi[m_tipo - 1];
    QString titolo = Principale::NomeGioco(gioco()) + QStringLiteral(" - ") + QString::fromUtf8(t.titolo);
    if (m_tipo == 4)
        titolo += QString::number(m_n);
    if (gioco() == 0)
        titolo += QStringLiteral("\r\nRuote: ") + a.StringaRuoteSel();
    titolo += QStringLiteral("\r\n") + a.stringaEstremi();
    lbltitolo->setText(QString(titolo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    grid->setTag(titolo);

    const SommeDistanze::Tabella &tab = r.tabelle[std::size_t(m_tipo)];
    const int ultimo = m_tipo == 5 ? r.massimaSommaRitardi : SommeDistanze::UltimoValore(m_tipo, m_n);
    const int righe = ultimo - tab.primo + 1;
    Principale::ImpostaGriglia(*grid, true, righe + 1, 7, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QString::fromUtf8(t.intestazione), QStringLiteral("NCoppie"), QStringLiteral("Pre"),
                                   QStringLiteral("Pre/NCoppie"), QStringLiteral("Rit"), QStringLiteral("Sto"),
                                   QStringLiteral("R/S")});
    const int storico = Principale::RitStorico();
    for (int v = tab.primo; v <= ultimo; ++v) {
        const SommeDistanze::Valore &x = tab.di(v);
        const int sto = x.record + storico;
        Principale::RiempiRigaGriglia(
            *grid, v - tab.primo + 1, 0,
            {QString::number(v), m_tipo == 5 ? QStringLiteral("-") : QString::number(x.coppie),
             QString::number(x.presenze),
             m_tipo == 5 || x.coppie == 0 ? QStringLiteral("-") : treDecimali(double(x.presenze) / x.coppie),
             QString::number(x.ritardo), QString::number(sto),
             x.record < 1 ? QStringLiteral("-") : treDecimali(double(x.ritardo) / sto)});
    }
    Principale::ColoraColonna(*grid, 1, Principale::ColoreEvidenza3, 1);
    Principale::ColoraColonna(*grid, 2, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza2, 1);
    Principale::FrecciaOrdinamento(*grid, 0, 0, true);
    m_discendente = false;
}

void frmSoDi::selezione()
{
    CmdDett->setEnabled(gioco() == 0 && m_tipo > 0 && grid->Row() > 0 && !grid->Text().isEmpty());
}

frmgrid *frmSoDi::dettaglio()
{
    if (gioco() != 0 || m_tipo == 0 || grid->Row() < 1)
        return nullptr;
    const int v = int(std::lround(grid->TextMatrix(grid->Row(), 0).toDouble()));
    if (v == 0 && m_tipo <= 4)
        return nullptr;
    const cl_archivio &a = *archivio();
    SommeDistanze::Dettaglio d;
    {
        ProgressRun corsa(Notifiche::progresso(), QString());
        d = SommeDistanze::CalcolaDettaglio(a, m_tipo, v, m_n, Notifiche::progresso());
    }
    if (d.interrotto)
        return nullptr;
    QString didascalia = QStringLiteral("Dettaglio per la ");
    switch (m_tipo) {
    case 1: didascalia += QStringLiteral("distanza ciclometrica %1").arg(v); break;
    case 2: didascalia += QStringLiteral("differenza %1").arg(v); break;
    case 3: didascalia += QStringLiteral("somma %1").arg(v); break;
    case 4: didascalia += QStringLiteral("somma %1 (fuori %2)").arg(v).arg(m_n); break;
    default: didascalia += QStringLiteral("somma ritardi %1").arg(v); break;
    }
    auto *f = new frmgrid;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setCaption(didascalia);
    FlexGrid &g = *f->grid;
    Principale::ImpostaGriglia(g, true, 14, 4, 2, 0);
    Principale::LarghezzaTutteColonne(g, 1500);
    const QString estremi = a.stringaEstremi();
    Principale::RiempiRigaGriglia(g, 0, 0, {estremi, estremi, estremi, estremi});
    g.setMergeCells(1);
    g.setMergeRow(0, true);
    Principale::RiempiRigaGriglia(g, 1, 0,
                                  {QStringLiteral("Ruota"), QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre")});
    const int storico = Principale::RitStorico();
    for (int w = 1; w <= 12; ++w) {
        const int i = w == 12 ? 0 : w;
        Principale::RiempiRigaGriglia(g, w + 1, 0,
                                      {w == 12 ? QStringLiteral("Unite (Tu.Nz)") : Principale::NomeRuota(w),
                                       QString::number(d.ritardo[std::size_t(i)]),
                                       QString::number(d.record[std::size_t(i)] + storico),
                                       QString::number(d.coppie[std::size_t(i)])});
    }
    Principale::ColoraColonna(g, 1, Principale::ColoreEvidenza1, 2);
    Principale::ColoraColonna(g, 2, Principale::ColoreEvidenza2, 2);
    Principale::ColoraColonna(g, 3, Principale::ColoreEvidenza3, 2);
    g.setTag(didascalia);
    f->setDimensions(8000, 6000);
    f->paginahelp = kPaginaSoDi;
    return f;
}

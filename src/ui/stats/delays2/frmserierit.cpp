#include "frmserierit.h"

#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/delays2/serieritardi.h>

#include <QCheckBox>
#include <QLabel>

namespace {

const QString kPaginaSerieRit = QStringLiteral("guida-in-linea-cerulvane/statistiche/serie-di-ritardi-191");

} // namespace

QString frmSerieRit::paginaAiuto() { return kPaginaSerieRit; }

frmSerieRit::frmSerieRit(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmSerieRit"), QStringLiteral("Serie di Ritardi"), QStringLiteral("serierit"),
                         kPaginaSerieRit, Forma{true, false, true, true}, parent)
{
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), Frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    Check1 = new QCheckBox(QStringLiteral("Considera il ritardo attuale nella serie"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    aggiungiOpzione(QString(), chkjolly);
    aggiungiOpzione(QString(), Check1);
    QFont f = lbltitolo->font();
    f.setPointSizeF(9.75);
    lbltitolo->setFont(f);
    Principale::ImpostaGriglia(*grid, true, 901, 5, 1, 0);
    Principale::LarghezzeColonne(*grid, {900, 1200, 1600, 1200, 2800});
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {modLanguage::TestoLingua("numeroU1", "singlewords", "Numero"),
                                   QStringLiteral("Ruota/Gioco"), QStringLiteral("Lunghezza serie"),
                                   QStringLiteral("Tipo serie"), QStringLiteral("Ultimi Ritardi")});
    setWidth(10500);
    setHeight(6500);
    giocoImpostato();
}

frmSerieRit::~frmSerieRit() = default;

void frmSerieRit::giocoImpostato()
{
    chkjolly->setVisible(archivio() && archivio()->getNB() > 0);
}

bool frmSerieRit::controlla()
{
    cl_archivio &a = *archivio();
    return !a.ErroreNumeriSel(1) && !(gioco() == 0 && a.ErroreRuoteSel());
}

bool frmSerieRit::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    SerieRitardi::Opzioni o;
    o.attuale = Check1->isChecked();
    o.jolly = chkjolly->isVisible() && chkjolly->isChecked();
    grid->setVisible(false);
    grid->setRows(1);
    const std::vector<SerieRitardi::Riga> righe = SerieRitardi::Calcola(a, o, progresso);
    grid->setRows(int(righe.size()) + 1);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const SerieRitardi::Riga &r = righe[i];
        Principale::RiempiRigaGriglia(*grid, int(i) + 1, 0,
                                      {QString::number(r.numero),
                                       gioco() == 0 ? Principale::SiglaRuota(r.ruota) : Principale::SiglaGioco(gioco()),
                                       QString::number(r.serie.lunghezza()), r.serie.testoTipo(), r.serie.testo()});
    }
    Principale::FrecciaOrdinamento(*grid, 0, 2, false);
    const QString titolo = gioco() == 0 ? QStringLiteral("Ruote: ") + a.StringaRuoteSel() : Principale::NomeGioco(gioco());
    lbltitolo->setText(titolo);
    setStato(a.stringaEstremi(0, 0, false));
    setTitoli({Caption(), stato(), titolo});
    return true;
}

void frmSerieRit::ordina(int colonna)
{
    if (colonna < 0 || colonna > 3)
        return;
    m_discendente = !m_discendente;
    const bool numero = colonna == 0 || colonna == 2;
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(*grid, 0, colonna, m_discendente, numero ? O::NumericoCrescente : O::TestoCrescente,
                                       numero ? O::NumericoDecrescente : O::TestoDecrescente);
}

QString frmSerieRit::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 1 || riga >= grid->Rows() || colonna < 0 || colonna >= grid->Cols()
        || grid->TextMatrix(riga, colonna).isEmpty())
        return {};
    return grid->TextMatrix(riga, 0) + QLatin1Char('\t') + grid->TextMatrix(riga, 1);
}

#include "frmritcons.h"

#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmgrid.h>
#include <common/frminput.h>
#include <common/frmsistop.h>
#include <common/risorse.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace {

const QString kPaginaRitCons = QStringLiteral("guida-in-linea-cerulvane/statistiche/ritardi-consecutivi-187");
constexpr std::uint32_t kConsAzzurro = 0x00FFFFDE; // RGB(222, 255, 255)
constexpr std::uint32_t kConsBianco = 0x00FFFFFF;
constexpr std::uint32_t kConsTotale = 0x00DEFFFF;  // RGB(255, 255, 222)
constexpr std::uint32_t kConsGrigio = 0x00DEDEDE;  // RGB(222, 222, 222)
constexpr std::uint32_t kConsGiallo = 0x0000FFFF;  // RGB(255, 255, 0)
const QString kConsRit = QStringLiteral("Rit.");

} // namespace

std::int32_t frmRitCons::soglia(const QString &testo)
{
    const double v = std::clamp(Vb::Val(testo), double(std::numeric_limits<std::int32_t>::min()),
                                double(std::numeric_limits<std::int32_t>::max()));
    return Vb::CLng(v);
}

QString frmRitCons::paginaAiuto() { return kPaginaRitCons; }

frmRitCons::frmRitCons(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmRitCons"), QStringLiteral("Ritardi Consecutivi"), QStringLiteral("ritcons"),
                         kPaginaRitCons, Forma{true, true, false, true, true}, parent)
{
    g = grid;
    g->setObjectName(QStringLiteral("g"));
    Text1 = lbltitolo;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text1->setFrameShape(QFrame::StyledPanel);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text1->setMinimumHeight(Text1->fontMetrics().lineSpacing() * 3 + 8);
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), Frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaNumeri(*Combo1, RitardiConsecutivi::kMassimo - 1, RitardiConsecutivi::kMinimo, 0);
    CmdEvidenzia = new vqButtons_H(QStringLiteral("Evidenzia"), Frame1);
    CmdEvidenzia->setObjectName(QStringLiteral("CmdEvidenzia"));
    CmdEvidenzia->setPicture(Risorse::icona(2422));
    CmdEvidenzia->setEnabled(false);
    connect(CmdEvidenzia, &vqButtons_H::Click, this, &frmRitCons::chiediSoglia);
    aggiungiOpzione(QString(), chkjolly);
    aggiungiOpzione(QStringLiteral("N.ro Ritardi cons."), Combo1);
    aggiungiOpzione(QString(), CmdEvidenzia);

    Principale::ImpostaGriglia(*g, true, 92, 23, 2, 0);
    g->setMergeCells(GridSnapshot::MergeRestrictRows);
    g->setMergeRow(0, true);
    setWidth(11085);
    setHeight(5445);
    giocoImpostato();
}

frmRitCons::~frmRitCons() = default;

void frmRitCons::giocoImpostato() { chkjolly->setVisible(archivio() && archivio()->getNB() > 0); }

bool frmRitCons::controlla()
{
    // The checks come before anything is touched: a refused run leaves the table, its lists
    // and the detail as they were.
    cl_archivio &a = *archivio();
    return !a.ErroreNumeriSel(1) && !(gioco() == 0 && a.ErroreRuoteSel());
}

std::uint32_t frmRitCons::coloreColonna(int colonna) const
{
    if (colonna <= 0)
        return kConsGrigio;
    const int coppia = (colonna - 1) / 2; // 0 the first wheel
    if (m_tabella.gioco != 0 || coppia >= int(m_tabella.ruote.size()))
        return kConsTotale;
    return coppia % 2 == 0 ? kConsAzzurro : kConsBianco;
}

void frmRitCons::larghezze()
{
    const double larghezza = Twips::fromPixelsX(g->viewport()->width());
    Principale::LarghezzaTutteColonne(*g, std::max(360, int(std::nearbyint((larghezza - 500) / g->Cols()))));
}

bool frmRitCons::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    const int n = Combo1->currentIndex() + RitardiConsecutivi::kMinimo;
    const bool jolly = a.getNB() > 0 && chkjolly->isChecked();
    RitardiConsecutivi::Risultato r = RitardiConsecutivi::Calcola(a, n, jolly, progresso);
    g->setVisible(false);
    const bool lotto = gioco() == 0;
    const int w = int(r.ruote.size());
    const int colonne = lotto ? 3 + 2 * w : 3;
    Principale::ImpostaGriglia(*g, true, 2 + int(r.numeri.size()), colonne, 2, 0);
    g->setMergeCells(GridSnapshot::MergeRestrictRows);
    g->setMergeRow(0, true);
    std::vector<int> slot;
    for (int ruota : r.ruote)
        slot.push_back(ruota);
    slot.push_back(0);
    for (std::size_t i = 0; i < r.numeri.size(); ++i) {
        const int x = r.numeri[i];
        QStringList t{QString::number(x)};
        for (int s : slot)
            t << QString::number(r.storia(s, x).attuale) << QString::number(r.storia(s, x).record);
        Principale::RiempiRigaGriglia(*g, 2 + int(i), 0, t);
    }
    for (std::size_t k = 0; k < slot.size(); ++k) {
        const QString testa = !lotto ? Principale::NomeGioco(gioco())
                              : slot[k] == 0 ? QStringLiteral("Totale")
                                             : Principale::NomeRuota(slot[k]);
        for (int c = 1; c <= 2; ++c)
            g->setTextMatrix(0, 2 * int(k) + c, testa);
        g->setTextMatrix(1, 2 * int(k) + 1, kConsRit);
        g->setTextMatrix(1, 2 * int(k) + 2, QStringLiteral("Sto."));
    }
    g->setTextMatrix(1, 0, modLanguage::TestoLingua("numeroU1", "singlewords", "Numero"));
    // The rows come in the order of the numbers: no arrow of an earlier sort stays.
    g->setRow(1);
    for (int c = 0; c < colonne; ++c) {
        g->setCol(c);
        g->setCellPicture(QPixmap());
    }
    g->setRow(std::min(2, g->Rows() - 1));
    g->setCol(0);
    m_tabella = std::move(r);
    for (int c = 0; c < colonne; ++c)
        Principale::ColoraColonna(*g, c, coloreColonna(c), 2);
    larghezze();

    QStringList righe{QStringLiteral("%1 ritardi consecutivi").arg(n)};
    righe << (lotto ? QStringLiteral("Ruote:  %1   [ %2 ruot%3 ]").arg(a.StringaRuoteSel()).arg(w).arg(w > 1 ? "e" : "a")
                    : Principale::NomeGioco(gioco()));
    righe << a.stringaEstremi(0, 0, false);
    Text1->setText(righe.join(QLatin1Char('\n')));
    setTitoli(righe);
    setSuffisso(lotto ? a.StringaRuoteSel() : Principale::SiglaGioco(gioco()));
    CmdEvidenzia->setEnabled(true);
    return true;
}

void frmRitCons::clicIntestazione(int riga, int colonna)
{
    // The row of "Rit." and "Sto." sorts; the names above it do not.
    if (riga == 1)
        ordina(colonna);
}

void frmRitCons::ordina(int colonna)
{
    if (colonna < 0 || colonna >= g->Cols())
        return;
    m_discendente = !m_discendente;
    if (g->Rows() < 3)
        return;
    bool numero = false;
    (void)g->TextMatrix(2, colonna).toDouble(&numero);
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(*g, 1, colonna, m_discendente, numero ? O::NumericoCrescente : O::TestoCrescente,
                                       numero ? O::NumericoDecrescente : O::TestoDecrescente);
}

QString frmRitCons::testoTrascinamento(int riga, int colonna) const
{
    if (colonna != 0 || riga < 2 || riga >= g->Rows() || suffisso().isEmpty() || g->TextMatrix(riga, 0).isEmpty())
        return {};
    return g->TextMatrix(riga, 0) + QLatin1Char('\t') + suffisso();
}

void frmRitCons::chiediSoglia()
{
    QString risposta;
    if (!Principale::InputTesto(QStringLiteral("50"), QStringLiteral("Evidenzia valori"),
                                QStringLiteral("Indicare il valore di ritardo minimo da evidenziare:"), risposta,
                                kPaginaRitCons, this))
        return;
    evidenzia(soglia(risposta));
}

void frmRitCons::evidenzia(std::int32_t soglia)
{
    const bool visibile = g->isVisible();
    g->setVisible(false);
    const int riga = g->Row(), col = g->Col();
    const int sopra = g->verticalScrollBar()->value(), sinistra = g->horizontalScrollBar()->value();
    for (int c = 1; c < g->Cols(); c += 2)
        for (int r = 2; r < g->Rows(); ++r) {
            g->setRow(r);
            g->setCol(c);
            g->setCellBackColor(g->TextMatrix(r, c).toLongLong() >= soglia ? kConsGiallo : coloreColonna(c));
        }
    g->setRow(riga);
    g->setCol(col);
    g->verticalScrollBar()->setValue(sopra);
    g->horizontalScrollBar()->setValue(sinistra);
    g->setVisible(visibile);
}

frmGrafico *frmRitCons::graficoColonna(const QString &testo)
{
    int col = -1;
    for (int c = 0; c < g->Cols() && col < 0; ++c)
        if (g->TextMatrix(0, c) == testo)
            col = c;
    if (col <= 0) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                       QStringLiteral("Dati non presenti in tabella per la ruota richiesta"), Avvisi::Icona::Informazione,
                       kPaginaRitCons);
        return nullptr;
    }
    DatiGrafico dati;
    QStringList titoli{QString()};
    for (int r = 2; r < g->Rows(); ++r) {
        const double attuale = g->TextMatrix(r, col).toDouble();
        const double record = g->TextMatrix(r, col + 1).toDouble();
        dati.append({attuale, std::max(0.0, record - attuale)});
        titoli << g->TextMatrix(r, 0);
    }
    auto *f = new frmGrafico;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->paginahelp = kPaginaRitCons;
    f->setCaption(QStringLiteral("Ritardi consecutivi - ") + testo);
    f->TracciaBarre(dati, titoli, Text1->text().section(QLatin1Char('\n'), 0, 0));
    f->MSChart1->setStacking(true);
    f->MSChart1->setColumnLabel(1, kConsRit);
    f->MSChart1->setColumnLabel(2, QStringLiteral("Sto."));
    f->MSChart1->setShowLegend(true);
    return f;
}

void frmRitCons::grafico()
{
    frmSistOp d;
    d.setWindowTitle(QStringLiteral("Indicare la ruota"));
    d.Label1->setText(QStringLiteral("Indicare la ruota della quale si desidera tracciare il grafico:"));
    d.Combo1->clear();
    for (int c = 1; c < g->Cols(); c += 2)
        d.Combo1->addItem(g->TextMatrix(0, c));
    d.Combo1->setCurrentIndex(0);
    d.exec();
    if (d.risposta)
        if (frmGrafico *f = graficoColonna(d.Combo1->currentText()))
            f->Show();
}

frmgrid *frmRitCons::dettaglio(int riga, int colonna)
{
    if (riga < 2 || riga >= g->Rows() || colonna < 1 || colonna >= g->Cols() || g->TextMatrix(1, colonna) != kConsRit)
        return nullptr;
    const int numero = g->TextMatrix(riga, 0).toInt();
    const int giocoTabella = m_tabella.gioco;
    int ruota = 0;
    if (giocoTabella == 0) {
        for (int w = 1; w <= 11 && ruota == 0; ++w)
            if (Principale::NomeRuota(w) == g->TextMatrix(0, colonna))
                ruota = w;
        if (ruota == 0)
            return nullptr; // "Totale"
    }
    const cl_archivio *a = Principale::ArchivioGioco(giocoTabella);
    if (numero < 1 || numero > m_tabella.nn || !a)
        return nullptr;
    auto *f = new frmgrid;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setCaption(QStringLiteral("Numero %1 su ").arg(numero)
                  + (giocoTabella == 0 ? Principale::NomeRuota(ruota) : Principale::NomeGioco(giocoTabella)));
    f->setDimensions(8000, 4000);
    FlexGrid &d = *f->grid;
    Principale::ImpostaGriglia(d, true, 1, 4, 1, 0);
    d.setColWidth(3, 2500);
    Principale::RiempiRigaGriglia(d, 0, 0,
                                  {QStringLiteral("N.rit"), modLanguage::TestoLingua("dataU1", "singlewords", "Data"),
                                   QStringLiteral("Rit"), QStringLiteral("Estrazione")});
    const RitardiConsecutivi::Storia &s = m_tabella.storia(ruota, numero);
    for (std::int32_t k = m_tabella.primaVoce(ruota, numero); k <= s.voci; ++k) {
        const RitardiConsecutivi::Voce &v = s.voce(k);
        const QString data = k == s.voci ? QStringLiteral("Attuale")
                                         : Vb::toDate(a->getData(v.estrazione)).toString(QStringLiteral("dd.MM.yyyy"));
        QString estrazione;
        if (v.estrazione > 0)
            estrazione = giocoTabella == 0 ? a->StringaEstr(v.estrazione, ruota, ".") : a->StringaEstr(v.estrazione);
        d.setRows(d.Rows() + 1);
        Principale::RiempiRigaGriglia(d, d.Rows() - 1, 0,
                                      {QString::number(k), data, QString::number(v.ritardo), estrazione});
    }
    Principale::AdattaColonneAlTesto(d);
    f->setWindowIcon(windowIcon());
    d.setTag(Caption());
    f->Show();
    return f;
}

void frmRitCons::doppioClic() { dettaglio(g->Row(), g->Col()); }

#include "frmomog.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmsistop.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/classinumeri.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

const QString kPaginaOmog = QStringLiteral("guida-in-linea-cerulvane/statistiche/gruppi-omogenei-176");
constexpr std::uint32_t kGialloMassimo = 0x0000FFFF;
constexpr std::uint32_t kVerdeChiaro = 0x00E9FFDE; // RGB(222, 255, 233)
constexpr std::uint32_t kGrigioBlocchi = 0x00E9E9E9;      // RGB(233, 233, 233)
constexpr std::uint32_t kBiancoBlocchi = 0x00FFFFFF;

} // namespace

QString frmOmog::paginaAiuto() { return kPaginaOmog; }

int frmOmog::giocoIniziale(int corrente)
{
    if (corrente >= 0 && corrente <= 3)
        return corrente;
    const auto &attivi = Principale::GiochiAttivi();
    for (int g = 0; g <= 3; ++g)
        if (attivi[std::size_t(g)])
            return g;
    return -1;
}

frmOmog::frmOmog(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmOmog"), QStringLiteral("Gruppi Omogenei"), QStringLiteral("gruppiomo"),
                         kPaginaOmog, Forma{true, true, true, true}, parent)
{
    for (int g = 4; g <= 7; ++g)
        tipog1->setgiocoattivo(g, false);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int c = 0; c < Principale::kClassiNumero; ++c)
        Combo1->addItem(Principale::NomeClasse(c));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int s = 1; s <= 4; ++s)
        Combo2->addItem(Principale::NomeSorte(s).value_or(QString()));
    Combo2->setCurrentIndex(1);
    const int predefinita = Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("SorteDefault"),
                                                   QStringLiteral("2")).toInt();
    if (predefinita >= 1 && predefinita < 3)
        Combo2->setCurrentIndex(predefinita - 1);
    chkruosep = new QCheckBox(QStringLiteral("Ruote Separate"), Frame1);
    chkruosep->setObjectName(QStringLiteral("chkruosep"));
    Check1 = new QCheckBox(QStringLiteral("Evidenzia Massimi"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    cmdPos = new vqButtons_H(QStringLiteral("Posizioni"), Frame1);
    cmdPos->setObjectName(QStringLiteral("cmdPos"));
    aggiungiOpzione(QStringLiteral("Tabella"), Combo1);
    aggiungiOpzione(QStringLiteral("Sorte"), Combo2);
    aggiungiOpzione(QString(), chkruosep);
    aggiungiOpzione(QString(), Check1);
    aggiungiOpzione(QString(), cmdPos);
    connect(cmdPos, &vqButtons_H::Click, this, &frmOmog::scegliPosizioni);
    m_pannello2 = StrumentiTabelle::PannelloStato(*StatusBar1, 1);
    Principale::ImpostaGriglia(*grid, true, 1, 8, 1, 0);
    setWidth(12000);
    setHeight(6000);
}

frmOmog::~frmOmog() = default;

void frmOmog::setGioco(int ngioco) { impostaGioco(ngioco); }

void frmOmog::giocoImpostato()
{
    chkruosep->setEnabled(gioco() == 0);
    const cl_archivio *a = archivio();
    const int ne = a ? a->getNE() : 0;
    const int tutte = a ? ne + a->getNB() + a->getNX() : 0;
    m_posizioni = QList<bool>(tutte + 1, false);
    for (int p = 1; p <= ne; ++p)
        m_posizioni[p] = true;
}

void frmOmog::scegliPosizioni()
{
    const cl_archivio *a = archivio();
    if (!a)
        return;
    StrumentiTabelle::ScegliPosizioni(this, QStringLiteral("Posizioni attive ") + StringTable::testo(1000 + gioco(), ""),
                                      QStringLiteral("Selezionare le posizioni attive per l'elaborazione"), gioco(),
                                      a->getNE(), a->getNB(), a->getNX(), kPaginaOmog, m_posizioni);
}

bool frmOmog::controlla()
{
    if (StrumentiTabelle::ContaPosizioni(m_posizioni) >= Combo2->currentIndex() + 1)
        return true;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                   QStringLiteral("Le posizioni attive sono insufficienti per la sorte richiesta."),
                   Avvisi::Icona::Informazione, kPaginaOmog);
    // The former table, its layout and its chart stay; "Tabella" is disabled.
    CmdTabella->setEnabled(false);
    return false;
}

bool frmOmog::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    const int classe = Combo1->currentIndex();
    const int sorte = Combo2->currentIndex() + 1;
    const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(a, {classe, sorte, m_posizioni}, progresso);
    if (r.posizioniInsufficienti)
        return false;
    grid->setVisible(false);
    lbltitolo->setText(Combo1->currentText());
    m_perRuota = gioco() == 0 && chkruosep->isChecked();
    if (m_perRuota)
        tabellaRuote(r, classe);
    else
        tabellaGruppi(r, classe);

    setStato(a.stringaEstremi(0, 0, false));
    QString pos;
    for (int p = 1; p < m_posizioni.size(); ++p) {
        if (!m_posizioni[p])
            continue;
        pos += QString::number(p);
        pos += gioco() == 1 ? QStringLiteral(" (") + Principale::SiglaRuota(Principale::RuotaPosizioneSuperEnalotto(p))
                                  + QStringLiteral(") ")
                            : QStringLiteral(" ");
    }
    pos.chop(1);
    const QString posizioni = QStringLiteral("Posizioni attive: ") + pos;
    const QString sorteTesto = QStringLiteral("per ") + Principale::NomeSorte(sorte).value_or(QString());
    lbltitolo->setText(gioco() == 0 ? Combo1->currentText() + QStringLiteral(" su   ") + a.StringaRuoteSel()
                                          + QStringLiteral("   ") + sorteTesto
                                    : Combo1->currentText() + QStringLiteral(" - ") + Principale::NomeGioco(gioco())
                                          + QStringLiteral("   ") + sorteTesto);
    setTitoli({Caption(), lbltitolo->text(), stato(), posizioni});
    m_pannello2->setText(posizioni);
    // Column 0 as wide as its widest text.
    const QFontMetrics fm(grid->font());
    int largo = 0;
    for (int rr = 0; rr < grid->Rows(); ++rr)
        largo = std::max(largo, fm.horizontalAdvance(grid->TextMatrix(rr, 0)));
    grid->setColWidth(0, Twips::fromPixelsX(largo) + 200);
    return true;
}

QString frmOmog::statoPosizioni() const { return m_pannello2->text(); }

void frmOmog::tabellaGruppi(const GruppiOmogenei::Risultato &r, int classe)
{
    const cl_archivio &a = *archivio();
    Principale::ImpostaGriglia(*grid, true, 1, 1, 0, 0);
    Principale::ImpostaGriglia(*grid, true, r.gruppi + 1, 6, 1, 0);
    Principale::LarghezzeColonne(*grid, {5000, 800, 800, 800, 1100, 1100});
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Formazione"), QStringLiteral("Rit."), QStringLiteral("Sto."),
                                   QStringLiteral("Fre."), QStringLiteral("Data Ult."), QStringLiteral("Data Sto.")});
    Principale::ColoraColonna(*grid, 1, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 2, Principale::ColoreEvidenza2, 1);
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza3, 1);
    int massimo = -1, rigaMassimo = 0;
    for (int g = 1; g <= r.gruppi; ++g) {
        const GruppiOmogenei::Contatore &c = r.contatori[0][std::size_t(g)];
        Principale::RiempiRigaGriglia(*grid, g, 0,
                                      {Principale::EtichettaGruppo(classe, g), QString::number(c.ritardo),
                                       QString::number(c.record + Principale::RitStorico()), QString::number(c.frequenza),
                                       a.StrData(r.ultima[std::size_t(g)]), a.StrData(r.estrazioneRecord[std::size_t(g)])});
        if (c.ritardo > massimo) {
            massimo = c.ritardo;
            rigaMassimo = g;
        }
    }
    if (Check1->isChecked() && rigaMassimo > 0)
        Principale::ColoraCella(*grid, rigaMassimo, 1, kGialloMassimo, true, true);
}

void frmOmog::tabellaRuote(const GruppiOmogenei::Risultato &r, int classe)
{
    const cl_archivio &a = *archivio();
    const int w = a.contaRuoteSel(false);
    const int k = a.contaRuoteSel(true);
    Principale::ImpostaGriglia(*grid, true, 1, 1, 0, 0);
    Principale::ImpostaGriglia(*grid, true, 3 * (w + 1) + 1, r.gruppi + 2, 1, 0);
    grid->setMergeCells(1);
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setMergeCol(c, c == 0);
    QStringList titoli{QStringLiteral("Ruota"), QStringLiteral("Dato")};
    for (int g = 1; g <= r.gruppi; ++g)
        titoli << Principale::SiglaGruppo(classe, g);
    Principale::RiempiRigaGriglia(*grid, 0, 0, titoli);
    // The blocks: the selected regional wheels, "Unite", then the Nazionale when selected.
    std::vector<std::pair<int, QString>> blocchi;
    for (int ruota = 1; ruota <= 10; ++ruota)
        if (a.getRuotaSel(ruota))
            blocchi.push_back({ruota, Principale::NomeRuota(ruota)});
    blocchi.push_back({0, QStringLiteral("Unite")});
    if (a.getRuotaSel(11))
        blocchi.push_back({11, Principale::NomeRuota(11)});
    (void)k;
    for (std::size_t i = 0; i < blocchi.size(); ++i) {
        const int b = int(i) + 1;
        const auto &[ruota, nome] = blocchi[i];
        const std::vector<GruppiOmogenei::Contatore> &c = r.contatori[std::size_t(ruota)];
        QStringList rit{nome, QStringLiteral("Rit")}, sto{nome, QStringLiteral("Sto")}, fre{nome, QStringLiteral("Fre")};
        int massimo = 0;
        for (int g = 1; g <= r.gruppi; ++g) {
            rit << QString::number(c[std::size_t(g)].ritardo);
            sto << QString::number(c[std::size_t(g)].record + Principale::RitStorico());
            fre << QString::number(c[std::size_t(g)].frequenza);
            massimo = std::max(massimo, c[std::size_t(g)].ritardo);
        }
        Principale::RiempiRigaGriglia(*grid, 3 * b - 2, 0, rit);
        Principale::RiempiRigaGriglia(*grid, 3 * b - 1, 0, sto);
        Principale::RiempiRigaGriglia(*grid, 3 * b, 0, fre);
        if (ruota != 0) {
            const std::uint32_t sfondo = b == 12 ? kVerdeChiaro : b % 2 == 0 ? kGrigioBlocchi : kBiancoBlocchi;
            for (int rr = 3 * b - 2; rr <= 3 * b; ++rr)
                Principale::ColoraRiga(*grid, rr, sfondo, 0);
        }
        if (Check1->isChecked())
            for (int g = 1; g <= r.gruppi; ++g)
                if (c[std::size_t(g)].ritardo == massimo)
                    Principale::ColoraCella(*grid, 3 * b - 2, g + 1, kGialloMassimo, true, true);
    }
    Principale::LarghezzaTutteColonne(*grid, 700);
}

frmGrafico *frmOmog::graficoGruppi(const QString &blocco)
{
    if (grid->Rows() < 2)
        return nullptr;
    DatiGrafico dati;
    QStringList titoli{QString()};
    QString titolo, didascalia;
    if (!m_perRuota) {
        for (int rr = 1; rr < grid->Rows(); ++rr) {
            const double rit = grid->TextMatrix(rr, 1).toDouble();
            const double sto = grid->TextMatrix(rr, 2).toDouble();
            // A current delay beyond the record shows the delay alone.
            dati.append({rit, std::max(0.0, sto - rit)});
            titoli << grid->TextMatrix(rr, 0).section(QLatin1Char(':'), 0, 0);
        }
        titolo = lbltitolo->text();
        didascalia = titolo;
    } else {
        QStringList nomi;
        for (int rr = 1; rr < grid->Rows(); ++rr) {
            const QString t = grid->TextMatrix(rr, 0);
            if (!t.isEmpty() && t != grid->TextMatrix(rr - 1, 0))
                nomi << t;
        }
        QString scelto = blocco;
        if (scelto.isEmpty()) {
            frmSistOp d(this);
            d.setWindowTitle(QStringLiteral("Selezionare la ruota"));
            d.Label1->setText(QStringLiteral("Indicare la ruota per il tracciamento del grafico."));
            d.Combo1->clear();
            d.Combo1->addItems(nomi);
            d.Combo1->setCurrentIndex(0);
            d.exec();
            if (!d.risposta)
                return nullptr;
            scelto = d.Combo1->currentText();
        }
        const int k = int(nomi.indexOf(scelto)) + 1;
        if (k < 1)
            return nullptr;
        for (int c = 2; c < grid->Cols(); ++c) {
            const int rit = grid->TextMatrix(3 * k - 2, c).toInt();
            const int sto = grid->TextMatrix(3 * k - 1, c).toInt();
            dati.append({double(rit), double(std::max(0, sto - rit))});
            titoli << grid->TextMatrix(0, c);
        }
        titolo = scelto + QStringLiteral(" - ") + Caption();
        didascalia = lbltitolo->text() + QStringLiteral(" (ruota di ") + scelto + QStringLiteral(" )");
    }
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    g->setCaption(didascalia);
    g->TracciaBarre(dati, titoli, titolo);
    g->MSChart1->setStacking(true);
    g->MSChart1->setColumnLabel(1, QStringLiteral("Rit"));
    g->MSChart1->setColumnLabel(2, QStringLiteral("Sto"));
    g->MSChart1->setShowLegend(true);
    return g;
}

void frmOmog::grafico()
{
    if (frmGrafico *g = graficoGruppi())
        g->Show();
}

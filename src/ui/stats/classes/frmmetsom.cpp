#include "frmmetsom.h"

#include <stats/classes/metodisommativi.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/statisticheestratti.h>

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <numeric>

namespace {

const QString kPaginaMetSom = QStringLiteral("guida-in-linea-cerulvane/statistiche/metodi-sommativi-195");
constexpr std::uint32_t kGrigioPos = 0x00E9E9E9;    // RGB(233, 233, 233)
constexpr std::uint32_t kGialloAddendo = 0x00C8FFFF; // RGB(255, 255, 200)

void avviso(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"), testo, Avvisi::Icona::Informazione, kPaginaMetSom);
}

} // namespace

QString frmMetSom::paginaAiuto() { return kPaginaMetSom; }

frmMetSom::frmMetSom(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmMetSom"), QStringLiteral("Metodi Sommativi"), QStringLiteral("metsom"),
                         kPaginaMetSom, Forma{true, false, false, true}, parent)
{
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new QComboBox(Frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Principale::RiempiListaNumeri(*Combo3, 18, 1, 0);
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Combo4 = new QComboBox(Frame1);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->addItems({QStringLiteral("<Selezionare>"), QStringLiteral("1a del mese"), QStringLiteral("2a del mese"),
                      QStringLiteral("Multipli di 5"), QStringLiteral("Ultima mese"), QStringLiteral("Estrazioni di Gennaio")});
    aggiungiOpzione(QStringLiteral("Ruota"), Combo1);
    aggiungiOpzione(QStringLiteral("Pos.Estratto"), Combo2);
    aggiungiOpzione(QStringLiteral("Durata gioco"), Combo3);
    aggiungiOpzione(QStringLiteral("Estrazione pronost."), Text2);
    aggiungiOpzione(QStringLiteral("Esempi:"), Combo4);
    connect(Combo4, &QComboBox::activated, this, &frmMetSom::esempio);
    lbltitolo->setWordWrap(true);
    Principale::ImpostaGriglia(*grid, true, 91, 8, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Pos"), QStringLiteral("Addendo"), QStringLiteral("Fre"), QStringLiteral("Pre"),
                                   QStringLiteral("Pre %"), QStringLiteral("Pre % / Teorico"), QStringLiteral("Rit"),
                                   QStringLiteral("Sto")});
    grid->setColWidth(5, 2000);
    setWidth(11085);
    setHeight(5415);
    giocoImpostato();
}

frmMetSom::~frmMetSom() = default;

void frmMetSom::giocoImpostato()
{
    Combo4->setCurrentIndex(0);
    Text2->clear();
    const cl_archivio *a = archivio();
    const bool lotto = gioco() == 0;
    Combo1->setVisible(lotto);
    if (QLabel *l = etichetta(Combo1))
        l->setVisible(lotto);
    Combo2->clear();
    Principale::RiempiListaNumeri(*Combo2, a ? a->getNE() : 5, 1, 0);
}

void frmMetSom::esempio(int indice)
{
    const QString g = gioco() == 0 ? QString() : QStringLiteral(",") + QString::number(gioco());
    switch (indice) {
    case 1: Text2->setText(QStringLiteral("IndiceMensile(n") + g + QStringLiteral(")=1")); break;
    case 2: Text2->setText(QStringLiteral("IndiceMensile(n") + g + QStringLiteral(")=2")); break;
    case 3: Text2->setText(QStringLiteral("n mod 5 =0")); break;
    case 4: Text2->setText(QStringLiteral("IndiceMensile(n+1") + g + QStringLiteral(")=1")); break;
    case 5: Text2->setText(QStringLiteral("mese(n") + g + QStringLiteral(") = 1")); break;
    default: break;
    }
}

bool frmMetSom::controlla()
{
    if (gioco() != 0 || archivio()->contaRuoteSel(false) > 0)
        return true;
    avviso(QStringLiteral("Selezionare almeno una ruota per il gioco."));
    return false;
}

bool frmMetSom::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    const QString formula = Text2->text();
    if (formula.trimmed().isEmpty()) {
        avviso(QStringLiteral("Nessuna formula inserita. Selezionare gli esempi disponibili per valutare come si "
                              "inseriscono le estrazioni di pronostico."));
        return false;
    }
    const MetodiSommativi::Valutazione v = MetodiSommativi::ValutaFormula(a, formula, kTempoMassimoMs, progresso);
    if (v.errore && v.conteggio > 0) {
        // The draws chosen before the error are not the formula's whole choice: no table.
        avviso(QStringLiteral("La formula ha dato un errore all'estrazione %1 del %2: %3. La valutazione si è fermata lì "
                              "e l'analisi non è stata eseguita.")
                   .arg(v.estrazioneErrore)
                   .arg(a.StrData(v.estrazioneErrore), v.descrizioneErrore));
        return false;
    }
    if (v.conteggio == 0) {
        QString testo = QStringLiteral("La formula inserita non è corretta oppure non individua alcuna estrazione di "
                                       "pronostico. Selezionare gli esempi disponibili per valutare come si inseriscono "
                                       "le estrazioni di pronostico.");
        if (v.errore)
            testo += QStringLiteral("\r\nErrore all'estrazione %1: %2").arg(v.estrazioneErrore).arg(v.descrizioneErrore);
        avviso(testo);
        return false;
    }
    MetodiSommativi::Opzioni o;
    o.ruota = Combo1->currentIndex() + 1;
    o.posizione = Combo2->currentIndex() + 1;
    o.durata = Combo3->currentIndex() + 1;
    const MetodiSommativi::Analisi r = MetodiSommativi::Analizza(a, v.scelte, o, progresso);
    const int n = a.getNN();
    grid->setVisible(false);
    Principale::ImpostaGriglia(*grid, true, n + 1, 8, 1, 0);
    const double attesi = r.probabilita * r.cicli;
    for (int k = 1; k <= n; ++k) {
        const MetodiSommativi::Addendo &d = r.addendi[std::size_t(k)];
        Principale::RiempiRigaGriglia(
            *grid, k, 1,
            {QString::number(k), QString::number(d.fre), QString::number(d.pre),
             TabelleEstratti::Decimali(100.0 * d.pre / r.cicli, 2), TabelleEstratti::Decimali(d.pre / attesi, 4),
             QString::number(d.rit), QString::number(d.sto + Principale::RitStorico())});
    }
    grid->sortDataRows(3, GridSnapshot::Ordine::NumericoDecrescente);
    for (int k = 1; k <= n; ++k)
        grid->setTextMatrix(k, 0, QString::number(k));
    Principale::FrecciaOrdinamento(*grid, 0, 3, false);
    m_discendente = true;
    Principale::ColoraColonna(*grid, 0, kGrigioPos, 1);
    Principale::ColoraColonna(*grid, 1, kGialloAddendo, 1);
    Principale::ColoraColonna(*grid, 6, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 7, Principale::ColoreEvidenza2, 1);
    const QString terza = QStringLiteral("Numero cicli: ") + QString::number(r.cicli)
                          + QStringLiteral("   Estraz. pronostico: ") + formula;
    QStringList righe;
    if (gioco() == 0) {
        righe << QStringLiteral("Pronostico da ") + Principale::NomeRuota(o.ruota) + QLatin1Char(' ')
                     + QString::number(o.posizione) + QStringLiteral("° estratto, durata ") + QString::number(o.durata)
              << QStringLiteral("Ruote di gioco: ") + a.StringaRuoteSel() + QStringLiteral("   ") + a.stringaEstremi();
    } else {
        righe << QStringLiteral("Pronostico da ") + QString::number(o.posizione) + QStringLiteral("° estratto, durata ")
                     + QString::number(o.durata)
              << Principale::NomeGioco(gioco()) + QStringLiteral("   ") + a.stringaEstremi();
    }
    righe << terza;
    lbltitolo->setText(righe.join(QLatin1Char('\n')));
    setTitoli(righe);
    return true;
}

void frmMetSom::ordina(int colonna)
{
    if (colonna == 0 || !CmdTabella->isEnabled())
        return;
    FinestraStatistica::ordina(colonna);
    for (int k = 1; k < grid->Rows(); ++k)
        grid->setTextMatrix(k, 0, QString::number(k));
}

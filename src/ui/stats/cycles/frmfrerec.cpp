#include "frmfrerec.h"

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmsistop.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/cycles/presenzeultimicicli.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kPaginaFreRec = QStringLiteral("guida-in-linea-cerulvane/statistiche/ritardi-recenti-presenze-ultimi-cicli-177");
constexpr std::uint32_t kColoreMassimo = 0x00C8C8DE; // RGB(222, 200, 200)
constexpr std::uint32_t kColoreNumero = 0x00DEDEDE;  // RGB(222, 222, 222)
constexpr int kRigheTitoli = 3;

QLabel *etichetta(const QString &testo, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmFreRec::frmFreRec(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmFreRec"));
    setCaption(QStringLiteral("Presenze Ultimi Cicli"));
    paginahelp = kPaginaFreRec;

    Text1 = StrumentiTabelle::CasellaDescrizione(this);
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    tipog1 = new tipog(Frame1);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    chkjolly = new QCheckBox(QStringLiteral("Jolly"), Frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new QComboBox(Frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Principale::RiempiListaNumeri(*Combo1, 50, 1, 9);
    Principale::RiempiListaNumeri(*Combo2, 200, 1, 17);
    Principale::RiempiListaNumeri(*Combo3, 18, 1, 17);
    CmdGrafico = new vqButtons_H(modLanguage::TestoLingua("grafico", "operazioni", "Grafico"),
                                 Frame1);
    CmdGrafico->setObjectName(QStringLiteral("CmdGrafico"));
    CmdGrafico->setPicture(Risorse::icona(2414));
    CmdGrafico->setEnabled(false);
    CmdTabella = StrumentiTabelle::PulsanteTabella(Frame1);
    CmdElabora = StrumentiTabelle::PulsanteElabora(Frame1);

    auto *pannello = new QVBoxLayout(Frame1);
    pannello->addWidget(tipog1);
    pannello->addWidget(chkjolly);
    pannello->addWidget(etichetta(QStringLiteral("Numero cicli"), Frame1));
    pannello->addWidget(Combo1);
    pannello->addWidget(etichetta(QStringLiteral("Durata ciclo"), Frame1));
    pannello->addWidget(Combo2);
    pannello->addWidget(etichetta(QStringLiteral("Posizione attuale"), Frame1));
    pannello->addWidget(Combo3);
    pannello->addStretch(1);
    pannello->addWidget(CmdGrafico);
    pannello->addWidget(CmdTabella);
    pannello->addWidget(CmdElabora);

    StatusBar1 = StrumentiTabelle::BarraStato(this);
    pannello1 = StrumentiTabelle::PannelloStato(*StatusBar1, 1);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Text1);
    sinistra->addWidget(grid, 1);
    auto *riga = new QHBoxLayout;
    riga->addLayout(sinistra, 1);
    riga->addWidget(Frame1);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 0);
    colonna->addLayout(riga, 1);
    colonna->addWidget(StatusBar1);

    connect(Combo2, &QComboBox::activated, this, [this] {
        Combo3->clear();
        Principale::RiempiListaNumeri(*Combo3, Combo2->currentIndex() + 1, 1, Combo2->currentIndex());
    });
    connect(CmdElabora, &QPushButton::clicked, this, &frmFreRec::elabora);
    connect(CmdTabella, &QPushButton::clicked, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });
    connect(CmdGrafico, &QPushButton::clicked, this, [this] { graficoPresenze(); });
    connect(grid, &FlexGrid::MouseDown, this, &frmFreRec::gridMouseDown);
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    Principale::PreparaForm(*this, true);
    setWidth(15000);
    setHeight(8000);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

frmFreRec::~frmFreRec() = default;

void frmFreRec::impostaGioco(int gioco)
{
    m_archivio = Principale::ArchivioGioco(gioco);
    m_gioco = gioco;
    FinestreStatistiche::mostraBarra(gioco);
    chkjolly->setVisible(m_archivio && m_archivio->getNB() > 0);
    const QSignalBlocker b(tipog1);
    tipog1->setGioco(gioco);
}

bool frmFreRec::elabora()
{
    if (!m_archivio)
        return false;
    // The numbers are those of the window's game; the wheels count on the Lotto only.
    if (m_archivio->ErroreNumeriSel(1) || (m_gioco == 0 && m_archivio->ErroreRuoteSel()))
        return false;
    ProgressRun corsa(Notifiche::progresso(), QString());
    const bool riuscito = calcolaPresenze();
    CmdTabella->setEnabled(riuscito);
    CmdGrafico->setEnabled(riuscito);
    return riuscito;
}

void frmFreRec::intestazione(int cicli)
{
    grid->setVisible(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, kRigheTitoli + 1, cicli + 3, kRigheTitoli, 1);
    grid->setRows(kRigheTitoli);
    const int larghezza = std::max(800, int(std::lround((grid->width() * 15.0 - 400) / (cicli + 3))));
    Principale::LarghezzaTutteColonne(*grid, larghezza);
    grid->setColWidth(0, std::max(larghezza, 1100)); // as wide as "N.ro/Ciclo"
    grid->setTextMatrix(0, 0, QStringLiteral("N.ro/Ciclo"));
    grid->setTextMatrix(1, 0, QStringLiteral("Inizio"));
    grid->setTextMatrix(2, 0, QStringLiteral("Fine"));
    for (int k = 1; k <= cicli; ++k)
        grid->setTextMatrix(0, k, QStringLiteral("%1°").arg(k) + (k == cicli ? QStringLiteral(" (Att)") : QString()));
    grid->setTextMatrix(0, cicli + 1, QStringLiteral("Somma"));
    grid->setTextMatrix(0, cicli + 2, QStringLiteral("Media"));
}

bool frmFreRec::calcolaPresenze()
{
    const cl_archivio &a = *m_archivio;
    PresenzeUltimiCicli::Opzioni o;
    o.cicli = Combo1->currentIndex() + 1;
    o.durata = Combo2->currentIndex() + 1;
    o.posizione = std::min(Combo3->currentIndex() + 1, o.durata);
    o.jolly = !chkjolly->isHidden() && chkjolly->isChecked() && a.getNB() > 0;
    const int n = o.cicli;
    intestazione(n);
    const PresenzeUltimiCicli::Risultato r = PresenzeUltimiCicli::Calcola(a, o, Notifiche::progresso());
    if (!r.sufficienti) {
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                       QStringLiteral("Numero di estrazioni disponibili insufficienti per il numero di cicli e la durata "
                                      "ciclo specificati. Modificare i parametri di ricerca."),
                       Avvisi::Icona::Informazione, kPaginaFreRec);
        return false;
    }
    for (int g = 1; g <= n; ++g) {
        grid->setTextMatrix(1, n - g + 1, PresenzeUltimiCicli::DataCiclo(a, r.inizio[std::size_t(g)]));
        grid->setTextMatrix(2, n - g + 1, PresenzeUltimiCicli::DataCiclo(a, r.fine[std::size_t(g)]));
    }
    grid->setRows(kRigheTitoli + int(r.numeri.size()));
    int riga = kRigheTitoli;
    for (int x : r.numeri) {
        grid->setTextMatrix(riga, 0, QString::number(x));
        for (int k = 1; k <= n; ++k)
            grid->setTextMatrix(riga, k, QString::number(r.presenza(x, n - k + 1)));
        const int somma = r.somma(x);
        grid->setTextMatrix(riga, n + 1, QString::number(somma));
        grid->setTextMatrix(riga, n + 2, QLocale().toString(double(somma) / n, 'f', 2));
        const int massimo = r.massimo(x);
        for (int k = 1; k <= n; ++k)
            if (r.presenza(x, n - k + 1) == massimo)
                Principale::ColoraCella(*grid, riga, k, kColoreMassimo, true, true);
        ++riga;
    }
    Text1->setText(PresenzeUltimiCicli::Descrizione(a, o));
    m_etichettaTrascina = PresenzeUltimiCicli::EtichettaTrascina(a);
    pannello1->setText(a.stringaEstremi());
    grid->setTag(Caption() + QStringLiteral("\r\n") + Text1->text());
    Principale::FrecciaOrdinamento(*grid, 0, 0, true);
    Principale::ColoraColonna(*grid, 0, kColoreNumero, kRigheTitoli);
    Principale::ColoraColonna(*grid, n, Principale::ColoreEvidenza3, kRigheTitoli);
    grid->setVisible(true);
    return true;
}

void frmFreRec::graficoPresenze(int numero)
{
    if (grid->Rows() <= kRigheTitoli)
        return;
    if (numero == 0) {
        frmSistOp d(this);
        d.setWindowTitle(QStringLiteral("Grafico presenze ultimi cicli"));
        d.paginahelp = kPaginaFreRec;
        d.Combo1->clear();
        for (int r = kRigheTitoli; r < grid->Rows(); ++r)
            d.Combo1->addItem(grid->TextMatrix(r, 0));
        d.Combo1->setCurrentIndex(0);
        d.Label1->setText(QStringLiteral("Indicare il numero del quale si desidera tracciare il grafico:"));
        d.exec();
        if (!d.risposta)
            return;
        numero = d.Combo1->currentText().toInt();
    }
    int riga = -1;
    for (int r = kRigheTitoli; r < grid->Rows() && riga < 0; ++r)
        if (grid->TextMatrix(r, 0).toInt() == numero)
            riga = r;
    if (riga < 0)
        return;
    const int n = grid->Cols() - 3;
    DatiGrafico dati;
    for (int j = 1; j <= n; ++j)
        dati.append({j, grid->TextMatrix(riga, j).toInt()});
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    const QString titolo = QStringLiteral("Presenze ultimi cicli del numero %1").arg(numero);
    g->setCaption(titolo);
    g->graphxy(dati, titolo, QString(), QStringLiteral("Cicli"), QStringLiteral("Fre"));
    g->Show();
}

void frmFreRec::gridMouseDown(int button, int, double, double y)
{
    if (button == 2) {
        StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    if (button != 1 || grid->Rows() <= kRigheTitoli)
        return;
    const int c = grid->MouseCol();
    if (y < 3.0 * grid->RowHeight(0) && c >= 0) {
        m_discendente = !m_discendente;
        bool numero = false;
        const QString campione = grid->TextMatrix(kRigheTitoli, c);
        (void)GridSnapshot::numero(campione, &numero);
        numero = numero && !campione.contains(QLatin1Char('.'));
        using O = GridSnapshot::Ordine;
        StrumentiTabelle::OrdinaConFreccia(*grid, 0, c, m_discendente, numero ? O::NumericoCrescente : O::TestoCrescente,
                                           numero ? O::NumericoDecrescente : O::TestoDecrescente);
        return;
    }
    const int r = grid->MouseRow();
    if (c == 0 && r >= kRigheTitoli && r < grid->Rows() && !grid->TextMatrix(r, 0).isEmpty())
        FinestreStatistiche::trascina(grid, m_etichettaTrascina + QLatin1Char('\t') + grid->TextMatrix(r, 0));
}

#include "frmfasce.h"

#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/frminput.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kPaginaFasce = QStringLiteral("guida-in-linea-cerulvane/statistiche/fasce-di-ritardo-211");
constexpr std::uint32_t kColoreUscito = Vb::RGB(250, 250, 188);
constexpr std::uint32_t kColoreDispari = Vb::RGB(233, 244, 233);

void coloraCella(FlexGrid &g, int r, int c, std::uint32_t colore, bool testo)
{
    g.setRow(r);
    g.setCol(c);
    if (testo)
        g.setCellForeColor(colore);
    else
        g.setCellBackColor(colore);
}

} // namespace

frmfasce::frmfasce(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmfasce"));
    setCaption(QStringLiteral("Fasce di Ritardo"));
    paginahelp = kPaginaFasce;

    auto *frame4 = new QGroupBox(QStringLiteral("Impostazioni Fasce"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto *g = new QGridLayout(frame4);
    for (int j = 0; j < 6; ++j) {
        Label6[std::size_t(j)] = new QLabel(QStringLiteral("Fascia %1").arg(j + 1), frame4);
        Label6[std::size_t(j)]->setObjectName(QStringLiteral("Label6_%1").arg(j));
        Label8[std::size_t(j)] = new QLabel(frame4);
        Label8[std::size_t(j)]->setObjectName(QStringLiteral("Label8_%1").arg(j));
        Label8[std::size_t(j + 6)] = new QLabel(frame4);
        Label8[std::size_t(j + 6)]->setObjectName(QStringLiteral("Label8_%1").arg(j + 6));
        g->addWidget(Label6[std::size_t(j)], j, 0);
        g->addWidget(Label8[std::size_t(j)], j, 1);
        g->addWidget(Label8[std::size_t(j + 6)], j, 2);
    }
    for (int n = 0; n < 5; ++n) {
        auto *c = new QCheckBox(QStringLiteral("Limite %1").arg(n + 1), frame4);
        c->setObjectName(QStringLiteral("Check4_%1").arg(n));
        c->setChecked(n < FasceRitardo::kAttiviIniziali);
        auto *b = new QScrollBar(Qt::Horizontal, frame4);
        b->setObjectName(QStringLiteral("FlatScrollBar1_%1").arg(n));
        b->setRange(0, FasceRitardo::kLimiteMassimo);
        b->setSingleStep(1);
        b->setPageStep(1);
        b->setValue(FasceRitardo::kLimitiIniziali[std::size_t(n)]);
        b->setEnabled(c->isChecked());
        g->addWidget(c, n, 3);
        g->addWidget(b, n, 4);
        Check4[std::size_t(n)] = c;
        FlatScrollBar1[std::size_t(n)] = b;
        connect(c, &QCheckBox::clicked, this, [this, n] { casellaCliccata(n + 1); });
        connect(b, &QScrollBar::valueChanged, this, [this, n] {
            aggiornaFasce(n + 1);
            if (!m_inAggiornamento && !FlatScrollBar1[std::size_t(n)]->isSliderDown())
                calcolaFasce();
        });
        connect(b, &QScrollBar::sliderReleased, this, &frmfasce::calcolaFasce);
    }
    g->setColumnStretch(4, 1);

    FlatScrollBar2 = new QScrollBar(Qt::Horizontal, this);
    FlatScrollBar2->setObjectName(QStringLiteral("FlatScrollBar2"));
    FlatScrollBar2->setRange(1, 1); // on the last draw: impostabarra() sizes it
    FlatScrollBar2->setSingleStep(1);
    FlatScrollBar2->setPageStep(20);
    Label9 = new QLabel(QStringLiteral("Calcola all'estrazione:"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Command1 = new QPushButton(QStringLiteral("Vai all'estrazione..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    gridFascePre = new FlexGrid;
    gridFascePre->setObjectName(QStringLiteral("gridFascePre"));
    SSTab1->addTab(gridFascePre, QStringLiteral("Presenze Fasce"));
    auto *pagina = new QWidget;
    auto *colDettaglio = new QVBoxLayout(pagina);
    Combo4 = new QComboBox(pagina);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Principale::RiempiListaRuote(*Combo4, 10);
    Combo4->addItem(Principale::NomeRuota(11));
    Combo4->setCurrentIndex(0);
    dettaglio = new FlexGrid;
    dettaglio->setObjectName(QStringLiteral("dettaglio"));
    colDettaglio->addWidget(Combo4);
    colDettaglio->addWidget(dettaglio, 1);
    SSTab1->addTab(pagina, QStringLiteral("Dettaglio su Ruota"));

    Principale::ImpostaGriglia(*gridFascePre, true, 13, 9, 2, 1);
    gridFascePre->setTextMatrix(0, 0, QStringLiteral("Fascia"));
    gridFascePre->setTextMatrix(1, 0, modLanguage::TestoLingua("ruoteU1", "singlewords", "Ruote"));
    for (int w = 1; w <= 11; ++w)
        gridFascePre->setTextMatrix(w + 1, 0, Principale::NomeRuota(w));
    gridFascePre->setMergeCells(GridSnapshot::MergeRestrictRows);
    gridFascePre->setMergeRow(0, true);
    Principale::ImpostaGriglia(*dettaglio, true, 3, 6, 2, 1);

    auto *selettore = new QHBoxLayout;
    selettore->addWidget(Label9);
    selettore->addWidget(FlatScrollBar2, 1);
    selettore->addWidget(Command1);
    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(frame4);
    colonna->addLayout(selettore);
    colonna->addWidget(SSTab1, 1);

    connect(FlatScrollBar2, &QScrollBar::valueChanged, this, &frmfasce::calcolaFasce);
    connect(Combo4, &QComboBox::activated, this, &frmfasce::calcolaFasce);
    connect(Command1, &QPushButton::clicked, this, &frmfasce::vaiAllEstrazione);
    connect(gridFascePre, &FlexGrid::MouseDown, this, [](int button) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(dettaglio, &FlexGrid::MouseDown, this, [](int button) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    setWidth(11000);
    setHeight(7500);
    aggiornaFasce(1);
    m_caricata = true;
    impostabarra();
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

frmfasce::~frmfasce() = default;

FasceRitardo::Limiti frmfasce::limiti() const
{
    FasceRitardo::Limiti l;
    for (int n = 0; n < 5; ++n)
        l.valori[std::size_t(n)] = FlatScrollBar1[std::size_t(n)]->value();
    l.attivi = 1;
    for (int n = 1; n <= 5; ++n)
        if (Check4[std::size_t(n - 1)]->isChecked())
            l.attivi = n;
    return l;
}

void frmfasce::casellaCliccata(int n)
{
    std::array<bool, 5> c{};
    for (int i = 0; i < 5; ++i)
        c[std::size_t(i)] = Check4[std::size_t(i)]->isChecked();
    if (c[std::size_t(n - 1)])
        for (int i = 0; i < n; ++i)
            c[std::size_t(i)] = true;
    FasceRitardo::AttiviDaCaselle(c);
    for (int i = 0; i < 5; ++i) {
        Check4[std::size_t(i)]->setChecked(c[std::size_t(i)]);
        FlatScrollBar1[std::size_t(i)]->setEnabled(c[std::size_t(i)]);
    }
    aggiornaFasce(n);
    calcolaFasce();
}

void frmfasce::aggiornaFasce(int n)
{
    if (m_inAggiornamento)
        return;
    FasceRitardo::Limiti l = limiti();
    FasceRitardo::AggiornaLimite(l, n);
    m_inAggiornamento = true; // the pushed bars are set together, without echo
    for (int i = 0; i < 5; ++i)
        FlatScrollBar1[std::size_t(i)]->setValue(l.valori[std::size_t(i)]);
    m_inAggiornamento = false;
    etichette(l);
}

void frmfasce::etichette(const FasceRitardo::Limiti &l)
{
    for (int j = 1; j <= 6; ++j) {
        const bool c = j <= l.fasce();
        Label8[std::size_t(j - 1)]->setText(c ? FasceRitardo::TestoFascia(l, j) : QString());
        Label8[std::size_t(j + 5)]->setText(c ? FasceRitardo::TestoTeoria(l, j) : QString());
    }
}

void frmfasce::calcolaFasce()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!m_caricata || m_inAggiornamento || !a || a->NumeroEstrazioni < 1)
        return;
    const FasceRitardo::Limiti l = limiti();
    const int e = FlatScrollBar2->value();
    const FasceRitardo::Risultato r = FasceRitardo::Calcola(*a, e, l, Combo4->currentIndex() + 1);
    const QDate data = Vb::toDate(a->getData(e));
    Label9->setText(QStringLiteral("Estrazione %1 di %2").arg(e).arg(QLocale(QLocale::Italian).toString(data, QStringLiteral("dddd dd.MM.yyyy"))));
    const int fasce = l.fasce();

    gridFascePre->setVisible(false);
    gridFascePre->setCols(2 * fasce + 1);
    for (int j = 1; j <= fasce; ++j) {
        const QString t = FasceRitardo::TitoloFascia(l, j);
        gridFascePre->setTextMatrix(0, 2 * j - 1, t);
        gridFascePre->setTextMatrix(0, 2 * j, t);
        gridFascePre->setTextMatrix(1, 2 * j - 1, QStringLiteral("Pre."));
        gridFascePre->setTextMatrix(1, 2 * j, QStringLiteral("Scarto"));
        gridFascePre->setColWidth(2 * j - 1, 740);
        gridFascePre->setColWidth(2 * j, 740);
        for (int w = 1; w <= 11; ++w) {
            const int p = r.presenze[std::size_t(w)][std::size_t(j)];
            const double scarto = p - r.teoria[std::size_t(j)];
            gridFascePre->setTextMatrix(w + 1, 2 * j - 1, QString::number(p));
            gridFascePre->setTextMatrix(w + 1, 2 * j, QLocale().toString(scarto, 'f', 2));
            coloraCella(*gridFascePre, w + 1, 2 * j, scarto > 0 ? Vb::RGB(0, 0, 255) : Vb::RGB(255, 0, 0), true);
        }
    }
    gridFascePre->setColWidth(0, 1000);
    Principale::CentraColonne(*gridFascePre);
    gridFascePre->setTag(QStringLiteral("Presenze fasce\r\n") + a->DataLunga(e));
    gridFascePre->setVisible(true);

    dettaglio->setVisible(false);
    dettaglio->setRows(3);
    dettaglio->setCols(5 * fasce + 1);
    for (int r2 = 0; r2 < 3; ++r2)
        for (int c = 0; c < dettaglio->Cols(); ++c)
            dettaglio->setTextMatrix(r2, c, QString());
    std::size_t righe = 0;
    for (int j = 1; j <= fasce; ++j)
        for (int p = 0; p < 5; ++p)
            righe = std::max(righe, r.dettaglio[std::size_t(j)][std::size_t(p)].size());
    dettaglio->setRows(int(righe) + 2);
    for (int j = 1; j <= fasce; ++j)
        for (int p = 0; p < 5; ++p) {
            const int c = 5 * (j - 1) + p + 1;
            dettaglio->setTextMatrix(0, c, FasceRitardo::TestoFascia(l, j));
            dettaglio->setTextMatrix(1, c, QString::number(p + 1));
            dettaglio->setColWidth(c, 300);
            const auto &v = r.dettaglio[std::size_t(j)][std::size_t(p)];
            for (std::size_t i = 0; i < righe; ++i) {
                const int riga = int(i) + 2;
                dettaglio->setTextMatrix(riga, c, i < v.size() ? QString::number(v[i].numero) : QString());
                if (i < v.size() && v[i].uscito)
                    coloraCella(*dettaglio, riga, c, kColoreUscito, false);
                else if (j % 2 == 1)
                    coloraCella(*dettaglio, riga, c, kColoreDispari, false);
            }
        }
    for (std::size_t i = 0; i < righe; ++i)
        dettaglio->setTextMatrix(int(i) + 2, 0, QString::number(i + 1));
    Principale::ColoraColonna(*dettaglio, 0, Vb::RGB(222, 222, 244), 2);
    dettaglio->setMergeCells(GridSnapshot::MergeRestrictRows);
    dettaglio->setMergeRow(0, true);
    Principale::CentraColonne(*dettaglio);
    dettaglio->setTag(QStringLiteral("Dettaglio fasce\r\n") + a->DataLunga(e));
    dettaglio->setVisible(true);
}

void frmfasce::impostabarra()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    const int ultima = a ? std::max(1, a->NumeroEstrazioni) : 1;
    {
        const QSignalBlocker b(FlatScrollBar2);
        const bool inFondo = FlatScrollBar2->value() == FlatScrollBar2->maximum();
        FlatScrollBar2->setRange(1, ultima);
        if (inFondo)
            FlatScrollBar2->setValue(ultima);
    }
    calcolaFasce();
}

void frmfasce::vaiAllEstrazione()
{
    const cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return;
    QString risposta;
    if (!Principale::InputTesto(QString(), QStringLiteral("Vai all'estrazione numero..."),
                                QStringLiteral("Inserisci il numero dell'estrazione dell'archivio che vuoi visualizzare "
                                               "(valore compreso tra 1 e %1) :").arg(a->NumeroEstrazioni),
                                risposta, kPaginaFasce, this)
        || risposta.trimmed().isEmpty())
        return;
    const double v = Vb::Val(risposta);
    const int e = int(std::lround(v));
    if (v > 0 && v <= a->NumeroEstrazioni && e >= 1) {
        FlatScrollBar2->setValue(e);
        return;
    }
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                   modLanguage::TestoLingua("valorenonvalido", "dialog", "Valore non valido"),
                   Avvisi::Icona::Informazione, kPaginaFasce);
}

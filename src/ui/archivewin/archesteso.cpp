#include "archesteso.h"

#include "aprifinestrearchivio.h"

#include <archives/cl_archivio.h>
#include <archivewin/cl_evidenziatore.h>
#include <archivewin/grigliaestesa.h>
#include <common/barratesto.h>
#include <common/frmsistop.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column widths (twips) and font of the three font buttons.
struct FontEsteso
{
    int larghezza, data, rc;
    const char *nome;
    int punti;
};
constexpr FontEsteso kFontEstesi[] = {{240, 640, 300, "Small", 7},
                                      {270, 800, 340, "tahoma", 8},
                                      {300, 900, 360, "tahoma", 9}};

QString testoArchivio(const char *chiave, const char *predefinito)
{
    return modLanguage::TestoLingua(chiave, "archivio", predefinito);
}

} // namespace

QString archesteso::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/archivi/visualizzazione-estesa-lotto-italiano-17");
}

archesteso::archesteso(QWidget *parent)
    : FinestraFiglia(parent), m_evidenziatore(std::make_unique<cl_evidenziatore>())
{
    setObjectName(QStringLiteral("archesteso"));
    setProperty("Tag", QStringLiteral("esteso"));
    setCaption(testoArchivio("visestesa", "Visualizzazione Estesa Lotto Italiano"));
    paginahelp = paginaAiuto();
    m_lotto = Principale::ArchivioGioco(0);
    m_evidenziatore->tipogioco(0);
    m_evidenziatore->tutteLeRuote();
    m_occupato = true;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    creaToolbar();
    layout->addWidget(Toolbar1);
    layout->addWidget(m_liste);
    lbltitolo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    layout->addWidget(lbltitolo);
    esteso = new FlexGrid(this);
    esteso->setObjectName(QStringLiteral("esteso"));
    layout->addWidget(esteso, 1);
    connect(esteso, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 2) {
            esteso->setFocus();
            StrumentiTabelle::MenuTabellaAlMouse();
        }
    });

    if (m_lotto)
        m_finestra = FinestraEstesa::Iniziale(*m_lotto);
    esteso->setFont(QFont(QStringLiteral("Small"), 6));
    pulsante(QStringLiteral("font1"))->setChecked(true);
    m_occupato = false;
    setWidth(12000);
    setHeight(7000);
    carica();
    Principale::PreparaForm(*this, true);
    if (m_lotto)
        Compila(0);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

archesteso::~archesteso() = default;

void archesteso::creaToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    using BarraTesto::Tipo;
    const BarraTesto::Voce voci[] = {
        {"indietro", "<", "Indietro", Tipo::Pulsante},
        {"avanti", ">", "Avanti", Tipo::Pulsante},
        {"vai", "Anno", "Vai all'anno...", Tipo::Pulsante},
        {"tabella", "Tabella", "Funzioni di stampa", Tipo::Pulsante},
        {"griglia", "Griglia", "Griglia", Tipo::Spunta},
        {"analitico", "Analitico", "Visualizza tabellone analitico", Tipo::Spunta},
        {"ruote", "Ruote", "Solo ruote selezionate", Tipo::Spunta},
        {"font1", "A-", "", Tipo::Gruppo},
        {"font2", "A", "", Tipo::Gruppo},
        {"font3", "A+", "", Tipo::Gruppo},
        {"evid", "Evid", "Evidenzia formazioni", Tipo::Pulsante},
        {"ricalcola", "Aggiorna", "Aggiorna visualizzazione", Tipo::Pulsante},
    };
    m_pulsanti = BarraTesto::aggiungi(*Toolbar1, voci, [this](const QString &chiave) { comando(chiave); });
    pulsante(QStringLiteral("griglia"))->setChecked(true);

    // The two lists and the digit buttons: a row of their own under the buttons, so that a
    // narrow window never folds them away.
    m_liste = new QWidget(this);
    m_liste->setObjectName(QStringLiteral("liste"));
    auto *riga = new QHBoxLayout(m_liste);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(2);
    Combo1 = new QComboBox(m_liste);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItem(testoArchivio("annointero", "Anno intero"));
    for (int i = 1; i <= 10; ++i)
        Combo1->addItem(testoArchivio("intervalloestr", "Ultime %1 estrazioni").replace(QStringLiteral("%1"), QString::number(9 * i)));
    Combo1->addItem(testoArchivio("ultimeattive", "Ultime estrazioni attive (max 3000)"));
    Combo1->setCurrentIndex(FinestraEstesa::kModoAnno);
    riga->addWidget(Combo1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_occupato && isVisible())
            Compila(0);
    });

    Combo2 = new QComboBox(m_liste);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    static const char *const contenuti[] = {"Numeri estratti", "Ritardo sulla ruota", "Ritardo su tutte le ruote",
                                            "Cadenze", "Decine naturali", "Decine cabalistiche", "Figure"};
    for (int i = 0; i < 7; ++i)
        Combo2->addItem(testoArchivio(QStringLiteral("filtro%1").arg(i + 1).toLatin1().constData(), contenuti[i]));
    Combo2->setCurrentIndex(GrigliaEstesa::Numero);
    riga->addWidget(Combo2);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &archesteso::contenutoScelto);
    creaCifre(riga);
    riga->addStretch(1);
}

void archesteso::creaCifre(QHBoxLayout *riga)
{
    for (int i = 0; i <= 10; ++i) {
        auto *b = new QPushButton(i == 10 ? QStringLiteral("X") : QString::number(i), m_liste);
        b->setObjectName(QStringLiteral("CmdEvid%1").arg(i));
        b->setFixedWidth(22);
        b->setVisible(false);
        CmdEvid[std::size_t(i)] = b;
        riga->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cifra(i); });
    }
    m_coloreFaccia = CmdEvid[0]->palette().color(CmdEvid[0]->backgroundRole());
}

QAction *archesteso::pulsante(const QString &chiave) const { return m_pulsanti.value(chiave); }

void archesteso::comando(const QString &chiave)
{
    if (chiave == QLatin1String("indietro"))
        Compila(-1);
    else if (chiave == QLatin1String("avanti"))
        Compila(1);
    else if (chiave == QLatin1String("vai"))
        ScegliAnno();
    else if (chiave == QLatin1String("tabella"))
        StrumentiTabelle::MenuTabellaSotto(*esteso, Toolbar1->widgetForAction(pulsante(chiave)));
    else if (chiave == QLatin1String("griglia"))
        esteso->setGridLines(pulsante(chiave)->isChecked());
    else if (chiave == QLatin1String("evid"))
        ImpostaEvidenziatore();
    else if (m_pulsanti.contains(chiave))
        Compila(0);
}

void archesteso::contenutoScelto()
{
    if (m_occupato)
        return;
    if (isVisible())
        Compila(0);
    const int m = Combo2->currentIndex();
    pulsante(QStringLiteral("evid"))->setEnabled(m == GrigliaEstesa::Numero);
    const bool cifre = m >= GrigliaEstesa::Cadenza && m <= GrigliaEstesa::Figura;
    for (QPushButton *b : CmdEvid)
        b->setVisible(cifre);
}

bool archesteso::Compila(int direzione)
{
    if (!m_lotto)
        return false;
    const bool soloSelezionate = pulsante(QStringLiteral("ruote"))->isChecked();
    if (soloSelezionate && m_lotto->ErroreRuoteSel())
        return false;
    const int modo = Combo1->currentIndex();
    const auto nuova = FinestraEstesa::Muovi(*m_lotto, modo, direzione, m_finestra);
    if (!nuova) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"),
                       modLanguage::TestoLingua("nessunaestrattiva", "dialog",
                                                "Nessuna estrazione da visualizzare nell'intervallo indicato."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return false;
    }
    m_finestra = *nuova;

    GrigliaEstesa::Opzioni o;
    o.contenuto = Combo2->currentIndex();
    for (int w = 1; w <= 11; ++w)
        o.ruote[std::size_t(w)] = !soloSelezionate || m_lotto->getRuotaSel(w);
    o.evidenziatore = m_evidenziatore.get();
    o.coloriCifre = coloriCifre();
    if (pulsante(QStringLiteral("analitico"))->isChecked())
        o.tabellone = &tabellone();

    Progress &progresso = Notifiche::progresso();
    ProgressRun corsa(progresso, QString());
    GridSnapshot g = GrigliaEstesa::Compila(*m_lotto, m_finestra.prima, m_finestra.ultima, o, progresso);
    const QString titolo = FinestraEstesa::Titolo(*m_lotto, modo, m_finestra);
    g.setTag(Caption() + QStringLiteral("\r\n") + titolo);
    esteso->setVisible(false);
    esteso->setSnapshot(g);
    for (int c = 0; c < g.cols(); ++c)
        esteso->setColAlignment(c, 4);
    applicaFont();
    lbltitolo->setText(titolo);
    esteso->setVisible(true);
    return true;
}

void archesteso::applicaFont()
{
    int k = 0;
    for (int i = 0; i < 3; ++i)
        if (pulsante(QStringLiteral("font%1").arg(i + 1))->isChecked())
            k = i;
    const FontEsteso &f = kFontEstesi[k];
    Principale::LarghezzaTutteColonne(*esteso, f.larghezza);
    esteso->setColWidth(0, f.data);
    esteso->setColWidth(1, f.rc);
    esteso->setFont(QFont(QString::fromLatin1(f.nome), f.punti));
}

bool archesteso::mostraAnno(int anno)
{
    const FinestraEstesa::Finestra prima = m_finestra;
    const int modoPrima = Combo1->currentIndex();
    m_finestra.anno = anno;
    m_occupato = true;
    Combo1->setCurrentIndex(FinestraEstesa::kModoAnno);
    m_occupato = false;
    if (Compila(0))
        return true;
    // Nothing shown: the year and the range mode stay those of the rows shown.
    m_finestra = prima;
    m_occupato = true;
    Combo1->setCurrentIndex(modoPrima);
    m_occupato = false;
    return false;
}

void archesteso::ScegliAnno()
{
    frmSistOp d(this);
    d.setObjectName(QStringLiteral("frmSistOp"));
    d.setWindowTitle(QStringLiteral("Selezione anno"));
    d.Label1->setText(testoArchivio("annoselez", "Selezionare l'anno da visualizzare:"));
    const int ultimo = std::max(QDate::currentDate().year(), FinestraEstesa::kAnnoMinimo);
    const int anni = ultimo - FinestraEstesa::kAnnoMinimo + 1;
    Principale::RiempiListaNumeri(*d.Combo1, anni, FinestraEstesa::kAnnoMinimo,
                                  std::clamp(m_finestra.anno - FinestraEstesa::kAnnoMinimo, 0, anni - 1));
    d.exec();
    if (d.risposta)
        mostraAnno(d.Combo1->currentText().toInt());
}

void archesteso::ImpostaEvidenziatore()
{
    if (m_evidenziatore->editColors())
        Compila(0);
}

void archesteso::cifra(int indice)
{
    if (indice < 10) {
        modCvDialog::ScegliColoreSfondo(CmdEvid[std::size_t(indice)], this);
    } else {
        for (int i = 0; i < 10; ++i) {
            QPalette p = CmdEvid[std::size_t(i)]->palette();
            p.setColor(CmdEvid[std::size_t(i)]->backgroundRole(), m_coloreFaccia);
            CmdEvid[std::size_t(i)]->setPalette(p);
        }
    }
    Compila(0);
}

std::array<std::uint32_t, 10> archesteso::coloriCifre() const
{
    std::array<std::uint32_t, 10> c{};
    for (int i = 0; i < 10; ++i) {
        const QPushButton *b = CmdEvid[std::size_t(i)];
        const QColor x = b->palette().color(b->backgroundRole());
        if (x != m_coloreFaccia)
            c[std::size_t(i)] = Vb::RGB(x.red(), x.green(), x.blue());
    }
    return c;
}

cl_tabellone &archesteso::tabellone()
{
    if (!m_tabellone || !m_tabellone->copiaAggiornata())
        m_tabellone = std::make_unique<cl_tabellone>(*m_lotto);
    return *m_tabellone;
}

archesteso *ApriVisualizzazioneEstesa()
{
    InstallaFinestreArchivio();
    if (!Principale::ArchivioGioco(0))
        return nullptr;
    auto *w = new archesteso;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Show();
    return w;
}

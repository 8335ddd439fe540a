#include "estrazionale.h"

#include "../mostragriglia.h"

#include <archives/cl_archivio.h>
#include <core/archiviocambiato.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <print/cl_stampa.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

template <typename T>
T *nomeMaschera(T *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

// The width of every column of the mask, in twips.
constexpr int kColonnaMaschera = 600;

// The cell texts of the editor's items 1..4; items 5..94 are the numbers 1..90.
const char *const kVociMaschera[] = {"P", "D", "PR", "G"};

QString filtroMaschera()
{
    return modLanguage::TestoLingua("filemaschera", "filtrifiles", "Maschere di ricerca (*.mrc)|*.mrc");
}

} // namespace

QString estrazionale::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/ricerca-estrazionale-170");
}

estrazionale::estrazionale(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("estrazionale"));
    setCaption(QStringLiteral("Ricerca Estrazionale (Lotto Italiano)"));
    paginahelp = paginaAiuto();
    SSTab1 = nomeMaschera(new QTabWidget(this), QStringLiteral("SSTab1"));
    SSTab1->addTab(paginaParametri(), QStringLiteral("Parametri"));
    SSTab1->addTab(paginaRisultati(), QStringLiteral("Risultati"));
    SSTab1->setTabEnabled(1, false);
    connect(SSTab1, &QTabWidget::currentChanged, Combo1, &QWidget::hide);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(SSTab1);
    setWidth(11600);
    setHeight(7600);
}

QWidget *estrazionale::paginaParametri()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    auto *blocchi = new QHBoxLayout;
    Combo2 = nomeMaschera(new QComboBox, QStringLiteral("Combo2"));
    Combo3 = nomeMaschera(new QComboBox, QStringLiteral("Combo3"));
    for (int i = 1; i <= 10; ++i) {
        Combo2->addItem(QStringLiteral("Estrazione N - ") + QString::number(i));
        Combo3->addItem(QStringLiteral("Estrazione N + ") + QString::number(i));
    }
    Label3 = nomeMaschera(new QLabel(QStringLiteral("Estrazione N")), QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    gridpara = nomeMaschera(new FlexGrid, QStringLiteral("gridpara"));
    preparaMaschera();
    // Each block's caption stands over its five columns (1..5, 6..10, 11..15), whatever the
    // width of the window.
    const int colonna = Twips::toPixelsX(kColonnaMaschera);
    blocchi->setSpacing(0);
    blocchi->addSpacing(gridpara->frameWidth() + colonna);
    for (QWidget *w : std::initializer_list<QWidget *>{Combo2, Label3, Combo3}) {
        w->setFixedWidth(5 * colonna);
        blocchi->addWidget(w);
    }
    blocchi->addStretch(1);
    v->addLayout(blocchi);
    v->addWidget(gridpara, 1);
    Combo1 = nomeMaschera(new QComboBox(gridpara), QStringLiteral("Combo1"));
    Combo1->addItem(modLanguage::TestoLingua("nessuno", "selezione", "Nessuno"));
    Combo1->addItems({QStringLiteral("Pari"), QStringLiteral("Dispari"), QStringLiteral("Primo"), QStringLiteral("Gemello")});
    for (int n = 1; n <= 90; ++n)
        Combo1->addItem(QString::number(n));
    Combo1->hide();
    connect(Combo1, &QComboBox::activated, this, &estrazionale::scegliVoce);
    connect(gridpara, &FlexGrid::EnterCell, this, &estrazionale::apriEditor);
    connect(gridpara, &FlexGrid::Click, this, &estrazionale::apriEditor);
    Check1 = nomeMaschera(new QCheckBox(QStringLiteral("Considerare la posizione")), QStringLiteral("Check1"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Check1);
    pulsanti->addStretch(1);
    const std::pair<QPushButton **, const char *> bottoni[] = {{&CmdOpen, "Apri Maschera"},
                                                               {&CmdSave, "Salva Maschera"},
                                                               {&ClearButt, "Cancella"},
                                                               {&CmdStampa, "Stampa"},
                                                               {&CmdElabora, "Elabora"}};
    const char *nomi[] = {"CmdOpen", "CmdSave", "ClearButt", "CmdStampa", "CmdElabora"};
    for (std::size_t i = 0; i < 5; ++i) {
        *bottoni[i].first = nomeMaschera(new QPushButton(QString::fromLatin1(bottoni[i].second)), QString::fromLatin1(nomi[i]));
        pulsanti->addWidget(*bottoni[i].first);
    }
    CmdStampa->setEnabled(false);
    connect(CmdElabora, &QPushButton::clicked, this, &estrazionale::RicercaMaschera);
    connect(CmdStampa, &QPushButton::clicked, this, &estrazionale::StampaRicerca);
    connect(ClearButt, &QPushButton::clicked, this, [this] { setCelle({}); });
    connect(CmdOpen, &QPushButton::clicked, this, [this] {
        QString file;
        if (modCvDialog::DialogoApri(file, filtroMaschera(), QStringLiteral("Apri maschera"), QStringLiteral("mrc"), this))
            apriMaschera(file);
    });
    connect(CmdSave, &QPushButton::clicked, this, [this] {
        QString file;
        if (modCvDialog::DialogoSalva(file, filtroMaschera(), QStringLiteral("Salva maschera"), QStringLiteral("mrc"), this,
                                      true))
            salvaMaschera(file);
    });
    v->addLayout(pulsanti);
    return p;
}

QWidget *estrazionale::paginaRisultati()
{
    auto *p = new QWidget;
    auto *g = new QGridLayout(p);
    lista = nomeMaschera(new FlexGrid, QStringLiteral("lista"));
    griddett = nomeMaschera(new FlexGrid, QStringLiteral("griddett"));
    Label1 = nomeMaschera(new QLabel, QStringLiteral("Label1"));
    g->addWidget(new QLabel(QStringLiteral("Elenco corrispondenze")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Dettaglio corrispondenze")), 0, 1);
    g->addWidget(lista, 1, 0, 3, 1);
    g->addWidget(griddett, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Risultati globali")), 2, 1);
    g->addWidget(Label1, 3, 1, Qt::AlignTop);
    g->setColumnStretch(1, 1);
    g->setRowStretch(1, 1);
    lista->setMinimumWidth(230);
    connect(lista, &FlexGrid::EnterCell, this, &estrazionale::MostraDettaglio);
    for (FlexGrid *x : {lista, griddett})
        connect(x, &FlexGrid::MouseDown, this, [x](int bottone, int, double, double) {
            if (bottone == 2 && ServiziUi::menuTabellaAbilitato())
                ServiziUi::mostraMenuTabella(x->mapToGlobal(x->rect().center()));
        });
    return p;
}

void estrazionale::preparaMaschera()
{
    GrigliaRisultato g = RicercaArchivio::CorniceMaschera(kColonnaMaschera);
    for (int c = 1; c <= 15; ++c)
        g.celle.setText(0, c, QString::number((c - 1) % 5 + 1));
    MostraGriglia(*gridpara, g);
}

RicercaArchivio::CelleMaschera estrazionale::celle() const
{
    RicercaArchivio::CelleMaschera c;
    for (int w = 1; w <= 11; ++w)
        for (int k = 1; k <= 15; ++k)
            c[std::size_t(RicercaArchivio::IndiceCellaMaschera(w, k))] = gridpara->TextMatrix(w, k);
    return c;
}

void estrazionale::setCelle(const RicercaArchivio::CelleMaschera &celle)
{
    // The editor would show the choice of a cell that is being replaced.
    Combo1->hide();
    for (int w = 1; w <= 11; ++w)
        for (int k = 1; k <= 15; ++k)
            gridpara->setTextMatrix(w, k, celle[std::size_t(RicercaArchivio::IndiceCellaMaschera(w, k))]);
}

void estrazionale::apriEditor()
{
    const int r = gridpara->Row(), c = gridpara->Col();
    if (r < 1 || c < 1) {
        Combo1->hide();
        return;
    }
    const QString t = gridpara->TextMatrix(r, c).trimmed().toUpper();
    int voce = 0;
    for (int i = 0; i < 4; ++i)
        if (t == QLatin1String(kVociMaschera[i]))
            voce = i + 1;
    const int n = t.toInt();
    if (n >= 1 && n <= 90)
        voce = n + 4;
    Combo1->setCurrentIndex(voce);
    QRect cella = gridpara->visualRect(gridpara->model()->index(r, c));
    cella.moveTopLeft(gridpara->viewport()->mapTo(gridpara, cella.topLeft()));
    Combo1->setGeometry(cella.left(), cella.top(), std::max(cella.width(), 80), Combo1->sizeHint().height());
    Combo1->show();
    Combo1->raise();
}

void estrazionale::scegliVoce(int indice)
{
    Combo1->hide();
    const int r = gridpara->Row(), c = gridpara->Col();
    if (r < 1 || c < 1)
        return;
    QString t;
    if (indice >= 1 && indice <= 4)
        t = QString::fromLatin1(kVociMaschera[indice - 1]);
    else if (indice >= 5)
        t = QString::number(indice - 4);
    gridpara->setTextMatrix(r, c, t);
}

void estrazionale::messaggio(const QString &titolo, const QString &testo, int icona)
{
    Avvisi::mostra(titolo, testo, Avvisi::Icona(icona), paginaAiuto());
}

void estrazionale::RicercaMaschera()
{
    Combo1->hide();
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (!lotto)
        return;
    RicercaArchivio::ParametriMaschera p;
    p.celle = celle();
    p.prima = Combo2->currentIndex() + 1;
    p.dopo = Combo3->currentIndex() + 1;
    p.posizione = Check1->isChecked();
    RicercaArchivio::RisultatoMaschera r;
    try {
        const RicercaArchivio::Verifica v = RicercaArchivio::CercaMaschera(*lotto, p, r, Notifiche::progresso());
        if (!v.ok) {
            messaggio(v.titolo, v.messaggio, 64);
            return;
        }
    } catch (const std::exception &e) {
        messaggio(modLanguage::TestoLingua("errore", "dialog", "Errore"), QStringLiteral("Errore:\r\n") + QString::fromLocal8Bit(e.what()), 16);
        return;
    }
    m_ultima = p;
    m_risultato = std::move(r);
    GrigliaRisultato l = RicercaArchivio::ListaMaschera(*lotto, m_risultato);
    l.celle.setTag(RicercaArchivio::TitoloMaschera(
        p, {Combo2->currentText(), Label3->text(), Combo3->currentText()}, m_risultato));
    MostraGriglia(*lista, l);
    Label1->setText(RicercaArchivio::EsitoMaschera(m_risultato));
    griddett->setVisible(!m_risultato.trovate.empty());
    CmdStampa->setEnabled(true);
    SSTab1->setTabEnabled(1, true);
    SSTab1->setCurrentIndex(1);
    if (lista->Rows() > 1)
        lista->setRow(1);
    MostraDettaglio();
}

void estrazionale::MostraDettaglio()
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    const int r = lista->Row();
    if (!lotto)
        return;
    if (r < 1 || r > int(m_risultato.trovate.size())) {
        // No match chosen (a search without matches): no draws of an earlier search stay on
        // show, nor go to the print.
        MostraGriglia(*griddett, RicercaArchivio::DettaglioVuotoMaschera());
        return;
    }
    if (!RicercaArchivio::CorrispondenzaAttuale(*lotto, m_ultima, m_risultato, std::size_t(r - 1))) {
        // The draws moved since the search: other draws would show under this match.
        MostraGriglia(*griddett, RicercaArchivio::DettaglioVuotoMaschera());
        Label1->setText(RicercaArchivio::EsitoMaschera(m_risultato) + QLatin1Char('\n')
                        + Principale::ArchivioCambiatoDopoRicerca());
        return;
    }
    Label1->setText(RicercaArchivio::EsitoMaschera(m_risultato));
    MostraGriglia(*griddett, RicercaArchivio::DettaglioMaschera(*lotto, m_ultima, m_risultato.trovate[std::size_t(r - 1)]));
    griddett->show();
}

bool estrazionale::apriMaschera(const QString &percorso)
{
    RicercaArchivio::CelleMaschera c = celle();
    QString errore;
    if (!RicercaArchivio::ApriMaschera(percorso, c, &errore)) {
        messaggio(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                  QStringLiteral("Impossibile leggere la maschera ") + percorso + QStringLiteral(":\r\n") + errore, 16);
        return false;
    }
    setCelle(c);
    return true;
}

bool estrazionale::salvaMaschera(const QString &percorso)
{
    QString errore;
    if (!RicercaArchivio::SalvaMaschera(percorso, celle(), &errore)) {
        messaggio(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                  QStringLiteral("Impossibile salvare la maschera ") + percorso + QStringLiteral(":\r\n") + errore, 16);
        return false;
    }
    return true;
}

void estrazionale::StampaRicerca()
{
    cl_stampa lavoro;
    lavoro.addRiga(QStringLiteral("Ricerca Estrazionale"));
    lavoro.addRiga(QString());
    if (m_ultima.posizione)
        lavoro.addRiga(Check1->text());
    lavoro.addRiga(QString());
    const bool a = lavoro.StampaTabella(*lista, 0, 3);
    lavoro.addRiga(QString());
    lavoro.addRiga(QString());
    const bool b = lavoro.StampaTabella(*griddett, 0, 2);
    if (a && b)
        lavoro.StampaSub(QStringLiteral("Ricerca Estrazionale"), paginaAiuto(), false);
}

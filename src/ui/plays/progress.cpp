#include "progress.h"

#include <common/txteuro.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/testi.h>
#include <platform/chartcontrol.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <platform/serviziui.h>
#include <plays/fileprogressione.h>
#include <plays/formatonumero.h>
#include <script/library/progressionefile.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kTitolo = QStringLiteral("Progressioni Lotto Italiano");

QSpinBox *contatore(QWidget *padre, const char *nome, int minimo, int massimo, int valore)
{
    auto *s = new QSpinBox(padre);
    s->setObjectName(QLatin1String(nome));
    s->setRange(minimo, massimo);
    s->setValue(valore);
    return s;
}

txteuro *euro(QWidget *padre, int i, Vb::Currency valore)
{
    auto *t = new txteuro(padre);
    t->setObjectName(QStringLiteral("txtEuro1(%1)").arg(i));
    t->setValore(valore);
    return t;
}

void abilita(QWidget *w, bool attivo)
{
    w->setEnabled(attivo);
    w->setStyleSheet(attivo ? QString() : QStringLiteral("background-color: rgb(222, 222, 222);"));
}

} // namespace

progress::progress(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("progress"));
    paginahelp = Progressioni::PaginaAiuto();

    auto *frame2 = new QGroupBox(QStringLiteral("Parametri giocata"), this);
    auto *g2 = new QGridLayout(frame2);
    UpDown4 = contatore(this, "UpDown4", 1, 10, 2);
    UpDown5 = contatore(this, "UpDown5", 1, 100, 1);
    UpDown6 = contatore(this, "UpDown6", 1, 10, 1);
    chktutte = new QCheckBox(QStringLiteral("Tutte"), this);
    chktutte->setObjectName(QStringLiteral("chktutte"));
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    for (int s = 1; s <= 5; ++s)
        Combo4->addItem(Principale::NomeSorte(s).value_or(QString()));
    Combo4->addItem(QStringLiteral("Estr.Det."));
    Combo4->setCurrentIndex(1);
    UpDown2 = contatore(this, "UpDown2", 1, Progressioni::kMassimoEstrazioni, 10);
    UpDown3 = contatore(this, "UpDown3", 0, Progressioni::kMassimoEstrazioni - 1, 0);
    int r = 0;
    const auto riga = [&](QGridLayout *g, const char *etichetta, QWidget *w, QWidget *accanto = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(etichetta), this), r, 0);
        g->addWidget(w, r, 1);
        if (accanto)
            g->addWidget(accanto, r, 2);
        ++r;
    };
    riga(g2, "Numeri per bolletta:", UpDown4);
    riga(g2, "Numero bollette:", UpDown5);
    riga(g2, "Numero ruote:", UpDown6, chktutte);
    riga(g2, "Sorte:", Combo4);
    riga(g2, "Estrazioni di gioco:", UpDown2);
    riga(g2, "Estraz. di recupero:", UpDown3);

    auto *frame1 = new QGroupBox(QStringLiteral("Parametri finanziari"), this);
    auto *g1 = new QGridLayout(frame1);
    txtEuro1[1] = euro(this, 1, 1000 * Vb::kCurrencyScale);
    txtEuro1[0] = euro(this, 0, Vb::kCurrencyScale);
    txtEuro1[3] = euro(this, 3, Vb::kCurrencyScale / 2);
    txtEuro1[2] = euro(this, 2, 100 * Vb::kCurrencyScale);
    chkutilemin = new QCheckBox(QStringLiteral("Utile min."), this);
    chkutilemin->setObjectName(QStringLiteral("chkutilemin"));
    chkutileminperc = new QCheckBox(QStringLiteral("Utile min. %"), this);
    chkutileminperc->setObjectName(QStringLiteral("chkutileminperc"));
    Text1 = new QLineEdit(QStringLiteral("30"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    for (int i = 0; i < 2; ++i) {
        Combo1[std::size_t(i)] = new QComboBox(this);
        Combo1[std::size_t(i)]->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        Combo1[std::size_t(i)]->addItems(Progressioni::VociCurve());
    }
    r = 0;
    riga(g1, "Capitale disponibile:", txtEuro1[1]);
    riga(g1, "Posta iniziale (minimo):", txtEuro1[0]);
    riga(g1, "Incremento (minimo):", txtEuro1[3]);
    g1->addWidget(chkutilemin, r, 0);
    g1->addWidget(txtEuro1[2], r, 1);
    g1->addWidget(Combo1[0], r++, 2);
    auto *perc = new QHBoxLayout;
    perc->addWidget(Text1);
    perc->addWidget(new QLabel(QStringLiteral("%"), this));
    g1->addWidget(chkutileminperc, r, 0);
    g1->addLayout(perc, r, 1);
    g1->addWidget(Combo1[1], r++, 2);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));

    const char *pulsanti[] = {"apri", "salva", nullptr};
    const int icone[] = {2402, 2403, 2412};
    auto *bottoni = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const QString testo = pulsanti[i] ? modLanguage::TestoLingua(pulsanti[i], "operazioni") : QStringLiteral("Elabora");
        btnprog[std::size_t(i)] = new vqButtons_H(testo, this);
        btnprog[std::size_t(i)]->setObjectName(QStringLiteral("btnprog(%1)").arg(i));
        btnprog[std::size_t(i)]->setPictureId(icone[i]);
        btnprog[std::size_t(i)]->setMinimumSize(90, 34);
        bottoni->addWidget(btnprog[std::size_t(i)]);
    }
    btnprog[1]->setEnabled(false);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    grid = new FlexGrid;
    grid->setObjectName(QStringLiteral("grid"));
    chart = new ChartControl;
    chart->setObjectName(QStringLiteral("chart"));
    SSTab1->addTab(grid, QStringLiteral("Tabella"));
    SSTab1->addTab(chart, QStringLiteral("Grafico"));
    Principale::ImpostaGriglia(*grid, true, 1, 7, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Estr."), QStringLiteral("Posta [€]"), QStringLiteral("Spesa Cum.[€]"),
                                   QStringLiteral("Vincita Netta [€]"), QStringLiteral("Utile [€]"),
                                   QStringLiteral("Utile %"), QStringLiteral("Prob. %")});
    Principale::LarghezzeColonne(*grid, {500, 800, 1200, 1300, 1300, 1000, 800});
    Principale::AdattaColonneAlTesto(*grid, 1);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(frame2);
    sinistra->addWidget(frame1);
    auto *descr = new QHBoxLayout;
    descr->addWidget(new QLabel(QStringLiteral("Descrizione:"), this));
    descr->addWidget(Text2);
    sinistra->addLayout(descr);
    sinistra->addLayout(bottoni);
    sinistra->addStretch();
    auto *l = new QHBoxLayout(this);
    l->addLayout(sinistra);
    l->addWidget(SSTab1, 1);

    connect(UpDown2, &QSpinBox::valueChanged, this, &progress::AdattaRecupero);
    connect(UpDown3, &QSpinBox::valueChanged, this, &progress::AdattaEstrazioni);
    connect(chktutte, &QCheckBox::toggled, this, [this](bool t) { UpDown6->setEnabled(!t); });
    connect(chkutilemin, &QCheckBox::toggled, this, [this](bool t) { abilita(txtEuro1[2], t); });
    connect(chkutileminperc, &QCheckBox::toggled, this, [this](bool t) { abilita(Text1, t); });
    connect(btnprog[0], &vqButtons_H::Click, this, [this] { ApriProgressione(); });
    connect(btnprog[1], &vqButtons_H::Click, this, [this] { SalvaProgressione(); });
    connect(btnprog[2], &vqButtons_H::Click, this, [this] { CalcolaProgressione(); });
    connect(grid, &FlexGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == 2 && !grid->Tag().isEmpty())
            StrumentiTabelle::MenuTabellaAlMouse();
    });
    connect(chart, &ChartControl::MouseDown, this, [this](int button, const QPoint &pos) {
        chart->setFocus();
        if (button == 2)
            ServiziUi::mostraMenuGrafico(chart, 2, chart->mapToGlobal(pos));
    });
    chkutilemin->setChecked(true);
    chkutileminperc->setChecked(true);
    setCaption(kTitolo + QStringLiteral(" - [") + modLanguage::TestoLingua("filenonsalv", "dialog") + QStringLiteral("]"));
    resize(1050, 560);
}

Progressioni::Parametri progress::parametri() const
{
    Progressioni::Parametri p;
    p.conUtile = chkutilemin->isChecked();
    p.conUtilePerc = chkutileminperc->isChecked();
    p.capitale = txtEuro1[1]->valore();
    p.utileMinimo = p.conUtile ? txtEuro1[2]->valore() : 0;
    p.utileMinimoPerc = p.conUtilePerc ? Progressioni::LeggiPercentuale(Text1->text()) : 0;
    p.postaIniziale = txtEuro1[0]->valore();
    p.incremento = txtEuro1[3]->valore();
    p.modoUtile = std::max(0, Combo1[0]->currentIndex());
    p.modoUtilePerc = std::max(0, Combo1[1]->currentIndex());
    p.numeriBolletta = UpDown4->value();
    p.numeroBollette = UpDown5->value();
    p.numeroRuote = chktutte->isChecked() ? Progressioni::kTutteLeRuote : UpDown6->value();
    p.sorte = Combo4->currentIndex() + 1;
    p.estrazioniGioco = UpDown2->value();
    p.estrazioniRecupero = UpDown3->value();
    return p;
}

bool progress::CalcolaProgressione()
{
    const Progressioni::Parametri p = parametri();
    Progressioni::Esito e = Progressioni::CalcolaProgressione(p, Notifiche::progresso());
    if (e.stato != Progressioni::Esito::Completato) {
        messaggio(e);
        return false;
    }
    m_parametri = p;
    m_risultati = std::move(e.risultati);
    mostraRisultati(p);
    return true;
}

void progress::messaggio(const Progressioni::Esito &e)
{
    if (e.stato != Progressioni::Esito::Rifiutato)
        return;
    if (e.avviso)
        Avvisi::mostra(QString(), e.messaggio, Avvisi::Icona::Avvertenza);
    else
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog"), e.messaggio, Avvisi::Icona::Informazione,
                       Progressioni::PaginaAiuto());
}

void progress::mostraRisultati(const Progressioni::Parametri &p)
{
    const Progressioni::Risultati &r = m_risultati;
    const int n = int(r.posteProg.size());
    DatiGrafico dati;
    for (int i = 0; i < n; ++i)
        dati.append({Vb::fromCurrency(r.speseCumulate[std::size_t(i)]), Vb::fromCurrency(r.utili[std::size_t(i)])});
    chart->setChartType(ChartControl::Barre2DTipo);
    chart->setChartData(dati);
    chart->setColumnLabel(1, QStringLiteral("Spesa compl."));
    chart->setColumnLabel(2, QStringLiteral("Utili"));
    for (int i = 1; i <= n; ++i)
        chart->setRowLabel(i, QString::number(i));
    chart->setShowLegend(true);

    grid->setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = std::size_t(i - 1);
        Principale::RiempiRigaGriglia(
            *grid, i, 0,
            {QString::number(i), Principale::FormatoValuta(r.posteProg[k]), Principale::FormatoValuta(r.speseCumulate[k]),
             Principale::FormatoValuta(r.vinciteNette[k]), Principale::FormatoValuta(r.utili[k]),
             Giocate::FormatoNumero(r.utiliPerc[k] * 100, 2) + QStringLiteral(" %"),
             Giocate::FormatoNumero(r.probabilita[k] * 100, 2)});
    }
    (void)p;
    const QStringList righe = {
        QStringLiteral("Progressione di gioco Lotto Italiano"),
        QStringLiteral("Posta iniziale: ") + Principale::FormatoValuta(txtEuro1[0]->valore()),
        QStringLiteral("Capitale disponibile: ") + Principale::FormatoValuta(txtEuro1[1]->valore()),
        QStringLiteral("Guadagno minimo: ")
            + (chkutilemin->isChecked() ? Principale::FormatoValuta(txtEuro1[2]->valore()) : QStringLiteral(" - ")),
        QStringLiteral("Guadagno minimo % : ") + (chkutileminperc->isChecked() ? Text1->text() : QStringLiteral(" - ")),
        QStringLiteral("Numeri per bolletta: ") + QString::number(UpDown4->value()),
        QStringLiteral("Numero bollette: ") + QString::number(UpDown5->value()),
        QStringLiteral("Numero ruote: ") + QString::number(UpDown6->value()),
        QStringLiteral("Sorte: ") + Combo4->currentText(),
        QStringLiteral("Estrazioni di gioco: ") + QString::number(UpDown2->value()),
        QStringLiteral("Estrazioni di recupero: ") + QString::number(UpDown3->value()),
    };
    grid->setTag(righe.join(QStringLiteral("\r\n")));
    btnprog[1]->setEnabled(true);
    chart->setEnabled(true);
}

void progress::AdattaRecupero()
{
    if (UpDown2->value() - 1 < UpDown3->value())
        UpDown3->setValue(UpDown2->value() - 1);
}

void progress::AdattaEstrazioni()
{
    if (UpDown2->value() - 1 < UpDown3->value())
        UpDown2->setValue(UpDown3->value() + 1);
}

void progress::applica(const Progressioni::Parametri &p, const QString &descrizione)
{
    chkutilemin->setChecked(p.conUtile);
    Combo1[0]->setCurrentIndex(p.modoUtile >= 0 && p.modoUtile <= 4 ? p.modoUtile : Combo1[0]->currentIndex());
    chkutileminperc->setChecked(p.conUtilePerc);
    Combo1[1]->setCurrentIndex(p.modoUtilePerc >= 0 && p.modoUtilePerc <= 4 ? p.modoUtilePerc : Combo1[1]->currentIndex());
    Text2->setText(descrizione);
    txtEuro1[0]->setValore(p.postaIniziale);
    txtEuro1[1]->setValore(p.capitale);
    txtEuro1[3]->setValore(p.incremento);
    txtEuro1[2]->setValore(p.conUtile ? p.utileMinimo : 0);
    Text1->setText(p.conUtilePerc ? Vb::numberText(p.utileMinimoPerc) : QString());
    UpDown4->setValue(p.numeriBolletta);
    UpDown5->setValue(p.numeroBollette);
    const bool tutte = p.numeroRuote > 10;
    UpDown6->setValue(tutte ? 1 : p.numeroRuote);
    chktutte->setChecked(tutte);
    UpDown6->setEnabled(!tutte);
    if (p.sorte == 0)
        Combo4->setCurrentIndex(-1);
    else if (p.sorte >= 1 && p.sorte <= 6)
        Combo4->setCurrentIndex(p.sorte - 1);
    // The draws first, so that the recovery fits below them.
    {
        const QSignalBlocker b2(UpDown2), b3(UpDown3);
        UpDown2->setValue(p.estrazioniGioco);
        UpDown3->setValue(p.estrazioniRecupero);
    }
}

bool progress::apriFile(const QString &percorso)
{
    QByteArray dati;
    QString errore;
    std::optional<FileProgressione::Contenuto> c;
    if (SafeFile::loadAtMost(percorso, ProgressioneFile::kMassimoByte, &dati, &errore))
        c = FileProgressione::leggi(dati);
    if (!c) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog"),
                       QStringLiteral("Il file ") + percorso
                           + QStringLiteral(" non è un file di progressione leggibile: nessun parametro è stato modificato.")
                           + (errore.isEmpty() ? QString() : QStringLiteral("\r\n") + errore),
                       Avvisi::Icona::Informazione, Progressioni::PaginaAiuto());
        return false;
    }
    applica(c->parametri, c->descrizione);
    m_nomeFile = percorso;
    CalcolaProgressione();
    setCaption(kTitolo + QStringLiteral(" - <") + m_nomeFile + QStringLiteral(">"));
    return true;
}

bool progress::ApriProgressione()
{
    QString file = m_nomeFile;
    if (!modCvDialog::DialogoApri(file, QStringLiteral("File di progressione (*.pgs)|*.pgs"),
                                  QStringLiteral("Apri progressione"), QStringLiteral("pgs"), this))
        return false;
    return apriFile(file);
}

bool progress::SalvaProgressione()
{
    if (m_risultati.posteProg.empty())
        return false;
    QString file = m_nomeFile;
    if (!modCvDialog::DialogoSalva(file, QStringLiteral("File di progressione Cerulvane (*.pgs)|*.pgs"),
                                   QStringLiteral("Salva la progressione"), QStringLiteral("pgs"), this, true))
        return false;
    FileProgressione::Contenuto c{m_parametri, Text2->text(), m_risultati.posteProg};
    c.parametri.conUtile = chkutilemin->isChecked();
    c.parametri.conUtilePerc = chkutileminperc->isChecked();
    QString errore;
    if (!SafeFile::save(file, FileProgressione::scrivi(c), &errore)) {
        Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog"),
                       QStringLiteral("Impossibile salvare la progressione:\r\n") + errore, Avvisi::Icona::Errore,
                       Progressioni::PaginaAiuto());
        return false;
    }
    m_nomeFile = file;
    setCaption(kTitolo + QStringLiteral(" - <") + m_nomeFile + QStringLiteral(">"));
    return true;
}

progress *ApriProgressioni(QMdiArea *area) { return FinestreStatistiche::apriInArea<progress>(area); }

#include "ricestr.h"

#include "disegnomodulo.h"
#include "posteraltrigiochi.h"
#include "posterlotto.h"
#include "posterritardi.h"
#include "postersuperenalotto.h"
#include "postertop.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <platform/modgdiplusresize.h>
#include <platform/picturebox.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <print/cl_stampa.h>
#include <print/stampantecorrente.h>
#include <reports/impaginazionemoduli.h>
#include <stats/finestrestatistiche.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QCheckBox *casella(QWidget *parent, const QString &testo, const char *nome)
{
    auto *c = new QCheckBox(testo, parent);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QString sezione() { return QStringLiteral("Stampa"); }

// The date of the reference draw, with the hour for WinForLife (several draws a day).
QString formatoData(int gioco)
{
    return gioco == 6 ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy");
}

constexpr std::uint32_t kTaglio = 222u | (222u << 8) | (222u << 16);

QColor colore(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

QString ricEstr::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/stampe/moduli-da-esposizione-245");
}

ricEstr::ricEstr(int gioco, QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("ricEstr"));
    setCaption(QStringLiteral("Stampa moduli da esposizione"));
    paginahelp = paginaAiuto();

    auto *principale = new QHBoxLayout(this);
    auto *v = new QVBoxLayout;
    principale->addLayout(v);

    auto *riga = new QHBoxLayout;
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    // Its own width, enough for the game's name beside its picture (a narrower selector shows
    // the picture alone).
    tipog1->setMinimumWidth(Twips::toPixelsX(2655));
    riga->addWidget(tipog1);
    CmdEstrPrec = new vqButtons_H(QStringLiteral("<"), this);
    CmdEstrPrec->setObjectName(QStringLiteral("CmdEstrPrec"));
    DTPicker1 = new QDateTimeEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    // Wide enough for the date with its hour on every game: a picker keeps the size its first
    // format asked for.
    DTPicker1->setDisplayFormat(formatoData(6));
    DTPicker1->setMinimumWidth(DTPicker1->sizeHint().width());
    CmdEstrSucc = new vqButtons_H(QStringLiteral(">"), this);
    CmdEstrSucc->setObjectName(QStringLiteral("CmdEstrSucc"));
    riga->addWidget(CmdEstrPrec);
    riga->addWidget(DTPicker1);
    riga->addWidget(CmdEstrSucc);
    v->addLayout(riga);
    lbldata = new QLabel(this);
    lbldata->setObjectName(QStringLiteral("lbldata"));
    v->addWidget(lbldata);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo modulo"), this);
    auto *t = new QVBoxLayout(tipo);
    const QStringList voci{QStringLiteral("Ultima Estrazione"), QStringLiteral("Moduli \"TOP\""),
                           QStringLiteral("Elenco Ritardi"), QStringLiteral("Scheda Numero / Ambo")};
    auto *gruppo = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optTipoModulo[std::size_t(i)] = new QRadioButton(voci[i], tipo);
        optTipoModulo[std::size_t(i)]->setObjectName(QStringLiteral("optTipoModulo(%1)").arg(i));
        gruppo->addButton(optTipoModulo[std::size_t(i)], i);
        t->addWidget(optTipoModulo[std::size_t(i)]);
    }
    optTipoModulo[0]->setChecked(true);
    // The frames of the four kinds lie on top of each other, the current one shown; the pile
    // is as large as the largest, so that a change of kind finds the room it needs.
    m_fraTipo = new QStackedWidget(tipo);
    m_fraTipo->setObjectName(QStringLiteral("fraTipo"));
    t->addWidget(m_fraTipo);
    auto *fra0 = new QGroupBox(tipo);
    fra0->setObjectName(QStringLiteral("fraTipo(0)"));
    auto *f0 = new QVBoxLayout(fra0);
    Check1 = casella(fra0, QStringLiteral("Indica ritardi all'estrazione"), "Check1");
    chk10elotto = casella(fra0, QStringLiteral("Numeri colonna 10eLotto"), "chk10elotto");
    chksuper = casella(fra0, QStringLiteral("Colonna vincente SuperEnalotto"), "chksuper");
    f0->addWidget(Check1);
    f0->addWidget(chk10elotto);
    f0->addWidget(chksuper);
    f0->addStretch(1);
    m_fraTipo->addWidget(fra0);
    auto *fra1 = new QGroupBox(tipo);
    fra1->setObjectName(QStringLiteral("fraTipo(1)"));
    auto *f1 = new QGridLayout(fra1);
    auto *g1 = new QButtonGroup(fra1);
    const QStringList elenchi{QString(), QStringLiteral("Top 5"), QStringLiteral("Solo primo valore con istogramma"), QStringLiteral("Top 10")};
    for (int i = 1; i <= 3; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(elenchi[i], fra1);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        g1->addButton(Option1[std::size_t(i)]);
        f1->addWidget(Option1[std::size_t(i)], i - 1, 0, 1, 2);
    }
    Option1[1]->setChecked(true);
    auto *frame3 = new QGroupBox(fra1);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto *f3 = new QGridLayout(frame3);
    auto *g2 = new QButtonGroup(fra1);
    const QStringList misure{QStringLiteral("Ritardi attuali"), QStringLiteral("Più frequenti anno corrente"),
                             QStringLiteral("Più frequenti dal 1945"), QStringLiteral("Più frequenti nel mese di")};
    for (int i = 0; i < 4; ++i) {
        Option2[std::size_t(i)] = new QRadioButton(misure[i], frame3);
        Option2[std::size_t(i)]->setObjectName(QStringLiteral("Option2(%1)").arg(i));
        g2->addButton(Option2[std::size_t(i)]);
        f3->addWidget(Option2[std::size_t(i)], i, 0);
    }
    Option2[0]->setChecked(true);
    Combo1 = new QComboBox(frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int m = 1; m <= 12; ++m)
        Combo1->addItem(QLocale(QLocale::Italian, QLocale::Italy).monthName(m, QLocale::LongFormat));
    Combo1->setCurrentIndex(QDate::currentDate().month() - 1);
    Combo1->setEnabled(false);
    f3->addWidget(Combo1, 3, 1);
    f1->addWidget(frame3, 3, 0, 1, 2);
    chkordina = casella(fra1, QStringLiteral("Ordina le ruote in base al primo valore"), "chkordina");
    f1->addWidget(chkordina, 4, 0, 1, 2);
    f1->setRowStretch(5, 1);
    m_fraTipo->addWidget(fra1);
    // The delay list has no options of its own.
    auto *fra2 = new QGroupBox(tipo);
    fra2->setObjectName(QStringLiteral("fraTipo(2)"));
    m_fraTipo->addWidget(fra2);
    auto *fra3 = new QGroupBox(tipo);
    fra3->setObjectName(QStringLiteral("fraTipo(3)"));
    auto *f3s = new QGridLayout(fra3);
    Combo5 = new QComboBox(fra3);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Combo5->addItems({modLanguage::TestoLingua(QStringLiteral("numeroU1"), QStringLiteral("singlewords")), QStringLiteral("Ambo")});
    Combo4 = new QComboBox(fra3);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo3 = new QComboBox(fra3);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Principale::RiempiListaRuote(*Combo3, 11);
    Combo3->addItem(Principale::NomeRuota(11));
    Combo3->setCurrentIndex(0);
    chkcapo = casella(fra3, QStringLiteral("Capolista assoluto"), "chkcapo");
    auto *g3 = new QButtonGroup(fra3);
    const QStringList scelte{QStringLiteral("Massimo ritardatario"), QStringLiteral("Scelta")};
    for (int i = 0; i < 2; ++i) {
        optnumero[std::size_t(i)] = new QRadioButton(scelte[i], fra3);
        optnumero[std::size_t(i)]->setObjectName(QStringLiteral("optnumero(%1)").arg(i));
        g3->addButton(optnumero[std::size_t(i)]);
    }
    optnumero[0]->setChecked(true);
    f3s->addWidget(new QLabel(QStringLiteral("Combinazione:"), fra3), 0, 0);
    f3s->addWidget(Combo5, 0, 1);
    f3s->addWidget(chkcapo, 1, 0, 1, 2);
    f3s->addWidget(optnumero[0], 2, 0, 1, 2);
    f3s->addWidget(optnumero[1], 3, 0);
    f3s->addWidget(new QLabel(QStringLiteral("Numero:"), fra3), 4, 0);
    f3s->addWidget(Combo4, 4, 1);
    f3s->addWidget(new QLabel(QStringLiteral("Ruota:"), fra3), 5, 0);
    f3s->addWidget(Combo3, 5, 1);
    f3s->setRowStretch(6, 1);
    m_fraTipo->addWidget(fra3);
    riempiCombinazioni();
    v->addWidget(tipo);

    chkNazionale = casella(this, QStringLiteral("Escludi Ruota Nazionale"), "chkNazionale");
    chk4 = casella(this, QStringLiteral("4 per pagina"), "chk4");
    chkdatediff = casella(this, QStringLiteral("Ultime 4 date"), "chkdatediff");
    chkdatediff->setEnabled(false);
    chkbordi = casella(this, QStringLiteral("Bordi  pagina / Ritaglio"), "chkbordi");
    for (QCheckBox *c : {chkNazionale, chk4, chkdatediff, chkbordi})
        v->addWidget(c);

    auto *copie = new QGroupBox(QStringLiteral("Numero copie"), this);
    auto *cl = new QHBoxLayout(copie);
    UpDown2 = new QSpinBox(copie);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setRange(1, 100);
    UpDown2->setValue(1);
    cl->addWidget(UpDown2);
    v->addWidget(copie);

    auto *piede = new QGroupBox(QStringLiteral("Testo a piè di pagina"), this);
    auto *pl = new QHBoxLayout(piede);
    Text2 = new QLineEdit(piede);
    Text2->setObjectName(QStringLiteral("Text2"));
    CmdColore = new vqButtons_H(piede);
    CmdColore->setObjectName(QStringLiteral("CmdColore"));
    CmdColore->setToolTip(QStringLiteral("Colore del testo a piè di pagina"));
    CmdColore->setFixedWidth(24);
    pl->addWidget(Text2, 1);
    pl->addWidget(CmdColore);
    v->addWidget(piede);

    auto *pulsanti = new QHBoxLayout;
    CmdImposta = new vqButtons_H(QStringLiteral("Stampante"), this);
    CmdImposta->setObjectName(QStringLiteral("CmdImposta"));
    CmdImposta->setToolTip(QStringLiteral("Imposta stampante"));
    CmdImposta->setIcon(Risorse::icona(2411));
    CmdStampa = new vqButtons_H(QStringLiteral("Anteprima / Stampa"), this);
    CmdStampa->setObjectName(QStringLiteral("CmdStampa"));
    CmdStampa->setToolTip(QStringLiteral("Crea l'anteprima di stampa"));
    CmdStampa->setIcon(Risorse::icona(2400));
    pulsanti->addWidget(CmdImposta);
    pulsanti->addWidget(CmdStampa);
    v->addLayout(pulsanti);
    v->addStretch(1);

    picantep = new QLabel(this);
    picantep->setObjectName(QStringLiteral("picantep"));
    picantep->setFixedSize(249, 305); // 3735 x 4575 twips
    picantep->setAlignment(Qt::AlignCenter);
    picantep->setAutoFillBackground(true);
    QPalette pal = picantep->palette();
    pal.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
    picantep->setPalette(pal);
    principale->addWidget(picantep, 0, Qt::AlignTop);

    m_battitura = new QTimer(this);
    m_battitura->setSingleShot(true);
    m_battitura->setInterval(200);
    connect(m_battitura, &QTimer::timeout, this, [this] { StampaModuli(true); });

    Text2->setText(Principale::LeggiIni(sezione(), QStringLiteral("pdpricevitoria"), QString()));
    setColorePiede(std::uint32_t(Principale::LeggiIni(sezione(), QStringLiteral("colpdpricevitoria"), QStringLiteral("0")).toLongLong()));

    auto ridisegna = [this] {
        if (!caricamento)
            StampaModuli(true);
    };
    for (QCheckBox *c : {Check1, chk10elotto, chksuper, chkNazionale, chkdatediff, chkbordi, chkordina})
        connect(c, &QCheckBox::toggled, this, ridisegna);
    for (QRadioButton *o : {Option1[1], Option1[2], Option1[3], Option2[0], Option2[1], Option2[2], Option2[3]})
        connect(o, &QRadioButton::clicked, this, [this, ridisegna] {
            Combo1->setEnabled(Option2[3]->isChecked());
            ridisegna();
        });
    connect(Combo1, &QComboBox::currentIndexChanged, this, ridisegna);
    auto abilitaScheda = [this] {
        const bool capo = chkcapo->isChecked();
        Combo3->setEnabled(!capo);
        optnumero[0]->setEnabled(!capo);
        optnumero[1]->setEnabled(!capo);
        Combo4->setEnabled(optnumero[1]->isChecked());
    };
    abilitaScheda();
    for (QRadioButton *o : optnumero)
        connect(o, &QRadioButton::clicked, this, [abilitaScheda, ridisegna] {
            abilitaScheda();
            ridisegna();
        });
    connect(chkcapo, &QCheckBox::toggled, this, [abilitaScheda, ridisegna] {
        abilitaScheda();
        ridisegna();
    });
    connect(Combo5, &QComboBox::activated, this, [this, ridisegna] {
        riempiCombinazioni();
        ridisegna();
    });
    connect(Combo4, &QComboBox::activated, this, ridisegna);
    connect(Combo3, &QComboBox::activated, this, ridisegna);
    connect(chk4, &QCheckBox::toggled, this, [this, ridisegna](bool on) {
        chkdatediff->setEnabled(on);
        ridisegna();
    });
    connect(gruppo, &QButtonGroup::idClicked, this, [this] { tipoCambiato(); });
    connect(Text2, &QLineEdit::textEdited, m_battitura, qOverload<>(&QTimer::start));
    connect(CmdColore, &vqButtons_H::Click, this, [this] {
        std::uint32_t c = m_colore;
        if (modCvDialog::ScegliColore(c, true, true, false, this))
            setColorePiede(c);
    });
    connect(tipog1, &tipog::giococambiato, this, [this] { ImpostaGioco(tipog1->gioco()); });
    connect(DTPicker1, &QDateTimeEdit::dateTimeChanged, this, [this] { dataCambiata(); });
    connect(CmdEstrPrec, &vqButtons_H::Click, this, [this] { passo(false); });
    connect(CmdEstrSucc, &vqButtons_H::Click, this, [this] { passo(true); });
    connect(CmdStampa, &vqButtons_H::Click, this, [this] { StampaModuli(false); });
    connect(CmdImposta, &vqButtons_H::Click, this, [this] { scegliStampante(); });

    // Opened at the size its controls ask for, the options of every kind whole.
    apriAlContenuto();
    // Activated, the window makes its game the main window's.
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    ImpostaGioco(tipog1->giocoattivo(gioco) ? gioco : 0);
    caricamento = false;
    dataCambiata();
}

void ricEstr::setColorePiede(std::uint32_t c)
{
    m_colore = c & 0xFFFFFF;
    CmdColore->setStyleSheet(QStringLiteral("background-color: %1").arg(colore(m_colore).name()));
}

void ricEstr::ImpostaGioco(int gioco)
{
    m_gioco = gioco;
    archivio = Principale::ArchivioGioco(gioco);
    if (tipog1->gioco() != gioco)
        tipog1->setGioco(gioco);
    FinestreStatistiche::mostraBarra(gioco);
    const bool lotto = gioco == 0;
    // The TOP lists, the delay list and the number sheet are the Lotto's alone.
    if (!lotto && tipomodulo() > 0) {
        const bool prima = caricamento;
        caricamento = true;
        optTipoModulo[0]->click();
        caricamento = prima;
    }
    for (int i = 1; i < 4; ++i)
        optTipoModulo[std::size_t(i)]->setEnabled(lotto);
    for (QCheckBox *c : {Check1, chk10elotto, chksuper, chkNazionale})
        c->setVisible(lotto);
    DTPicker1->setDisplayFormat(formatoData(gioco));
    if (archivio != nullptr && archivio->NumeroEstrazioni > 0) {
        const bool prima = caricamento;
        caricamento = true;
        DTPicker1->setDateTime(Vb::toDateTime(archivio->getData(archivio->NumeroEstrazioni)));
        caricamento = prima;
        dataCambiata();
    }
    StampaModuli(true);
}

void ricEstr::mostraRif(int e)
{
    m_rif = e;
    const bool prima = caricamento;
    caricamento = true;
    DTPicker1->setDateTime(Vb::toDateTime(archivio->getData(e)));
    caricamento = prima;
    lbldata->setText(QStringLiteral("Estrazione %1").arg(e));
}

void ricEstr::dataCambiata()
{
    if (archivio == nullptr || archivio->NumeroEstrazioni < 1)
        return;
    const int e = archivio->getNearest(Vb::fromDateTime(DTPicker1->dateTime()));
    if (e > 0)
        mostraRif(e);
    if (!caricamento)
        StampaModuli(true);
}

void ricEstr::passo(bool avanti)
{
    if (archivio == nullptr)
        return;
    const double d = Vb::fromDateTime(DTPicker1->dateTime());
    const int e = avanti ? archivio->getFirstAfter(d) : archivio->getFirstBefore(d);
    if (e <= 0)
        return;
    mostraRif(e);
    StampaModuli(true);
}

void ricEstr::tipoCambiato()
{
    m_fraTipo->setCurrentIndex(tipomodulo());
    chkNazionale->setVisible(m_gioco == 0 && tipomodulo() < 3);
    if (!caricamento)
        StampaModuli(true);
}

void ricEstr::scegliStampante()
{
    // The PDF printer is always offered, so the message only comes when not even that is.
    if (modApiCommonDialog::Stampanti().isEmpty()) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       StringTable::testo(7154, "Nessuna stampante installata nel sistema, impossibile procedere."),
                       Avvisi::Icona::Informazione, paginaAiuto());
        return;
    }
    modApiCommonDialog::ImpostaCentratura(1, 30);
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    modApiCommonDialog::ScegliStampante(this, modApiCommonDialog::NomeStampante(p));
    Principale::ScriviIni(sezione(), QStringLiteral("DefaultPrinter"), modApiCommonDialog::NomeStampante(p));
}

double ricEstr::dpiStampa()
{
    // A PDF has no resolution of its own: the least one of a printed sheet.
    const QPrinter &p = modApiCommonDialog::StampanteCorrente();
    return ImpaginazioneModuli::dpiFoglio(p.outputFormat() == QPrinter::PdfFormat ? 0 : p.resolution());
}

QImage ricEstr::DisegnaModulo(int estrazione, double W, double H, bool secondapagina, double ppm)
{
    PictureBox c;
    c.setScaleMode(PictureBox::Millimetro);
    c.setPixelPerMm(ppm);
    // A new drawing surface comes cleared.
    c.setDimensioni(int(std::lround(W * c.pixelPerMm())), int(std::lround(H * c.pixelPerMm())));
    if (tipomodulo() == 2) {
        PosterRitardi::disegna(c, estrazione, secondapagina, chkNazionale->isChecked());
    } else if (tipomodulo() == 3) {
        PosterScheda::disegna(c, estrazione, richiestaScheda());
    } else if (tipomodulo() == 1) {
        PosterTop::disegna(c, estrazione, opzioniTop());
    } else if (m_gioco == 1) {
        PosterSuperEnalotto::disegna(c, estrazione);
    } else if (m_gioco > 1) {
        PosterAltriGiochi::disegna(c, m_gioco, estrazione);
    } else {
        PosterLotto::Opzioni o;
        o.ritardi = Check1->isChecked();
        o.dieciLotto = chk10elotto->isChecked();
        o.superEnalotto = chksuper->isChecked();
        o.escludiNazionale = chkNazionale->isChecked();
        o.piede = Text2->text();
        PosterLotto::disegna(c, estrazione, o);
    }
    // The two footer lines, each made smaller when wider than the canvas.
    DisegnoModulo::carattere(c, 22, false);
    c.setForeColor(m_colore);
    DisegnoModulo::centratoEntro(c, ImpaginazioneModuli::cimaPiede1(H), Text2->text(), W, 22);
    c.setForeColor(0);
    const QString credito = QStringLiteral("Cerulvane %1 %2").arg(Principale::VersioneProgramma(),
                                                                    modLanguage::TestoLingua(QStringLiteral("descr2"), QStringLiteral("about")));
    DisegnoModulo::centratoEntro(c, ImpaginazioneModuli::cimaPiede2(H), credito, W, 10);
    return c.Image();
}

std::vector<QImage> ricEstr::fogli(double dpi)
{
    if (chk4->isChecked() && chkdatediff->isChecked() && m_rif < 4) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Impossibile stampare 4 estrazioni successive con le correnti impostazioni. Modificare la data di riferimento."),
                       Avvisi::Icona::Avvertenza, paginaAiuto());
        return {};
    }
    cl_stampa lavoro;
    const auto p = ImpaginazioneModuli::pagina(lavoro.dimfogliox, lavoro.dimfoglioy, lavoro.bordox1, lavoro.bordox2,
                                               lavoro.bordoy1, lavoro.bordoy2);
    PictureBox misura;
    // The print's sheet at the printer's resolution, the preview's at the screen's: the same
    // millimetres either way.
    if (dpi > 0)
        misura.setPixelPerMm(dpi / 25.4);
    const double ppm = misura.pixelPerMm();
    std::vector<QImage> risultato;
    // The delay list has a second sheet, printed after the first and never previewed.
    const int pagine = tipomodulo() == 2 && dpi >= 0 ? 2 : 1;
    for (int pagina = 0; pagina < pagine; ++pagina) {
    const bool seconda = pagina == 1;
    QImage foglio(int(std::lround(p.foglioX * ppm)), int(std::lround(p.foglioY * ppm)), QImage::Format_RGB32);
    foglio.setDotsPerMeterX(int(std::lround(ppm * 1000)));
    foglio.setDotsPerMeterY(int(std::lround(ppm * 1000)));
    foglio.fill(Qt::white);
    QPainter pt(&foglio);
    pt.setRenderHint(QPainter::SmoothPixmapTransform);
    auto rettangolo = [ppm](double x, double y, double w, double h) {
        return QRectF(x * ppm, y * ppm, w * ppm, h * ppm);
    };
    std::vector<QRectF> riquadri;
    if (chk4->isChecked()) {
        const auto q = ImpaginazioneModuli::quarti(p, m_rif, chkdatediff->isChecked());
        for (const auto &quarto : *q) {
            // Each poster is drawn straight at half the resolution: the quarter's pixels (half
            // the canvas's, rounded) with the canvas's millimetres, as sharp as the sheet.
            const QImage poster = DisegnaModulo(quarto.estrazione, p.W, p.H, seconda, ppm / 2);
            const QRectF r = rettangolo(quarto.x, quarto.y, quarto.larghezza, quarto.altezza);
            pt.drawImage(QPoint(int(std::lround(r.x())), int(std::lround(r.y()))), poster);
            riquadri.push_back(r);
        }
    } else {
        // The canvas has the usable area's pixels: laid on the sheet as it is.
        const QImage poster = DisegnaModulo(m_rif, p.W, p.H, seconda, ppm);
        const QRectF r = rettangolo(p.sinistro, p.alto, p.W, p.H);
        pt.drawImage(QPoint(int(std::lround(r.x())), int(std::lround(r.y()))), poster);
        riquadri.push_back(r);
    }
    if (chkbordi->isChecked()) {
        pt.setPen(misura.penna(colore(kTaglio)));
        pt.setBrush(Qt::NoBrush);
        for (const QRectF &r : riquadri)
            pt.drawRect(r);
    }
    pt.end();
    risultato.push_back(foglio);
    }
    return risultato;
}

bool ricEstr::StampaModuli(bool soloanteprima)
{
    if (archivio == nullptr || m_rif < 1)
        return false;
    const auto f = fogli(soloanteprima ? -1 : dpiStampa());
    if (f.empty())
        return false;
    m_foglio = f.front();
    if (soloanteprima) {
        const QSize box = picantep->size();
        const double s = 0.9 * std::min(double(box.width()) / m_foglio.width(), double(box.height()) / m_foglio.height());
        picantep->setPixmap(QPixmap::fromImage(modGDIPlusResize::ridimensionaImmagine(
            m_foglio, 1, std::lround(m_foglio.width() * s), std::lround(m_foglio.height() * s), 0xFFFFFF, true)));
        return true;
    }
    cl_stampa lavoro;
    lavoro.numerocopie = UpDown2->value();
    for (const QImage &foglio : f)
        lavoro.addPic(QVariant::fromValue(foglio), false);
    lavoro.stampaDatiRic = false;
    lavoro.StampaSub(QString(), paginaAiuto(), false);
    return true;
}

void ricEstr::closeEvent(QCloseEvent *e)
{
    Principale::ScriviIni(sezione(), QStringLiteral("pdpricevitoria"), Text2->text());
    Principale::ScriviIni(sezione(), QStringLiteral("colpdpricevitoria"), QString::number(m_colore));
    FinestraFiglia::closeEvent(e);
}

void ApriModuliEsposizione(int gioco)
{
    auto *f = new ricEstr(gioco);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
}

int ricEstr::tipomodulo() const
{
    for (int i = 0; i < 4; ++i)
        if (optTipoModulo[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

PosterTop::Opzioni ricEstr::opzioniTop() const
{
    PosterTop::Opzioni o;
    using ImpaginazioneModuli::ElencoTop;
    o.elenco = Option1[3]->isChecked() ? ElencoTop::Top10 : Option1[2]->isChecked() ? ElencoTop::SoloPrimo : ElencoTop::Top5;
    const ListeTop::Misura misure[] = {ListeTop::Misura::Ritardo, ListeTop::Misura::AnnoCorrente, ListeTop::Misura::Dal1945,
                                       ListeTop::Misura::Mese};
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->isChecked())
            o.misura = misure[i];
    o.mese = Combo1->currentIndex() + 1;
    o.ordina = chkordina->isChecked();
    o.escludiNazionale = chkNazionale->isChecked();
    return o;
}

void ricEstr::riempiCombinazioni()
{
    Combo4->hide();
    Combo4->clear();
    QStringList voci;
    if (Combo5->currentIndex() == 1) {
        for (int i = 1; i <= 89; ++i)
            for (int j = i + 1; j <= 90; ++j)
                voci << QStringLiteral("%1.%2").arg(i).arg(j);
    } else {
        for (int i = 1; i <= 90; ++i)
            voci << QString::number(i);
    }
    Combo4->addItems(voci);
    Combo4->setCurrentIndex(0);
    Combo4->show();
}

SchedaNumero::Richiesta ricEstr::richiestaScheda() const
{
    SchedaNumero::Richiesta r;
    r.ambo = Combo5->currentIndex() == 1;
    r.capolista = chkcapo->isChecked();
    r.ruota = SchedaNumero::ruotaDaVoce(Combo3->currentIndex());
    r.massimo = optnumero[0]->isChecked();
    const QStringList n = Combo4->currentText().split(QLatin1Char('.'));
    r.a = n.value(0).toInt();
    r.b = n.value(1).toInt();
    return r;
}

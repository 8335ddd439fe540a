#include "cfgform.h"

#include "lunabarra.h"

#include "kvmain.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/dialoghicomuni.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/vbnumerics.h>
#include <print/stampantecorrente.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr const char *kPagina = "guida-in-linea-cerulvane/configurazione/configurazione-di-cerulvane-224";

QString nomeIndiceCfg(const char *nome, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i); }

// The two options of a setting in their box: index 1 first, as the dialog shows them.
void coppiaOpzioni(std::array<QRadioButton *, 2> &o, const char *nome, const QString &testo1, const QString &testo0,
                   QWidget *box, QBoxLayout *l)
{
    o[1] = new QRadioButton(testo1, box);
    o[0] = new QRadioButton(testo0, box);
    for (int i : {1, 0}) {
        o[std::size_t(i)]->setObjectName(nomeIndiceCfg(nome, i));
        l->addWidget(o[std::size_t(i)]);
    }
}

// The yes or no a font label shows for bold and italic.
QString testoSiNo(bool si) { return si ? QStringLiteral("Si") : QStringLiteral("No"); }

QGroupBox *gruppo(const QString &titolo, QWidget *parent)
{
    auto *g = new QGroupBox(titolo, parent);
    return g;
}

} // namespace

QString cfgform::testoNessunFile() { return QStringLiteral("<nessuno>"); }
QString cfgform::testoSelezionaBmp() { return QStringLiteral("Selezionare il file (bmp)"); }

cfgform::cfgform(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("cfgform"));
    setProperty("Tag", QStringLiteral("config"));
    setWindowTitle(QStringLiteral("Configurazione"));
    paginahelp = QLatin1String(kPagina);
    costruisci();
    LeggiImpostazioni();
}

cfgform::~cfgform() { ArchivioMostrato = nullptr; }

void cfgform::costruisci()
{
    auto *v = new QVBoxLayout(this);
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    v->addWidget(SSTab2, 1);
    auto casella = [this](QWidget *parent, const char *nome, const QString &didascalia, const char *sezione,
                          const QString &chiave) {
        auto *c = new QCheckBox(didascalia, parent);
        c->setObjectName(QLatin1String(nome));
        c->setProperty("Tag", chiave);
        m_caselle.append({c, sezione, chiave});
        return c;
    };
    auto pulsantino = [](QWidget *parent, const char *nome, const QString &testo, const QString &suggerimento) {
        auto *b = new vqButtons_H(testo, parent);
        b->setObjectName(QLatin1String(nome));
        b->setToolTipText(suggerimento);
        b->setFixedSize(28, 22);
        return b;
    };
    auto etichettaFile = [](QWidget *parent, const char *nome) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(nome));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(300);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };

    // ---- Generale ------------------------------------------------------------------------
    auto *t0 = new QWidget(SSTab2);
    SSTab2->addTab(t0, QStringLiteral("  Generale"));
    auto *g0 = new QGridLayout(t0);
    auto *colSx = new QVBoxLayout;
    auto *colDx = new QVBoxLayout;
    g0->addLayout(colSx, 0, 0);
    g0->addLayout(colDx, 0, 1);
    colSx->addWidget(new QLabel(QStringLiteral("Cartella documenti di testo:"), t0));
    auto *r = new QHBoxLayout;
    lblCartellaDoc = etichettaFile(t0, "lblCartellaDoc");
    cmdCartellaDoc = pulsantino(t0, "cmdCartellaDoc", QStringLiteral("..."), QStringLiteral("Scegli la cartella"));
    r->addWidget(lblCartellaDoc, 1);
    r->addWidget(cmdCartellaDoc);
    colSx->addLayout(r);
    colSx->addWidget(new QLabel(QStringLiteral("File di default per Agenda Giocate:"), t0));
    r = new QHBoxLayout;
    Label4 = etichettaFile(t0, "Label4");
    cmdAgenda = pulsantino(t0, "cmdAgenda", QStringLiteral("..."), QStringLiteral("Scegli il file di agenda"));
    cmdNoAgenda = pulsantino(t0, "cmdNoAgenda", QStringLiteral("X"), QStringLiteral("Nessun file"));
    r->addWidget(Label4, 1);
    r->addWidget(cmdAgenda);
    r->addWidget(cmdNoAgenda);
    colSx->addLayout(r);
    auto *html = gruppo(QStringLiteral("Esportazione Html"), t0);
    auto *hl = new QHBoxLayout(html);
    hl->addWidget(new QLabel(QStringLiteral("Dim. Carattere"), html));
    CmbHtml = new QComboBox(html);
    CmbHtml->setObjectName(QStringLiteral("CmbHtml"));
    CmbHtml->addItems({QStringLiteral("8 pt"), QStringLiteral("10 pt")});
    hl->addWidget(CmbHtml);
    chkBordoHtml = casella(html, "chkBordoHtml", QStringLiteral("Bordo tabelle"), "Generale", QStringLiteral("BordoTabHtml"));
    hl->addWidget(chkBordoHtml);
    hl->addStretch(1);
    colSx->addWidget(html);
    auto *ruote = gruppo(QStringLiteral("Ruote selezionate all'avvio"), t0);
    auto *rl = new QVBoxLayout(ruote);
    SelezRuote1 = new SelezRuote(ruote);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    rl->addWidget(SelezRuote1);
    chkRuoTA = casella(ruote, "chkRuoTA", QStringLiteral("Attiva tutte le ruote all'avvio del tabellone analitico"),
                       "Default", QStringLiteral("RuoteTabAnalitico"));
    rl->addWidget(chkRuoTA);
    colSx->addWidget(ruote);
    colSx->addStretch(1);

    colDx->addWidget(new CvCaption(QStringLiteral("Sorte di default"), t0));
    for (int i = 0; i < 5; ++i) {
        optSorte[std::size_t(i)] = new QRadioButton(Principale::NomeSorte(i + 1).value_or(QString()), t0);
        optSorte[std::size_t(i)]->setObjectName(nomeIndiceCfg("optSorte", i));
        colDx->addWidget(optSorte[std::size_t(i)]);
    }
    colDx->addWidget(new CvCaption(QStringLiteral("Conteggio Ritardo Storico"), t0));
    auto *sto = new QWidget(t0);
    auto *stol = new QVBoxLayout(sto);
    stol->setContentsMargins(0, 0, 0, 0);
    coppiaOpzioni(OptSto, "OptSto", QStringLiteral("Tradizionale"), QStringLiteral("Estrazioni di assenza"), sto, stol);
    colDx->addWidget(sto);
    colDx->addWidget(new CvCaption(QStringLiteral("All'avvio"), t0));
    chkavvio2 = casella(t0, "chkavvio(2)", QStringLiteral("Leggi le tabelle utente"), "Default", QStringLiteral("LeggiTabelle"));
    colDx->addWidget(chkavvio2);
    colDx->addStretch(1);

    // ---- Stampa 1 ------------------------------------------------------------------------
    auto *t1 = new QWidget(SSTab2);
    SSTab2->addTab(t1, QStringLiteral("  Stampa 1"));
    auto *v1 = new QVBoxLayout(t1);
    const char *chiaviStampa[] = {"NotePad", "MostraAnteprima", "StampaData", "DialogoStampaTab", "RidimStampaGrafica"};
    const char *testiStampa[] = {"Apri Blocco Note dopo la stampa su file", "Mostra anteprima di stampa",
                                 "Stampa data e ora nell'intestazione",
                                 "Mostra la finestra di dialogo di stampa delle tabelle",
                                 "Ridimensiona l'immagine tabella nella stampa grafica"};
    for (int i = 0; i < 5; ++i) {
        chkStampa[std::size_t(i)] = casella(t1, "", QString::fromUtf8(testiStampa[i]), "Stampa",
                                            QLatin1String(chiaviStampa[i]));
        chkStampa[std::size_t(i)]->setObjectName(nomeIndiceCfg("chkStampa", i));
        v1->addWidget(chkStampa[std::size_t(i)]);
    }
    auto *out = gruppo(QStringLiteral("Output di stampa"), t1);
    auto *ol = new QVBoxLayout(out);
    const char *testiOut[] = {"Finestra di dialogo", "Stampante", "File"};
    for (int i = 0; i < 3; ++i) {
        optStampa[std::size_t(i)] = new QRadioButton(QLatin1String(testiOut[i]), out);
        optStampa[std::size_t(i)]->setObjectName(nomeIndiceCfg("optStampa", i));
        ol->addWidget(optStampa[std::size_t(i)]);
    }
    chkFileDialogo = casella(out, "chkFileDialogo", QStringLiteral("Seleziona stampa su file come scelta di default"),
                             "Stampa", QStringLiteral("StampaFile"));
    ol->addWidget(chkFileDialogo);
    v1->addWidget(out);
    auto *sov = gruppo(QStringLiteral("Se il file esiste già"), t1);
    auto *sl = new QHBoxLayout(sov);
    coppiaOpzioni(optSovrascrivi, "optSovrascrivi", QStringLiteral("Sovrascrivi"), QStringLiteral("Appendi"), sov, sl);
    sl->addStretch(1);
    v1->addWidget(sov);
    v1->addStretch(1);

    // ---- Stampa 2 ------------------------------------------------------------------------
    auto *t2 = new QWidget(SSTab2);
    SSTab2->addTab(t2, QStringLiteral("  Stampa 2"));
    auto *v2 = new QVBoxLayout(t2);
    auto *car = gruppo(QStringLiteral("Carattere di Stampa"), t2);
    auto *cl = new QGridLayout(car);
    Combo2 = new QComboBox(car);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    cl->addWidget(Combo2, 0, 0, 1, 4);
    auto etichetta = [car](const char *nome) {
        auto *l = new QLabel(car);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblFontNome = etichetta("lblFontNome");
    lblFontDim = etichetta("lblFontDim");
    lblFontGrassetto = etichetta("lblFontGrassetto");
    lblFontCorsivo = etichetta("lblFontCorsivo");
    cl->addWidget(new QLabel(QStringLiteral("Nome:"), car), 1, 0);
    cl->addWidget(lblFontNome, 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("Dimensione:"), car), 2, 0);
    cl->addWidget(lblFontDim, 2, 1);
    cl->addWidget(new QLabel(QStringLiteral("Grassetto:"), car), 1, 2);
    cl->addWidget(lblFontGrassetto, 1, 3);
    cl->addWidget(new QLabel(QStringLiteral("Corsivo:"), car), 2, 2);
    cl->addWidget(lblFontCorsivo, 2, 3);
    cmdFont = new vqButtons_H(QStringLiteral("Imposta..."), car);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    cl->addWidget(cmdFont, 1, 4, 2, 1);
    v2->addWidget(car);
    auto *ric = gruppo(QStringLiteral("Dati Ricevitoria"), t2);
    auto *rcl = new QVBoxLayout(ric);
    txtdatiric = new QPlainTextEdit(ric);
    txtdatiric->setObjectName(QStringLiteral("txtdatiric"));
    txtdatiric->setMinimumHeight(80);
    rcl->addWidget(txtdatiric);
    auto *rr = new QHBoxLayout;
    chkDatiRic = casella(ric, "chkDatiRic", QStringLiteral("Stampa dati ric. come scelta di default"), "Stampa",
                         QStringLiteral("StampaDatiRic"));
    chkCentraDatiRic = casella(ric, "chkCentraDatiRic", QStringLiteral("Centra nella pagina"), "Stampa",
                               QStringLiteral("CentraDatiRic"));
    rr->addWidget(chkDatiRic);
    rr->addWidget(chkCentraDatiRic);
    rr->addStretch(1);
    rcl->addLayout(rr);
    v2->addWidget(ric);
    auto *pie = gruppo(QStringLiteral("Piè di pagina"), t2);
    auto *pl = new QHBoxLayout(pie);
    txtpie = new QLineEdit(pie);
    txtpie->setObjectName(QStringLiteral("txtpie"));
    // A settings value is read back up to this length.
    txtpie->setMaxLength(Principale::kLunghezzaValoreIni);
    pl->addWidget(txtpie, 1);
    pl->addWidget(new QLabel(QStringLiteral("Allineamento"), pie));
    Combo1 = new QComboBox(pie);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Centrato"), QStringLiteral("A sinistra"), QStringLiteral("A destra")});
    pl->addWidget(Combo1);
    v2->addWidget(pie);
    v2->addStretch(1);

    // ---- Archivi -------------------------------------------------------------------------
    auto *t3 = new QWidget(SSTab2);
    SSTab2->addTab(t3, QStringLiteral("  Archivi"));
    auto *v3 = new QVBoxLayout(t3);
    v3->addWidget(new QLabel(QStringLiteral("Sito per l'aggiornamento da Internet:"), t3));
    txtAggUrl = new QLineEdit(t3);
    txtAggUrl->setObjectName(QStringLiteral("txtAggUrl"));
    txtAggUrl->setMaxLength(Principale::kLunghezzaValoreIni);
    v3->addWidget(txtAggUrl);
    chkArcTest = casella(t3, "chkArcTest", QStringLiteral("Segnala lo stato di aggiornamento degli archivi all'avvio"),
                         "Archivio", QStringLiteral("TestAgg"));
    v3->addWidget(chkArcTest);
    auto *ini = gruppo(QStringLiteral(" Estrazione di inizio archivio selezionata all'avvio"), t3);
    auto *il = new QGridLayout(ini);
    tipog1 = new tipog(ini);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    for (int g = 0; g < 8; ++g)
        tipog1->setgiocoattivo(g, true);
    il->addWidget(tipog1, 0, 0, 2, 1);
    Slider1 = new QSlider(Qt::Horizontal, ini);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setTickPosition(QSlider::TicksBelow);
    il->addWidget(Slider1, 0, 1);
    lblestrinizio = new QLabel(ini);
    lblestrinizio->setObjectName(QStringLiteral("lblestrinizio"));
    il->addWidget(lblestrinizio, 1, 1);
    lblPredef = new QLabel(QStringLiteral("Selezione rapida valori predefiniti:"), ini);
    lblPredef->setObjectName(QStringLiteral("lblPredef"));
    il->addWidget(lblPredef, 2, 0, 1, 2);
    cmbIniPredef = new QComboBox(ini);
    cmbIniPredef->setObjectName(QStringLiteral("cmbIniPredef"));
    cmbIniPredef->setFont(QFont(QStringLiteral("Courier New"), 9));
    il->addWidget(cmbIniPredef, 3, 0, 1, 2);
    il->setColumnStretch(1, 1);
    v3->addWidget(ini);
    chkmeminizio = casella(t3, "chkmeminizio",
                           QStringLiteral("Ripristina all'avvio l'estrazione impostata alla chiusura precedente del programma"),
                           "Archivio", QStringLiteral("MemInizio"));
    v3->addWidget(chkmeminizio);
    v3->addStretch(1);

    // ---- Interfaccia ---------------------------------------------------------------------
    auto *t4 = new QWidget(SSTab2);
    SSTab2->addTab(t4, QStringLiteral("  Interfaccia"));
    auto *g4 = new QGridLayout(t4);
    auto *giochi = new QVBoxLayout;
    giochi->addWidget(new QLabel(QStringLiteral("Giochi attivi:"), t4));
    ListView1 = new QListWidget(t4);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setMinimumWidth(170);
    giochi->addWidget(ListView1, 1);
    cmbGiochi = new QComboBox(t4);
    cmbGiochi->setObjectName(QStringLiteral("cmbGiochi"));
    giochi->addWidget(cmbGiochi);
    g4->addLayout(giochi, 0, 0, 3, 1);
    auto *menu = gruppo(QStringLiteral("Aspetto Menu"), t4);
    auto *ml = new QGridLayout(menu);
    chkMenu3D = casella(menu, "chkMenu3D", QStringLiteral("Menu 3D"), "Interfaccia", QStringLiteral("Menu3D"));
    ChkSfondoMenu = casella(menu, "ChkSfondoMenu", QStringLiteral("Immagine di sfondo nei menu"), "Interfaccia",
                            QStringLiteral("SfondoMenu"));
    ml->addWidget(chkMenu3D, 0, 0);
    ml->addWidget(ChkSfondoMenu, 0, 1);
    lblnomefile = etichettaFile(menu, "lblnomefile");
    lblnomefile->setMinimumWidth(200);
    cmdSfondoMenu = pulsantino(menu, "cmdSfondoMenu", QStringLiteral("..."), QStringLiteral("Scegli l'immagine"));
    cmdNoSfondoMenu = pulsantino(menu, "cmdNoSfondoMenu", QStringLiteral("X"), QStringLiteral("Nessuna immagine"));
    auto *fr = new QHBoxLayout;
    fr->addWidget(lblnomefile, 1);
    fr->addWidget(cmdSfondoMenu);
    fr->addWidget(cmdNoSfondoMenu);
    ml->addLayout(fr, 1, 0, 1, 2);
    g4->addWidget(menu, 0, 1);
    auto *barre = gruppo(QStringLiteral("Barre di configurazione e selezione"), t4);
    auto *bl = new QVBoxLayout(barre);
    const char *chiaviSel[] = {"BarraEstrazioni", "BarraStato", "BarraEstrazioniDiv"};
    const char *testiSel[] = {"Barra Estrazioni", "Barra di Stato", "Divisioni decenni su barra Estrazioni"};
    for (int i = 0; i < 3; ++i) {
        chkBarSel[std::size_t(i)] = casella(barre, "", QLatin1String(testiSel[i]), "Interfaccia", QLatin1String(chiaviSel[i]));
        chkBarSel[std::size_t(i)]->setObjectName(nomeIndiceCfg("chkBarSel", i));
        bl->addWidget(chkBarSel[std::size_t(i)]);
    }
    g4->addWidget(barre, 1, 1);
    auto *puls = gruppo(QStringLiteral("Barre pulsanti"), t4);
    auto *pbl = new QHBoxLayout(puls);
    const char *chiaviPuls[] = {"Barra Pulsanti", "BarreFlat"};
    const char *testiPuls[] = {"Mostra Barra Pulsanti", "Pulsanti 'flat'"};
    for (int i = 0; i < 2; ++i) {
        ChkBarPuls[std::size_t(i)] = casella(puls, "", QLatin1String(testiPuls[i]), "Interfaccia", QLatin1String(chiaviPuls[i]));
        ChkBarPuls[std::size_t(i)]->setObjectName(nomeIndiceCfg("ChkBarPuls", i + 1));
        pbl->addWidget(ChkBarPuls[std::size_t(i)]);
    }
    pbl->addStretch(1);
    g4->addWidget(puls, 2, 1);
    const char *chiaviInt[] = {"ImmSfondo", "SalvaPosizione", "FasiLuna", "MiniBrowserOnTop"};
    const char *testiInt[] = {"Immagine di sfondo", "Salva posizione e dimensioni finestra in uscita",
                              "Fasi della luna su barra selezione ruote",
                              "Sovrapponi finestra Minibrowser estrazioni a tutti i programmi"};
    for (int i = 0; i < 4; ++i) {
        chkInterfaccia[std::size_t(i)] = casella(t4, "", QLatin1String(testiInt[i]), "Interfaccia", QLatin1String(chiaviInt[i]));
        chkInterfaccia[std::size_t(i)]->setObjectName(nomeIndiceCfg("chkInterfaccia", i));
        g4->addWidget(chkInterfaccia[std::size_t(i)], 3 + i, 0, 1, 2);
    }
    g4->setRowStretch(7, 1);

    // ---- Buttons -------------------------------------------------------------------------
    auto *riga = new QHBoxLayout;
    riga->addStretch(1);
    const PulsantiOkAnnulla p = aggiungiOkAnnulla(riga);
    CmdSalva = p.ok;
    CmdSalva->setObjectName(QStringLiteral("CmdSalva"));
    CmdAnnulla = p.annulla;
    v->addLayout(riga);

    connect(CmdSalva, &vqButtons_H::Click, this, &cfgform::salva);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &DialogoModale::annulla);
    connect(cmdCartellaDoc, &vqButtons_H::Click, this, [this] {
        const QString c = modApiCommonDialog::ScegliCartella(this, QStringLiteral("Selezione cartella documenti di testo"),
                                                             lblCartellaDoc->text());
        if (!c.isEmpty() && QFileInfo(c).isDir())
            lblCartellaDoc->setText(c);
    });
    connect(cmdAgenda, &vqButtons_H::Click, this, [this] {
        QString file;
        const QString filtro = StringTable::testo(7179, "File di agenda (*.age)|*.age");
        if (modCvDialog::DialogoApri(file, filtro, modLanguage::TestoLingua("selfile", "dialog"), QStringLiteral("age"), this))
            Label4->setText(file);
    });
    connect(cmdNoAgenda, &vqButtons_H::Click, this, [this] { Label4->setText(testoNessunFile()); });
    connect(cmdSfondoMenu, &vqButtons_H::Click, this, [this] {
        QString file;
        if (modCvDialog::DialogoApri(file, QStringLiteral("Immagine bitmap (*.bmp)|*.bmp"), modLanguage::TestoLingua("selfile", "dialog"),
                                     QStringLiteral("bmp"), parentWidget() ? parentWidget() : this))
            lblnomefile->setText(file);
    });
    connect(cmdNoSfondoMenu, &vqButtons_H::Click, this, [this] { lblnomefile->setText(testoSelezionaBmp()); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, &cfgform::leggiFontStampante);
    connect(cmdFont, &vqButtons_H::Click, this, &cfgform::impostaFont);
    connect(tipog1, &tipog::giococambiato, this, &cfgform::cambiaGioco);
    connect(Slider1, &QSlider::valueChanged, this, &cfgform::cambiaSlider);
    connect(cmbIniPredef, &QComboBox::activated, this, &cfgform::sceltaPreset);
    connect(cmbGiochi, &QComboBox::activated, this, &cfgform::sceltaRapidaGiochi);
}

void cfgform::LeggiImpostazioni()
{
    // Printers: the current one selected (the later of two equal names, else the first).
    const QString corrente = modApiCommonDialog::NomeStampante(modApiCommonDialog::StampanteCorrente());
    int scelta = 0;
    const QStringList stampanti = modApiCommonDialog::Stampanti();
    for (int i = 0; i < stampanti.size(); ++i) {
        Combo2->addItem(stampanti[i]);
        if (stampanti[i] == corrente)
            scelta = i;
    }
    cmdFont->setEnabled(Combo2->count() > 0);
    if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(scelta);
        leggiFontStampante();
    }

    m_letti = Configurazione::Valori::leggi();
    const Configurazione::Valori &l = m_letti;
    for (const Casella &c : std::as_const(m_caselle))
        c.casella->setChecked(l.acceso(QLatin1String(c.sezione), c.chiave));
    for (int i = 1; i <= 11; ++i)
        SelezRuote1->setSelected(i - 1, l.acceso(QStringLiteral("RuoteDefault"), Principale::NomeRuota(i)));
    const int sorte = l.numero(QStringLiteral("Generale"), QStringLiteral("SorteDefault"));
    if (sorte >= 1 && sorte <= 5)
        optSorte[std::size_t(sorte - 1)]->setChecked(true);
    OptSto[std::size_t(l.numero(QStringLiteral("Archivio"), QStringLiteral("RitStorico")))]->setChecked(true);
    CmbHtml->setCurrentIndex(l.numero(QStringLiteral("Generale"), QStringLiteral("FontHtml")) == 8 ? 0 : 1);
    const QString agenda = l.valore(QStringLiteral("Default"), QStringLiteral("FileAgenda"));
    Label4->setText(agenda.isEmpty() ? testoNessunFile() : agenda);
    lblCartellaDoc->setText(l.valore(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti")));
    const int uscita = l.numero(QStringLiteral("Stampa"), QStringLiteral("StampaOutput"));
    if (uscita >= 0 && uscita <= 2)
        optStampa[std::size_t(uscita)]->setChecked(true);
    optSovrascrivi[l.acceso(QStringLiteral("Stampa"), QStringLiteral("Sovrascrivi")) ? 1 : 0]->setChecked(true);
    txtdatiric->setPlainText(l.datiRicevitoria);
    txtpie->setText(l.valore(QStringLiteral("Stampa"), QStringLiteral("PieDiPagina")));
    Combo1->setCurrentIndex(l.numero(QStringLiteral("Stampa"), QStringLiteral("AllineaPie")));
    const QString sfondo = l.valore(QStringLiteral("Interfaccia"), QStringLiteral("FileSfondoMenu"));
    lblnomefile->setText(sfondo.isEmpty() ? testoSelezionaBmp() : sfondo);
    txtAggUrl->setText(l.valore(QStringLiteral("Archivio"), QStringLiteral("URLAgg")));

    cmbGiochi->addItems({QStringLiteral("Selezione rapida"), QStringLiteral("Seleziona tutti"),
                         QStringLiteral("Seleziona nessuno")});
    cmbGiochi->setCurrentIndex(0);
    for (int g = 0; g < 8; ++g) {
        auto *it = new QListWidgetItem(Principale::NomeGioco(g), ListView1);
        it->setIcon(Risorse::iconaGioco(g, false));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        it->setCheckState(l.acceso(QStringLiteral("GiochiAttivi"), Principale::SiglaGioco(g)) ? Qt::Checked
                                                                                              : Qt::Unchecked);
    }
    ListView1->scrollToItem(ListView1->item(0));

    for (int g = 0; g < 8; ++g)
        InizioGioco[std::size_t(g)] = l.numero(QStringLiteral("Archivio"), QStringLiteral("Inizio") + Principale::SiglaGioco(g));
    const int gioco = parentWidget() && qobject_cast<kvmain *>(parentWidget())
        ? static_cast<kvmain *>(parentWidget())->giocobarra : 0;
    tipog1->blockSignals(true);
    tipog1->setGioco(gioco);
    tipog1->blockSignals(false);
    cambiaGioco();
}

void cfgform::leggiFontStampante()
{
    const QString sezione = Combo2->currentText();
    if (sezione.isEmpty())
        return;
    lblFontNome->setText(Principale::LeggiIni(sezione, QStringLiteral("NomeFont"), QStringLiteral("Courier New")));
    lblFontDim->setText(Principale::LeggiIni(sezione, QStringLiteral("DimFont"), QStringLiteral("8")));
    const auto acceso = [&](const char *chiave) {
        return Vb::Val(Principale::LeggiIni(sezione, QLatin1String(chiave), QStringLiteral("0"))) > 0;
    };
    lblFontGrassetto->setText(testoSiNo(acceso("FontBold")));
    lblFontCorsivo->setText(testoSiNo(acceso("FontCors")));
}

void cfgform::impostaFont()
{
    const QString sezione = Combo2->currentText();
    if (sezione.isEmpty())
        return;
    modApiCommonDialog::ImpostaStampante(sezione);
    modApiCommonDialog::ImpostaCentratura(1, 30);
    QFont f(lblFontNome->text());
    f.setPointSize(std::max(1, int(Vb::Val(lblFontDim->text()))));
    f.setBold(lblFontGrassetto->text() == testoSiNo(true));
    f.setItalic(lblFontCorsivo->text() == testoSiNo(true));
    std::int32_t colore = 0;
    if (!modApiCommonDialog::ScegliFont(this, f, colore))
        return;
    lblFontNome->setText(f.family());
    lblFontDim->setText(QString::number(int(Vb::roundHalfEven(f.pointSizeF()))));
    lblFontGrassetto->setText(testoSiNo(f.bold()));
    lblFontCorsivo->setText(testoSiNo(f.italic()));
    // Written at once, whatever the dialog's answer later.
    if (Vb::IsNumeric(lblFontDim->text()))
        Principale::ScriviIni(sezione, QStringLiteral("DimFont"), QString::number(int(Vb::Val(lblFontDim->text()))));
    Principale::ScriviIni(sezione, QStringLiteral("NomeFont"), lblFontNome->text());
    Principale::ScriviIni(sezione, QStringLiteral("FontBold"), f.bold() ? QStringLiteral("1") : QStringLiteral("0"));
    Principale::ScriviIni(sezione, QStringLiteral("FontCors"), f.italic() ? QStringLiteral("1") : QStringLiteral("0"));
}

void cfgform::cambiaGioco()
{
    const int g = tipog1->gioco();
    ArchivioMostrato = Principale::ArchivioGioco(g);
    const int n = ArchivioMostrato ? ArchivioMostrato->NumeroEstrazioni : 0;
    // A game without draws gives the slider nothing to choose: it stays disabled and the
    // stored start is kept.
    Slider1->blockSignals(true);
    Slider1->setEnabled(n > 0);
    Slider1->setMinimum(n > 0 ? 1 : 0);
    Slider1->setMaximum(n);
    Slider1->setTickInterval(Configurazione::passoTacche(n));
    Slider1->setPageStep(Configurazione::passoTacche(n));
    Slider1->blockSignals(false);
    if (n > 0) {
        const int inizio = InizioGioco[std::size_t(g)];
        const int valore = inizio >= 1 && inizio <= n ? inizio : 1;
        Slider1->blockSignals(true);
        Slider1->setValue(valore);
        Slider1->blockSignals(false);
        cambiaSlider(valore);
    } else {
        lblestrinizio->setText(QString());
    }
    const QList<Configurazione::PresetInizio> preset = Configurazione::presetInizio(g);
    cmbIniPredef->clear();
    const bool con = !preset.isEmpty();
    if (con) {
        cmbIniPredef->addItem(modLanguage::TestoLingua("nessuno", "selezione", "Nessuno"));
        for (const Configurazione::PresetInizio &p : preset)
            cmbIniPredef->addItem(p.testo);
        cmbIniPredef->setCurrentIndex(0);
    }
    cmbIniPredef->setVisible(con);
    lblPredef->setVisible(con);
}

void cfgform::cambiaSlider(int valore)
{
    if (!ArchivioMostrato || ArchivioMostrato->NumeroEstrazioni < 1)
        return;
    lblestrinizio->setText(Configurazione::testoEstrazioneInizio(*ArchivioMostrato, valore));
    InizioGioco[std::size_t(tipog1->gioco())] = valore;
}

void cfgform::sceltaPreset(int indice)
{
    if (indice <= 0 || !ArchivioMostrato)
        return;
    const QList<Configurazione::PresetInizio> preset = Configurazione::presetInizio(tipog1->gioco());
    if (indice > preset.size())
        return;
    const int k = Configurazione::estrazioneDelGiorno(*ArchivioMostrato, preset[indice - 1].data);
    if (k == 0) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog"),
                                StringTable::testo(6004).value_or(QString()),
                                QLatin1String(kPagina), 64);
        return;
    }
    Slider1->setValue(k);
}

void cfgform::sceltaRapidaGiochi(int indice)
{
    if (indice != 1 && indice != 2)
        return;
    for (int i = 0; i < ListView1->count(); ++i)
        ListView1->item(i)->setCheckState(indice == 1 ? Qt::Checked : Qt::Unchecked);
}

Configurazione::Valori cfgform::valoriControlli() const
{
    Configurazione::Valori n = m_letti;
    for (const Casella &c : m_caselle)
        n.accendi(QLatin1String(c.sezione), c.chiave, c.casella->isChecked());
    for (int i = 1; i <= 11; ++i)
        n.accendi(QStringLiteral("RuoteDefault"), Principale::NomeRuota(i), SelezRuote1->Selected(i - 1));
    for (int i = 0; i < 5; ++i) {
        if (optSorte[std::size_t(i)]->isChecked())
            n.imposta(QStringLiteral("Generale"), QStringLiteral("SorteDefault"), QString::number(i + 1));
    }
    n.accendi(QStringLiteral("Archivio"), QStringLiteral("RitStorico"), OptSto[1]->isChecked());
    n.imposta(QStringLiteral("Generale"), QStringLiteral("FontHtml"),
              CmbHtml->currentIndex() == 0 ? QStringLiteral("8") : QStringLiteral("10"));
    n.imposta(QStringLiteral("Default"), QStringLiteral("FileAgenda"),
              Label4->text() == testoNessunFile() ? QString() : Label4->text());
    n.imposta(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti"), lblCartellaDoc->text());
    for (int i = 0; i < 3; ++i) {
        if (optStampa[std::size_t(i)]->isChecked())
            n.imposta(QStringLiteral("Stampa"), QStringLiteral("StampaOutput"), QString::number(i));
    }
    n.accendi(QStringLiteral("Stampa"), QStringLiteral("Sovrascrivi"), optSovrascrivi[1]->isChecked());
    n.datiRicevitoria = txtdatiric->toPlainText();
    n.imposta(QStringLiteral("Stampa"), QStringLiteral("PieDiPagina"), txtpie->text());
    n.imposta(QStringLiteral("Stampa"), QStringLiteral("AllineaPie"), QString::number(std::max(0, Combo1->currentIndex())));
    const QString sfondo = lblnomefile->text();
    n.imposta(QStringLiteral("Interfaccia"), QStringLiteral("FileSfondoMenu"),
              sfondo != testoSelezionaBmp() && QFileInfo(sfondo).isFile() ? sfondo : QString());
    for (int g = 0; g < 8; ++g)
        n.accendi(QStringLiteral("GiochiAttivi"), Principale::SiglaGioco(g), ListView1->item(g)->checkState() == Qt::Checked);
    for (int g = 0; g < 8; ++g)
        n.imposta(QStringLiteral("Archivio"), QStringLiteral("Inizio") + Principale::SiglaGioco(g),
                  QString::number(InizioGioco[std::size_t(g)]));
    n.imposta(QStringLiteral("Archivio"), QStringLiteral("URLAgg"), txtAggUrl->text());
    return n;
}

void cfgform::salva()
{
    bool qualcuno = false;
    for (int i = 0; i < ListView1->count(); ++i)
        qualcuno = qualcuno || ListView1->item(i)->checkState() == Qt::Checked;
    if (!qualcuno) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog"), modLanguage::TestoLingua("cfg4", "dialog"), QLatin1String(kPagina), 64);
        return;
    }
    const Configurazione::Valori nuovi = valoriControlli();
    QString errore;
    const bool scritto = Configurazione::scrivi(m_letti, nuovi, &errore);
    // The moon picture of the main window follows the flag at once.
    if (QWidget *w = parentWidget()) {
        if (auto *luna = w->findChild<QLabel *>(QStringLiteral("Image3")))
            LunaBarra::impostaVisibile(luna, Principale::FasiLuna() != 0);
    }
    if (!scritto) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua("errore", "dialog"), modLanguage::TestoLingua("cfg5", "dialog") + QStringLiteral("\r\n") + errore,
                                QLatin1String(kPagina), 16);
        m_letti = Configurazione::Valori::leggi();
        return;
    }
    m_letti = nuovi;
    const QString domanda = modLanguage::TestoLingua("cfg1", "dialog") + QStringLiteral("\r\n") + modLanguage::TestoLingua("cfg2", "dialog")
        + QStringLiteral("\r\n\r\n") + modLanguage::TestoLingua("cfg3", "dialog");
    const int r = modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("attenzione", "dialog"), domanda, 64 + 4, QStringLiteral("Sì"),
                                            QStringLiteral("No"));
    risposta = r == modMsgBox::Primo;
    hide();
}

// ---- The main window's command -----------------------------------------------------------------

void kvmain::ApriConfigurazione()
{
    bool riavvia = false;
    {
        cfgform f(this);
        f.SSTab2->setCurrentIndex(0);
        f.exec();
        riavvia = f.risposta;
    }
    if (riavvia) {
        restartKV = true;
        close();
    }
}

#include "massimi.h"

#include <stats/finestrestatistiche.h>
#include <stats/search/apriricerca.h>
#include <stats/search/ricerca.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/ctlnumsel.h>
#include <common/frmgrafico.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/chartcontrol.h>
#include <platform/chartdata.h>
#include <platform/flexgrid.h>
#include <systems/cl_sistema.h>
#include <systems/filesistema.h>
#include <usertables/cl_tabelle.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kPaginaClassifica =
    QStringLiteral("guida-in-linea-cerulvane/statistiche/classifica-ritardi-e-presenze-2");

QString nonCompletata()
{
    return modLanguage::TestoLingua("ricercanoncompl", "stat", "Ricerca non completata");
}

QComboBox *elenco(QWidget *padre, const char *nome, int primo, int ultimo, int scelto)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nome));
    for (int i = primo; i <= ultimo; ++i)
        c->addItem(QString::number(i));
    c->setCurrentIndex(scelto - primo);
    return c;
}

QRadioButton *opzione(QWidget *padre, const QString &nome, const QString &testo, QLayout *dove)
{
    auto *b = new QRadioButton(testo, padre);
    b->setObjectName(nome);
    dove->addWidget(b);
    return b;
}

QCheckBox *casella(QWidget *padre, const char *nome, const char *testo)
{
    auto *c = new QCheckBox(QString::fromUtf8(testo), padre);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// The wheels of a row's "Ruota" text ("Tu" for 1..10, the short names otherwise).
std::array<bool, 12> ruoteDiTesto(const QString &testo)
{
    std::array<bool, 12> r{};
    const QStringList parti = testo.split(QLatin1Char('.'));
    for (int i = 0; i < parti.size(); ++i) {
        if (i == 0 && parti[i] == QLatin1String("Tu"))
            std::fill(r.begin() + 1, r.begin() + 11, true);
        for (int w = 1; w <= 11; ++w)
            if (parti[i] == Principale::SiglaRuota(w))
                r[std::size_t(w)] = true;
    }
    return r;
}

} // namespace

massimi::massimi(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("massimi"));
    setCaption(QStringLiteral("Classifica Ritardi e Presenze"));
    paginahelp = kPaginaClassifica;

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    azioneTabelle = Toolbar1->addAction(QStringLiteral("Tabelle"));
    azioneTabelle->setObjectName(QStringLiteral("tabelle"));
    azioneTabelle->setToolTip(QStringLiteral("Esporta in una tabella utente"));
    azioneSistema = Toolbar1->addAction(QStringLiteral("Sistema"));
    azioneSistema->setObjectName(QStringLiteral("sistema"));
    azioneSistema->setToolTip(QStringLiteral("Esporta in un sistema"));
    azioneGrafico = Toolbar1->addAction(QStringLiteral("Grafico"));
    azioneGrafico->setObjectName(QStringLiteral("grafico"));
    Principale::ImpostaToolbar(*Toolbar1);
    abilitaComandi(false);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *scelte = new QWidget;
    auto *risultati = new QWidget;
    SSTab1->addTab(scelte, QStringLiteral("Opzioni"));
    SSTab1->addTab(risultati, QStringLiteral("Risultati"));

    Combo2 = new QComboBox(scelte);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Ambata"), QStringLiteral("Ambo"), QStringLiteral("Terno")});
    Combo2->setCurrentIndex(1);
    Combo3 = elenco(scelte, "Combo3", 1, 25, 5);
    Combo4 = elenco(scelte, "Combo4", 1, 100, 10);
    Combo1 = elenco(scelte, "Combo1", 2, 9, 2);
    std::array<QLabel *, 3> etichette{};
    auto *valori = new QGridLayout;
    const std::array<QComboBox *, 3> scelteValori{Combo2, Combo3, Combo4};
    const char *didascalie[] = {"Sorte:", "Numeri in una serie:", "Posizioni in classifica:"};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(didascalie[i]), scelte);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        valori->addWidget(l, i, 0);
        valori->addWidget(scelteValori[std::size_t(i)], i, 1);
        etichette[std::size_t(i)] = l;
    }

    auto *frame3 = new QGroupBox(QStringLiteral("Tipo ricerca"), scelte);
    auto *l3 = new QVBoxLayout(frame3);
    Option1[0] = opzione(frame3, QStringLiteral("Option1_0"), QStringLiteral("Ritardi"), l3);
    Option1[1] = opzione(frame3, QStringLiteral("Option1_1"), QStringLiteral("Presenze"), l3);
    Option1[0]->setChecked(true);
    auto *frame4 = new QGroupBox(QStringLiteral("Criterio"), scelte);
    auto *l4 = new QVBoxLayout(frame4);
    Option2[0] = opzione(frame4, QStringLiteral("Option2_0"), QStringLiteral("Massimi"), l4);
    Option2[1] = opzione(frame4, QStringLiteral("Option2_1"), QStringLiteral("Minimi"), l4);
    Option2[0]->setChecked(true);
    auto *frmRuote = new QGroupBox(QStringLiteral("Ruote (Lotto Italiano)"), scelte);
    frmRuote->setObjectName(QStringLiteral("frmRuote"));
    auto *lr = new QVBoxLayout(frmRuote);
    Option3[0] = opzione(frmRuote, QStringLiteral("Option3_0"), QStringLiteral("Singole"), lr);
    Option3[1] = opzione(frmRuote, QStringLiteral("Option3_1"), QStringLiteral("Unite"), lr);
    Option3[2] = opzione(frmRuote, QStringLiteral("Option3_2"), QStringLiteral("n Ruote"), lr);
    Option3[0]->setChecked(true);
    chkconsec = casella(frmRuote, "chkconsec", "Consecutive");
    auto *n = new QHBoxLayout;
    n->addWidget(Combo1);
    n->addWidget(chkconsec);
    lr->addLayout(n);

    chkunitefull = casella(scelte, "chkunitefull",
                           "Nel caso di ruote unite, non considerare estrazioni senza dati completi");
    chkunitefull->setEnabled(false);
    chkzeromais = casella(scelte, "chkzeromais",
                          "Considera nulli i ritardi delle combinazioni mai sortite nell'intervallo");
    chkjolly = casella(scelte, "chkjolly", "Considera numero jolly");
    Check2 = casella(scelte, "Check2", "Tabella completa");
    tipog1 = new tipog(scelte);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    auto *frame1 = new QGroupBox(QStringLiteral("Numeri vincolati (fissi):"), scelte);
    ctlNumSel1 = new ctlNumSel(frame1);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    (new QVBoxLayout(frame1))->addWidget(ctlNumSel1);
    CmdElabora = new QPushButton(QStringLiteral("Elabora"), scelte);
    CmdElabora->setObjectName(QStringLiteral("CmdElabora"));

    auto *cornici = new QHBoxLayout;
    cornici->addWidget(frame3);
    cornici->addWidget(frame4);
    cornici->addWidget(frmRuote);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(tipog1);
    sinistra->addLayout(valori);
    sinistra->addLayout(cornici);
    for (QWidget *w : {static_cast<QWidget *>(chkunitefull), static_cast<QWidget *>(chkzeromais),
                       static_cast<QWidget *>(chkjolly), static_cast<QWidget *>(Check2)})
        sinistra->addWidget(w);
    // The hint wraps: on one line it is wider than the options column at the window's size.
    auto *suggerimento = new QLabel(
        QStringLiteral("Selezionare i numeri in gioco tramite i parametri di ricerca del gioco considerato."), scelte);
    suggerimento->setObjectName(QStringLiteral("Label4(0)"));
    suggerimento->setWordWrap(true);
    sinistra->addWidget(suggerimento);
    sinistra->addStretch(1);
    auto *destra = new QVBoxLayout;
    destra->addWidget(frame1);
    destra->addStretch(1);
    destra->addWidget(CmdElabora, 0, Qt::AlignRight);
    auto *lscelte = new QHBoxLayout(scelte);
    lscelte->addLayout(sinistra, 1);
    lscelte->addLayout(destra);

    Label6 = new QLabel(risultati);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Text1 = new QPlainTextEdit(risultati);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(QFont(QStringLiteral("Courier New"), 9));
    Text1->setMaximumHeight(170);
    griglia = new FlexGrid;
    griglia->setObjectName(QStringLiteral("griglia"));
    Principale::ImpostaGriglia(*griglia, true, 1, 3, 1, 0);
    auto *lris = new QVBoxLayout(risultati);
    lris->addWidget(Label6);
    lris->addWidget(Text1);
    lris->addWidget(griglia, 1);

    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(2, 2, 2, 2);
    colonna->addWidget(Toolbar1);
    colonna->addWidget(SSTab1, 1);

    for (QRadioButton *b : Option3)
        connect(b, &QRadioButton::toggled, this, [this] { chkunitefull->setEnabled(Option3[1]->isChecked()); });
    connect(CmdElabora, &QPushButton::clicked, this, [this] { elabora(); });
    connect(azioneTabelle, &QAction::triggered, this, [this] { esportaTabella(); });
    connect(azioneSistema, &QAction::triggered, this, [this] { esportaSistema(); });
    connect(azioneGrafico, &QAction::triggered, this, [this] {
        if (frmGrafico *g = mostraGrafico())
            g->Show();
    });
    connect(griglia, &FlexGrid::MouseDown, this, &massimi::grigliaMouseDown);
    connect(griglia, &FlexGrid::DblClick, this, [this] {
        if (griglia->Col() == 2 && griglia->Row() > 0 && !griglia->Text().isEmpty())
            if (ricerca *r = ricercaDettagliata(griglia->Row()))
                r->setWindowState(0);
    });
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            setGioco(tipog1->gioco());
    });
    FinestreStatistiche::menuRuoteAlClic(this, {etichette[0], etichette[1], etichette[2]});
    setWidth(12000);
    setHeight(8400);
    setGioco(0);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
}

massimi::~massimi() = default;

void massimi::setGioco(int ngioco)
{
    m_gioco = ngioco;
    FinestreStatistiche::mostraBarra(ngioco);
    m_archivio = Principale::ArchivioGioco(ngioco);
    const bool lotto = ngioco == 0;
    for (QRadioButton *b : Option3)
        b->setEnabled(lotto);
    Combo1->setEnabled(lotto);
    const bool jolly = m_archivio && m_archivio->getNB() > 0;
    chkjolly->setChecked(false);
    chkjolly->setEnabled(jolly);
    const QSignalBlocker b(tipog1);
    tipog1->setGioco(ngioco);
    ctlNumSel1->setNumsbyStr(QString());
    ctlNumSel1->setGioco(ngioco);
}

void massimi::avviso(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"), testo, Avvisi::Icona::Informazione,
                   kPaginaClassifica);
}

void massimi::abilitaComandi(bool si)
{
    for (QAction *a : {azioneTabelle, azioneSistema, azioneGrafico})
        a->setEnabled(si);
}

bool massimi::chiedi(const QString &titolo, const QString &testo, int icona)
{
    return modMsgBox::MsgBoxPulsanti(this, titolo, testo, icona + 4, QStringLiteral("Sì"), QStringLiteral("No"))
           == modMsgBox::Primo;
}

// The fixed numbers: each must be an active number of the game.
bool massimi::verificaNumeri(ClassificaRitardi::Opzioni &o)
{
    o.vincolati.clear();
    QString testo = ctlNumSel1->getStrNums();
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, m_archivio->getNN(), numeri, 90, false))
        return false;
    for (int i = 1; i <= numeri.value(0) && i < numeri.size(); ++i) {
        const int x = numeri[i];
        if (x < 1 || x > m_archivio->getNN() || !m_archivio->getNumero(x)) {
            avviso(StringTable::testo(1565, "E' stato indicato come vincolo un numero non attivo nei parametri di ricerca o non "
                                 "valido nel tipo di gioco prescelto."));
            return false;
        }
        o.vincolati.push_back(x);
    }
    return true;
}

bool massimi::elabora()
{
    using namespace ClassificaRitardi;
    if (!m_archivio || (m_gioco == 0 && m_archivio->ErroreRuoteSel()))
        return false;
    QElapsedTimer orologio;
    orologio.start();
    Opzioni o;
    if (!verificaNumeri(o))
        return false;
    o.lunghezza = Combo3->currentIndex() + 1;
    o.sorte = Combo2->currentIndex() + 1;
    o.presenze = Option1[1]->isChecked();
    o.massimi = Option2[0]->isChecked();
    o.posizioni = Combo4->currentIndex() + 1;
    o.modo = m_gioco != 0 ? ModoRuote::Unite
             : Option3[0]->isChecked() ? ModoRuote::Singole
             : Option3[1]->isChecked() ? ModoRuote::Unite
                                       : ModoRuote::NRuote;
    o.nRuote = Combo1->currentIndex() + 2;
    o.consecutive = chkconsec->isChecked();
    o.tabellaCompleta = Check2->isChecked();
    o.jolly = chkjolly->isEnabled() && chkjolly->isChecked();
    o.zeroMaiSortite = chkzeromais->isChecked();
    o.uniteComplete = chkunitefull->isChecked();
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    const int ruote = Option3[2]->isChecked() && lotto ? lotto->contaRuoteSel(false) : 11;
    ModoRuote modoScelto = o.modo;
    if (Option3[2]->isChecked())
        o.modo = ModoRuote::NRuote; // the group check holds whatever the game
    const int attivi = m_archivio->ContaNumeriSel();
    switch (Verifica(o, attivi, ruote)) {
    case Rifiuto::VincoliOltreLunghezza:
        avviso(StringTable::testo(1566, "Indicato un numero di vincoli superiore alla lunghezza della serie."));
        return false;
    case Rifiuto::AttiviInsufficienti:
        avviso(StringTable::testo(1567, "Il numero di numeri attivi nei parametri di ricerca non è sufficiente per la lunghezza "
                             "scelta per le formazioni. Occorre escludere dal calcolo un numero di numeri inferiore."));
        return false;
    case Rifiuto::RuoteInsufficienti:
        avviso(StringTable::testo(7134, "Il numero di ruote selezionate è insufficiente per i parametri assegnati."));
        return false;
    case Rifiuto::SorteOltreLunghezza: {
        QString t = modLanguage::TestoLingua("sortenumeri", "dialog", "Per la sorte di %1 occorrono almeno %2 numeri.");
        avviso(t.replace(QStringLiteral("%2"), QString::number(o.sorte))
                   .replace(QStringLiteral("%1"), Principale::NomeSorte(o.sorte).value_or(QString())));
        return false;
    }
    case Rifiuto::PresenzeTerno:
        avviso(StringTable::testo(1569, "Per la ricerca per presenze, sorte di terno, si possono cercare combinazioni fino a "
                             "10 numeri."));
        return false;
    case Rifiuto::Nessuno:
        break;
    }
    o.modo = modoScelto;
    Progress &p = Notifiche::progresso();
    ProgressRun corsa(p, QString());
    PreparaArchivio(*m_archivio, o.sorte, p);
    Text1->clear();
    const QString titoloPrecedente = Label6->text();
    const QString titolo = FileSistema::nomeColonne(o.lunghezza) + QStringLiteral(" per ")
                           + Principale::NomeSorte(o.sorte).value_or(QString()) + QStringLiteral(" - ")
                           + Principale::NomeGioco(m_gioco);
    Label6->setText(titolo);
    QString resoconto = ResocontoClassifica::Intestazione(*m_archivio, o, attivi);
    Risultato nuovo = Cerca(*m_archivio, o, p);
    if (nuovo.errore != 0) {
        // The previous ranking stays, with its grid, title and commands.
        Label6->setText(titoloPrecedente);
        Text1->setPlainText(resoconto + ResocontoClassifica::Tempo(double(orologio.nsecsElapsed()) / 1e9));
        Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                       QStringLiteral("Errore %1:\r\n%2").arg(nuovo.errore).arg(nuovo.descrizioneErrore),
                       Avvisi::Icona::Errore, kPaginaClassifica);
        return true;
    }
    m_risultato = std::move(nuovo);
    m_opzioni = o;
    m_giocoClassifica = m_gioco;
    m_teoria = ResocontoClassifica::Calcola(*m_archivio, o, m_risultato.numeroRuote);
    resoconto += ResocontoClassifica::Esito(*m_archivio, o, m_risultato, m_teoria);
    SSTab1->setCurrentIndex(1);
    griglia->setTag(resoconto);
    riempiGriglia();
    resoconto += ResocontoClassifica::Tempo(double(orologio.nsecsElapsed()) / 1e9);
    abilitaComandi(!m_risultato.interrotto);
    if (m_risultato.interrotto) {
        Label6->setText(Label6->text() + QStringLiteral(" - ") + nonCompletata());
        resoconto += nonCompletata();
    }
    Text1->setPlainText(resoconto);
    return true;
}

void massimi::riempiGriglia()
{
    const cl_archivio &a = *Principale::ArchivioGioco(m_giocoClassifica);
    FlexGrid &g = *griglia;
    g.setVisible(false);
    const QStringList colonne = ResocontoClassifica::Colonne(m_opzioni);
    g.setRows(1);
    g.setCols(int(colonne.size()));
    Principale::RiempiRigaGriglia(g, 0, 0, colonne);
    g.setRows(int(m_risultato.righe.size()) + 1);
    for (std::size_t i = 0; i < m_risultato.righe.size(); ++i) {
        const int r = int(i) + 1;
        Principale::RiempiRigaGriglia(g, r, 0, ResocontoClassifica::Celle(a, m_opzioni, m_risultato.righe[i], r, m_teoria));
        g.setRow(r);
        g.setCol(0);
        g.setCellForeColor(0x00FF0000); // RGB(0, 0, 255)
    }
    const std::pair<const char *, std::uint32_t> colori[] = {{"Rc", Principale::ColoreEvidenza1},
                                                             {"Sto", Principale::ColoreEvidenza2},
                                                             {"Fre", Principale::ColoreEvidenza3}};
    for (const auto &[nome, colore] : colori) {
        const int c = int(colonne.indexOf(QLatin1String(nome)));
        if (c >= 0 && g.Rows() > 1)
            Principale::ColoraColonna(g, c, colore, 1);
    }
    Principale::CentraColonne(g);
    const QFontMetrics fm(font());
    for (int c = 0; c < g.Cols(); ++c) {
        int largo = 0;
        for (int r = 0; r < g.Rows(); ++r)
            largo = std::max(largo, fm.horizontalAdvance(g.TextMatrix(r, c)));
        g.setColWidth(c, largo * 15 + 140);
    }
    g.setRow(std::min(1, g.Rows() - 1));
    g.setVisible(true);
}

frmGrafico *massimi::mostraGrafico()
{
    if (m_risultato.righe.empty() || griglia->TextMatrix(1, 0).isEmpty())
        return nullptr;
    const cl_archivio &a = *Principale::ArchivioGioco(m_giocoClassifica);
    DatiGrafico dati;
    QStringList etichette{QString()};
    for (std::size_t i = 0; i < m_risultato.righe.size(); ++i) {
        const auto v = ResocontoClassifica::ValoriGrafico(a, m_risultato.righe[i]);
        dati.append({v[0], v[1], v[2], v[3], v[4]});
        etichette << QString::number(i + 1);
    }
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    g->TracciaBarre(dati, etichette, QString());
    g->setCaption(Label6->text() + QStringLiteral(" al ") + a.StrData(a.finric));
    const bool completa = m_opzioni.tabellaCompleta, presenze = m_opzioni.presenze;
    frmGrafico::mostraMenu(g->menudati, true);
    frmGrafico::mostraMenu(g->menutipo, true);
    g->mnudati[0]->setText(completa ? QStringLiteral("Ritardi (Attuale e Storico)") : QStringLiteral("Ritardo Attuale"));
    g->mnudati[0]->setEnabled(completa || !presenze);
    g->mnudati[1]->setEnabled(completa || presenze);
    g->mnudati[2]->setEnabled(completa);
    g->mnudati[3]->setEnabled(completa);
    g->mnudati[4]->setEnabled(false);
    g->mnudati[0]->setChecked(!presenze);
    g->mnudati[1]->setChecked(presenze);
    const char *legende[] = {"Ritardo", "Storico", "Frequenza", "Rit/Sto", "ICs"};
    for (int s = 1; s <= 5; ++s)
        g->MSChart1->setColumnLabel(s, QString::fromLatin1(legende[s - 1]));
    g->MSChart1->setShowLegend(true);
    g->MSChart1->setFontName(QStringLiteral("Arial"));
    g->MSChart1->setSeriesHidden(1, presenze);
    g->MSChart1->setSeriesHidden(2, presenze || !completa);
    g->MSChart1->setSeriesHidden(3, !presenze);
    g->MSChart1->setSeriesHidden(4, true);
    g->MSChart1->setSeriesHidden(5, true);
    g->MSChart1->setStacking(!presenze);
    g->MSChart1->setCategoryFont(QFont(QStringLiteral("Arial"), 7));
    return g;
}

bool massimi::esportaSistema()
{
    if (!chiedi(QStringLiteral("Esportazione Sistema"),
                QStringLiteral("Esportare le formazioni della tabella in un sistema Cerulvane ?"), 32))
        return false;
    cl_sistema s;
    for (int r = 1; r < griglia->Rows(); ++r)
        if (!griglia->TextMatrix(r, 2).isEmpty())
            s.addFormazioneSil(griglia->TextMatrix(r, 2), true);
    return s.salvaSistema();
}

bool massimi::esportaTabella()
{
    if (!chiedi(QStringLiteral("Esportazione tabella"),
                QStringLiteral("Si desidera esportare le formazioni dei risultati della ricerca in una tabella utente?"),
                32))
        return false;
    // The ranking's own game, whatever the selector shows now.
    const int n = Principale::ArchivioGioco(m_giocoClassifica)->getNN();
    cl_tabelle *t = Principale::TabelleDaNumeri(n);
    if (!t)
        return false;
    if (t->numTabelle == 0)
        t->LetturaTabelle();
    if (!t->CreaTabellaNuova())
        return false;
    for (int r = 1; r < griglia->Rows(); ++r)
        if (!griglia->TextMatrix(r, 2).isEmpty())
            t->AddFormazione(t->numTabelle, griglia->TextMatrix(r, 2));
    if (!t->ScriviTabelle())
        return false;
    Avvisi::mostra(QStringLiteral("Esportazione tabella"),
                   QStringLiteral("Tabella creata nel set di tabelle per giochi a %1 numeri.").arg(n),
                   Avvisi::Icona::Informazione, kPaginaClassifica);
    return true;
}

ricerca *massimi::ricercaDettagliata(int riga)
{
    if (riga < 1 || riga >= griglia->Rows() || griglia->TextMatrix(riga, 2).isEmpty())
        return nullptr;
    const QString formazione = griglia->TextMatrix(riga, 2);
    const QString ruote = griglia->TextMatrix(riga, 1);
    int g = 0;
    for (int k = 1; k <= 7 && g == 0; ++k)
        if (Principale::SiglaGioco(k) == ruote)
            g = k;
    const QString dove = g == 0 ? QStringLiteral(" su ") + ruote
                                : QStringLiteral(" sul ") + Principale::NomeGioco(g);
    if (!chiedi(QStringLiteral("Ricerca Statistica"),
                QStringLiteral("Si desidera effettuare una ricerca statistica dettagliata\r\nper la formazione ")
                    + formazione + QStringLiteral(" per la sorte di ")
                    + Principale::NomeSorte(m_opzioni.sorte).value_or(QString()) + dove + QStringLiteral(" ?"),
                64))
        return nullptr;
    if (g == 0)
        if (cl_archivio *lotto = Principale::ArchivioGioco(0)) {
            const std::array<bool, 12> scelte = ruoteDiTesto(ruote);
            for (int w = 1; w <= 11; ++w)
                lotto->setRuotaSel(w, scelte[std::size_t(w)]);
        }
    ricerca *r = ApriRicercaFormazione(FinestraFiglia::areaMdi(), g, formazione);
    r->Combo3->setCurrentIndex(m_opzioni.sorte - 1);
    return r;
}

void massimi::grigliaMouseDown(int button, int, double, double)
{
    FlexGrid &g = *griglia;
    if (button == 2) {
        if (!g.TextMatrix(1, 0).isEmpty())
            StrumentiTabelle::MenuTabellaAlMouse();
        return;
    }
    const int c = g.MouseCol(), r = g.MouseRow();
    if (button != 1 || c < 0 || g.Rows() < 2)
        return;
    if (r == 0) {
        m_discendente = !m_discendente;
        if (g.TextMatrix(0, c) == QLatin1String("Ultima")) {
            StrumentiTabelle::OrdinaPerData(g, c, 1, g.Rows() - 1, !m_discendente);
            return;
        }
        bool numero = false;
        QLocale().toDouble(g.TextMatrix(1, c), &numero);
        using O = GridSnapshot::Ordine;
        StrumentiTabelle::OrdinaConFreccia(g, 0, c, m_discendente, numero ? O::NumericoCrescente : O::TestoCrescente,
                                           numero ? O::NumericoDecrescente : O::TestoDecrescente);
        return;
    }
    if (c == 2 && !g.TextMatrix(r, 2).isEmpty())
        FinestreStatistiche::trascina(griglia, g.TextMatrix(r, 2) + QLatin1Char('\t') + g.TextMatrix(r, 1));
}

#include "agenuova.h"

#include <common/ctlnumsel.h>
#include <common/frminput.h>
#include <common/frmsistop.h>
#include <common/listaspunte.h>
#include <common/selezruote.h>
#include <common/tabesp.h>
#include <common/txteuro.h>
#include <controls/vqbuttons_h.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/safefile.h>
#include <script/library/progressionefile.h>
#include <systems/cl_sistema.h>
#include <systems/frmselposte.h>
#include <usertables/cl_tabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace EditoreGiocata;

constexpr int kMassimoFormazioniSistema = 500;

QString testo(const char *chiave, const char *sezione) { return modLanguage::TestoLingua(chiave, sezione); }

// The tab pictures: a red cross (not valid) and a green tick (valid).
QIcon iconaScheda(bool valida)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter d(&p);
    d.setRenderHint(QPainter::Antialiasing);
    d.setPen(QPen(valida ? QColor(0, 150, 0) : QColor(200, 0, 0), 2.5));
    if (valida)
        d.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
    else {
        d.drawLine(4, 4, 12, 12);
        d.drawLine(12, 4, 4, 12);
    }
    return QIcon(p);
}

QPushButton *pulsante(const QString &t, const char *nome, QWidget *padre)
{
    auto *b = new QPushButton(t, padre);
    b->setObjectName(QLatin1String(nome));
    return b;
}

const char *const kTipi[] = {"M - Ambata", "A - Ambo", "T - Terno", "Q - Quaterna", "C - Cinquina",
                             "D1 - Estratto det.", "D2 - Estratto det.", "D3 - Estratto det.",
                             "D4 - Estratto det.", "D5 - Estratto det.", "B - Ambetto"};
const char *const kDieci[] = {"10,00 €", "5,00 €", "4,00 €", "3,00 €", "2,00 €", "1,00 €", "0,50 €"};

} // namespace

QString agenuova::paginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/funzioni/agenda-giocate-237"); }

agenuova::agenuova(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("agenuova"));
    setWindowTitle(testo("nuovag", "agenda"));
    paginahelp = paginaAiuto();
    auto *v = new QVBoxLayout(this);
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(schedaNumeri(), iconaScheda(false), QStringLiteral("Data / Numeri / Ruote"));
    SSTab2->addTab(schedaPoste(), iconaScheda(false), QStringLiteral("Poste / Durata Gioco"));
    v->addWidget(SSTab2);
    lblhelp = new QLabel(this);
    lblhelp->setObjectName(QStringLiteral("lblhelp"));
    lblhelp->setWordWrap(true);
    lblhelp->setMinimumHeight(36);
    lblhelp->setStyleSheet(QStringLiteral("color: #a00000;"));
    v->addWidget(lblhelp);
    auto *riga = new QHBoxLayout;
    CmdSvuota = new vqButtons_H(testo("svuotaU1", "singlewords"), this);
    CmdSvuota->setObjectName(QStringLiteral("CmdSvuota"));
    CmdSvuota->setPictureId(2407);
    CmdOk = new vqButtons_H(testo("inserisciU1", "singlewords"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(testo("annulla", "operazioni"), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    riga->addWidget(CmdSvuota);
    riga->addStretch(1);
    for (vqButtons_H *b : {CmdOk, CmdAnnulla}) {
        b->setMinimumSize(95, 36);
        riga->addWidget(b);
    }
    v->addLayout(riga);

    connect(CmdOk, &vqButtons_H::Click, this, &agenuova::ok);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &agenuova::annulla);
    connect(CmdSvuota, &vqButtons_H::Click, this, &agenuova::svuota);
    connect(SSTab2, &QTabWidget::currentChanged, this, [this](int i) { verificapannello(i + 1); });

    DTPicker1->setDate(QDate::currentDate());
    Option1[0]->setChecked(true);
    modoCambiato();
    Option3[0]->setChecked(true);
    sorgenteCambiata();
    scriviPoste(1);
}

QWidget *agenuova::schedaNumeri()
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    g->addWidget(new QLabel(QStringLiteral("Data"), w), 0, 0);
    DTPicker1 = new QDateEdit(w);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Note"), w), 1, 0);
    Text3 = new QPlainTextEdit(w);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("Note relative alla giocata"));
    Text3->setMaximumHeight(54);
    g->addWidget(Text3, 1, 1, 1, 3);
    auto *sorgenti = new QHBoxLayout;
    const char *nomi[] = {"Formazione", "Sistema", "Tabella"};
    for (std::size_t i = 0; i < Option3.size(); ++i) {
        Option3[i] = new QRadioButton(QLatin1String(nomi[i]), w);
        Option3[i]->setObjectName(QStringLiteral("Option3(%1)").arg(i));
        sorgenti->addWidget(Option3[i]);
        connect(Option3[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sorgenteCambiata();
        });
    }
    Option3[0]->setToolTip(QStringLiteral("Indica i numeri della formazione da giocare"));
    Option3[1]->setToolTip(QStringLiteral("Inserisce nell'agenda le formazioni di un sistema"));
    CmdSist = pulsante(QStringLiteral("Sistema..."), "CmdSist", w);
    Command3 = pulsante(QStringLiteral("Tabella..."), "Command3", w);
    CmdListClear = pulsante(testo("svuotaU1", "singlewords"), "CmdListClear", w);
    sorgenti->addWidget(CmdSist);
    sorgenti->addWidget(Command3);
    sorgenti->addWidget(CmdListClear);
    sorgenti->addStretch(1);
    g->addLayout(sorgenti, 2, 0, 1, 4);
    ctlNumSel1 = new ctlNumSel(w);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    g->addWidget(ctlNumSel1, 3, 0, 1, 3);
    List2 = new QListWidget(w);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    g->addWidget(List2, 4, 0, 1, 3);
    auto *ruote = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Giocata a Tutte"), w);
    Check1->setObjectName(QStringLiteral("Check1"));
    SelezRuote1 = new SelezRuote(w);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    ruote->addWidget(Check1);
    ruote->addWidget(SelezRuote1);
    ruote->addStretch(1);
    g->addLayout(ruote, 3, 3, 2, 1);

    connect(ctlNumSel1, &ctlNumSel::selezione, this, [this] {
        scriviTotale();
        verificapannello(1);
        verificapannello(2);
    });
    connect(SelezRuote1, &SelezRuote::Click, this, [this](int) {
        scriviTotale();
        verificapannello(1);
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        SelezRuote1->setEnabled(!on);
        scriviTotale();
        verificapannello(1);
    });
    connect(CmdListClear, &QPushButton::clicked, this, [this] {
        List2->clear();
        scriviTotale();
        verificapannello(1);
    });
    connect(CmdSist, &QPushButton::clicked, this, &agenuova::daSistema);
    connect(Command3, &QPushButton::clicked, this, &agenuova::daTabella);
    return w;
}

QWidget *agenuova::schedaPoste()
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    auto *modi = new QHBoxLayout;
    Option1[0] = new QRadioButton(QStringLiteral("Poste fisse"), w);
    Option1[1] = new QRadioButton(QStringLiteral("Poste a progressione"), w);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        modi->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                modoCambiato();
                verificapannello(2);
            }
        });
    }
    cmdPoste = pulsante(QStringLiteral("Poste..."), "cmdPoste", w);
    cmdPoste->setToolTip(QStringLiteral("Selettore poste di gioco"));
    modi->addStretch(1);
    modi->addWidget(cmdPoste);
    v->addLayout(modi);

    auto *righe = new QHBoxLayout;
    frameFisse = new QGroupBox(QStringLiteral("Poste fisse"), w);
    auto *f = new QGridLayout(frameFisse);
    for (int k = 1; k <= 11; ++k) {
        QCheckBox *c = Check2[std::size_t(k - 1)] = new QCheckBox(QLatin1String(kTipi[k - 1]), frameFisse);
        c->setObjectName(QStringLiteral("Check2(%1)").arg(k - 1));
        f->addWidget(c, k - 1, 0);
        connect(c, &QCheckBox::clicked, this, [this, k] { tipoCliccato(k); });
    }
    for (std::size_t i = 0; i < txtEuro1.size(); ++i) {
        txtEuro1[i] = new txteuro(frameFisse);
        txtEuro1[i]->setObjectName(QStringLiteral("txtEuro1(%1)").arg(i));
        txtEuro1[i]->setMinimumWidth(72);
        f->addWidget(txtEuro1[i], i <= 4 ? int(i) : (i == 5 ? 5 : 10), 1);
        connect(txtEuro1[i], &txteuro::Change, this, [this] {
            scriviTotale();
            verificapannello(2);
        });
    }
    auto *dieci = new QGroupBox(QStringLiteral("10eLotto"), frameFisse);
    auto *d = new QVBoxLayout(dieci);
    for (std::size_t i = 0; i < Check3.size(); ++i) {
        Check3[i] = new QCheckBox(QString::fromUtf8(kDieci[i]), dieci);
        Check3[i]->setObjectName(QStringLiteral("Check3(%1)").arg(i));
        d->addWidget(Check3[i]);
        connect(Check3[i], &QCheckBox::clicked, this, [this] {
            scriviTotale();
            verificapannello(2);
        });
    }
    dieci->setVisible(false);
    f->addWidget(dieci, 0, 2, 11, 1);
    righe->addWidget(frameFisse);

    frameProgress = new QGroupBox(QStringLiteral("Poste a progressione"), w);
    auto *p = new QGridLayout(frameProgress);
    for (int k = 1; k <= 11; ++k) {
        QRadioButton *o = Option2[std::size_t(k - 1)] = new QRadioButton(nomeTipo(k), frameProgress);
        o->setObjectName(QStringLiteral("Option2(%1)").arg(k - 1));
        p->addWidget(o, k - 1, 0);
        connect(o, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                scriviPoste(k);
        });
    }
    lblprog = new QLabel(frameProgress);
    lblprog->setObjectName(QStringLiteral("lblprog"));
    p->addWidget(lblprog, 0, 1, 1, 3);
    List1 = new QListWidget(frameProgress);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    p->addWidget(List1, 1, 1, 9, 3);
    CmdNewVal = pulsante(QStringLiteral("+"), "CmdNewVal", frameProgress);
    CmdNewVal->setToolTip(QStringLiteral("Aggiungi una posta"));
    CmdDelVal = pulsante(QStringLiteral("-"), "CmdDelVal", frameProgress);
    CmdDelVal->setToolTip(QStringLiteral("Elimina la posta"));
    CmdAddProg = pulsante(QStringLiteral("Da file..."), "CmdAddProg", frameProgress);
    CmdAddProg->setToolTip(QStringLiteral("Aggiungi una progressione da file"));
    p->addWidget(CmdNewVal, 10, 1);
    p->addWidget(CmdDelVal, 10, 2);
    p->addWidget(CmdAddProg, 10, 3);
    righe->addWidget(frameProgress, 1);
    Option2[0]->setChecked(true);
    v->addLayout(righe);

    auto *liste = new QGridLayout;
    Combo2 = new QComboBox(w);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems(vociDurata());
    Combo1 = new QComboBox(w);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(vociMultiplo());
    cmbInterr = new QComboBox(w);
    cmbInterr->setObjectName(QStringLiteral("cmbInterr"));
    cmbInterr->setToolTip(QStringLiteral("Condizione di interruzione del gioco"));
    cmbInterr->addItems(vociInterruzione());
    liste->addWidget(new QLabel(QStringLiteral("Durata gioco:"), w), 0, 0);
    liste->addWidget(Combo2, 0, 1);
    liste->addWidget(new QLabel(QStringLiteral("G. multiple:"), w), 1, 0);
    liste->addWidget(Combo1, 1, 1);
    liste->addWidget(new QLabel(testo("interrompiU1", "singlewords") + QLatin1Char(':'), w), 2, 0);
    liste->addWidget(cmbInterr, 2, 1);
    Label5 = new QLabel(w);
    Label5->setObjectName(QStringLiteral("Label5"));
    lblspesatot = new QLabel(w);
    lblspesatot->setObjectName(QStringLiteral("lblspesatot"));
    liste->addWidget(new QLabel(QStringLiteral("Spesa bolletta"), w), 0, 2);
    liste->addWidget(Label5, 0, 3);
    liste->addWidget(new QLabel(QStringLiteral("Spesa Totale"), w), 1, 2);
    liste->addWidget(lblspesatot, 1, 3);
    v->addLayout(liste);

    connect(cmdPoste, &QPushButton::clicked, this, &agenuova::selettorePoste);
    connect(CmdNewVal, &QPushButton::clicked, this, &agenuova::nuovaPosta);
    connect(CmdDelVal, &QPushButton::clicked, this, &agenuova::eliminaPosta);
    connect(CmdAddProg, &QPushButton::clicked, this, &agenuova::caricaProgressione);
    return w;
}

Stato agenuova::stato() const
{
    Stato s;
    s.data = Vb::fromDate(DTPicker1->date());
    s.note = Text3->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    s.sorgente = Option3[1]->isChecked() ? Sorgente::Sistema : (Option3[2]->isChecked() ? Sorgente::Tabella : Sorgente::Formazione);
    for (int x = 1; x <= 90; ++x)
        if (ctlNumSel1->getNumero(x))
            s.numeri.push_back(x);
    for (int i = 0; i < List2->count(); ++i)
        s.formazioni << List2->item(i)->text();
    s.tutte = Check1->isChecked();
    for (int w = 1; w <= 11; ++w)
        s.ruote[std::size_t(w)] = SelezRuote1->Selected(w - 1);
    s.progressione = Option1[1]->isChecked();
    for (int k = 1; k <= 11; ++k)
        s.tipi[std::size_t(k)] = Check2[std::size_t(k - 1)]->isChecked();
    for (std::size_t i = 0; i < txtEuro1.size(); ++i)
        s.poste[i] = txtEuro1[i]->valore();
    for (std::size_t i = 0; i < Check3.size(); ++i)
        s.dieci[i] = Check3[i]->isChecked();
    s.matrice = m_matrice;
    s.durata = Combo2->currentIndex();
    s.multiplo = Combo1->currentIndex();
    s.interruzione = cmbInterr->currentIndex();
    return s;
}

void agenuova::impostaStato(const Stato &s)
{
    DTPicker1->setDate(Vb::toDate(s.data));
    Text3->setPlainText(QString(s.note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Option3[int(s.sorgente)]->setChecked(true);
    for (int x = 1; x <= 90; ++x)
        ctlNumSel1->setNumero(x, false, true);
    for (int x : s.numeri)
        ctlNumSel1->setNumero(x, true, true);
    List2->clear();
    List2->addItems(s.formazioni);
    QList<bool> ruote(12, false);
    for (int w = 1; w <= 11; ++w)
        ruote[w] = s.ruote[std::size_t(w)];
    SelezRuote1->copiaSel(ruote);
    Check1->setChecked(s.tutte);
    SelezRuote1->setEnabled(!s.tutte);
    for (int k = 1; k <= 11; ++k)
        Check2[std::size_t(k - 1)]->setChecked(s.tipi[std::size_t(k)]);
    for (std::size_t i = 0; i < txtEuro1.size(); ++i)
        txtEuro1[i]->setValore(s.poste[i]);
    bool dieci = false;
    for (std::size_t i = 0; i < Check3.size(); ++i) {
        Check3[i]->setChecked(s.dieci[i]);
        dieci = dieci || s.dieci[i];
    }
    Check3[0]->parentWidget()->setVisible(dieci);
    m_matrice = s.matrice;
    Option1[s.progressione ? 1 : 0]->setChecked(true);
    modoCambiato();
    for (int k = 1; k <= 11; ++k)
        if (s.progressione && quantePoste(m_matrice, k) > 0) {
            Option2[std::size_t(k - 1)]->setChecked(true);
            break;
        }
    scriviPoste(tipoScelto());
    Combo2->setCurrentIndex(s.durata);
    Combo1->setCurrentIndex(s.multiplo);
    cmbInterr->setCurrentIndex(s.interruzione);
    scriviTotale();
    verificapannello(1);
    verificapannello(2);
}

bool agenuova::verificapannello(int pannello)
{
    const Stato s = stato();
    const Verifica v = pannello == 1 ? verificaNumeri(s) : verificaPoste(s, tipoScelto() == 11);
    lblhelp->setText(v.messaggio.trimmed());
    if (pannello == 2 && s.progressione)
        for (int k = 1; k <= 11; ++k) {
            QRadioButton *o = Option2[std::size_t(k - 1)];
            o->setText(titoloOpzione(m_matrice, k));
            QFont f = o->font();
            f.setBold(quantePoste(m_matrice, k) > 0);
            o->setFont(f);
        }
    SSTab2->setTabIcon(pannello - 1, iconaScheda(v.valido));
    m_valido[std::size_t(pannello)] = v.valido;
    return v.valido;
}

void agenuova::scriviTotale()
{
    const Stato s = stato();
    Label5->setText(Principale::FormatoValuta(spesaBolletta(s)) + QStringLiteral(" €"));
    lblspesatot->setText(Principale::FormatoValuta(spesaTotale(s)) + QStringLiteral(" €"));
}

int agenuova::tipoScelto() const
{
    for (int k = 1; k <= 11; ++k)
        if (Option2[std::size_t(k - 1)]->isChecked())
            return k;
    return 1;
}

void agenuova::scriviPoste(int tipo)
{
    List1->clear();
    List1->addItems(righePoste(m_matrice, tipo));
    lblprog->setText(List1->count() == 0 ? testo("ageprog2", "agenda") : testo("ageprog1", "agenda") + QLatin1Char(' ') + nomeTipo(tipo));
    CmdDelVal->setEnabled(Option1[1]->isChecked() && List1->count() > 0);
}

void agenuova::sorgenteCambiata()
{
    const bool formazione = Option3[0]->isChecked();
    List2->setVisible(!formazione);
    CmdListClear->setVisible(!formazione);
    ctlNumSel1->setVisible(formazione);
    CmdSist->setEnabled(Option3[1]->isChecked());
    Command3->setEnabled(Option3[2]->isChecked());
    List2->clear();
    verificapannello(1);
}

void agenuova::modoCambiato()
{
    const bool progressione = Option1[1]->isChecked();
    for (int k = 1; k <= 11; ++k)
        Check2[std::size_t(k - 1)]->setEnabled(!progressione);
    for (int k = 1; k <= 11; ++k)
        if (!progressione)
            tipoCliccato(k);
    if (progressione)
        for (txteuro *t : txtEuro1)
            t->setEnabled(false);
    for (QRadioButton *o : Option2)
        o->setEnabled(progressione);
    for (QWidget *c : std::initializer_list<QWidget *>{List1, CmdNewVal, CmdAddProg})
        c->setEnabled(progressione);
    CmdDelVal->setEnabled(progressione && List1->count() > 0);
    Combo2->setEnabled(!progressione);
}

void agenuova::tipoCliccato(int tipo)
{
    const auto spunta = [this](int k) { return Check2[std::size_t(k - 1)]->isChecked(); };
    if (tipo >= 6 && tipo <= 10) {
        const bool una = spunta(6) || spunta(7) || spunta(8) || spunta(9) || spunta(10);
        txtEuro1[5]->setEnabled(una && !Option1[1]->isChecked());
        if (!una)
            txtEuro1[5]->setValore(0);
    } else {
        txteuro *t = txtEuro1[std::size_t(casella(tipo))];
        t->setEnabled(spunta(tipo) && !Option1[1]->isChecked());
        if (!spunta(tipo))
            t->setValore(0);
    }
    scriviTotale();
    verificapannello(2);
}

void agenuova::nuovaPosta()
{
    const int k = tipoScelto();
    if (quantePoste(m_matrice, k) >= GiocataAgenda::kColpi)
        return;
    QString risposta;
    const QString domanda = testo("age3", "agenda") + QLatin1Char(' ') + nomeTipo(k) + QLatin1Char(' ') + testo("age4", "agenda")
                            + QLatin1Char(' ') + QString::number(quantePoste(m_matrice, k) + 1);
    if (!Principale::InputTesto(QString(), testo("age2", "agenda"), domanda, risposta, QString(), this))
        return;
    if (!aggiungiPosta(m_matrice, k, Principale::ValutaDaTesto(risposta)))
        return;
    scriviPoste(k);
    verificapannello(2);
}

void agenuova::eliminaPosta()
{
    const int k = tipoScelto();
    const int p = List1->currentRow() + 1;
    if (p < 1 || quantePoste(m_matrice, k) == 0)
        return;
    const QString domanda = testo("age1", "agenda") + QLatin1Char(' ') + QString::number(p) + QStringLiteral("\r\n")
                            + Principale::FormatoValuta(m_matrice[std::size_t((k - 1) + 11 * p)]) + QStringLiteral("  € ?");
    if (modMsgBox::MsgBoxPulsanti(this, testo("richconferma", "dialog"), domanda, 32 + 4, QStringLiteral("Sì"), QStringLiteral("No"))
        != modMsgBox::Primo)
        return;
    EditoreGiocata::eliminaPosta(m_matrice, k, p);
    scriviPoste(k);
    verificapannello(2);
}

void agenuova::caricaProgressione()
{
    const int k = tipoScelto();
    QString file;
    if (modCvDialog::DialogoApri(file, modLanguage::TestoLingua("progress", "filtrifiles", "Progressioni (*.pgs)|*.pgs"),
                                 testo("ageprog3", "agenda"), QStringLiteral("pgs"), this)) {
        QByteArray dati;
        QString errore;
        const Caricamento c = SafeFile::loadAtMost(file, ProgressioneFile::kMassimoByte, &dati, &errore)
                                  ? EditoreGiocata::caricaProgressione(m_matrice, k, dati)
                                  : Caricamento::Illeggibile;
        if (c == Caricamento::Troppe) {
            modCvDialog::MsgBoxHelp(this, testo("errore", "dialog"), testo("ageprog4", "agenda"), paginaAiuto(), 64);
            return;
        }
        if (c == Caricamento::Illeggibile)
            modCvDialog::MsgBoxHelp(this, testo("errore", "dialog"),
                                    QStringLiteral("Il file ") + file + QStringLiteral(" non è una progressione leggibile: "
                                                                                       "le poste non sono cambiate.")
                                        + (errore.isEmpty() ? QString() : QStringLiteral("\r\n") + errore),
                                    paginaAiuto(), 64);
    }
    scriviPoste(k);
    verificapannello(2);
}

void agenuova::selettorePoste()
{
    frmSelPoste d(this);
    for (int r = 1; r <= 7; ++r)
        d.setvalori(txtEuro1[std::size_t(r - 1)]->valore(), r);
    d.exec();
    if (!d.risposta)
        return;
    for (int r = 1; r <= 7; ++r) {
        const Vb::Currency totale = d.parziale(r);
        txtEuro1[std::size_t(r - 1)]->setValore(totale);
        if (r == 6)
            continue;
        const int tipo = r == 7 ? 11 : r;
        Check2[std::size_t(tipo - 1)]->setChecked(totale > 0);
        tipoCliccato(tipo);
        txtEuro1[std::size_t(r - 1)]->setValore(totale);
    }
    scriviTotale();
    verificapannello(2);
}

bool agenuova::aggiungiFormazioniSistema(const QStringList &scelte, const QString &nomeSistema, int totali)
{
    if (scelte.size() > kMassimoFormazioniSistema) {
        modCvDialog::MsgBoxHelp(this, testo("errore", "dialog"), testo("age9", "agenda"), paginaAiuto(), 64);
        return false;
    }
    List2->addItems(scelte);
    Text3->setPlainText(modLanguage::TestoLingua("formdelsistema", "sistemi") + QLatin1Char(' ') + nomeSistema
                        + QStringLiteral(" -  (%1) ").arg(scelte.size()) + modLanguage::TestoLingua("formazioni", "selezione"));
    (void)totali;
    scriviTotale();
    verificapannello(1);
    return true;
}

void agenuova::daSistema()
{
    cl_sistema s;
    QString nome;
    if (s.apriSistema(nome)) {
        tabesp d(this);
        for (std::int32_t i = 1; i <= s.numeroserie; ++i)
            d.List1->AddItem(s.getStringa(i));
        for (vqButtons_H *b : d.CmdTutti)
            b->setVisible(true);
        d.setWindowTitle(testo("selezformazioni2", "dialog"));
        d.Label1->setText(testo("age10", "agenda"));
        d.CmdEsporta->setCaption(QStringLiteral("Ok"));
        d.exec();
        if (d.risposta) {
            QStringList scelte;
            for (int i = 0; i < d.List1->ListCount(); ++i)
                if (d.List1->Selected(i))
                    scelte << d.List1->List(i);
            aggiungiFormazioniSistema(scelte, s.nomeFileSist, int(s.numeroserie));
        }
    }
    scriviTotale();
    verificapannello(1);
}

void agenuova::daTabella()
{
    cl_tabelle *tabelle = Principale::TabelleDaNumeri(90);
    if (!tabelle)
        return;
    if (tabelle->numTabelle == 0)
        tabelle->LetturaTabelle();
    frmSistOp o(this);
    o.setWindowTitle(testo("age6", "agenda"));
    o.Label1->setText(testo("age5", "agenda"));
    for (int t = 1; t <= tabelle->numTabelle; ++t)
        o.Combo1->addItem(tabelle->getNome(t));
    o.Combo1->setCurrentIndex(0);
    o.exec();
    if (o.risposta && tabelle->numTabelle > 0) {
        const int t = o.Combo1->currentIndex() + 1;
        tabesp d(this);
        for (int f = 1; f <= tabelle->getNumForm(t); ++f)
            for (int s = 1; s <= tabelle->getNumSottoForm(t, f); ++s)
                d.List1->AddItem(tabelle->getFormazione(t, f, s));
        d.setWindowTitle(testo("selezformazioni2", "dialog"));
        d.Label1->setText(testo("selezformazioni3", "dialog"));
        d.exec();
        if (d.risposta)
            for (int i = 0; i < d.List1->ListCount(); ++i)
                if (d.List1->Selected(i))
                    List2->addItem(d.List1->List(i));
    }
    verificapannello(1);
}

void agenuova::svuota()
{
    for (int k = 1; k <= 11; ++k)
        Check2[std::size_t(k - 1)]->setChecked(false);
    for (txteuro *t : txtEuro1)
        t->setValore(0);
    DTPicker1->setDate(QDate::currentDate());
    List2->clear();
    Option3[0]->setChecked(true);
    SelezRuote1->selTutte(false);
    for (int x = 1; x <= 90; ++x)
        ctlNumSel1->setNumero(x, false);
    for (int k = 1; k <= 11; ++k)
        tipoCliccato(k);
}

void agenuova::soloFormazione()
{
    Option3[0]->setChecked(true);
    Option3[1]->setEnabled(false);
    Option3[2]->setEnabled(false);
}

void agenuova::ok()
{
    if (verificapannello(1) && verificapannello(2)) {
        conferma();
        return;
    }
    modCvDialog::MsgBoxHelp(this, testo("errore", "dialog"),
                            testo("age7", "agenda") + QStringLiteral("\r\n") + testo("age8", "agenda"), paginaAiuto(), 64);
}

namespace EditoreAgenda {

bool edita(QWidget *owner, Agenda &agenda, int p, bool copia)
{
    const int n = agenda.numeroGiocate();
    const bool inserisci = p == 0 || copia;
    agenuova d(owner);
    if (p == 0)
        d.setWindowTitle(QStringLiteral("Nuova Giocata    [ %1 ]").arg(n + 1));
    else if (copia)
        d.setWindowTitle(QStringLiteral("Copia Giocata %1   [ %2 ]").arg(p).arg(n + 1));
    else {
        d.setWindowTitle(QStringLiteral("Modifica Giocata    [ %1 ]").arg(p));
        d.CmdOk->setCaption(modLanguage::TestoLingua("modifica", "operazioni"));
        d.soloFormazione();
    }
    if (p > 0)
        d.impostaStato(EditoreGiocata::daGiocata(agenda.giocata(p)));
    d.exec();
    if (!d.risposta)
        return false;
    const EditoreGiocata::Stato s = d.stato();
    const QStringList formazioni = EditoreGiocata::formazioni(s);
    if (!inserisci) {
        agenda.giocata(p) = EditoreGiocata::inGiocate(s, {agenda.giocata(p)}, formazioni).front();
        return true;
    }
    for (const GiocataAgenda &g : EditoreGiocata::inGiocate(s, std::vector<GiocataAgenda>(std::size_t(formazioni.size())), formazioni))
        agenda.aggiungi(g);
    return true;
}

} // namespace EditoreAgenda

#include "frmparametri.h"

#include "dialoghiarchivio.h"

#include <archives/cl_archivio.h>
#include <archives/linguaarchivi.h>
#include <common/ctlnumsel.h>
#include <common/risorse.h>
#include <common/selezruote.h>
#include <controls/vqbuttons_h.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

using Archivi::lingua;

const QString kPagina = QStringLiteral("guida-in-linea-cerulvane/configurazione/parametri-di-ricerca-230");

QString maiuscole(const QString &s)
{
    QString r = s;
    bool inizio = true;
    for (QChar &c : r) {
        if (inizio && c.isLetter())
            c = c.toUpper();
        inizio = c.isSpace();
    }
    return r;
}

vqButtons_H *pulsante(QWidget *p, const QString &c, const char *nome, int icona = 0)
{
    auto *b = new vqButtons_H(c, p);
    b->setObjectName(QString::fromLatin1(nome));
    if (icona)
        b->setPictureId(icona);
    return b;
}

} // namespace

frmParametri::frmParametri(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmParametri"));
    paginahelp = kPagina;
    auto *colonna = new QVBoxLayout(this);
    auto *testa = new QHBoxLayout;
    Image1 = new QLabel(this);
    testa->addWidget(Image1);
    testa->addStretch(1);
    colonna->addLayout(testa);
    SSTab1 = new QTabWidget(this);
    colonna->addWidget(SSTab1, 1);

    // Tab 0: the range.
    auto *t0 = new QWidget;
    auto *l0 = new QVBoxLayout(t0);
    auto estremo = [&](const QString &titolo, QScrollBar *&barra, QLabel *&etichetta, QDateTimeEdit *&picker,
                       vqButtons_H *&pu, const QString &cpu, const QString &tip, int k) {
        auto *g = new QGroupBox(titolo, t0);
        auto *l = new QGridLayout(g);
        barra = new QScrollBar(Qt::Horizontal, g);
        barra->setRange(1, 1);
        etichetta = new QLabel(QStringLiteral("0000"), g);
        etichetta->setMinimumWidth(50);
        picker = new QDateTimeEdit(g);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        pu = pulsante(g, cpu, k == 0 ? "Command6" : "Command7");
        pu->setToolTipText(tip);
        Command5[std::size_t(k)] = pulsante(g, QStringLiteral("Num."), k == 0 ? "Command5_0" : "Command5_1");
        Command5[std::size_t(k)]->setToolTipText(QStringLiteral("Indica l'indice di estrazione da impostare"));
        l->addWidget(barra, 0, 0, 1, 4);
        l->addWidget(etichetta, 0, 4);
        l->addWidget(picker, 1, 0, 1, 2);
        l->addWidget(pu, 1, 2);
        l->addWidget(Command5[std::size_t(k)], 1, 3);
        l0->addWidget(g);
    };
    estremo(QStringLiteral("Estrazione Iniziale"), HScroll1, Label1, DTPicker1, Command6, QStringLiteral("P"),
            QStringLiteral("Imposta la prima estrazione di archivio"), 0);
    estremo(QStringLiteral("Estrazione Finale"), HScroll2, Label2, DTPicker2, Command7, QStringLiteral("U"),
            QStringLiteral("Imposta l'ultima estrazione di archivio"), 1);
    auto *ampiezza = new QHBoxLayout;
    ampiezza->addWidget(new QLabel(QStringLiteral("Ampiezza Intervallo"), t0));
    Label5 = new QLabel(t0);
    Label5->setToolTip(QStringLiteral("Numero di estrazioni nell'intervallo"));
    ampiezza->addWidget(Label5);
    ampiezza->addStretch(1);
    ampiezza->addWidget(new QLabel(QStringLiteral("Sposta Intervallo"), t0));
    UpDown1Giu = new QToolButton(t0);
    UpDown1Giu->setArrowType(Qt::LeftArrow);
    UpDown1Su = new QToolButton(t0);
    UpDown1Su->setArrowType(Qt::RightArrow);
    ampiezza->addWidget(UpDown1Giu);
    ampiezza->addWidget(UpDown1Su);
    l0->addLayout(ampiezza);
    auto *rapida = new QGroupBox(QStringLiteral("Selezione rapida ultime 'n' estrazioni"), t0);
    auto *lr = new QHBoxLayout(rapida);
    Text1 = new QLineEdit(QStringLiteral("500"), rapida);
    CmdImposta = pulsante(rapida, QStringLiteral("Imposta"), "CmdImposta");
    lr->addWidget(Text1);
    lr->addWidget(CmdImposta);
    l0->addWidget(rapida);
    l0->addStretch(1);
    SSTab1->addTab(t0, QStringLiteral("Limiti Archivio"));

    // Tab 1: numbers and wheels.
    auto *t1 = new QWidget;
    auto *l1 = new QHBoxLayout(t1);
    ctlNumSel1 = new ctlNumSel(t1);
    ctlNumSel1->setdim(12, 460, 360);
    SelezRuote1 = new SelezRuote(t1);
    l1->addWidget(ctlNumSel1, 1);
    l1->addWidget(SelezRuote1);
    SSTab1->addTab(t1, QString());

    // Tab 2: the filters.
    auto *t2 = new QWidget;
    auto *l2 = new QGridLayout(t2);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    Frame4 = new QGroupBox(QStringLiteral("Giorni settimana"), t2);
    auto *lf4 = new QVBoxLayout(Frame4);
    for (int i = 0; i < 7; ++i) {
        ckday[std::size_t(i)] = new QCheckBox(maiuscole(it.dayName(i + 1, QLocale::LongFormat)), Frame4);
        lf4->addWidget(ckday[std::size_t(i)]);
    }
    Frame5 = new QGroupBox(QStringLiteral("Mesi"), t2);
    auto *lf5 = new QGridLayout(Frame5);
    for (int i = 0; i < 12; ++i) {
        ckmonth[std::size_t(i)] = new QCheckBox(maiuscole(it.monthName(i + 1, QLocale::LongFormat)), Frame5);
        lf5->addWidget(ckmonth[std::size_t(i)], i % 6, i / 6);
    }
    auto tune = [&](int k, QWidget *p) {
        CmdTuNe[std::size_t(k)] = pulsante(p, k % 2 == 0 ? QStringLiteral("Tutti") : QStringLiteral("Nessuno"),
                                           "CmdTuNe");
        CmdTuNe[std::size_t(k)]->setObjectName(QStringLiteral("CmdTuNe_%1").arg(k));
        CmdTuNe[std::size_t(k)]->setToolTipText(k % 2 == 0 ? QStringLiteral("Seleziona tutti i mesi")
                                                           : QStringLiteral("Deseleziona tutti i mesi"));
        return CmdTuNe[std::size_t(k)];
    };
    lf5->addWidget(tune(0, Frame5), 6, 0);
    lf5->addWidget(tune(1, Frame5), 6, 1);
    Frame6 = new QGroupBox(QStringLiteral("Indici Mensili"), t2);
    auto *lf6 = new QGridLayout(Frame6);
    List1 = new QListWidget(Frame6);
    lf6->addWidget(List1, 0, 0, 1, 2);
    lf6->addWidget(tune(2, Frame6), 1, 0);
    lf6->addWidget(tune(3, Frame6), 1, 1);
    Frame7 = new QGroupBox(QStringLiteral("Indice Pari/Dispari"), t2);
    auto *lf7 = new QVBoxLayout(Frame7);
    ckidpd[0] = new QCheckBox(QStringLiteral("Pari"), Frame7);
    ckidpd[1] = new QCheckBox(QStringLiteral("Dispari"), Frame7);
    lf7->addWidget(ckidpd[0]);
    lf7->addWidget(ckidpd[1]);
    Frame8 = new QGroupBox(QStringLiteral("Anni Pari / Dispari"), t2);
    auto *lf8 = new QVBoxLayout(Frame8);
    ckapd[0] = new QCheckBox(QStringLiteral("Anni Pari"), Frame8);
    ckapd[1] = new QCheckBox(QStringLiteral("Anni Dispari"), Frame8);
    lf8->addWidget(ckapd[0]);
    lf8->addWidget(ckapd[1]);
    fragiornaliera = new QGroupBox(QStringLiteral("Estrazione giornaliera"), t2);
    auto *lfg = new QGridLayout(fragiornaliera);
    List2 = new QListWidget(fragiornaliera);
    lfg->addWidget(List2, 0, 0, 1, 2);
    lfg->addWidget(tune(4, fragiornaliera), 1, 0);
    lfg->addWidget(tune(5, fragiornaliera), 1, 1);
    chkatttutte = new QCheckBox(QStringLiteral("Riattiva tutte le estrazioni"), t2);
    chkatttutte->hide();
    Label3 = new QLabel(t2);
    Label3->setWordWrap(true);
    l2->addWidget(Frame4, 0, 0, 2, 1);
    l2->addWidget(Frame5, 0, 1, 2, 1);
    l2->addWidget(Frame6, 0, 2, 2, 1);
    l2->addWidget(Frame7, 0, 3);
    l2->addWidget(Frame8, 1, 3);
    l2->addWidget(fragiornaliera, 0, 4, 2, 1);
    l2->addWidget(Label3, 2, 0, 1, 4);
    l2->addWidget(chkatttutte, 3, 0, 1, 4);
    SSTab1->addTab(t2, QStringLiteral("Estrazioni"));

    auto *pulsanti = new QHBoxLayout;
    CmdDefault = pulsante(this, QStringLiteral("Predefiniti"), "CmdDefault", 2415);
    CmdOpen = pulsante(this, lingua("apri", "operazioni", "Apri"), "CmdOpen", 2402);
    CmdSave = pulsante(this, lingua("salva", "operazioni", "Salva"), "CmdSave", 2403);
    CmdAnnulla = pulsante(this, lingua("annulla", "operazioni", "Annulla"), "CmdAnnulla", 2405);
    CmdOk = pulsante(this, QStringLiteral("Ok"), "CmdOk", 2406);
    pulsanti->addWidget(CmdDefault);
    pulsanti->addWidget(CmdOpen);
    pulsanti->addWidget(CmdSave);
    pulsanti->addStretch(1);
    pulsanti->addWidget(CmdAnnulla);
    pulsanti->addWidget(CmdOk);
    colonna->addLayout(pulsanti);

    // Every change of a filter marks the dialog modified, whoever made it.
    auto segna = [this] { modestraz = true; };
    for (auto *c : ckday)
        connect(c, &QCheckBox::toggled, this, segna);
    for (auto *c : ckmonth)
        connect(c, &QCheckBox::toggled, this, segna);
    for (auto *c : ckidpd)
        connect(c, &QCheckBox::toggled, this, segna);
    for (auto *c : ckapd)
        connect(c, &QCheckBox::toggled, this, segna);
    connect(chkatttutte, &QCheckBox::toggled, this, segna);
    connect(List1, &QListWidget::itemChanged, this, segna);
    connect(List2, &QListWidget::itemChanged, this, segna);

    connect(HScroll1, &QScrollBar::valueChanged, this, &frmParametri::cambiaInizio);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmParametri::cambiaFine);
    connect(DTPicker1, &QDateTimeEdit::dateTimeChanged, this, [this] { allineaDaPicker(DTPicker1, HScroll1); });
    connect(DTPicker2, &QDateTimeEdit::dateTimeChanged, this, [this] { allineaDaPicker(DTPicker2, HScroll2); });
    connect(Command6, &vqButtons_H::Click, this, [this] { HScroll1->setValue(1); });
    connect(Command7, &vqButtons_H::Click, this, [this] { HScroll2->setValue(massimo()); });
    connect(Command5[0], &vqButtons_H::Click, this, [this] { vaiA(0); });
    connect(Command5[1], &vqButtons_H::Click, this, [this] { vaiA(1); });
    connect(CmdImposta, &vqButtons_H::Click, this, &frmParametri::impostaUltime);
    connect(UpDown1Giu, &QToolButton::clicked, this, [this] { sposta(false); });
    connect(UpDown1Su, &QToolButton::clicked, this, [this] { sposta(true); });
    for (int k = 0; k < 6; ++k)
        connect(CmdTuNe[std::size_t(k)], &vqButtons_H::Click, this, [this, k] { tuttiNessuno(k); });
    connect(CmdDefault, &vqButtons_H::Click, this, &frmParametri::predefiniti);
    connect(CmdOk, &vqButtons_H::Click, this, &frmParametri::ok);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &DialogoModale::annulla);
    connect(CmdSave, &vqButtons_H::Click, this, [this] {
        QString f = QStringLiteral("parametri");
        if (modCvDialog::DialogoSalva(f, filtroFile(), windowTitle(), Archivi::ParametriRicerca::estensione(gioco), this,
                                      true))
            salva(f);
    });
    connect(CmdOpen, &vqButtons_H::Click, this, [this] {
        QString f;
        if (modCvDialog::DialogoApri(f, filtroFile(), windowTitle(), Archivi::ParametriRicerca::estensione(gioco), this))
            apri(f);
    });
}

void frmParametri::avviso(const QString &titolo, const QString &testo)
{
    DialoghiArchivio::interazione().messaggio(this, titolo, testo, paginahelp, 64);
}

QString frmParametri::filtroFile() const
{
    const QString e = Archivi::ParametriRicerca::estensione(gioco);
    return QStringLiteral("Parametri di Ricerca del ") + Principale::NomeGioco(gioco) + QStringLiteral(" (*.") + e +
           QStringLiteral(")|*.") + e;
}

void frmParametri::setGioco(int giocoin)
{
    setWindowTitle(QStringLiteral("Parametri di Ricerca del ") + Principale::NomeGioco(giocoin));
    gioco = giocoin;
    m_arc = Principale::ArchivioGioco(gioco);
    m_nn = m_arc ? m_arc->getNN() : 90;
    Image1->setPixmap(Risorse::iconaGioco(giocoin, true).pixmap(24, 24));
    SSTab1->setTabText(1, giocoin <= 0 ? QStringLiteral("Selezione Ruote/Numeri") : QStringLiteral("Selezione Numeri"));
    SelezRuote1->setVisible(gioco == 0);
    auto riempi = [](QListWidget *l, int n) {
        const QSignalBlocker b(l);
        l->clear();
        for (int i = 1; i <= n; ++i) {
            auto *it = new QListWidgetItem(QString::number(i), l);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        l->scrollToTop();
    };
    riempi(List1, m_arc ? m_arc->massimoidmensile : 0);
    fragiornaliera->setVisible(giocoin == 6);
    if (giocoin == 6)
        riempi(List2, 24);
    ctlNumSel1->setGioco(giocoin);
}

void frmParametri::setDateEstr(const std::vector<double> &D) { m_date = D; }

void frmParametri::setNumeri(const QList<bool> &nri)
{
    for (int i = 1; i <= m_nn && i < nri.size(); ++i)
        ctlNumSel1->setNumero(i, nri[i], true);
}

void frmParametri::getNumeri(QList<bool> &nri) const
{
    if (nri.size() < m_nn + 1)
        nri.resize(m_nn + 1);
    for (int i = 1; i <= m_nn; ++i)
        nri[i] = ctlNumSel1->getNumero(i);
}

void frmParametri::impostaLimiti(int n)
{
    HScroll1->setRange(1, std::max(1, n));
    HScroll2->setRange(1, std::max(1, n));
    cambiaInizio();
    cambiaFine();
}

int frmParametri::massimo() const { return HScroll1->maximum(); }

bool frmParametri::voce(const QListWidget *l, int i)
{
    const QListWidgetItem *it = l->item(i);
    return it && it->checkState() == Qt::Checked;
}

void frmParametri::setVoce(QListWidget *l, int i, bool v)
{
    if (QListWidgetItem *it = l->item(i))
        it->setCheckState(v ? Qt::Checked : Qt::Unchecked);
}

void frmParametri::cambiaInizio()
{
    Label1->setText(QString::number(HScroll1->value()));
    if (HScroll2->value() < HScroll1->value())
        HScroll2->setValue(HScroll1->value());
    Label5->setText(QString::number(HScroll2->value() - HScroll1->value() + 1));
    const int e = HScroll1->value();
    if (!m_riempimento && e < int(m_date.size()) && massimo() > 0) {
        m_riempimento = true;
        DTPicker1->setDateTime(Vb::toDateTime(m_date[std::size_t(e)]));
        m_riempimento = false;
    }
}

void frmParametri::cambiaFine()
{
    Label2->setText(QString::number(HScroll2->value()));
    if (HScroll2->value() < HScroll1->value())
        HScroll1->setValue(HScroll2->value());
    Label5->setText(QString::number(HScroll2->value() - HScroll1->value() + 1));
    const int e = HScroll2->value();
    if (!m_riempimento && e < int(m_date.size()) && massimo() > 0) {
        m_riempimento = true;
        DTPicker2->setDateTime(Vb::toDateTime(m_date[std::size_t(e)]));
        m_riempimento = false;
    }
}

void frmParametri::allineaDaPicker(QDateTimeEdit *picker, QScrollBar *barra)
{
    if (m_riempimento || !isVisible())
        return;
    const int n = std::min(massimo(), int(m_date.size()) - 1);
    if (n <= 0)
        return;
    const double d = Vb::fromDateTime(picker->dateTime());
    int a = n;
    for (int i = 1; i <= n; ++i)
        if (d < m_date[std::size_t(i)]) {
            a = i;
            break;
        }
    if (a > 1 && m_date[std::size_t(a)] - d > d - m_date[std::size_t(a - 1)])
        --a;
    barra->setValue(a);
    m_riempimento = true;
    picker->setDateTime(Vb::toDateTime(m_date[std::size_t(a)]));
    m_riempimento = false;
}

void frmParametri::vaiA(int k)
{
    QString r;
    DialoghiArchivio::interazione().richiesta(this, QStringLiteral("Vai a..."),
                                              QStringLiteral("Indicare il numero dell'estrazione."), r);
    if (r.trimmed().isEmpty())
        return;
    const double v = Vb::Val(r.trimmed());
    if (v >= 1 && v <= massimo()) {
        (k == 0 ? HScroll1 : HScroll2)->setValue(int(Vb::roundHalfEven(v)));
        return;
    }
    avviso(lingua("avvertenza", "dialog", "Avvertenza"),
           QStringLiteral("Valore non valido. Il numero indicato deve essere compreso tra la prima estrazione in "
                          "archivio (1) e l'ultima ( %1 ).")
               .arg(massimo()));
}

void frmParametri::impostaUltime()
{
    const double n = Vb::Val(Text1->text());
    if (n >= 1 && n <= massimo()) {
        HScroll2->setValue(massimo());
        HScroll1->setValue(int(Vb::roundHalfEven(massimo() - n + 1)));
        return;
    }
    avviso(lingua("avvertenza", "dialog", "Avvertenza"),
           QStringLiteral("Valore non valido. Indicare il numero delle ultime estrazioni da considerare, "
                          "compreso tra 1 e %1.")
               .arg(massimo()));
}

void frmParametri::sposta(bool avanti)
{
    if (!avanti && HScroll1->value() >= 2) {
        HScroll1->setValue(HScroll1->value() - 1);
        HScroll2->setValue(HScroll2->value() - 1);
    } else if (avanti && HScroll2->value() < massimo()) {
        HScroll2->setValue(HScroll2->value() + 1);
        HScroll1->setValue(HScroll1->value() + 1);
    }
}

void frmParametri::tuttiNessuno(int k)
{
    const bool v = k % 2 == 0;
    if (k < 2) {
        for (auto *c : ckmonth)
            c->setChecked(v);
        return;
    }
    QListWidget *l = k < 4 ? List1 : List2;
    for (int i = 0; i < l->count(); ++i)
        setVoce(l, i, v);
    l->scrollToTop();
}

void frmParametri::predefiniti()
{
    for (auto *c : ckmonth)
        c->setChecked(true);
    for (int i = 0; i < List1->count(); ++i)
        setVoce(List1, i, true);
    List1->scrollToTop();
    for (auto *c : ckday)
        c->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        ckidpd[std::size_t(i)]->setChecked(true);
        ckapd[std::size_t(i)]->setChecked(true);
    }
    for (int i = 1; i <= 90; ++i)
        ctlNumSel1->setNumero(i, true, true);
    int inizio = 1;
    if (gioco <= 1) {
        const double v = Vb::Val(Principale::LeggiIni(QStringLiteral("Archivio"), QStringLiteral("Inizio"), QStringLiteral("1")));
        // A stored start beyond this archive falls back to its first draw.
        inizio = (v >= 1 && v <= massimo()) ? int(Vb::roundHalfEven(v)) : 1;
    }
    HScroll1->setValue(inizio);
    HScroll2->setValue(massimo());
    for (int i = 1; i <= 11; ++i)
        SelezRuote1->setSelected(i - 1, Vb::Val(Principale::LeggiIni(QStringLiteral("RuoteDefault"), Principale::NomeRuota(i),
                                                                     QStringLiteral("1"))) != 0);
}

void frmParametri::ok()
{
    if (modestraz && chkatttutte->isHidden()) {
        auto nessuno = [](const auto &caselle) {
            return std::none_of(caselle.begin(), caselle.end(), [](QCheckBox *c) { return c->isChecked(); });
        };
        bool lista = false;
        for (int i = 0; i < List1->count(); ++i)
            lista = lista || voce(List1, i);
        const QString err = lingua("errore", "dialog", "Errore"), avv = lingua("avvertenza", "dialog", "Avvertenza");
        if (nessuno(ckday))
            return avviso(err, QStringLiteral("Almeno una opzione tra i giorni della settimana attivi deve essere selezionata."));
        if (nessuno(ckidpd))
            return avviso(err, QStringLiteral("Almeno una opzione tra 'Pari' e 'Dispari' deve essere selezionata."));
        if (nessuno(ckmonth))
            return avviso(avv, QStringLiteral("Almeno un mese deve essere selezionato."));
        if (nessuno(ckapd))
            return avviso(avv, QStringLiteral("Almeno una scelta tra 'Anni Pari' e 'Anni Dispari' deve essere selezionata."));
        if (!lista)
            return avviso(avv, QStringLiteral("Almeno un indice mensile deve essere selezionato."));
    }
    conferma();
}

bool frmParametri::salva(const QString &percorso)
{
    auto &b = m_buffer;
    b.setFinric(HScroll2->value());
    b.setIniric(HScroll1->value());
    for (int i = 1; i <= 7; ++i)
        b.setGiorno(i, ckday[std::size_t(i - 1)]->isChecked());
    for (int i = 0; i < 2; ++i)
        b.setPD(i, ckidpd[std::size_t(i)]->isChecked());
    for (int i = 1; i <= 12; ++i)
        b.setMese(i, ckmonth[std::size_t(i - 1)]->isChecked());
    for (int i = 0; i < 2; ++i)
        b.setAnniPD(i, ckapd[std::size_t(i)]->isChecked());
    // Ordinals beyond the block's 465 are left out of the file.
    for (int i = 1; i <= List1->count() && i <= Archivi::ParametriRicerca::kMensili; ++i)
        b.setMensile(i, voce(List1, i - 1));
    QList<bool> ruote(12, false);
    SelezRuote1->getVettoreSel(ruote);
    for (int i = 1; i <= 11; ++i)
        b.setRuota(i, ruote[i]);
    for (int i = 1; i <= 90; ++i)
        b.setNumero(i, ctlNumSel1->getNumero(i));
    QString errore;
    if (!SafeFile::save(percorso, b.codifica(), &errore)) {
        avviso(lingua("errore", "dialog", "Errore"), errore);
        return false;
    }
    return true;
}

bool frmParametri::apri(const QString &percorso)
{
    QByteArray byte;
    if (!SafeFile::load(percorso, &byte)) {
        avviso(lingua("errore", "dialog", "Errore"), QStringLiteral("Impossibile leggere il file ") + percorso);
        return false;
    }
    m_buffer = Archivi::ParametriRicerca::decodifica(byte);
    const auto &b = m_buffer;
    // The scroll bars keep the range within this archive.
    HScroll1->setValue(std::clamp(b.iniric(), 1, massimo()));
    HScroll2->setValue(std::clamp(b.finric(), 1, massimo()));
    QList<bool> ruote(12, false);
    for (int i = 1; i <= 11; ++i)
        ruote[i] = b.ruota(i);
    SelezRuote1->copiaSel(ruote);
    for (int i = 1; i <= 7; ++i)
        ckday[std::size_t(i - 1)]->setChecked(b.giorno(i));
    for (int i = 0; i < 2; ++i) {
        ckidpd[std::size_t(i)]->setChecked(b.pd(i));
        ckapd[std::size_t(i)]->setChecked(b.anniPD(i));
    }
    for (int i = 1; i <= 12; ++i)
        ckmonth[std::size_t(i - 1)]->setChecked(b.mese(i));
    for (int i = 1; i <= List1->count(); ++i)
        setVoce(List1, i - 1, b.mensile(i));
    List1->scrollToTop();
    for (int i = 1; i <= 90; ++i)
        ctlNumSel1->setNumero(i, b.numero(i), true);
    modestraz = true;
    return true;
}

namespace DialoghiArchivio {

bool mostraParametri(cl_archivio &a, int pannello)
{
    const int g = a.gioco();
    auto f = std::make_unique<frmParametri>();
    f->setGioco(g);
    f->setDateEstr(a.getMatriceDate());
    f->modestraz = false;
    f->impostaLimiti(a.NumeroEstrazioni);
    f->HScroll1->setValue(a.iniric);
    f->HScroll2->setValue(a.finric);
    f->SSTab1->setCurrentIndex(std::clamp(pannello, 0, 2));
    f->setNumeri(a.getVettoreNriSel());
    const bool esterna = a.daConfig || a.daScript;
    if (a.daConfig) {
        f->Label3->setText(QStringLiteral("Le estrazioni sono attualmente impostate tramite il configuratore delle "
                                          "estrazioni. Per modificare la selezione tramite i Parametri di ricerca "
                                          "occorre dapprima riattivarle tutte."));
        f->chkatttutte->show();
    } else if (a.daScript) {
        f->Label3->setText(g == 0 ? QStringLiteral("Le estrazioni sono attualmente impostate tramite Quillex. La "
                                                   "selezione a fianco riportata non rappresenta la selezione effettiva.")
                                  : QStringLiteral("Le estrazioni sono attualmente impostate tramite Quillex. Per "
                                                   "modificare la selezione tramite i Parametri di ricerca occorre "
                                                   "dapprima riattivarle tutte."));
        f->chkatttutte->show();
    }
    for (QGroupBox *fr : {f->Frame4, f->Frame5, f->Frame6, f->Frame7, f->Frame8})
        fr->setVisible(!esterna);
    if (g == 0) {
        QList<bool> ruote(12, false);
        for (int i = 1; i <= 11; ++i)
            ruote[i] = a.getRuotaSel(i);
        f->SelezRuote1->copiaSel(ruote);
    }
    if (!esterna) {
        for (int i = 1; i <= 7; ++i)
            f->ckday[std::size_t(i - 1)]->setChecked(a.getFiltroSett(i));
        for (int i = 0; i < 2; ++i) {
            f->ckidpd[std::size_t(i)]->setChecked(a.getFiltroPD(i));
            f->ckapd[std::size_t(i)]->setChecked(a.getFiltroAnniPD(i));
        }
        for (int i = 1; i <= 12; ++i)
            f->ckmonth[std::size_t(i - 1)]->setChecked(a.getFiltroMesi(i));
        for (int i = 1; i <= a.massimoidmensile; ++i)
            frmParametri::setVoce(f->List1, i - 1, a.getFiltroMensili(i));
        f->List1->scrollToTop();
        if (g == 6)
            for (int i = 1; i <= 24; ++i)
                frmParametri::setVoce(f->List2, i - 1, a.getFiltroGiornalieri(i));
    }
    interazione().esegui(*f);
    if (!f->risposta)
        return false;
    if (f->modestraz) {
        a.iniric = f->HScroll1->value();
        a.finric = f->HScroll2->value();
        if (!esterna) {
            for (int i = 1; i <= 7; ++i)
                a.setFiltroSett(i, f->ckday[std::size_t(i - 1)]->isChecked());
            if (g == 6)
                for (int i = 1; i <= 24; ++i)
                    a.setFiltroGiornalieri(i, frmParametri::voce(f->List2, i - 1));
            for (int i = 0; i < 2; ++i) {
                a.setFiltroPD(i, f->ckidpd[std::size_t(i)]->isChecked());
                a.setFiltroAnniPD(i, f->ckapd[std::size_t(i)]->isChecked());
            }
            for (int i = 1; i <= 12; ++i)
                a.setFiltroMesi(i, f->ckmonth[std::size_t(i - 1)]->isChecked());
            for (int i = 1; i <= a.massimoidmensile; ++i)
                a.setFiltroMensili(i, frmParametri::voce(f->List1, i - 1));
            a.ricalcolaAttive();
        }
        if (g == 0) {
            QList<bool> ruote(12, false);
            f->SelezRuote1->getVettoreSel(ruote);
            for (int i = 1; i <= 11; ++i)
                a.setRuotaSel(i, ruote[i]);
        }
        QList<bool> nri;
        f->getNumeri(nri);
        for (int i = 1; i <= a.getNN(); ++i)
            a.setNumero(i, nri[i]);
        a.daConfig = false;
        a.daScript = false;
        if (f->chkatttutte->isChecked())
            a.attivaTutte();
        if (g == 0)
            Notifiche::aggiornaPulsRuote();
    }
    a.resettaAmbiTerni();
    return true;
}

} // namespace DialoghiArchivio

#include "editorecondizione.h"

#include "cvtristate.h"

#include <common/campofiltrato.h>
#include <common/ctlnumsel.h>
#include <common/multiint.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <filter/editoricondizioni.h>
#include <filter/testifiltro.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kPaginaCondizioni =
    QStringLiteral("guida-in-linea-cerulvane/sistemi/editor-filtri-condizionamento-dei-sistemi-151");
} // namespace

EditoreCondizione::EditoreCondizione(QWidget *parent) : DialogoModale(parent)
{
    paginahelp = kPaginaCondizioni;
}

QGroupBox *EditoreCondizione::creaPosizioni(const QString &titolo)
{
    auto *f = new QGroupBox(titolo, this);
    auto *g = new QGridLayout(f);
    g->setSpacing(2);
    for (int k = 0; k < 20; ++k) {
        auto *c = new QCheckBox(QString::number(k + 1), f);
        c->setObjectName(QStringLiteral("chkPos(%1)").arg(k));
        g->addWidget(c, k / 10, k % 10);
        chkPos[std::size_t(k)] = c;
        connect(c, &QCheckBox::toggled, this, [this] { clickPosizione(); });
    }
    cmdTutte = new vqButtons_H(QStringLiteral("Tutte"), f);
    cmdTutte->setObjectName(QStringLiteral("cmdTutte"));
    CmdNessuna = new vqButtons_H(QStringLiteral("Nessuna"), f);
    CmdNessuna->setObjectName(QStringLiteral("CmdNessuna"));
    g->addWidget(cmdTutte, 0, 10);
    g->addWidget(CmdNessuna, 1, 10);
    connect(cmdTutte, &vqButtons_H::Click, this, [this] {
        for (QCheckBox *c : chkPos)
            c->setChecked(true);
    });
    connect(CmdNessuna, &vqButtons_H::Click, this, [this] {
        for (QCheckBox *c : chkPos)
            c->setChecked(false);
    });
    return f;
}

QGroupBox *EditoreCondizione::creaTabella(int t, const QString &titolo, int primo, int ultimo, int colonne)
{
    auto *f = new QGroupBox(titolo, this);
    f->setObjectName(t == 0 ? QStringLiteral("framePres") : QStringLiteral("frameCons"));
    auto *g = new QGridLayout(f);
    g->setSpacing(2);
    const QString nome = t == 0 ? QStringLiteral("pres(%1)") : QStringLiteral("cons(%1)");
    for (int i = primo; i <= ultimo; ++i) {
        auto *b = new CvTristate(f);
        b->setObjectName(nome.arg(i));
        b->setCaption(QString::number(i));
        b->setMinimumSize(40, 18);
        riservaSpazio(b);
        g->addWidget(b, (i - primo) / colonne, (i - primo) % colonne);
        tabella(t)[std::size_t(i)] = b;
        connect(b, &CvTristate::Click, this, [this, t] { clickTabella(t); });
    }
    const int righe = (ultimo - primo) / colonne + 1;
    cmdTu[std::size_t(t)] = new vqButtons_H(QStringLiteral("Tutte"), f);
    cmdTu[std::size_t(t)]->setObjectName(QStringLiteral("cmdTu(%1)").arg(t));
    CmdNe[std::size_t(t)] = new vqButtons_H(QStringLiteral("Nessuna"), f);
    CmdNe[std::size_t(t)]->setObjectName(QStringLiteral("CmdNe(%1)").arg(t));
    auto *riga = new QHBoxLayout;
    riga->addWidget(cmdTu[std::size_t(t)]);
    riga->addWidget(CmdNe[std::size_t(t)]);
    riga->addStretch(1);
    g->addLayout(riga, righe, 0, 1, colonne);
    g->setRowStretch(righe + 1, 1);
    connect(cmdTu[std::size_t(t)], &vqButtons_H::Click, this, [this, t] { impostaTutte(t, 1); });
    connect(CmdNe[std::size_t(t)], &vqButtons_H::Click, this, [this, t] { impostaTutte(t, 0); });
    return f;
}

QComboBox *EditoreCondizione::creaRecupero(const QString &nome)
{
    auto *c = new QComboBox(this);
    c->setObjectName(nome);
    for (int s = 1; s <= kSlotRecupero; ++s)
        c->addItem(TestiFiltro::lettera(s));
    c->setCurrentIndex(0);
    c->setEnabled(false);
    return c;
}

QHBoxLayout *EditoreCondizione::creaRigaRecupero(bool due)
{
    auto *riga = new QHBoxLayout;
    auto *etichetta = new QLabel(QStringLiteral("Livello di recupero"), this);
    etichetta->setObjectName(QStringLiteral("Label6"));
    Combo1 = creaRecupero(QStringLiteral("Combo1"));
    riga->addWidget(etichetta);
    riga->addWidget(Combo1);
    if (due) {
        Combo2 = creaRecupero(QStringLiteral("Combo2"));
        riga->addWidget(Combo2);
    }
    return riga;
}

QGroupBox *EditoreCondizione::creaNumeri(const QString &titolo)
{
    auto *frame = new QGroupBox(titolo, this);
    frame->setObjectName(QStringLiteral("Frame1(0)"));
    ctlNumSel1 = new ctlNumSel(frame);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    (new QVBoxLayout(frame))->addWidget(ctlNumSel1);
    connect(ctlNumSel1, &ctlNumSel::selezione, this, [this] { clickNumeri(); });
    return frame;
}

void EditoreCondizione::caricaNumeri(const Filtri::StatoEditore &s)
{
    for (int i = 1; i <= 90; ++i)
        ctlNumSel1->setNumero(i, s.numeri[std::size_t(i)], true);
    clickNumeri();
}

void EditoreCondizione::leggiNumeri(Filtri::StatoEditore &s) const
{
    for (int i = 1; i <= 90; ++i)
        s.numeri[std::size_t(i)] = ctlNumSel1->getNumero(i);
}

void EditoreCondizione::caricaIntervalli(MultiInt &m, const Filtri::IntervalliEditore &v)
{
    for (int k = 1; k <= 10; ++k) {
        m.setMin(k, v.min[std::size_t(k)]);
        m.setMax(k, v.max[std::size_t(k)]);
    }
}

void EditoreCondizione::leggiIntervalli(const MultiInt &m, Filtri::IntervalliEditore &v)
{
    for (int k = 1; k <= 10; ++k) {
        v.min[std::size_t(k)] = m.getMin(k);
        v.max[std::size_t(k)] = m.getMax(k);
    }
}

QWidget *EditoreCondizione::creaPeso(const QString &etichetta)
{
    auto *w = new QWidget(this);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto *l = new QLabel(etichetta, w);
    l->setObjectName(QStringLiteral("Label5"));
    ComboPeso = new QComboBox(w);
    ComboPeso->setObjectName(QStringLiteral("ComboPeso"));
    ComboPeso->setMinimumWidth(160);
    h->addWidget(l);
    h->addWidget(ComboPeso, 1);
    connect(ComboPeso, &QComboBox::currentIndexChanged, this, [this] { clickPeso(); });
    return w;
}

QWidget *EditoreCondizione::creaPulsanti()
{
    auto *w = new QWidget(this);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    Check1 = new QCheckBox(QStringLiteral("Condizione Attiva"), w);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    CmdInser = new vqButtons_H(QStringLiteral("Ok"), w);
    CmdInser->setObjectName(QStringLiteral("CmdInser"));
    CmdInser->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), w);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    h->addWidget(Check1);
    h->addStretch(1);
    h->addWidget(CmdInser);
    h->addWidget(CmdAnnulla);
    connect(CmdInser, &vqButtons_H::Click, this, [this] { cmdInser(); });
    connect(CmdAnnulla, &vqButtons_H::Click, this, &EditoreCondizione::annulla);
    return w;
}

MultiInt *EditoreCondizione::creaIntervalli(const QString &nome, QWidget *padre)
{
    auto *m = new MultiInt(padre);
    m->setObjectName(nome);
    const int riga = std::max(m->testoMin(1)->sizeHint().height(), m->casella(1)->sizeHint().height()) + 2;
    m->setMinimumHeight(ModelloIntervalli::kIntervalli * riga);
    riservaSpazio(m);
    return m;
}

void EditoreCondizione::riservaSpazio(QWidget *w)
{
    QSizePolicy sp = w->sizePolicy();
    sp.setVerticalPolicy(w->sizePolicy().verticalPolicy());
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

int EditoreCondizione::numNumeriSel() const
{
    return ctlNumSel1 ? ctlNumSel1->contaSel() : 0;
}

int EditoreCondizione::numPosAttive() const
{
    int n = 0;
    for (QCheckBox *c : chkPos)
        n += c && c->isChecked() ? 1 : 0;
    return n;
}

void EditoreCondizione::carica(const Filtri::StatoEditore &s)
{
    m_stato = s;
    setWindowTitle(s.titolo);
    caricaTipo(s);
    ComboPeso->clear();
    ComboPeso->addItems(s.vociPeso);
    ComboPeso->setCurrentIndex(s.indicePeso);
    clickPeso();
    Check1->setChecked(s.attiva);
    CmdInser->setCaption(s.testoConferma);
    if (!m_posizioniDelTipo)
        caricaPosizioni(s.posizioni);
}

void EditoreCondizione::leggi(Filtri::StatoEditore &s) const
{
    s.indicePeso = ComboPeso->currentIndex();
    s.attiva = Check1->isChecked();
    for (int k = 0; k < 20; ++k)
        s.posizioni[std::size_t(k)] = chkPos[std::size_t(k)] && chkPos[std::size_t(k)]->isChecked();
    for (int i = 0; i <= 20; ++i) {
        s.pres[std::size_t(i)] = pres[std::size_t(i)] ? std::int16_t(pres[std::size_t(i)]->valore()) : 0;
        s.cons[std::size_t(i)] = cons[std::size_t(i)] ? std::int16_t(cons[std::size_t(i)]->valore()) : 0;
    }
    if (Combo1) {
        s.combo1Attivo = Combo1->isEnabled();
        s.combo1 = Combo1->currentIndex();
    }
    if (Combo2) {
        s.combo2Attivo = Combo2->isEnabled();
        s.combo2 = Combo2->currentIndex();
    }
    leggiTipo(s);
}

void EditoreCondizione::caricaPosizioni(const std::array<bool, 20> &posizioni)
{
    for (int k = 0; k < 20; ++k)
        chkPos[std::size_t(k)]->setChecked(posizioni[std::size_t(k)]);
}

void EditoreCondizione::caricaTabella(int t, const std::array<std::int16_t, 21> &valori, int primo, int ultimo)
{
    for (int i = primo; i <= ultimo; ++i)
        if (CvTristate *b = tabella(t)[std::size_t(i)])
            b->setValore(valori[std::size_t(i)]);
}

void EditoreCondizione::caricaRecupero(QComboBox *c, bool attivo, int indice)
{
    c->setEnabled(attivo);
    c->setCurrentIndex(indice);
}

void EditoreCondizione::impostaTutte(int t, int valore)
{
    for (int i = 0; i <= ultimaVoce(); ++i)
        if (CvTristate *b = tabella(t)[std::size_t(i)])
            b->setValore(valore);
}

bool EditoreCondizione::contaPerRecupero(int, int) const { return true; }

void EditoreCondizione::aggiornaRecupero(int t)
{
    QComboBox *c = recupero(t);
    if (!c)
        return;
    bool due = false;
    for (int i = 0; i <= 20; ++i) {
        const CvTristate *b = tabella(t)[std::size_t(i)];
        due = due || (b && b->valore() == 2 && contaPerRecupero(t, i));
    }
    c->setEnabled(due);
}

void EditoreCondizione::clickTabella(int t) { aggiornaRecupero(t); }

MultiInt *EditoreCondizione::intervalli(int) const { return nullptr; }

void EditoreCondizione::cmdInser()
{
    Filtri::StatoEditore s = m_stato;
    leggi(s);
    const EditoriCondizione::Editore *e = EditoriCondizione::editore(s.tipo);
    if (!e)
        return;
    const Filtri::EsitoConferma esito = e->conferma(s, [this](int k) {
        MultiInt *m = intervalli(k);
        return !m || m->Valida();
    });
    if (esito.accettata) {
        conferma();
        return;
    }
    if (!esito.messaggio.isEmpty())
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")), esito.messaggio,
                       Avvisi::Icona::Informazione, kPaginaCondizioni);
}

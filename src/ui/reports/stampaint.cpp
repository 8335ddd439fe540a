#include "stampaint.h"

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>
#include <print/cl_stampa.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QDateEdit *dataNuova(QWidget *parent, const char *nome)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QComboBox *listaNumeri(QWidget *parent, const char *nome, int quanti, int primo, int indice)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nome));
    Principale::RiempiListaNumeri(*c, quanti, primo, indice);
    return c;
}

QRadioButton *opzione(QWidget *parent, const QString &testo, const QString &nome)
{
    auto *o = new QRadioButton(testo, parent);
    o->setObjectName(nome);
    return o;
}

int valore(const QComboBox *c) { return c->currentText().toInt(); }

} // namespace

QString stampaint::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/archivi/stampa-intervallo-16");
}

stampaint::stampaint(int gioco, QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("stampaint"));
    setWindowTitle(QStringLiteral("Stampa Intervallo di Estrazioni"));
    paginahelp = paginaAiuto();

    auto *v = new QVBoxLayout(this);
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Selezionare il gioco:"), this));
    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    riga->addWidget(tipog1);
    riga->addStretch(1);
    v->addLayout(riga);

    auto *date = new QGridLayout;
    DT1 = dataNuova(this, "DT1");
    DT2 = dataNuova(this, "DT2");
    Command2 = new vqButtons_H(QStringLiteral("Prima"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Imposta la prima estrazione selezionata in 'Parametri di ricerca'"));
    Command3 = new vqButtons_H(QStringLiteral("Ultima"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Imposta l'ultima estrazione selezionata in 'Parametri di ricerca"));
    for (std::size_t i = 0; i < Label2.size(); ++i) {
        Label2[i] = new QLabel(QStringLiteral("-"), this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
    }
    date->addWidget(new QLabel(QStringLiteral("Da"), this), 0, 0);
    date->addWidget(DT1, 0, 1);
    date->addWidget(Command2, 0, 2);
    date->addWidget(Label2[0], 0, 3);
    date->addWidget(new QLabel(QStringLiteral("a"), this), 1, 0);
    date->addWidget(DT2, 1, 1);
    date->addWidget(Command3, 1, 2);
    date->addWidget(Label2[1], 1, 3);
    date->addWidget(new QLabel(QStringLiteral("Totale estrazioni da stampare:"), this), 2, 0, 1, 3);
    date->addWidget(Label2[2], 2, 3);
    v->addLayout(date);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo Stampa"), this);
    auto *t = new QGridLayout(tipo);
    Option1[0] = opzione(tipo, QStringLiteral("Ruote sulle colonne [Estrazioni sovrapposte]"), QStringLiteral("Option1(0)"));
    Option1[1] = opzione(tipo, QStringLiteral("Ruote sulle righe [Estrazioni separate]"), QStringLiteral("Option1(1)"));
    Combo2 = listaNumeri(tipo, "Combo2", 4, 1, 0);
    t->addWidget(Option1[0], 0, 0, 1, 3);
    t->addWidget(new QLabel(QStringLiteral("Spazi tra le colonne"), tipo), 1, 1);
    t->addWidget(Combo2, 1, 2);
    t->addWidget(Option1[1], 2, 0, 1, 3);
    frameRiga = new QGroupBox(QStringLiteral("Estrazioni per riga"), tipo);
    auto *fr = new QHBoxLayout(frameRiga);
    auto *gruppoRiga = new QButtonGroup(this);
    for (std::size_t i = 0; i < Option2.size(); ++i) {
        Option2[i] = opzione(frameRiga, QString::number(i + 1), QStringLiteral("Option2(%1)").arg(i));
        gruppoRiga->addButton(Option2[i]);
        fr->addWidget(Option2[i]);
    }
    Option2[2]->setChecked(true);
    t->addWidget(frameRiga, 3, 1, 1, 2);
    Combo3 = listaNumeri(tipo, "Combo3", 20, 0, 10);
    Combo4 = listaNumeri(tipo, "Combo4", 8, 1, 2);
    auto *salta = new QHBoxLayout;
    salta->addWidget(new QLabel(QStringLiteral("Spaziatura aggiuntiva:"), tipo));
    salta->addWidget(new QLabel(QStringLiteral("Salta"), tipo));
    salta->addWidget(Combo3);
    salta->addWidget(new QLabel(QStringLiteral("righe"), tipo));
    salta->addWidget(new QLabel(QStringLiteral("ogni"), tipo));
    salta->addWidget(Combo4);
    salta->addWidget(new QLabel(QStringLiteral("estrazioni"), tipo));
    salta->addStretch(1);
    t->addLayout(salta, 4, 1, 1, 2);
    t->setColumnMinimumWidth(0, 16);
    Option1[1]->setChecked(true);
    v->addWidget(tipo);

    auto *cosa = new QGroupBox(QStringLiteral("Cosa stampare"), this);
    auto *c = new QHBoxLayout(cosa);
    Combo1 = new QComboBox(cosa);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(StampaIntervallo::vociContenuto());
    c->addWidget(Combo1, 1);
    v->addWidget(cosa);
    Check2 = new QCheckBox(QStringLiteral("Ruota Nazionale"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setChecked(true);
    v->addWidget(Check2);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    CmdStampa = new vqButtons_H(QStringLiteral("Stampa"), this);
    CmdStampa->setObjectName(QStringLiteral("CmdStampa"));
    CmdStampa->setPictureId(2400);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    for (vqButtons_H *b : {CmdStampa, CmdAnnulla}) {
        b->setMinimumSize(95, 40);
        pulsanti->addWidget(b);
    }
    v->addSpacing(6);
    v->addLayout(pulsanti);

    tipog1->setGioco(gioco);
    giocoCambiato();
    aggiornaAbilitati();

    connect(tipog1, &tipog::giococambiato, this, &stampaint::giocoCambiato);
    connect(DT1, &QDateEdit::dateChanged, this, &stampaint::calcolaLimiti);
    connect(DT2, &QDateEdit::dateChanged, this, &stampaint::calcolaLimiti);
    connect(Command2, &vqButtons_H::Click, this, [this] {
        if (m_archivio)
            DT1->setDate(Vb::toDate(m_archivio->getData(m_archivio->iniric)));
        calcolaLimiti();
    });
    connect(Command3, &vqButtons_H::Click, this, [this] {
        if (m_archivio)
            DT2->setDate(Vb::toDate(m_archivio->getData(m_archivio->finric)));
        calcolaLimiti();
    });
    for (QRadioButton *o : Option1)
        connect(o, &QRadioButton::toggled, this, &stampaint::aggiornaAbilitati);
    connect(CmdStampa, &vqButtons_H::Click, this, &stampaint::stampa);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &stampaint::annulla);
}

StampaIntervallo::Opzioni stampaint::opzioni() const
{
    StampaIntervallo::Opzioni o;
    o.gioco = tipog1->gioco();
    o.contenuto = StampaIntervallo::Contenuto(std::max(0, Combo1->currentIndex()));
    o.ruoteSulleRighe = o.gioco == 0 && Option1[1]->isChecked();
    o.spazi = valore(Combo2);
    for (std::size_t i = 0; i < Option2.size(); ++i)
        if (Option2[i]->isChecked())
            o.perRiga = int(i) + 1;
    o.salta = valore(Combo3);
    o.ogni = valore(Combo4);
    o.nazionale = Check2->isChecked();
    return o;
}

void stampaint::giocoCambiato()
{
    m_archivio = Principale::ArchivioGioco(tipog1->gioco());
    const bool lotto = tipog1->gioco() == 0;
    Check2->setVisible(lotto);
    frameRiga->setVisible(lotto);
    Option1[1]->setEnabled(lotto);
    if (!lotto)
        Option1[0]->setChecked(true);
    if (m_archivio) {
        const StampaIntervallo::Date d = StampaIntervallo::dateIniziali(*m_archivio);
        const QSignalBlocker b1(DT1), b2(DT2);
        DT2->setDate(d.a);
        DT1->setDate(d.da);
    }
    calcolaLimiti();
}

void stampaint::calcolaLimiti()
{
    if (!m_archivio) {
        m_limiti = {};
        for (QLabel *l : Label2)
            l->setText(QStringLiteral("-"));
        return;
    }
    m_limiti = StampaIntervallo::calcolaLimiti(*m_archivio, DT1->date(), DT2->date());
    Label2[0]->setText(QString::number(m_limiti.prima));
    Label2[1]->setText(QString::number(m_limiti.ultima));
    Label2[2]->setText(m_limiti.ultima < m_limiti.prima ? QStringLiteral("-") : QString::number(m_limiti.quante()));
}

void stampaint::aggiornaAbilitati()
{
    const bool righe = Option1[1]->isChecked();
    for (QRadioButton *o : Option2)
        o->setEnabled(righe);
    Combo3->setEnabled(righe);
    Combo4->setEnabled(righe);
    Combo2->setEnabled(!righe);
}

void stampaint::stampa()
{
    m_archivio = Principale::ArchivioGioco(tipog1->gioco());
    calcolaLimiti();
    if (!m_archivio || !StampaIntervallo::limitiCorretti(*m_archivio, m_limiti)) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       StampaIntervallo::messaggioLimiti(), Avvisi::Icona::Informazione, paginaAiuto());
        return;
    }
    std::optional<QStringList> righe;
    {
        ProgressRun run(Notifiche::progresso(), QStringLiteral("Stampa in corso..."));
        righe = StampaIntervallo::righe(*m_archivio, opzioni(), m_limiti);
    }
    if (!righe) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       StampaIntervallo::messaggioTroppoAmpio(), Avvisi::Icona::Informazione, paginaAiuto());
        return;
    }
    cl_stampa lavoro;
    StampaIntervallo::aggiungiRighe(lavoro, *righe);
    lavoro.StampaSub(StampaIntervallo::nomeFile(*m_archivio, m_limiti), paginaAiuto(), false);
}

void ApriStampaIntervallo(QWidget *owner, int gioco)
{
    auto f = std::make_unique<stampaint>(gioco, owner);
    f->exec();
}

#include "cdzrip.h"

#include "cvtristate.h"

#include <archives/cl_archivio.h>
#include <common/multiint.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <core/testi.h>
#include <filter/editoricondizioni.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "05 gen": the day and the month's short Italian name, free of the system's locale.
QString giornoMeseRipetizioni(double data)
{
    static const char *mesi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    const QDate d = QDate(1899, 12, 30).addDays(qint64(data));
    return QStringLiteral("%1 %2").arg(d.day(), 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(mesi[d.month() - 1]));
}

QListWidget *listaRipetizioni(const QString &nome, QWidget *padre)
{
    auto *l = new QListWidget(padre);
    l->setObjectName(nome);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    return l;
}

QLabel *etichettaRipetizioni(const QString &testo, const QString &nome, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

} // namespace

cdzRip::cdzRip(QWidget *parent) : EditoreCondizione(parent)
{
    setWindowTitle(QStringLiteral("Ripetizioni"));
    auto *g = new QGridLayout(this);

    // The archive: game, wheel, positions, recent draws.
    auto *archivio = new QGroupBox(this);
    auto *ga = new QGridLayout(archivio);
    tipog1 = new tipog(archivio);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    tipog1->setFixedSize(tipog1->size());
    etichettaRuota = etichettaRipetizioni(QStringLiteral("Ruota:"), QStringLiteral("Label6(1)"), archivio);
    comboRuota = new QComboBox(archivio);
    comboRuota->setObjectName(QStringLiteral("comboRuota"));
    riservaSpazio(etichettaRuota);
    riservaSpazio(comboRuota);
    auto *riga = new QHBoxLayout;
    riga->addWidget(tipog1);
    riga->addWidget(etichettaRuota);
    riga->addWidget(comboRuota, 1);
    ga->addLayout(riga, 0, 0, 1, 2);
    ga->addWidget(etichettaRipetizioni(QStringLiteral("Posizioni di archivio:"), QStringLiteral("Label6(3)"), archivio),
                  1, 0);
    listpos = listaRipetizioni(QStringLiteral("listpos"), archivio);
    listpos->setMaximumWidth(140);
    ga->addWidget(listpos, 2, 0, 3, 1);
    ga->addWidget(etichettaRipetizioni(QStringLiteral("Estrazioni Recenti"), QStringLiteral("Label1(1)"), archivio), 1, 1);
    List1 = listaRipetizioni(QStringLiteral("List1"), archivio);
    List1->setMinimumWidth(300);
    // The items are laid out in columns by blanks: a fixed-pitch font keeps them aligned.
    List1->setFont(QFont(QStringLiteral("Courier New"), 9));
    ga->addWidget(List1, 2, 1);
    ga->addWidget(etichettaRipetizioni(QStringLiteral("Selezione rapida"), QStringLiteral("Label1(0)"), archivio), 3, 1);
    auto *rapida = new QHBoxLayout;
    const int ultime[] = {1, 10, 20, 30, 40, 50, 100, 180};
    for (int k = 0; k < 8; ++k) {
        auto *b = new vqButtons_H(QString::number(ultime[k]), archivio);
        b->setObjectName(QStringLiteral("CmdLast(%1)").arg(k));
        b->setMinimumWidth(34);
        rapida->addWidget(b);
        CmdLast[std::size_t(k)] = b;
        connect(b, &vqButtons_H::Click, this, [this, b] { selezionaUltime(b->Caption().toInt()); });
    }
    ga->addLayout(rapida, 4, 1);
    g->addWidget(archivio, 0, 0, 3, 1);

    QGroupBox *posizioni = creaPosizioni(QStringLiteral("Posizioni"));
    posizioni->setObjectName(QStringLiteral("Frame2"));
    g->addWidget(posizioni, 0, 1);

    auto *tipo = new QHBoxLayout;
    tipo->addWidget(etichettaRipetizioni(QStringLiteral("Tipo di filtro"), QStringLiteral("Label2"), this));
    const char *opzioni[] = {"Legame logico tra presenze in ogni estrazione",
                             "Somma ripetizioni sulle estrazioni selezionate"};
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(opzioni[i]), this);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        tipo->addWidget(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, this, [this] { option1Click(); });
    }
    tipo->addStretch(1);
    g->addLayout(tipo, 1, 1);

    // Measure 1 and measure 2 share one place.
    frasingola = new QWidget(this);
    frasingola->setObjectName(QStringLiteral("frasingola"));
    auto *gs = new QGridLayout(frasingola);
    gs->setContentsMargins(0, 0, 0, 0);
    gs->addWidget(creaTabella(0, QStringLiteral("Presenze"), 0, 20, 7), 0, 0);
    gs->addWidget(creaTabella(1, QStringLiteral("Consecutività"), 0, 20, 7), 0, 1);
    auto *livelli = new QHBoxLayout;
    livelli->addWidget(etichettaRipetizioni(QStringLiteral("Livello di recupero"), QStringLiteral("Label6(0)"), frasingola));
    Combo1 = creaRecupero(QStringLiteral("Combo1"));
    Combo2 = creaRecupero(QStringLiteral("Combo2"));
    livelli->addWidget(Combo1);
    livelli->addWidget(Combo2);
    livelli->addSpacing(20);
    livelli->addWidget(etichettaRipetizioni(QStringLiteral("Legame tra le ripetizioni:"), QStringLiteral("Label6(2)"),
                                            frasingola));
    Combo4 = new QComboBox(frasingola);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->addItems({QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("XOR"), QStringLiteral("NOT")});
    livelli->addWidget(Combo4);
    livelli->addStretch(1);
    gs->addLayout(livelli, 1, 0, 1, 2);
    framultipla = new QWidget(this);
    framultipla->setObjectName(QStringLiteral("framultipla"));
    auto *gm = new QGridLayout(framultipla);
    gm->setContentsMargins(0, 0, 0, 0);
    gm->addWidget(etichettaRipetizioni(QStringLiteral("Intervalli ammessi"), QStringLiteral("Label3"), framultipla), 0, 0);
    MultiInt1 = creaIntervalli(QStringLiteral("MultiInt1"), framultipla);
    gm->addWidget(MultiInt1, 1, 0, 2, 1);
    Check2 = new QCheckBox(QStringLiteral("Intervalli in recupero"), framultipla);
    Check2->setObjectName(QStringLiteral("Check2"));
    gm->addWidget(Check2, 0, 1);
    MultiInt2 = creaIntervalli(QStringLiteral("MultiInt2"), framultipla);
    MultiInt2->hide();
    gm->addWidget(MultiInt2, 1, 1);
    auto *l3 = new QHBoxLayout;
    l3->addWidget(etichettaRipetizioni(QStringLiteral("Livello di recupero"), QStringLiteral("Label4"), framultipla));
    Combo3 = new QComboBox(framultipla);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    for (int s = 1; s <= kSlotRecupero; ++s)
        Combo3->addItem(QString(QChar(u'A' + s - 1)));
    Combo3->setEnabled(false);
    l3->addWidget(Combo3);
    l3->addStretch(1);
    gm->addLayout(l3, 2, 1);
    riservaSpazio(frasingola);
    riservaSpazio(framultipla);
    framultipla->hide();
    auto *pagine = new QGridLayout;
    pagine->addWidget(frasingola, 0, 0);
    pagine->addWidget(framultipla, 0, 0);
    g->addLayout(pagine, 2, 1);
    g->addWidget(creaPeso(QStringLiteral("Applica la condizione a")), 3, 0);
    g->addWidget(creaPulsanti(), 3, 1);

    connect(Check2, &QCheckBox::toggled, this, [this] { check2Click(); });
    connect(tipog1, &tipog::giococambiato, this, [this] { cambiagioco(); });
    for (int w = 1; w <= 11; ++w)
        comboRuota->addItem(Principale::NomeRuota(w));
    connect(comboRuota, &QComboBox::activated, this, [this] { cambiagioco(); });
    Option1[0]->setChecked(true);
    comboRuota->setCurrentIndex(0);
    cambiagioco();
}

void cdzRip::cambiagioco()
{
    const int g = tipog1->gioco();
    const cl_archivio *a = Principale::ArchivioGioco(g);
    comboRuota->setVisible(g == 0);
    etichettaRuota->setVisible(g == 0);
    listpos->clear();
    const QString posizione = StringTable::testo(3029, "^ posizione");
    const int ne = a ? a->getNE() : 0;
    for (int p = 1; p <= ne; ++p) {
        listpos->addItem(QString::number(p) + posizione);
        listpos->item(p - 1)->setSelected(true);
    }
    List1->clear();
    // Item i is the i-th draw back from the end of the active range, as the filter reads it.
    const int n = a ? a->finric : 0;
    const int ruota = comboRuota->currentIndex() + 1;
    for (int i = 1; i <= EditoriCondizione::kEstrazioniRecenti; ++i) {
        const int d = n - i + 1;
        QString testo = Principale::AllineaTesto(QString::number(i), false, 3);
        // Before the archive's first draw the item stays, empty, so that item i is the
        // i-th most recent draw.
        if (a && d >= 1) {
            const QString data = g == 0 ? a->StrData(d) : giornoMeseRipetizioni(a->getData(d));
            const QString numeri = g == 0 ? a->StringaEstr(d, ruota, QStringLiteral("  ")) : a->StringaEstr(d);
            testo += QStringLiteral("  [") + data + QStringLiteral("]  ") + numeri;
        }
        List1->addItem(testo);
    }
}

void cdzRip::selezionaUltime(int n)
{
    for (int i = 1; i <= List1->count(); ++i)
        List1->item(i - 1)->setSelected(i <= n);
}

void cdzRip::option1Click()
{
    frasingola->setVisible(Option1[0]->isChecked());
    framultipla->setVisible(Option1[1]->isChecked());
}

void cdzRip::check2Click()
{
    Combo3->setEnabled(Check2->isChecked());
    MultiInt2->setVisible(Check2->isChecked());
}

void cdzRip::clickPosizione()
{
    const int c = numPosAttive();
    for (int a = 1; a <= 20; ++a) {
        for (int t = 0; t < 2; ++t) {
            CvTristate *b = tabella(t)[std::size_t(a)];
            b->setVisible(a <= c);
            if (a > c)
                b->setValore(0);
        }
    }
}

MultiInt *cdzRip::intervalli(int k) const
{
    return k == 1 ? MultiInt1 : k == 2 ? MultiInt2 : nullptr;
}

void cdzRip::caricaTipo(const Filtri::StatoEditore &s)
{
    Option1[std::size_t(s.misura == 2 ? 1 : 0)]->setChecked(true);
    option1Click();
    Option1[0]->setEnabled(!s.misuraBloccata || s.misura != 2);
    Option1[1]->setEnabled(!s.misuraBloccata || s.misura == 2);
    m_posizioniDelTipo = true;
    caricaPosizioni(s.posizioni);
    clickPosizione();
    caricaRecupero(Combo1, false, 0);
    caricaRecupero(Combo2, false, 0);
    caricaTabella(0, s.pres, 0, 20);
    caricaTabella(1, s.cons, 0, 20);
    caricaRecupero(Combo1, s.combo1Attivo, s.combo1);
    caricaRecupero(Combo2, s.combo2Attivo, s.combo2);
    Combo4->setCurrentIndex(s.criterio - 1);
    caricaIntervalli(*MultiInt1, s.intervalli1);
    caricaIntervalli(*MultiInt2, s.intervalli2);
    Check2->setChecked(s.check2);
    check2Click();
    Combo3->setCurrentIndex(s.combo3);
    if (s.gioco != 0) {
        tipog1->setGioco(s.gioco);
        cambiagioco();
    } else {
        tipog1->setGioco(0);
        comboRuota->setCurrentIndex(s.ruota - 1);
        cambiagioco();
    }
    for (int p = 1; p <= listpos->count(); ++p)
        listpos->item(p - 1)->setSelected(s.posArchivio[std::size_t(std::min(p, 20))]);
    for (int i = 1; i <= List1->count(); ++i)
        List1->item(i - 1)->setSelected(s.estrazioni[std::size_t(i)]);
}

void cdzRip::leggiTipo(Filtri::StatoEditore &s) const
{
    s.misura = Option1[1]->isChecked() ? 2 : 1;
    s.gioco = tipog1->gioco();
    s.ruota = comboRuota->currentIndex() + 1;
    s.posizioniArchivio = std::min(int(listpos->count()), 20);
    for (int p = 1; p <= s.posizioniArchivio; ++p)
        s.posArchivio[std::size_t(p)] = listpos->item(p - 1)->isSelected();
    for (int i = 1; i <= EditoriCondizione::kEstrazioniRecenti; ++i)
        s.estrazioni[std::size_t(i)] = i <= List1->count() && List1->item(i - 1)->isSelected();
    s.criterio = Combo4->currentIndex() + 1;
    s.check2 = Check2->isChecked();
    s.combo3 = Combo3->currentIndex();
    leggiIntervalli(*MultiInt1, s.intervalli1);
    leggiIntervalli(*MultiInt2, s.intervalli2);
}

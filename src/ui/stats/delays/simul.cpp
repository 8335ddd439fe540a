#include "simul.h"

#include "graficosimulazione.h"

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTime>
#include <QVBoxLayout>

namespace Simulazione = SimulazioneEstrazioni;

namespace {

const QString kPaginaSimul = QStringLiteral("guida-in-linea-cerulvane/funzioni/simulazione-estrazioni-22");

QString interoSimul(double x) { return QLocale().toString(std::int64_t(std::llround(x))); }

} // namespace

std::function<std::uint32_t()> &simul::seme()
{
    static std::function<std::uint32_t()> s;
    return s;
}

simul::simul(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("simul"));
    setCaption(QStringLiteral("Simulazione Estrazioni"));
    paginahelp = kPaginaSimul;

    auto *frame2 = new QGroupBox(QStringLiteral("Parametri"), this);
    auto *parametri = new QGridLayout(frame2);
    tipog1 = new tipog(frame2);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    const auto combo = [&](const char *nome, const QString &etichetta, int riga, QLabel **label = nullptr) {
        auto *c = new QComboBox(frame2);
        c->setObjectName(QString::fromLatin1(nome));
        auto *l = new QLabel(etichetta, frame2);
        parametri->addWidget(l, riga, 0);
        parametri->addWidget(c, riga, 1);
        if (label)
            *label = l;
        return c;
    };
    parametri->addWidget(tipog1, 0, 0, 1, 2);
    Combo1 = combo("Combo1", QStringLiteral("Sorte"), 1);
    Combo5 = combo("Combo5", QStringLiteral("Numeri giocati"), 2);
    Combo3 = combo("Combo3", QStringLiteral("Ruote"), 3, &Label4_2);
    Combo2 = combo("Combo2", QStringLiteral("Numero estrazioni"), 4);
    Label4_3 = new QLabel(frame2);
    Label4_3->setObjectName(QStringLiteral("Label4_3"));
    parametri->addWidget(Label4_3, 5, 0, 1, 2);
    CmdSimula = new QPushButton(QStringLiteral("Simula"), frame2);
    CmdSimula->setObjectName(QStringLiteral("CmdSimula"));
    parametri->addWidget(CmdSimula, 6, 0, 1, 2);

    auto *frame3 = new QGroupBox(this);
    auto *risultati = new QGridLayout(frame3);
    const char *didascalie[] = {"Ritardo Attuale", "Ritardo Storico", "Presenze Rilevate", "Simulate",
                                "Frequenza Rilevata", "Frequenza Attesa", "Massimo storico rilevato", "MTMR",
                                "Presenze Attese", "MTRS", "Media max storici rilevati"};
    for (int i = 0; i < 11; ++i) {
        Label3[std::size_t(i)] = new QLabel(QStringLiteral("0"), frame3);
        Label3[std::size_t(i)]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        Label3[std::size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        risultati->addWidget(new QLabel(QString::fromLatin1(didascalie[i]), frame3), i % 6, (i / 6) * 2);
        risultati->addWidget(Label3[std::size_t(i)], i % 6, (i / 6) * 2 + 1);
    }
    Command1 = new QPushButton(QStringLiteral("Azzera"), frame3);
    Command1->setObjectName(QStringLiteral("Command1"));
    risultati->addWidget(Command1, 5, 3);
    Label2_11 = new QLabel(frame3);
    Label2_11->setObjectName(QStringLiteral("Label2_11"));
    risultati->addWidget(Label2_11, 6, 0, 1, 4);

    Picture1 = new GraficoSimulazione(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *legenda = new QLabel(QStringLiteral("<span style='color:blue'>&#9472;&#9472;</span> Linea teorica (calcolo "
                                              "delle probabilità)&nbsp;&nbsp;&nbsp;<span style='color:red'>&#9679;</span>"
                                              " Dati della simulazione"),
                               this);
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(frame2);
    sopra->addWidget(frame3, 1);
    auto *colonna = new QVBoxLayout(this);
    colonna->addLayout(sopra);
    colonna->addWidget(Picture1, 1);
    colonna->addWidget(legenda);

    Principale::RiempiListaNumeri(*Combo3, 10, 1, 0);
    for (int k = 1000; k <= 9000; k += 1000)
        Combo2->addItem(QString::number(k));
    for (int k = 10000; k <= 100000; k += 10000)
        Combo2->addItem(QString::number(k));
    for (int k = 200000; k <= 1000000; k += 100000)
        Combo2->addItem(QString::number(k));
    Combo2->setCurrentIndex(0);
    connect(CmdSimula, &QPushButton::clicked, this, &simul::simula);
    connect(Command1, &QPushButton::clicked, this, &simul::azzera);
    connect(tipog1, &tipog::giococambiato, this, [this] { impostaGioco(tipog1->gioco()); });
    setWidth(11000);
    setHeight(8000);
    impostaGioco(0);
}

void simul::azzera()
{
    m_accumulo = {};
    for (QLabel *l : Label3)
        l->setText(QStringLiteral("0"));
}

void simul::impostaGioco(int gioco)
{
    m_gioco = gioco;
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    Combo3->setVisible(gioco == 0);
    Label4_2->setVisible(gioco == 0);
    azzera();
    Picture1->pulisci();
    const cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (!a)
        return;
    m_ne = a->getNE();
    m_nn = a->getNN();
    Principale::RiempiListaSorti(gioco, a->getSORTEVINCMAX(), *Combo1);
    Combo5->clear();
    for (int n = a->getNMINDASEL(); n <= a->getNMAXDASEL(); ++n)
        Combo5->addItem(QString::number(n));
    // The fewest numbers the chosen sorte asks for.
    Combo5->setCurrentIndex(std::max(0, int(Combo5->findText(QString::number(sorteScelta())))));
    Label4_3->setText(QStringLiteral("%1 estratti su %2 numeri.").arg(m_ne).arg(m_nn));
}

int simul::sorteScelta() const
{
    return m_gioco == 0 ? Combo1->currentIndex() + 1 : Combo1->currentText().toInt();
}

void simul::simula()
{
    Simulazione::Parametri p;
    p.estrazioni = Combo2->currentText().toInt();
    p.sorte = sorteScelta();
    p.ruote = m_gioco == 0 ? Combo3->currentIndex() + 1 : 1;
    p.numeri = Combo5->currentText().toInt();
    p.estratti = m_ne;
    p.numeriGioco = m_nn;
    if (p.numeri < p.sorte) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       modLanguage::TestoLingua(QStringLiteral("numerisorte"), QStringLiteral("dialog")),
                       Avvisi::Icona::Informazione, kPaginaSimul);
        return;
    }
    const QLocale l;
    const Simulazione::Teoria t = Simulazione::CalcolaTeoria(p);
    Label3[7]->setText(l.toString(t.mtmr, 'f', 1));
    Label3[9]->setText(l.toString(t.mtrs, 'f', 1));
    Label3[8]->setText(interoSimul(t.presenzeAttese) + QStringLiteral("  ")
                       + l.toString(t.presenzeAttese / p.estrazioni * 100, 'f', 2) + QStringLiteral(" %"));
    Label3[5]->setText(interoSimul(t.frequenzaAttesa));
    for (int i : {5, 7, 8, 9})
        Label3[std::size_t(i)]->repaint();

    Simulazione::Generatore g(seme() ? seme()() : std::uint32_t(QTime::currentTime().msecsSinceStartOfDay()) ^ QRandomGenerator::system()->generate());
    const Simulazione::Esito e = Simulazione::Simula(p, g, m_accumulo.maxStoricoRilevato, [this](std::int64_t m) {
        Label3[6]->setText(QLocale().toString(m));
        Label3[6]->repaint();
    }, Notifiche::progresso());

    Picture1->imposta(t.p, t.presenzeAttese, e.record, e.ritardiSimulati);
    // A stopped run is measured on the draws it made.
    const double k = double(std::max<std::int64_t>(1, e.simulate));
    const double attese = std::nearbyint(t.p * k);
    const double frequenzaAttesa = std::nearbyint(t.frequenzaAttesa * k / p.estrazioni);
    const auto scarto = [](double x, double atteso) {
        return (x > atteso ? QStringLiteral("+") : QString()) + QString::number(std::int64_t(x - atteso));
    };
    Label3[0]->setText(QLocale().toString(e.ritardoCorrente));
    Label3[1]->setText(e.record < 0 ? QStringLiteral("-") : QLocale().toString(e.record));
    Label3[3]->setText(QLocale().toString(e.simulate));
    Label3[2]->setText(QLocale().toString(e.presenze) + QStringLiteral(" (") + scarto(double(e.presenze), attese)
                       + QStringLiteral(")  ") + l.toString(double(e.presenze) / k * 100, 'f', 2) + QStringLiteral(" %"));
    Label3[4]->setText(QLocale().toString(e.frequenza) + QStringLiteral(" (")
                       + scarto(double(e.frequenza), frequenzaAttesa) + QStringLiteral(")"));
    m_accumulo.aggiungi(e);
    Label3[6]->setText(QLocale().toString(m_accumulo.maxStoricoRilevato));
    Label3[10]->setText(l.toString(m_accumulo.media(), 'f', 2));
    QStringList numeri;
    for (std::int16_t x : e.formazione)
        numeri << QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
    Label2_11->setText(QStringLiteral("Formazione di test: ") + numeri.join(QLatin1Char('.')));
}

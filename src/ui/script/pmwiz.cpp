#include "pmwiz.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/documenti.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <platform/vbnumerics.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <typename T>
T *controllo(const QString &nome, T *w)
{
    w->setObjectName(nome);
    return w;
}

} // namespace

pmwiz::pmwiz(const cl_archivio &lotto, QWidget *parent) : QDialog(parent), m_lotto(lotto)
{
    setObjectName(QStringLiteral("pmwiz"));
    setWindowTitle(QStringLiteral("Autocomposizione Script"));
    const int ultima = std::max(1, lotto.NumeroEstrazioni);
    SSTab1 = controllo(QStringLiteral("SSTab1"), new QTabWidget);
    auto *limiti = new QWidget;
    auto *ll = new QVBoxLayout(limiti);
    QGroupBox *cornici[2] = {new QGroupBox(QStringLiteral("Estrazione iniziale")),
                             new QGroupBox(QStringLiteral("Estrazione finale"))};
    QVBoxLayout *lc[2] = {new QVBoxLayout(cornici[0]), new QVBoxLayout(cornici[1])};
    for (int i = 0; i < 2; ++i) {
        Slider1[i] = controllo(QStringLiteral("Slider1(%1)").arg(i), new QSlider(Qt::Horizontal));
        Slider1[i]->setRange(1, ultima);
        Slider1[i]->setTickInterval(500);
        Slider1[i]->setTickPosition(QSlider::TicksBelow);
        Label1[i] = controllo(QStringLiteral("Label1(%1)").arg(i), new QLabel);
    }
    Slider1[0]->setValue(1);
    Slider1[1]->setValue(ultima);
    Check1 = controllo(QStringLiteral("Check1"), new QCheckBox(QStringLiteral("Estrazione iniziale intervallo statistiche")));
    lc[0]->addWidget(Slider1[0]);
    lc[0]->addWidget(Label1[0]);
    lc[0]->addWidget(Check1);
    const char *fini[] = {"Estrazione specifica", "Estrazione finale intervallo statistiche",
                          "Estrazione finale archivio"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = controllo(QStringLiteral("Option1(%1)").arg(i), new QRadioButton(QString::fromUtf8(fini[i])));
        lc[1]->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    lc[1]->addWidget(Slider1[1]);
    lc[1]->addWidget(Label1[1]);
    Check2 = controllo(QStringLiteral("Check2"), new QCheckBox(QStringLiteral("Segnala avanzamento elaborazione")));
    ll->addWidget(cornici[0]);
    ll->addWidget(cornici[1]);
    ll->addWidget(Check2);
    auto *pronostico = new QWidget;
    auto *lp = new QVBoxLayout(pronostico);
    const char *estrazioni[] = {"Tutte le estrazioni dell'intervallo", "Prima estrazione del mese",
                                "Ultima estrazione del mese"};
    for (int i = 0; i < 3; ++i) {
        Option2[i] = controllo(QStringLiteral("Option2(%1)").arg(i), new QRadioButton(QString::fromUtf8(estrazioni[i])));
        lp->addWidget(Option2[i]);
    }
    Option2[0]->setChecked(true);
    lp->addStretch();
    SSTab1->addTab(limiti, QStringLiteral("Limiti della ricerca"));
    SSTab1->addTab(pronostico, QStringLiteral("Estrazioni di pronostico"));

    auto *CmdAnnulla = controllo(QStringLiteral("CmdAnnulla"),
                                 new vqButtons_H(modLanguage::TestoLingua("annulla", "operazioni", "Annulla")));
    auto *CmdOk = controllo(QStringLiteral("CmdOk"), new vqButtons_H(QStringLiteral("Crea")));
    CmdOk->setDefault(true);
    connect(CmdOk, &vqButtons_H::Click, this, &QDialog::accept);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &QDialog::reject);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(CmdAnnulla);
    pulsanti->addWidget(CmdOk);
    auto *l = new QVBoxLayout(this);
    l->addWidget(SSTab1);
    l->addLayout(pulsanti);

    connect(Slider1[0], &QSlider::valueChanged, this, [this] { AggiornaEtichette(true); });
    connect(Slider1[1], &QSlider::valueChanged, this, [this] { AggiornaEtichette(false); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Slider1[0]->setEnabled(!on);
        if (on)
            Slider1[0]->setValue(std::max(1, m_lotto.iniric));
    });
    for (int i = 0; i < 3; ++i) {
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            Slider1[1]->setEnabled(i == 0);
            if (i == 1)
                Slider1[1]->setValue(std::max(1, m_lotto.finric));
            else if (i == 2)
                Slider1[1]->setValue(std::max(1, m_lotto.NumeroEstrazioni));
        });
    }
    AggiornaEtichette(true);
    Principale::CentraForm(*this, false);
}

void pmwiz::AggiornaEtichette(bool mossoPrimo)
{
    int a = Slider1[0]->value(), b = Slider1[1]->value();
    AutocomposizioneQuillex::allinea(a, b, mossoPrimo);
    const QSignalBlocker b0(Slider1[0]), b1(Slider1[1]);
    Slider1[0]->setValue(a);
    Slider1[1]->setValue(b);
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    for (int i = 0; i < 2; ++i) {
        const int e = Slider1[i]->value();
        const QDate d = e <= m_lotto.NumeroEstrazioni ? Vb::toDate(m_lotto.getData(e)) : QDate();
        Label1[i]->setText(QString::number(e) + QStringLiteral(" - ")
                           + italiano.toString(d, QStringLiteral("dddd dd MMMM yyyy")));
    }
}

AutocomposizioneQuillex::Scelte pmwiz::scelte() const
{
    using namespace AutocomposizioneQuillex;
    Scelte s;
    s.inizioIntervallo = Check1->isChecked();
    s.inizio = Slider1[0]->value();
    s.fine = Option1[0]->isChecked() ? Fine::Specifica : Option1[1]->isChecked() ? Fine::FineIntervallo
                                                                                 : Fine::FineArchivio;
    s.estrazioneFine = Slider1[1]->value();
    s.avanzamento = Check2->isChecked();
    s.pronostico = Option2[0]->isChecked() ? Pronostico::Tutte : Option2[1]->isChecked() ? Pronostico::PrimaDelMese
                                                                                          : Pronostico::UltimaDelMese;
    return s;
}

void pmwiz::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Principale::ApriPaginaAiuto(QStringLiteral("guida-in-linea-quillex/quillex/quillex-introduzione-26"));
        return;
    }
    QDialog::keyPressEvent(event);
}

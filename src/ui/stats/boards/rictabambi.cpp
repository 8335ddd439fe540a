#include "rictabambi.h"

#include <common/selezruote.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <core/stringtable.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

RicTabAmbi::RicTabAmbi(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("RicTabAmbi"));
    auto *frame = new QGroupBox(QStringLiteral("Parametri"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Ritardo minimo"), frame), 0, 0);
    Text1 = new QLineEdit(QStringLiteral("100"), frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    g->addWidget(Text1, 0, 1);
    Label2 = new QLabel(QStringLiteral("N.ro ambi"), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    g->addWidget(Label2, 1, 0);
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int i = 1; i <= 10; ++i)
        Combo1->addItem(QString::number(i));
    g->addWidget(Combo1, 1, 1);
    Check1 = new QCheckBox(QStringLiteral("Almeno"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    g->addWidget(Check1, 1, 2);

    auto *tipo = new CvCaption(this);
    tipo->setCaption(QStringLiteral("Tipo Ricerca"));
    const char *opzioni[] = {"Sincronismo orizzontale", "Sincronismo verticale continuo", "Sincrononi intatti"};
    auto *colonna = new QVBoxLayout;
    colonna->addWidget(tipo);
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(opzioni[i]), this);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        colonna->addWidget(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &QRadioButton::toggled, this,
                [this] { Combo2->setEnabled(Option1[2]->isChecked()); });
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    const char *gruppi[] = {"Terzine", "Quartine", "Cinquine"};
    for (int i = 0; i < 3; ++i) {
        Combo2->addItem(StringTable::testo(5003 + i, gruppi[i]));
    }
    Combo2->setEnabled(false);
    colonna->addWidget(Combo2);
    Option1[0]->setChecked(true);

    SelezRuote1 = new SelezRuote(this);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    SelezRuote1->selTutte();

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    CmdCerca = new vqButtons_H(QStringLiteral("Ricerca"), this);
    CmdCerca->setObjectName(QStringLiteral("CmdCerca"));
    CmdCerca->setPictureId(2416);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    for (vqButtons_H *b : {CmdCerca, CmdAnnulla}) {
        b->setMinimumSize(110, 36);
        pulsanti->addWidget(b);
    }
    connect(CmdCerca, &vqButtons_H::Click, this, &RicTabAmbi::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &RicTabAmbi::annulla);

    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(frame);
    sinistra->addLayout(colonna);
    sinistra->addStretch(1);
    auto *sopra = new QHBoxLayout;
    sopra->addLayout(sinistra);
    sopra->addWidget(SelezRuote1);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(sopra);
    tutto->addLayout(pulsanti);
}

std::optional<TabelloneAmbi::ParametriRicerca> RicTabAmbi::parametri(QString *errore) const
{
    TabelloneAmbi::ParametriRicerca p;
    bool ok = false;
    const int minimo = Text1->text().trimmed().toInt(&ok);
    if (!ok || minimo < 0 || minimo > 32767) {
        *errore = QStringLiteral("Indicare un ritardo minimo intero da 0 a 32767.");
        return std::nullopt;
    }
    p.ritardoMinimo = minimo;
    p.tipo = Option1[1]->isChecked()   ? TabelloneAmbi::TipoRicerca::Verticale
             : Option1[2]->isChecked() ? TabelloneAmbi::TipoRicerca::Intatti
                                       : TabelloneAmbi::TipoRicerca::Orizzontale;
    p.n = Combo1->findText(Combo1->currentText()) + 1;
    if (p.n == 0 && p.tipo != TabelloneAmbi::TipoRicerca::Intatti) {
        *errore = QStringLiteral("Indicare il numero di ambi minimo (maggiore di zero) per questo tipo di ricerca.");
        return std::nullopt;
    }
    p.almeno = Check1->isChecked();
    p.gruppo = std::max(Combo2->currentIndex(), 0) + 3;
    QList<bool> ruote;
    SelezRuote1->getVettoreSel(ruote);
    for (int w = 1; w <= 11 && w < ruote.size(); ++w)
        p.ruote[std::size_t(w)] = ruote[w];
    return p;
}

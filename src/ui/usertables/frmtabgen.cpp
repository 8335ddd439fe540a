#include "frmtabgen.h"

#include <common/frmselnum.h>
#include <common/frminput.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <usertables/cl_tabelle.h>
#include <usertables/generatoretabelle.h>
#include <usertables/operazionitabelle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

const QString kPaginaGeneratore = QStringLiteral("guida-in-linea-cerulvane/statistiche/generatore-di-tabelle-217");

struct SetTabelle
{
    const char *voce;
    int numeri;
    int giocoScelta;
};
constexpr std::array<SetTabelle, 5> kSet{{{"ITA SUP 10L SVT (90 numeri)", 90, 0},
                                           {"WFL (20 numeri)", 20, 6},
                                           {"VCA (40 numeri)", 40, 4},
                                           {"EJP (50 numeri)", 50, 5},
                                           {"MID (55 numeri)", 55, 7}}};

void avviso(const QString &testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, kPaginaGeneratore);
}

// The whole number at the start of a text (0 when there is none), halves to even.
int valoreIniziale(const QString &t)
{
    QString cifre;
    for (QChar c : t.trimmed()) {
        if (!c.isDigit() && c != QLatin1Char('.') && !(cifre.isEmpty() && c == QLatin1Char('-')))
            break;
        cifre += c;
    }
    const double v = cifre.toDouble();
    return int(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

} // namespace

frmTabGen::frmTabGen(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmTabGen"));
    setWindowTitle(QStringLiteral("Generatore Tabelle"));
    paginahelp = kPaginaGeneratore;
    auto *l = new QGridLayout(this);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    for (const SetTabelle &s : kSet)
        Combo3->addItem(QString::fromLatin1(s.voce));
    l->addWidget(Combo3, 0, 0, 1, 2);

    const char *modi[] = {"Tabella a passo", "Incremento da formazione di partenza", "Formazioni a somma fissa"};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(modi[i]), this);
        Option1[std::size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        l->addWidget(Option1[std::size_t(i)], 1 + i, 0, 1, 2);
    }
    Option1[0]->setChecked(true);

    auto *frame1 = new QGroupBox(QStringLiteral("Tabella a passo"), this);
    auto *f1 = new QGridLayout(frame1);
    const char *etichette[] = {"Passo Colonne", "Passo Righe", "Numero Iniziale", "Numero Righe", "Numero Colonne"};
    const int ordine[] = {3, 4, 2, 0, 1};
    for (int i = 0; i < 6; ++i) {
        Combo1[std::size_t(i)] = new QComboBox(frame1);
        Combo1[std::size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    }
    for (int r = 0; r < 5; ++r) {
        f1->addWidget(new QLabel(QString::fromLatin1(etichette[ordine[r]]), frame1), r, 0);
        f1->addWidget(Combo1[std::size_t(ordine[r])], r, 1);
    }
    Check2 = new QCheckBox(QStringLiteral("Numero fisso"), frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    f1->addWidget(Check2, 5, 0);
    f1->addWidget(Combo1[5], 5, 1);
    Combo1[5]->setEnabled(false);
    Principale::RiempiListaNumeri(*Combo1[0], 45, 1, 0);
    Principale::RiempiListaNumeri(*Combo1[1], 45, 1, 0);
    Principale::RiempiListaNumeri(*Combo1[3], 200, 1, 0);
    Principale::RiempiListaNumeri(*Combo1[4], 30, 1, 0);
    l->addWidget(frame1, 4, 0, 1, 2);

    auto *frame2 = new QGroupBox(QStringLiteral("Formazioni a somma fissa"), this);
    auto *f2 = new QGridLayout(frame2);
    Combo2 = new QComboBox(frame2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Principale::RiempiListaNumeri(*Combo2, 3, 2, 0);
    Text2 = new QLineEdit(QStringLiteral("100"), frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Check1 = new QCheckBox(frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    f2->addWidget(new QLabel(QStringLiteral("Numeri formazione"), frame2), 0, 0);
    f2->addWidget(Combo2, 0, 1);
    f2->addWidget(new QLabel(QStringLiteral("Somma"), frame2), 1, 0);
    f2->addWidget(Text2, 1, 1);
    f2->addWidget(Check1, 2, 0, 1, 2);
    l->addWidget(frame2, 5, 0, 1, 2);

    Label5 = new QLabel(this); // its text set with the number set
    Label5->setObjectName(QStringLiteral("Label5"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    l->addWidget(Label5, 0, 2);
    l->addWidget(grid, 1, 2, 6, 1);
    CmdGenera = new vqButtons_H(QStringLiteral("Genera"), this);
    CmdGenera->setObjectName(QStringLiteral("CmdGenera"));
    CmdInser = new vqButtons_H(QStringLiteral("Inserisci"), this);
    CmdInser->setObjectName(QStringLiteral("CmdInser"));
    l->addWidget(CmdGenera, 6, 0);
    l->addWidget(CmdInser, 6, 1);
    l->setColumnStretch(2, 1);

    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { cambiaSet(); });
    connect(Check2, &QCheckBox::toggled, Combo1[5], &QWidget::setEnabled);
    connect(CmdGenera, &QPushButton::clicked, this, [this] { CmdInser->setEnabled(genera()); });
    connect(CmdInser, &QPushButton::clicked, this, &frmTabGen::inserisci);
    cambiaSet();
    resize(760, 520);
}

void frmTabGen::cambiaSet()
{
    const SetTabelle &s = kSet[std::size_t(std::clamp(Combo3->currentIndex(), 0, 4))];
    m_M = s.numeri;
    m_tabelle = Principale::TabelleDaNumeri(m_M);
    if (m_tabelle)
        m_tabelle->LetturaTabelle();
    for (QComboBox *c : {Combo1[2], Combo1[5]}) {
        c->clear();
        Principale::RiempiListaNumeri(*c, m_M, 1, 0);
    }
    Check1->setText(QStringLiteral("Fuori ") + QString::number(m_M));
    // A preview was generated for the set before: it is dropped so that it cannot be
    // inserted into this one.
    azzera();
}

void frmTabGen::azzera()
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 2, 2, 1, 1);
    Label5->setText(QStringLiteral("Anteprima"));
    // No preview, nothing to insert.
    CmdInser->setEnabled(false);
}

void frmTabGen::mostra(const std::vector<std::vector<int>> &formazioni, int larghezza)
{
    std::size_t k = 0;
    for (const auto &f : formazioni)
        k = std::max(k, f.size());
    grid->setVisible(false);
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, int(formazioni.size()) + 1, int(k) + 1, 1, 1);
    for (std::size_t c = 1; c <= k; ++c)
        grid->setTextMatrix(0, int(c), QString::number(c));
    for (std::size_t r = 0; r < formazioni.size(); ++r) {
        grid->setTextMatrix(int(r) + 1, 0, QString::number(r + 1));
        for (std::size_t c = 0; c < formazioni[r].size(); ++c)
            grid->setTextMatrix(int(r) + 1, int(c) + 1, QString::number(formazioni[r][c]));
    }
    Principale::LarghezzaTutteColonne(*grid, larghezza);
    Principale::CentraColonne(*grid);
    grid->setVisible(true);
    Label5->setText(QStringLiteral("Tabella [ ") + QString::number(formazioni.size()) + QStringLiteral(" formazioni ]"));
}

bool frmTabGen::genera()
{
    if (Option1[1]->isChecked())
        return generaIncremento();
    if (Option1[2]->isChecked())
        return generaSommaFissa();
    return generaPasso();
}

bool frmTabGen::generaPasso()
{
    GeneratoreTabelle::Passo p;
    p.righe = Combo1[3]->currentText().toInt();
    p.colonne = Combo1[4]->currentText().toInt();
    p.iniziale = Combo1[2]->currentText().toInt();
    p.passoColonne = Combo1[0]->currentText().toInt();
    p.passoRighe = Combo1[1]->currentText().toInt();
    p.fisso = Check2->isChecked() ? Combo1[5]->currentText().toInt() : 0;
    bool conflitto = false;
    const auto f = GeneratoreTabelle::tabellaPasso(p, m_M, conflitto);
    if (conflitto) {
        avviso(QStringLiteral("Impossibile utilizzare il numero fisso ") + QString::number(p.fisso)
               + QStringLiteral(". Una formazione contiene già tale numero."));
        azzera();
        return false;
    }
    mostra(f, 360);
    return true;
}

bool frmTabGen::generaIncremento()
{
    azzera();
    QString testo;
    if (!Principale::ScegliNumeri(testo, false, kSet[std::size_t(Combo3->currentIndex())].giocoScelta, this))
        return false;
    QList<std::int16_t> numeri;
    if (!Principale::LeggiFormazione(testo, m_M, numeri, m_M, false, false) || numeri.value(0) < 1)
        return false;
    std::vector<int> partenza;
    for (int i = 1; i <= numeri[0]; ++i)
        partenza.push_back(numeri[i]);
    mostra({partenza}, 360);
    int d = -1;
    while (d < 0 || d > 10) {
        QString risposta;
        // Cancel gives up, as 0 does.
        if (!Principale::InputTesto(QString(), QStringLiteral("Dati tabella"), QStringLiteral("Incremento per riga [1-10]"),
                                    risposta, kPaginaGeneratore, this))
            return false;
        bool ok = false;
        d = risposta.trimmed().toInt(&ok);
        if (!ok)
            d = -1;
    }
    if (d == 0)
        return false;
    mostra(GeneratoreTabelle::incremento(partenza, d, m_M), 360);
    return true;
}

bool frmTabGen::generaSommaFissa()
{
    const bool fu = Check1->isChecked();
    const int T = valoreIniziale(Text2->text());
    if (T < 0)
        return false;
    if (fu && T > m_M) {
        avviso(QStringLiteral("Se si seleziona l'opzione '") + Check1->text()
               + QStringLiteral("' la somma indicata deve essere minore di ") + QString::number(m_M)
               + QStringLiteral(" in quanto indica il risultato dell'operazione una volta effettuato il 'fuori ")
               + QString::number(m_M) + QStringLiteral("'."));
        return false;
    }
    Progress &p = Notifiche::progresso();
    ProgressRun run(p, QString());
    const auto f = GeneratoreTabelle::sommaFissa(Combo2->currentText().toInt(), T, fu, m_M, p);
    mostra(f, 400);
    if (f.empty())
        grid->setCols(Combo2->currentText().toInt() + 1);
    return !f.empty();
}

void frmTabGen::inserisci()
{
    if (!m_tabelle || !m_tabelle->CreaTabellaNuova())
        return;
    GeneratoreTabelle::Formazioni f;
    for (int r = 1; r < grid->Rows(); ++r) {
        std::vector<int> riga;
        for (int c = 1; c < grid->Cols(); ++c)
            riga.push_back(grid->TextMatrix(r, c).toInt());
        f.push_back(riga);
    }
    Progress &p = Notifiche::progresso();
    QList<int> rifiutate;
    {
        ProgressRun run(p, QStringLiteral("Inserimento tabella..."));
        rifiutate = GeneratoreTabelle::inserisci(*m_tabelle, f, p);
    }
    QString testo = QStringLiteral("Inserimento completato.");
    if (!rifiutate.isEmpty())
        testo += QLatin1Char('\n') + OperazioniTabelle::testoRifiutate(rifiutate);
    Avvisi::mostra(QStringLiteral("Inserimento tabella"), testo, Avvisi::Icona::Informazione);
}

void ApriGeneratoreTabelle(QWidget *owner)
{
    frmTabGen d(owner);
    d.centra();
    d.exec();
}

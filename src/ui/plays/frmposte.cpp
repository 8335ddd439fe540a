#include "frmposte.h"

#include <common/txteuro.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <plays/fileposte.h>
#include <systems/frmselposte.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::uint32_t kGrigio = Vb::RGB(222, 222, 222);
constexpr std::uint32_t kColonneExtra = Vb::RGB(255, 255, 240);
constexpr int kColonnaTotale = 8;
const char *const kFiltro = "File poste di gioco (*.pos)|*.pos";

// The cells the grid lets the user edit: kinds 1..5 up to the row's size, the estratto
// determinato always, the ambetto from two numbers.
bool modificabile(int numeri, int sorte)
{
    return numeri >= 1 && numeri <= 10 && ((sorte >= 1 && sorte <= numeri) || sorte == 6 || (sorte == 7 && numeri >= 2));
}

std::size_t indice(int sorte, int numeri) { return std::size_t((sorte - 1) + (numeri - 1) * 7); }

void messaggio(QWidget *owner, const QString &testo, int icona = 64)
{
    (void)owner;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), testo, Avvisi::Icona(icona), FilePoste::PaginaAiuto());
}

} // namespace

frmPoste::frmPoste(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmPoste"));
    setWindowTitle(QStringLiteral("Poste di gioco Lotto Italiano"));
    paginahelp = FilePoste::PaginaAiuto();

    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, false, 11, 10, 1, 1);
    grid->setTextMatrix(0, 0, QStringLiteral("Schedine con"));
    for (int s = 1; s <= 7; ++s)
        grid->setTextMatrix(0, s, s == 7 ? QStringLiteral("Ambetto") : Principale::NomeSorte(s).value_or(QString()));
    grid->setTextMatrix(0, kColonnaTotale, QStringLiteral("Totale"));
    for (int n = 1; n <= 10; ++n)
        grid->setTextMatrix(n, 0, QString::number(n) + QStringLiteral(" numer") + (n == 1 ? QStringLiteral("o") : QStringLiteral("i")));
    for (int c = 0; c < 10; ++c) {
        grid->setColWidth(c, c == 0 ? 1200 : c == 9 ? 500 : 800);
        grid->setColAlignment(c, 3);
    }
    for (int n = 1; n <= 10; ++n) {
        for (int s = 1; s <= 7; ++s) {
            if (!modificabile(n, s))
                Principale::ColoraCella(*grid, n, s, kGrigio, true, true);
            else if (s >= 6)
                Principale::ColoraCella(*grid, n, s, kColonneExtra, true, true);
        }
    }
    grid->setRow(1);
    grid->setCol(1);
    // The grid's shape in place before the buttons sit in its cells.
    grid->Refresh();
    txtEuro2 = new txteuro(grid->viewport());
    txtEuro2->setObjectName(QStringLiteral("txtEuro2"));
    txtEuro2->setVisible(false);
    for (int i = 0; i < 10; ++i) {
        auto *b = new QPushButton(QStringLiteral("<"));
        b->setObjectName(QStringLiteral("CmdMoney(%1)").arg(i));
        b->setToolTip(QStringLiteral("Selettore poste"));
        CmdMoney[std::size_t(i)] = b;
        grid->setIndexWidget(grid->model()->index(i + 1, 9), b);
        connect(b, &QPushButton::clicked, this, [this, i] { selettore(i); });
    }

    auto *pulsanti = new QHBoxLayout;
    CmdApri = new vqButtons_H(QStringLiteral("Apri"), this);
    CmdApri->setObjectName(QStringLiteral("CmdApri"));
    CmdApri->setPictureId(2402);
    CmdSave = new vqButtons_H(QStringLiteral("Salva"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdSave->setPictureId(2403);
    CmdAzzera = new vqButtons_H(QStringLiteral("Azzera"), this);
    CmdAzzera->setObjectName(QStringLiteral("CmdAzzera"));
    CmdAzzera->setPictureId(2407);
    for (vqButtons_H *b : {CmdApri, CmdSave, CmdAzzera}) {
        b->setMinimumSize(100, 36);
        pulsanti->addWidget(b);
    }
    pulsanti->addStretch();
    const PulsantiOkAnnulla oa = aggiungiOkAnnulla(pulsanti);
    CmdOkAnnulla = {oa.annulla, oa.ok};
    auto *l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(pulsanti);

    connect(grid, &FlexGrid::EnterCell, this, [this] { modificaCella(grid->Row(), grid->Col()); });
    connect(grid, &FlexGrid::Click, this, [this] { modificaCella(grid->Row(), grid->Col()); });
    connect(txtEuro2, &txteuro::Change, this, &frmPoste::confermaCella);
    connect(CmdOkAnnulla[1], &vqButtons_H::Click, this, [this] { ok(); });
    connect(CmdOkAnnulla[0], &vqButtons_H::Click, this, [this] { chiudi(false); });
    connect(CmdApri, &vqButtons_H::Click, this, [this] { apri(); });
    connect(CmdSave, &vqButtons_H::Click, this, [this] { salva(); });
    connect(CmdAzzera, &vqButtons_H::Click, this, &frmPoste::azzera);

    // The window always opens on the stored stakes.
    Principale::LeggiPoste();
    riempi(Principale::Poste(), true);
    // No header cut by the display's font.
    Principale::AdattaColonneAlTesto(*grid, 1);
    resize(780, 420);
}

void frmPoste::evidenziaRiga(int numeri)
{
    if (numeri >= 1 && numeri <= 10)
        Principale::ColoraRiga(*grid, numeri, Vb::RGB(255, 255, 200), 1);
}

Vb::Currency frmPoste::cella(int numeri, int sorte) const
{
    return Principale::ValutaDaTesto(grid->TextMatrix(numeri, sorte));
}

void frmPoste::impostaCella(int numeri, int sorte, Vb::Currency valore)
{
    grid->setTextMatrix(numeri, sorte, Principale::FormatoValuta(valore));
}

// Fills the stake cells from a table: at load only those the grid lets edit, otherwise (a
// file) every stake cell, the one-number ambetto too.
void frmPoste::riempi(const Principale::TabellaPoste &poste, bool soloModificabili)
{
    for (int n = 1; n <= 10; ++n)
        for (int s = 1; s <= 7; ++s)
            if (soloModificabili ? modificabile(n, s) : Principale::CellaPosteValida(s, n))
                impostaCella(n, s, poste[indice(s, n)]);
    aggiornaTotali();
}

void frmPoste::aggiornaTotali()
{
    for (int n = 1; n <= 10; ++n) {
        Vb::Currency t = 0;
        for (int s = 1; s <= 7; ++s)
            if (!grid->TextMatrix(n, s).isEmpty())
                t += cella(n, s);
        grid->setTextMatrix(n, kColonnaTotale, Principale::FormatoValuta(t));
    }
}

void frmPoste::modificaCella(int riga, int colonna)
{
    if (!isVisible() || !modificabile(riga, colonna))
        return;
    m_riga = riga;
    m_colonna = colonna;
    txtEuro2->setGeometry(grid->visualRect(grid->model()->index(riga, colonna)));
    if (!grid->TextMatrix(riga, colonna).isEmpty())
        txtEuro2->setValore(cella(riga, colonna));
    txtEuro2->setVisible(true);
    txtEuro2->seleztutto();
}

void frmPoste::confermaCella()
{
    if (!txtEuro2->isVisible())
        return;
    if (modificabile(m_riga, m_colonna))
        impostaCella(m_riga, m_colonna, txtEuro2->valore());
    txtEuro2->setVisible(false);
    aggiornaTotali();
}

void frmPoste::selettore(int indice)
{
    const int n = indice + 1;
    frmSelPoste s(this);
    s.setWindowTitle(s.windowTitle() + QStringLiteral(" - Schedine con ") + QString::number(n) + QStringLiteral(" numer")
                     + (n == 1 ? QStringLiteral("o") : QStringLiteral("i")));
    for (int k = n; k <= 4; ++k)
        for (int b = 13 * k; b <= 13 * k + 12; ++b)
            s.cmdValore[std::size_t(b)]->setEnabled(false);
    if (n == 1)
        for (int b = 78; b <= 90; ++b)
            s.cmdValore[std::size_t(b)]->setEnabled(false);
    for (int sorte = 1; sorte <= 7; ++sorte)
        if (!grid->TextMatrix(n, sorte).isEmpty())
            s.setvalori(cella(n, sorte), sorte);
    s.exec();
    if (!s.risposta)
        return;
    for (int sorte = 1; sorte <= 7; ++sorte)
        if (Principale::CellaPosteValida(sorte, n))
            impostaCella(n, sorte, s.parziale(sorte - 1));
    aggiornaTotali();
}

bool frmPoste::ok()
{
    confermaCella();
    for (int n = 1; n <= 10; ++n) {
        Vb::Currency t = 0;
        for (int s = 1; s <= 7; ++s)
            if (Principale::CellaPosteValida(s, n) && !grid->TextMatrix(n, s).isEmpty())
                t += cella(n, s);
        const QString errore = FilePoste::controllaTotale(n, t);
        if (!errore.isEmpty()) {
            messaggio(this, errore);
            return false;
        }
    }
    for (int n = 1; n <= 10; ++n)
        for (int s = 1; s <= 7; ++s)
            if (Principale::CellaPosteValida(s, n) && !grid->TextMatrix(n, s).isEmpty())
                Principale::ImpostaPosta(s, n, cella(n, s));
    Principale::ScriviPoste();
    chiudi(true);
    return true;
}

void frmPoste::azzera()
{
    for (int n = 1; n <= 10; ++n)
        for (int s = 1; s <= 7; ++s)
            if (Principale::CellaPosteValida(s, n))
                impostaCella(n, s, 0);
    aggiornaTotali();
}

bool frmPoste::apri()
{
    QString file;
    if (!modCvDialog::DialogoApri(file, QString::fromUtf8(kFiltro), QStringLiteral("Apri Poste"), QStringLiteral("pos"), this))
        return false;
    QByteArray dati;
    QString errore;
    if (!SafeFile::loadAtMost(file, FilePoste::kMassimoByte, &dati, &errore)) {
        messaggio(this, QStringLiteral("Impossibile leggere il file delle poste:\r\n") + errore, 16);
        return false;
    }
    const std::optional<Principale::TabellaPoste> poste = FilePoste::leggi(dati);
    if (!poste) {
        messaggio(this, QStringLiteral("Il file ") + file
                            + QStringLiteral(" non contiene le 70 poste di gioco leggibili: le poste non sono state "
                                             "modificate."),
                  16);
        return false;
    }
    riempi(*poste, false);
    return true;
}

bool frmPoste::salva()
{
    QString file;
    if (!modCvDialog::DialogoSalva(file, QString::fromUtf8(kFiltro), QStringLiteral("Salva Poste"), QStringLiteral("pos"), this,
                                   true))
        return false;
    QString errore;
    if (!SafeFile::save(file, FilePoste::scrivi(Principale::Poste()), &errore)) {
        messaggio(this, QStringLiteral("Impossibile salvare il file delle poste:\r\n") + errore, 16);
        return false;
    }
    return true;
}

void frmPoste::chiudi(bool conferma)
{
    txtEuro2->setVisible(false);
    if (m_daMenu) {
        // Opened for good: the caller reads no answer.
        hide();
        return;
    }
    if (conferma)
        DialogoModale::conferma();
    else
        DialogoModale::annulla();
}

bool ApriPoste(QWidget *owner, bool daMenu, const std::vector<int> &evidenziate)
{
    frmPoste f(owner);
    for (int n : evidenziate)
        f.evidenziaRiga(n);
    if (daMenu)
        f.setdamenu();
    f.exec();
    return f.risposta;
}

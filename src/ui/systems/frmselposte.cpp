#include "frmselposte.h"

#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/testi.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The thirteen values of a row, in cents.
constexpr std::array<int, 13> kValoriPoste = {5, 10, 20, 50, 100, 200, 300, 500, 1000, 2000, 5000, 10000, 20000};

Vb::Currency valorePoste(int q) { return Vb::Currency(kValoriPoste[std::size_t(q)]) * (Vb::kCurrencyScale / 100); }

} // namespace

frmSelPoste::frmSelPoste(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Selettore Poste di Gioco"));
    setObjectName(QStringLiteral("frmSelPoste"));
    auto *g = new QGridLayout(this);
    for (int r = 0; r < 7; ++r) {
        const QString nome = r < 5 ? Principale::NomeSorte(r + 1).value_or(QString())
                                   : (r == 5 ? QStringLiteral("Est.Det.") : QStringLiteral("Ambetto"));
        Label2[std::size_t(r)] = new QLabel(nome, this);
        Label2[std::size_t(r)]->setObjectName(QStringLiteral("Label2(%1)").arg(r));
        g->addWidget(Label2[std::size_t(r)], r, 0);
        for (int q = 0; q < 13; ++q) {
            const int i = 13 * r + q;
            auto *b = new QPushButton(Principale::FormatoValuta(valorePoste(q)), this);
            b->setObjectName(QStringLiteral("cmdValore(%1)").arg(i));
            b->setCheckable(true);
            b->setStyleSheet(QStringLiteral("QPushButton:checked { background: yellow; color: black; }"));
            connect(b, &QPushButton::clicked, this, [this, i] { commuta(i); });
            g->addWidget(b, r, q + 1);
            cmdValore[std::size_t(i)] = b;
        }
        lblparziale[std::size_t(r)] = new QLabel(this);
        lblparziale[std::size_t(r)]->setObjectName(QStringLiteral("lblparziale(%1)").arg(r));
        lblparziale[std::size_t(r)]->setMinimumWidth(70);
        lblparziale[std::size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(lblparziale[std::size_t(r)], r, 14);
    }
    g->addWidget(new QLabel(QStringLiteral("Totale"), this), 7, 12, 1, 2, Qt::AlignRight);
    lblparziale[10] = new QLabel(this);
    lblparziale[10]->setObjectName(QStringLiteral("lblparziale(10)"));
    g->addWidget(lblparziale[10], 7, 14);
    auto *riga = new QHBoxLayout;
    btnErase = new vqButtons_H(QStringLiteral("Azzera"), this);
    btnErase->setObjectName(QStringLiteral("btnErase"));
    btnErase->setMinimumSize(100, 32);
    riga->addWidget(btnErase);
    riga->addStretch();
    const auto p = aggiungiOkAnnulla(riga);
    CmdOk = p.ok;
    CmdAnnulla = p.annulla;
    connect(CmdOk, &vqButtons_H::Click, this, &frmSelPoste::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmSelPoste::annulla);
    g->addLayout(riga, 8, 0, 1, 15);
    connect(btnErase, &vqButtons_H::Click, this, [this] {
        for (int i = 0; i < 91; ++i)
            seleziona(i, false);
        ricalcola();
    });
    ricalcola();
}

void frmSelPoste::NascondiAmbetto()
{
    for (int i = 78; i <= 90; ++i)
        cmdValore[std::size_t(i)]->hide();
    lblparziale[6]->hide();
    Label2[6]->hide();
}

void frmSelPoste::NascondiEstrattoDet()
{
    for (int i = 65; i <= 77; ++i)
        cmdValore[std::size_t(i)]->hide();
    lblparziale[5]->hide();
    Label2[5]->hide();
}

bool frmSelPoste::selezionato(int indice) const { return cmdValore[std::size_t(indice)]->isChecked(); }

void frmSelPoste::seleziona(int indice, bool valore) { cmdValore[std::size_t(indice)]->setChecked(valore); }

void frmSelPoste::commuta(int indice)
{
    // The click has already toggled the button's state.
    (void)indice;
    ricalcola();
}

void frmSelPoste::setvalori(Vb::Currency importo, int sorte)
{
    if (sorte < 1 || sorte > 7)
        return;
    const int r = sorte - 1;
    for (int q = 0; q < 13; ++q)
        seleziona(13 * r + q, false);
    Vb::Currency resto = importo;
    for (int q = 12; q >= 0 && resto > 0; --q) {
        if (resto >= valorePoste(q)) {
            seleziona(13 * r + q, true);
            resto -= valorePoste(q);
        }
    }
    ricalcola();
}

Vb::Currency frmSelPoste::parziale(int riga) const
{
    Vb::Currency s = 0;
    for (int q = 0; q < 13; ++q) {
        if (selezionato(13 * riga + q))
            s += valorePoste(q);
    }
    return s;
}

Vb::Currency frmSelPoste::totale() const
{
    Vb::Currency t = 0;
    for (int r = 0; r < 7; ++r)
        t += parziale(r);
    return t;
}

void frmSelPoste::ricalcola()
{
    for (int r = 0; r < 7; ++r)
        lblparziale[std::size_t(r)]->setText(Principale::FormatoValuta(parziale(r)));
    const Vb::Currency t = totale();
    lblparziale[10]->setText(QStringLiteral("€ ") + Principale::FormatoValuta(t));
    const Vb::Currency centesimi = t / (Vb::kCurrencyScale / 100);
    const bool valido = t == 0
                        || (t >= Vb::kCurrencyScale && t <= 200 * Vb::kCurrencyScale
                            && t % (Vb::kCurrencyScale / 100) == 0 && centesimi % 50 == 0);
    CmdOk->setEnabled(valido);
}

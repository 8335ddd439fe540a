// Game selector button and its game menu.
#include "tipog.h"

#include "risorse.h"

#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/twips.h>

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace {

QString nomeGioco(int gioco)
{
    return StringTable::testo(1000 + gioco).value_or(Principale::NomeGioco(gioco));
}

} // namespace

tipog::tipog(QWidget *parent)
    : QPushButton(parent)
{
    m_attivi = Principale::GiochiAttivi();
    resize(Twips::toPixelsX(555), Twips::toPixelsY(495));
    connect(this, &QPushButton::clicked, this, &tipog::mostraMenu);
    aggiorna();
}

void tipog::setGioco(int gioco)
{
    if (gioco < 0 || gioco > 7 || gioco == m_gioco)
        return;
    m_gioco = gioco;
    aggiorna();
    emit giococambiato();
}

void tipog::setgiocoattivo(int gioco, bool valore)
{
    if (gioco >= 0 && gioco < 8)
        m_attivi[gioco] = valore;
}

bool tipog::giocoattivo(int gioco) const
{
    return gioco >= 0 && gioco < 8 && m_attivi[gioco];
}

void tipog::aggiorna()
{
    const bool grande = Twips::fromPixelsY(height()) >= 495;
    const QIcon icona = Risorse::iconaGioco(m_gioco, grande);
    setIcon(icona);
    setIconSize(grande ? QSize(32, 32) : QSize(16, 16));
    const QString nome = nomeGioco(m_gioco);
    setToolTip(nome);
    setText(Twips::fromPixelsX(width()) > 1000 ? nome : QString());
}

void tipog::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    aggiorna();
}

void tipog::mostraMenu()
{
    QMenu menu; // no parent: the button may go away while the menu is open
    menu.setObjectName(QStringLiteral("menuli"));
    auto *gruppo = new QActionGroup(&menu);
    for (int g = 0; g < 8; ++g) {
        QAction *a = menu.addAction(Risorse::iconaGioco(g, false), nomeGioco(g));
        a->setObjectName(QStringLiteral("mnuli(%1)").arg(g));
        a->setCheckable(true);
        a->setChecked(g == m_gioco);
        a->setVisible(m_attivi[g]);
        a->setData(g);
        gruppo->addAction(a);
    }
    QPointer<tipog> self(this);
    m_menu = &menu;
    QAction *scelta = menu.exec(mapToGlobal(QPoint(0, height())));
    if (!self)
        return;
    m_menu = nullptr;
    if (scelta)
        this->scelta(scelta->data().toInt());
}

void tipog::scelta(int gioco)
{
    if (gioco != m_gioco) {
        m_gioco = gioco;
        aggiorna();
    }
    emit giococambiato();
}

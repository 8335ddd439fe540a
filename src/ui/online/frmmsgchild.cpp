#include "frmmsgchild.h"

#include "richiestahttp.h"

#include <core/documenti.h>

#include <QTextBrowser>
#include <QVBoxLayout>

frmmsgchild::frmmsgchild(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmmsgchild"));
    setCaption(QStringLiteral("Notizie e aggiornamenti"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    m_wb1 = new QTextBrowser(this);
    m_wb1->setObjectName(QStringLiteral("wb1"));
    m_wb1->setOpenLinks(false);
    m_wb1->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_wb1, &QTextBrowser::anchorClicked, this, [](const QUrl &u) {
        Principale::MostraPaginaWeb(u.toString());
    });
    v->addWidget(m_wb1);
}

bool frmmsgchild::naviga(const QUrl &indirizzo)
{
    const RichiestaHttp::Risposta r = RichiestaHttp::get(indirizzo);
    if (!r.ok)
        return false;
    m_wb1->setHtml(r.testo);
    return true;
}

frmmsgchild *frmmsgchild::mostra(const QUrl &indirizzo)
{
    if (!Principale::InternetConnesso())
        return nullptr;
    auto *w = new frmmsgchild;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!w->naviga(indirizzo)) {
        delete w;
        return nullptr;
    }
    w->carica();
    if (w->WindowState() == 2)
        w->setWindowState(0);
    w->setWidth(11000);
    w->setHeight(5760);
    w->setTop(0);
    w->setLeft(0);
    w->Show();
    return w;
}

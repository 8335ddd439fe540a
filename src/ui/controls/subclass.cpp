#include "subclass.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace {

// The filter on one widget: its clients per event type and the count of its registrations.
class Gancio : public QObject
{
public:
    explicit Gancio(QObject *finestra) : m_finestra(finestra) { finestra->installEventFilter(this); }
    // Stops watching at once; the object itself goes later, as it may be in the middle of
    // a dispatch.
    void stacca()
    {
        if (m_finestra)
            m_finestra->removeEventFilter(this);
        m_finestra = nullptr;
        clienti.clear();
        deleteLater();
    }

    QHash<int, QList<ISubclass *>> clienti;
    int registrazioni = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> m_finestra;
};

QHash<const QObject *, Gancio *> &ganci()
{
    static QHash<const QObject *, Gancio *> g;
    return g;
}

QEvent::Type &corrente()
{
    static QEvent::Type c = QEvent::None;
    return c;
}

bool Gancio::eventFilter(QObject *watched, QEvent *event)
{
    const int tipo = int(event->type());
    const qsizetype n = clienti.value(tipo).size();
    if (watched != m_finestra || n == 0)
        return false;
    // The widget's own handling runs at most once, whatever the clients do meanwhile.
    bool eseguito = false;
    bool risultato = false;
    auto proprio = [&] {
        eseguito = true;
        return watched->event(event);
    };
    const QPointer<Gancio> vivo(this);
    for (qsizetype i = 0; i < n; ++i) {
        // A client that left during this dispatch leaves its place to the widget's own handling.
        ISubclass *c = vivo ? clienti.value(tipo).value(i) : nullptr;
        if (!c) {
            if (!eseguito && vivo)
                risultato = proprio();
            continue;
        }
        if (i == 0 && c->MsgResponse() == ISubclass::Prima && !eseguito)
            proprio();
        const QEvent::Type prima = corrente();
        corrente() = event->type();
        risultato = c->WindowProc(watched, event);
        corrente() = prima;
        if (!vivo)
            return true;
        ISubclass *ancora = clienti.value(tipo).value(i);
        if (i == n - 1 && ancora == c && c->MsgResponse() == ISubclass::Dopo && !eseguito)
            risultato = proprio();
    }
    Q_UNUSED(risultato);
    return true;
}

void scollega(Gancio *g, const QObject *finestra)
{
    ganci().remove(finestra);
    g->stacca();
}

} // namespace

ISubclass::~ISubclass() { MSubclass::DetachAll(this); }

namespace MSubclass {

int AttachMessage(ISubclass *cliente, QObject *finestra, QEvent::Type evento)
{
    if (!finestra || !cliente)
        return FinestraNonValida;
    Gancio *g = ganci().value(finestra);
    if (g && g->clienti.value(int(evento)).contains(cliente))
        return GiaGestito;
    if (!g) {
        g = new Gancio(finestra);
        ganci().insert(finestra, g);
        // A widget that goes away takes its registrations with it.
        QObject::connect(finestra, &QObject::destroyed, g, [g, finestra] { scollega(g, finestra); });
    }
    ++g->registrazioni;
    g->clienti[int(evento)].append(cliente);
    return 0;
}

void DetachMessage(ISubclass *cliente, QObject *finestra, QEvent::Type evento)
{
    Gancio *g = ganci().value(finestra);
    if (!g)
        return;
    auto it = g->clienti.find(int(evento));
    if (it == g->clienti.end() || !it->removeOne(cliente))
        return;
    if (--g->registrazioni == 0)
        scollega(g, finestra);
}

void DetachAll(ISubclass *cliente)
{
    const auto tutti = ganci();
    for (auto it = tutti.cbegin(); it != tutti.cend(); ++it) {
        Gancio *g = it.value();
        for (auto &lista : g->clienti)
            g->registrazioni -= int(lista.removeAll(cliente));
        if (g->registrazioni == 0)
            scollega(g, it.key());
    }
}

QEvent::Type CurrentMessage() { return corrente(); }

bool CallOldWindowProc(QObject *finestra, QEvent *evento) { return finestra && finestra->event(evento); }

int registrazioni(const QObject *finestra)
{
    const Gancio *g = ganci().value(finestra);
    return g ? g->registrazioni : 0;
}

int clienti(const QObject *finestra, QEvent::Type evento)
{
    const Gancio *g = ganci().value(finestra);
    return g ? int(g->clienti.value(int(evento)).size()) : 0;
}

} // namespace MSubclass

// Window subclassing on Qt: objects of the program (clients) see and answer chosen events
// of chosen widgets without a widget class of their own. A client registers for a widget and
// an event type; the registry watches the widget with one event filter and hands every
// registered event to its clients in the order they attached, running the widget's own
// handling before them, after them or not at all as the clients ask.
#pragma once

#include <QEvent>

class QObject;

// A client of the registry.
class ISubclass
{
public:
    // When the widget's own handling of a registered event runs.
    enum Risposta {
        AlPosto = 0, // not at all: the clients' answer stands
        Dopo = 1,    // after the clients (asked by the last client)
        Prima = 2,   // before the clients (asked by the first client)
    };

    ISubclass() = default;
    ISubclass(const ISubclass &) = delete;
    ISubclass &operator=(const ISubclass &) = delete;
    // A client that goes away leaves the registry by itself.
    virtual ~ISubclass();

    [[nodiscard]] virtual int MsgResponse() const = 0;
    virtual void setMsgResponse(int risposta) = 0;
    // The client's handling of one event; the result is the event's when the client's is.
    virtual bool WindowProc(QObject *finestra, QEvent *evento) = 0;
};

namespace MSubclass {

// Error numbers of the registry (0: none).
enum Errore {
    GiaGestito = 13082, // "Message already handled by another class"
    FinestraNonValida = 13083, // "Invalid window"
};

// Registers the client for an event type of a widget; the same client twice for the same
// event is refused (GiaGestito) and nothing changes.
[[nodiscard]] int AttachMessage(ISubclass *cliente, QObject *finestra, QEvent::Type evento);
// Removes that registration; one that does not exist changes nothing.
void DetachMessage(ISubclass *cliente, QObject *finestra, QEvent::Type evento);
// Every registration of a client.
void DetachAll(ISubclass *cliente);

// The event type being handed to a client (QEvent::None outside a dispatch).
[[nodiscard]] QEvent::Type CurrentMessage();
// The widget's own handling of an event, for a client that passes on what it handles.
bool CallOldWindowProc(QObject *finestra, QEvent *evento);

// Registrations on a widget over all events and clients, and clients of one event.
[[nodiscard]] int registrazioni(const QObject *finestra);
[[nodiscard]] int clienti(const QObject *finestra, QEvent::Type evento);

} // namespace MSubclass

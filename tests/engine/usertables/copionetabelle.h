// Scripted answers to the user-tables store's dialogs, and the messages it shows, for the
// tests of the store and of the windows over it.
#pragma once

#include <usertables/cl_tabelle.h>

#include <core/avvisi.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace TabellaProva {

class Copione
{
public:
    Copione()
    {
        DialoghiTabelle::Gestori g;
        g.inputTesto = [this](const QString &ini, const QString &, const QString &domanda, QString &r, const QString &) {
            iniziali << ini;
            domande << domanda;
            if (risposte.isEmpty())
                return false;
            r = risposte.takeFirst();
            return true;
        };
        g.domanda = [this](const QString &, const QString &t) {
            domande << t;
            return si;
        };
        g.scegliVoci = [this](const QString &titolo, const QString &, const QString &, const QStringList &voci,
                              const QString &, QList<bool> &sp) {
            titoli << titolo;
            vociViste = voci;
            if (spunte.isEmpty())
                return false;
            sp = spunte;
            return true;
        };
        g.salvaFile = [this](QString &file, const QString &, const QString &, const QString &est) {
            estensione = est;
            if (fileSalva.isEmpty())
                return false;
            file = fileSalva;
            return true;
        };
        DialoghiTabelle::imposta(g);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    ~Copione()
    {
        DialoghiTabelle::imposta({});
        Avvisi::imposta(m_prima);
    }
    QStringList risposte, iniziali, domande, titoli, vociViste, messaggi;
    QList<bool> spunte;
    bool si = true;
    QString fileSalva, estensione;

private:
    Avvisi::Gestore m_prima;
};

} // namespace TabellaProva

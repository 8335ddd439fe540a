// For the tests of the archive dialogs and windows: small archives of every game in a fresh
// data folder, the archives made and the dialogs installed; dialogs run the queued actions
// instead of waiting for the user, questions answer from a queue (Yes when it is empty), input
// boxes from another, and messages (of the dialogs and of the core) are collected.
#pragma once

#include "support/archiviprova.h"

#include <archives/avvioarchivi.h>
#include <archives/dialoghiarchivio.h>
#include <core/avvisi.h>
#include <core/principale.h>

#include <QDialog>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace ArchiviProva {

class DialoghiProva : public ::testing::Test, public CartellaArchivi
{
protected:
    // Writes the archive files before the archives are made: six draws of every game.
    virtual void scriviArchivi()
    {
        for (int g : kGiochi)
            ASSERT_TRUE(SafeFile::save(file(g), FormatoArchivi::codifica(g, archivio(g, 6))));
    }

    void SetUp() override
    {
        scriviArchivi();
        if (HasFatalFailure())
            return;
        AvvioArchivi::CreaArchivi();
        DialoghiArchivio::Interazione i;
        i.esegui = [this](QDialog &d) {
            d.show();
            ASSERT_FALSE(azioni.empty()) << "a dialog nobody expected";
            auto a = azioni.front();
            azioni.pop_front();
            a(&d);
            d.hide();
        };
        i.domanda = [this](QWidget *, const QString &, const QString &testo) {
            domande << testo;
            if (risposte.empty())
                return true;
            const bool r = risposte.front();
            risposte.pop_front();
            return r;
        };
        i.messaggio = [this](QWidget *, const QString &, const QString &testo, const QString &, int) {
            messaggi << testo;
        };
        i.richiesta = [this](QWidget *, const QString &, const QString &, QString &r) {
            r = digitati.empty() ? QString() : digitati.front();
            if (!digitati.empty())
                digitati.pop_front();
            return !r.isEmpty();
        };
        i.appunti = [this] { return appunti; };
        m_vecchia = DialoghiArchivio::impostaInterazione(i);
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        DialoghiArchivio::InstallaDialoghiArchivio();
    }
    void TearDown() override
    {
        DialoghiArchivio::impostaInterazione({});
        Avvisi::imposta(m_avvisi);
        Archivi::impostaFinestre({});
        AvvioArchivi::RilasciaArchivi();
    }
    cl_archivio &arc(int g) { return *Principale::ArchivioGioco(g); }

    std::deque<std::function<void(QDialog *)>> azioni; // run by the next dialogs shown
    std::deque<bool> risposte;                         // to the next questions
    std::deque<QString> digitati;                      // into the next input boxes
    QStringList domande, messaggi;                     // asked and shown
    QString appunti;                                   // the clipboard's text
    DialoghiArchivio::Interazione m_vecchia;
    Avvisi::Gestore m_avvisi;
};

} // namespace ArchiviProva

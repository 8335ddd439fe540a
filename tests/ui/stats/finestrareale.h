// A window test on the real archives: the Lotto (and the SuperEnalotto when asked) installed
// before each test, which is skipped with a message when their draws are not there; the test's
// own selections; the messages shown from then on gathered in `messaggi`; the window of the
// test opened. After it the window goes first, then the message handler and the test's
// selections are put back; the archives are unset at the end of the suite.
#pragma once

#include "engine/stats/tables/archivireali.h"
#include "support/fotografie.h"
#include "support/testpaths.h"

#include <core/avvisi.h>

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace FinestreReali {

// The real archives a window test needs.
enum class Archivi { Lotto, LottoESuperEnalotto };

// Every number of the archive selected.
inline void selezionaNumeri(cl_archivio &a)
{
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, true);
}

// The Lotto wheels 1..fino selected, the others not.
inline void selezionaRuote(cl_archivio &a, int fino = 11)
{
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w <= fino);
}

template <typename Finestra>
class Prova : public ::testing::Test
{
protected:
    // The pictures of fotografa() are named prefisso + their name + ".png"; with a valid
    // dimensione the windows are given that size before their picture.
    explicit Prova(Archivi archivi, QString prefisso = {}, QSize dimensione = {})
        : m_archivi(archivi), m_prefisso(std::move(prefisso)), m_dimensione(dimensione)
    {
    }

    static void TearDownTestSuite() { ArchiviReali::disinstalla(); }
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        if (m_archivi == Archivi::LottoESuperEnalotto)
            REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && (m_archivi == Archivi::Lotto || s->superena));
        a = s->lotto.get();
        prepara();
        if (HasFatalFailure() || IsSkipped())
            return;
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        m_raccolti = true;
        f = apri();
    }
    void TearDown() override
    {
        delete f;
        f = nullptr;
        if (m_raccolti)
            Avvisi::imposta(m_prima);
        if (a)
            ripristina();
    }
    // The test's selections, made before the messages are gathered (a test skipped or failed
    // here opens no window).
    virtual void prepara() {}
    // The window of every test, sized; null when each test opens its own.
    virtual Finestra *apri() { return nullptr; }
    // What the test's selections changed, put back after it.
    virtual void ripristina() {}

    // Shows a window and saves a picture of it; the test's window when none is named. A valid
    // dimensione is the window's size for this picture.
    void fotografa(QWidget *w, const QString &nome, QSize dimensione = {})
    {
        if (dimensione.isValid() || m_dimensione.isValid())
            w->resize(dimensione.isValid() ? dimensione : m_dimensione);
        w->show();
        QCoreApplication::processEvents();
        Fotografie::salva(w->grab(), m_prefisso + nome + QStringLiteral(".png"));
    }
    void fotografa(const QString &nome) { fotografa(f, nome); }

    ArchiviReali::Caricati *s = nullptr;
    cl_00_archivioita *a = nullptr;
    Finestra *f = nullptr;
    QStringList messaggi;

private:
    Archivi m_archivi;
    QString m_prefisso;
    QSize m_dimensione;
    Avvisi::Gestore m_prima;
    bool m_raccolti = false;
};

} // namespace FinestreReali

#include "lettoreestrazione.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>

#include <QLocale>
#include <QTextToSpeech>

LettoreEstrazione::LettoreEstrazione(QObject *parent) : QObject(parent) {}

LettoreEstrazione::~LettoreEstrazione() = default;

QStringList LettoreEstrazione::testi(const cl_archivio &lotto, int d, const QString &titolo)
{
    QString di = modLanguage::TestoLingua(QStringLiteral("estrazionedi"), QStringLiteral("archivio"));
    QStringList t{di + QStringLiteral("... ") + titolo};
    QString ruota = modLanguage::TestoLingua(QStringLiteral("ruota"), QStringLiteral("selezione"));
    for (int w = 1; w <= 11; ++w) {
        t << (w == 11 ? ruota + QLatin1Char(' ') + Principale::NomeRuota(w) : Principale::NomeRuota(w));
        for (int p = 1; p <= 5; ++p)
            t << QString::number(lotto.getEstratto(d, w, p));
    }
    return t;
}

bool LettoreEstrazione::disponibile() { return !QTextToSpeech::availableEngines().isEmpty(); }

bool LettoreEstrazione::leggi(const QStringList &testi)
{
    ferma();
    if (!m_voce) {
        m_voce = new QTextToSpeech(this);
        m_voce->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
        connect(m_voce, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (!m_inLettura)
                return;
            if (s == QTextToSpeech::Ready)
                prossimo();
            else if (s == QTextToSpeech::Error)
                ferma();
        });
    }
    if (m_voce->state() == QTextToSpeech::Error)
        return false;
    m_coda = testi;
    m_inLettura = true;
    prossimo();
    return true;
}

void LettoreEstrazione::prossimo()
{
    if (m_coda.isEmpty()) {
        ferma();
        return;
    }
    m_voce->say(m_coda.takeFirst());
}

void LettoreEstrazione::ferma()
{
    const bool era = m_inLettura;
    m_inLettura = false;
    m_coda.clear();
    if (m_voce && m_voce->state() == QTextToSpeech::Speaking)
        m_voce->stop();
    if (era)
        emit finito();
}

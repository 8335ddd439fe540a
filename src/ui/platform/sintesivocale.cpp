#include "sintesivocale.h"

#include <shell/lettore.h>

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace {

// QTextToSpeech: the engine that offers voices, preferably one without errors and with
// Italian voices (an engine lists the voices of its current language only).
class SintesiQt final : public SintesiVocale
{
public:
    SintesiQt()
    {
        // Engines come in no fixed order: the best is one that works and speaks Italian.
        int migliore = -1;
        for (const QString &m : QTextToSpeech::availableEngines()) {
            auto t = std::make_unique<QTextToSpeech>(m);
            if (t->state() == QTextToSpeech::Error)
                continue;
            bool italiano = false;
            for (const QLocale &l : t->availableLocales()) {
                if (l.language() == QLocale::Italian) {
                    t->setLocale(l);
                    italiano = true;
                    break;
                }
            }
            if (t->availableVoices().isEmpty())
                continue;
            const int punti = (t->errorReason() == QTextToSpeech::ErrorReason::NoError ? 2 : 0) + (italiano ? 1 : 0);
            if (punti > migliore) {
                migliore = punti;
                m_tts = std::move(t);
            }
        }
        if (!m_tts)
            return;
        QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, m_tts.get(), [this](QTextToSpeech::State s) {
            if (s != QTextToSpeech::Speaking)
                m_inAttesa = false;
        });
        m_voci = m_tts->availableVoices();
        const QVoice attuale = m_tts->voice();
        for (int i = 0; i < m_voci.size(); ++i) {
            if (m_voci.at(i).name() == attuale.name())
                m_voce = i + 1;
        }
        if (m_voce == 0)
            impostaVoce(1);
    }

    void parla(const QString &testo) override
    {
        if (!m_tts || testo.trimmed().isEmpty())
            return;
        m_tts->say(testo);
        m_inAttesa = true;
        m_limiteMs = 5000 + 250 * qint64(testo.size());
        m_avvio.start();
    }
    // Some engines report that they speak only after a moment: a text just given counts as
    // being spoken for a while even before the engine says so.
    // An engine without a working audio output may say it speaks for ever: a text is over
    // at the latest when even the slowest speech would have ended.
    bool staParlando() const override
    {
        if (!m_tts || !m_avvio.isValid())
            return false;
        if (m_avvio.elapsed() > m_limiteMs) {
            if (m_tts->state() == QTextToSpeech::Speaking)
                m_tts->stop();
            return false;
        }
        if (m_tts->state() == QTextToSpeech::Speaking)
            return true;
        return m_inAttesa && m_avvio.elapsed() < kAttesaAvvioMs;
    }
    void ferma() override
    {
        m_inAttesa = false;
        if (m_tts)
            m_tts->stop();
    }
    int numeroVoci() const override { return int(m_voci.size()); }
    QString nomeVoce(int numero) const override
    {
        return numero >= 1 && numero <= m_voci.size() ? m_voci.at(numero - 1).name() : QString();
    }
    int voce() const override { return m_voce; }
    void impostaVoce(int numero) override
    {
        if (!m_tts || numero < 1 || numero > m_voci.size())
            return;
        m_tts->setVoice(m_voci.at(numero - 1));
        m_voce = numero;
    }
    int velocita() const override { return Lettore::daScalaMotore(m_tts ? m_tts->rate() : 0.0); }
    void impostaVelocita(int velocita) override
    {
        if (m_tts)
            m_tts->setRate(Lettore::scalaMotore(velocita));
    }
    int velocitaMassima() const override { return Lettore::kVelocitaMassima; }
    int velocitaMinima() const override { return Lettore::kVelocitaMinima; }
    void impostaTono(int tono) override
    {
        if (m_tts)
            m_tts->setPitch(Lettore::scalaMotore(tono));
    }

private:
    static constexpr qint64 kAttesaAvvioMs = 3000;
    std::unique_ptr<QTextToSpeech> m_tts;
    bool m_inAttesa = false;
    QElapsedTimer m_avvio;
    qint64 m_limiteMs = 0;
    QList<QVoice> m_voci;
    int m_voce = 0;
};

SintesiVocale::Fabbrica &fabbrica()
{
    static SintesiVocale::Fabbrica f;
    return f;
}

} // namespace

std::unique_ptr<SintesiVocale> SintesiVocale::crea()
{
    if (fabbrica())
        return fabbrica()();
    return std::make_unique<SintesiQt>();
}

SintesiVocale::Fabbrica SintesiVocale::impostaFabbrica(Fabbrica f)
{
    Fabbrica prima = std::move(fabbrica());
    fabbrica() = std::move(f);
    return prima;
}

#include "sintesivocale.h"

#include <shell/lettore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <memory>
#include <vector>

namespace {

// The program's one speech engine. QTextToSpeech takes seconds to connect to the speech
// service, so it is made and driven in a thread of its own, started at the first use; the
// windows' thread keeps what it reads (voices, state) from the copies sent back here.
class ServizioVoce
{
public:
    // Made at the first call and never deleted: the engine's thread may outlive the
    // program's exit while it is still connecting.
    static ServizioVoce &istanza()
    {
        static auto *s = new ServizioVoce;
        return *s;
    }

    [[nodiscard]] bool pronto() const { return m_pronto; }
    [[nodiscard]] bool haMotore() const { return m_haMotore; }
    [[nodiscard]] bool audioAssente() const { return m_audioAssente; }
    [[nodiscard]] const QList<QVoice> &voci() const { return m_voci; }
    [[nodiscard]] const QString &voceIniziale() const { return m_voceIniziale; }
    [[nodiscard]] double rate() const { return m_rate; }
    void impostaRate(double r) { m_rate = r; }
    [[nodiscard]] QTextToSpeech::State stato() const { return m_stato; }
    // How many times the engine has stopped speaking.
    [[nodiscard]] int fini() const { return m_fini; }

    void quandoPronto(QObject *contesto, std::function<void()> fatto)
    {
        if (m_pronto)
            fatto();
        else
            m_attese.push_back({QPointer<QObject>(contesto), std::move(fatto)});
    }
    // Runs a call on the engine in its thread, after the calls given before.
    void esegui(std::function<void(QTextToSpeech &)> chiamata)
    {
        QMetaObject::invokeMethod(
            m_motore, [this, chiamata] {
                if (m_tts)
                    chiamata(*m_tts);
            },
            Qt::QueuedConnection);
    }

private:
    struct Attesa
    {
        QPointer<QObject> contesto;
        std::function<void()> fatto;
    };

    ServizioVoce()
    {
        m_filo.setObjectName(QStringLiteral("SintesiVocale"));
        m_motore = new QObject;
        m_motore->moveToThread(&m_filo);
        m_filo.start();
        QMetaObject::invokeMethod(m_motore, [this] { avviaMotore(); }, Qt::QueuedConnection);
        qAddPostRoutine(chiudi);
    }

    // At the program's end: the engine goes in its thread, which then ends (not waited for
    // long while the engine is still connecting).
    static void chiudi()
    {
        ServizioVoce &s = istanza();
        QMetaObject::invokeMethod(
            s.m_motore, [&s] {
                delete s.m_tts;
                s.m_tts = nullptr;
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
        s.m_filo.wait(2000);
    }

    // In the engine's thread: the engine that offers voices, preferably one without errors
    // and with Italian voices (an engine lists the voices of its current language only).
    void avviaMotore()
    {
        int migliore = -1;
        bool senzaAudio = false;
        for (const QString &m : QTextToSpeech::availableEngines()) {
            auto t = std::make_unique<QTextToSpeech>(m);
            if (t->errorReason() == QTextToSpeech::ErrorReason::Playback)
                senzaAudio = true;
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
                delete m_tts;
                m_tts = t.release();
            }
        }
        QList<QVoice> voci;
        QString voce;
        double rate = 0;
        if (m_tts) {
            QObject::connect(m_tts, &QTextToSpeech::stateChanged, m_motore, [this](QTextToSpeech::State s) {
                const bool muto = s == QTextToSpeech::Error
                                  && m_tts->errorReason() == QTextToSpeech::ErrorReason::Playback;
                QMetaObject::invokeMethod(qApp, [this, s, muto] { cambiaStato(s, muto); }, Qt::QueuedConnection);
            });
            voci = m_tts->availableVoices();
            voce = m_tts->voice().name();
            rate = m_tts->rate();
        }
        const bool motore = m_tts != nullptr;
        QMetaObject::invokeMethod(
            qApp, [this, voci, voce, rate, motore, senzaAudio] { pronti(voci, voce, rate, motore, senzaAudio); },
            Qt::QueuedConnection);
    }

    // In the windows' thread.
    void cambiaStato(QTextToSpeech::State s, bool muto)
    {
        m_stato = s;
        if (s != QTextToSpeech::Speaking)
            ++m_fini;
        if (muto)
            m_audioAssente = true;
    }
    void pronti(const QList<QVoice> &voci, const QString &voce, double rate, bool motore, bool senzaAudio)
    {
        m_voci = voci;
        m_voceIniziale = voce;
        m_rate = rate;
        m_haMotore = motore;
        m_audioAssente = senzaAudio;
        m_pronto = true;
        std::vector<Attesa> attese;
        attese.swap(m_attese);
        for (const Attesa &a : attese) {
            if (a.contesto)
                a.fatto();
        }
    }

    QThread m_filo;
    QObject *m_motore = nullptr;       // lives in m_filo
    QTextToSpeech *m_tts = nullptr;    // made, used and deleted in m_filo
    bool m_pronto = false;
    bool m_haMotore = false;
    bool m_audioAssente = false;
    QList<QVoice> m_voci;
    QString m_voceIniziale;
    double m_rate = 0;
    QTextToSpeech::State m_stato = QTextToSpeech::Ready;
    int m_fini = 0;
    std::vector<Attesa> m_attese;
};

// One window's view of the shared engine.
class SintesiQt final : public SintesiVocale
{
public:
    SintesiQt() : m_s(ServizioVoce::istanza()) {}

    bool pronta() const override { return m_s.pronto(); }
    void quandoPronta(QObject *contesto, std::function<void()> fatto) override
    {
        m_s.quandoPronto(contesto, std::move(fatto));
    }
    bool audioAssente() const override { return m_s.audioAssente(); }

    void parla(const QString &testo) override
    {
        if ((m_s.pronto() && !m_s.haMotore()) || testo.trimmed().isEmpty())
            return;
        m_s.esegui([testo](QTextToSpeech &t) { t.say(testo); });
        m_inAttesa = true;
        m_finiAllaPartenza = m_s.fini();
        m_limiteMs = 5000 + 250 * qint64(testo.size());
        m_avvio.start();
        m_richiesta.start();
    }
    // A text given before the engine is ready waits for it (a minute at most). Some engines report that they
    // speak only after a moment: a text just given counts as being spoken for a while even
    // before the engine says so. An engine without a working audio output may say it speaks
    // for ever: a text is over at the latest when even the slowest speech would have ended.
    bool staParlando() const override
    {
        if (!m_inAttesa || !m_avvio.isValid())
            return false;
        if (!m_s.pronto()) {
            m_avvio.restart();
            return m_richiesta.elapsed() < kAttesaMotoreMs;
        }
        if (!m_s.haMotore() || m_s.audioAssente() || m_s.fini() != m_finiAllaPartenza)
            return false;
        if (m_avvio.elapsed() > m_limiteMs) {
            m_s.esegui([](QTextToSpeech &t) { t.stop(); });
            return false;
        }
        return m_s.stato() == QTextToSpeech::Speaking || m_avvio.elapsed() < kAttesaAvvioMs;
    }
    void ferma() override
    {
        m_inAttesa = false;
        m_s.esegui([](QTextToSpeech &t) { t.stop(); });
    }
    int numeroVoci() const override { return int(m_s.voci().size()); }
    QString nomeVoce(int numero) const override
    {
        return numero >= 1 && numero <= m_s.voci().size() ? m_s.voci().at(numero - 1).name() : QString();
    }
    // Until one is chosen, the engine's own voice (the first when it is not listed).
    int voce() const override
    {
        if (m_voce > 0 || m_s.voci().isEmpty())
            return m_voce;
        for (int i = 0; i < m_s.voci().size(); ++i)
            if (m_s.voci().at(i).name() == m_s.voceIniziale())
                return i + 1;
        return 1;
    }
    void impostaVoce(int numero) override
    {
        if (numero < 1 || numero > m_s.voci().size())
            return;
        const QVoice v = m_s.voci().at(numero - 1);
        m_s.esegui([v](QTextToSpeech &t) { t.setVoice(v); });
        m_voce = numero;
    }
    int velocita() const override { return Lettore::daScalaMotore(m_s.rate()); }
    void impostaVelocita(int velocita) override
    {
        const double r = Lettore::scalaMotore(velocita);
        m_s.impostaRate(r);
        m_s.esegui([r](QTextToSpeech &t) { t.setRate(r); });
    }
    int velocitaMassima() const override { return Lettore::kVelocitaMassima; }
    int velocitaMinima() const override { return Lettore::kVelocitaMinima; }
    void impostaTono(int tono) override
    {
        const double p = Lettore::scalaMotore(tono);
        m_s.esegui([p](QTextToSpeech &t) { t.setPitch(p); });
    }

private:
    static constexpr qint64 kAttesaAvvioMs = 3000;
    static constexpr qint64 kAttesaMotoreMs = 60000;
    ServizioVoce &m_s;
    bool m_inAttesa = false;
    int m_finiAllaPartenza = 0;
    mutable QElapsedTimer m_avvio;
    QElapsedTimer m_richiesta;
    qint64 m_limiteMs = 0;
    int m_voce = 0;
};

SintesiVocale::Fabbrica &fabbrica()
{
    static SintesiVocale::Fabbrica f;
    return f;
}

} // namespace

void SintesiVocale::quandoPronta(QObject *, std::function<void()> fatto)
{
    fatto();
}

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

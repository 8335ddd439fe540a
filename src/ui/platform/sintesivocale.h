// The speech component of the text reader: speak a text without waiting, tell whether it is
// still speaking, stop, the voices by number (1-based) and name, the speed with its range and
// the pitch. The program's one is QTextToSpeech, started in a thread of its own (connecting
// to the speech service takes seconds); tests install their own through the factory.
#pragma once

#include <QString>

class QObject;

#include <functional>
#include <memory>

class SintesiVocale
{
public:
    virtual ~SintesiVocale() = default;

    // False while the engine is still starting: the voices are not known yet, a text given
    // meanwhile is spoken once it is ready.
    [[nodiscard]] virtual bool pronta() const { return true; }
    // Runs `fatto` (on the windows' thread, while `contesto` lives) once the engine is ready:
    // at once when it already is.
    virtual void quandoPronta(QObject *contesto, std::function<void()> fatto);
    // True when the engine found no audio output: what it speaks cannot be heard.
    [[nodiscard]] virtual bool audioAssente() const { return false; }

    // Starts speaking and returns at once.
    virtual void parla(const QString &testo) = 0;
    // True while a text is being spoken.
    [[nodiscard]] virtual bool staParlando() const = 0;
    // Stops the text being spoken.
    virtual void ferma() = 0;

    // The voices installed, numbered 1..numeroVoci(); names of numbers outside are empty.
    [[nodiscard]] virtual int numeroVoci() const = 0;
    [[nodiscard]] virtual QString nomeVoce(int numero) const = 0;
    // The current voice; choosing a number outside 1..numeroVoci() does nothing.
    [[nodiscard]] virtual int voce() const = 0;
    virtual void impostaVoce(int numero) = 0;

    // Speed and pitch on the settings' scale (Lettore: 50..350, 170 normal).
    [[nodiscard]] virtual int velocita() const = 0;
    virtual void impostaVelocita(int velocita) = 0;
    [[nodiscard]] virtual int velocitaMassima() const = 0;
    [[nodiscard]] virtual int velocitaMinima() const = 0;
    virtual void impostaTono(int tono) = 0;

    // A new component: the program's (QTextToSpeech) or the one a test installed.
    [[nodiscard]] static std::unique_ptr<SintesiVocale> crea();
    using Fabbrica = std::function<std::unique_ptr<SintesiVocale>()>;
    // Installs a factory (empty: the program's own); returns the previous one.
    static Fabbrica impostaFabbrica(Fabbrica fabbrica);
};

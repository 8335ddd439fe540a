// Reading a Lotto draw aloud: the utterances (title, then every wheel's name and its five
// numbers) and a small reader that speaks them one after the other through the system's
// speech engine and can be stopped.
#pragma once

#include <QObject>
#include <QStringList>

class cl_archivio;
class QTextToSpeech;

class LettoreEstrazione : public QObject
{
    Q_OBJECT

public:
    explicit LettoreEstrazione(QObject *parent = nullptr);
    ~LettoreEstrazione() override;

    // The utterances of draw d: the text of "estrazionedi", "... " and the draw's title;
    // then for every wheel 1..11 its name (the Nazionale preceded by the word "ruota") and
    // each of its five numbers in decimal digits (0 for a wheel not drawn).
    [[nodiscard]] static QStringList testi(const cl_archivio &lotto, int d, const QString &titolo);

    // True when the system offers a speech engine.
    [[nodiscard]] static bool disponibile();

    // Starts reading (a reading under way is stopped first); false when no engine answers.
    bool leggi(const QStringList &testi);
    void ferma();
    [[nodiscard]] bool inLettura() const { return m_inLettura; }

signals:
    // The reading ended, complete or stopped.
    void finito();

private:
    void prossimo();
    QTextToSpeech *m_voce = nullptr;
    QStringList m_coda;
    bool m_inLettura = false;
};

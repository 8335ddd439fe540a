// What the server publishes for each game: the archive built from the game's draw text
// (FormatoArchivi::codifica), its zip holding the archive file under its own name, and its
// revision, read from the server's settings file ("cerulvane-updateserver.ini" in the draws
// folder, section "Revisioni", key = the game code; 1 when missing).
#pragma once

#include <archives/formatoarchivi.h>

#include <QByteArray>
#include <QString>

#include <array>

class ArchiviServer
{
public:
    static constexpr char kFileImpostazioni[] = "cerulvane-updateserver.ini";

    // Reads every game's text in the folder; a game without its text publishes nothing.
    // impostazioni: the settings file (empty: kFileImpostazioni in the folder). False with
    // *errore when a text that is there cannot be read.
    bool carica(const QString &cartella, const QString &impostazioni, QString *errore);

    [[nodiscard]] bool presente(int gioco) const;
    [[nodiscard]] const FormatoArchivi::DatiArchivio &dati(int gioco) const;
    [[nodiscard]] const QByteArray &archivio(int gioco) const;
    [[nodiscard]] const QByteArray &zip(int gioco) const;
    [[nodiscard]] std::int32_t revisione(int gioco) const;

    // A zip holding one file, for the publisher and the tests.
    [[nodiscard]] static QByteArray comprimi(const QString &nome, const QByteArray &contenuto);
    // The archive file name of a game ("archivio_ita.db" ...); empty for the 10eLotto.
    [[nodiscard]] static const char *nomeArchivio(int gioco);

private:
    struct Gioco
    {
        bool presente = false;
        FormatoArchivi::DatiArchivio dati;
        QByteArray archivio;
        QByteArray zip;
    };
    std::array<Gioco, 8> m_giochi;
};

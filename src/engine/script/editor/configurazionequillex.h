// The script editor's defaults as the settings dialog shows and writes them: the fourteen keys
// of section "Quillex" read with their defaults and written back in the dialog's order.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>

struct ConfigurazioneQuillex
{
    bool autoComplete = false;
    bool suggerimenti = false;
    bool finestraIngrandita = false;
    int fontProg = 10;        // 7 .. 18 points
    int fontOut = 10;
    bool outputLocked = true;
    bool cancellaOutput = true;
    int timeout = 0;          // 0 none, 1 continuous checking, k: (k - 1) x 10 seconds; up to 31
    std::uint32_t coloreParoleVB = 0x00A80B0B;  // 0x00BBGGRR
    std::uint32_t coloreParoleCv = 0x000000B3;
    std::uint32_t coloreTestoNormale = 0x00000000;
    std::uint32_t coloreCommenti = 0x00009600;
    std::uint32_t coloreSfondo = 0x00FFFFFF;
    QString cartella;

    static constexpr int fontMinimo = 7;
    static constexpr int fontMassimo = 18;
    static constexpr int sceltePerTimeout = 32;

    // Reads the keys through lettura(key, default); stored values the dialog cannot show
    // (a size outside 7..18, a time-out choice outside 0..31) take the default.
    using Lettura = std::function<QString(const QString &chiave, const QString &predefinito)>;
    [[nodiscard]] static ConfigurazioneQuillex leggi(const Lettura &lettura, const QString &cartellaDati);

    // The fourteen keys and values in the order the dialog writes them; colours as decimal
    // numbers.
    [[nodiscard]] QList<QPair<QString, QString>> voci() const;

    // The time-out list's entries: "No timeout", "Controllo continuo", "10 secondi" .. "300 secondi".
    [[nodiscard]] static QStringList sceltaTimeout();
};

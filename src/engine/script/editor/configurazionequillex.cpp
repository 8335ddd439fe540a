#include "configurazionequillex.h"

#include "impostazioniquillex.h"

#include <QStringList>

#include <cmath>

namespace {

long long intero(const ConfigurazioneQuillex::Lettura &lettura, const char *chiave, const char *predefinito)
{
    return std::llround(ImpostazioniQuillex::numero(lettura(QLatin1String(chiave), QLatin1String(predefinito))));
}

int fontValido(long long v)
{
    return v >= ConfigurazioneQuillex::fontMinimo && v <= ConfigurazioneQuillex::fontMassimo ? int(v) : 10;
}

QString bit(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ConfigurazioneQuillex ConfigurazioneQuillex::leggi(const Lettura &lettura, const QString &cartellaDati)
{
    ConfigurazioneQuillex c;
    c.autoComplete = intero(lettura, "AutoComplete", "0") > 0;
    c.suggerimenti = intero(lettura, "Suggerimenti", "0") > 0;
    c.finestraIngrandita = intero(lettura, "FinestraIngrandita", "0") > 0;
    c.outputLocked = intero(lettura, "OutPutLocked", "1") > 0;
    c.cancellaOutput = intero(lettura, "CancellaOutput", "1") > 0;
    c.fontProg = fontValido(intero(lettura, "FontProg", "10"));
    c.fontOut = fontValido(intero(lettura, "FontOut", "10"));
    const long long t = intero(lettura, "Timeout", "0");
    c.timeout = t >= 0 && t < sceltePerTimeout ? int(t) : 0;
    c.coloreParoleVB = std::uint32_t(intero(lettura, "ColoreParoleVB", "&H00A80B0B&"));
    c.coloreParoleCv = std::uint32_t(intero(lettura, "ColoreParoleCv", "&H000000B3&"));
    c.coloreTestoNormale = std::uint32_t(intero(lettura, "ColoreTestoNormale", "&H00000000&"));
    c.coloreCommenti = std::uint32_t(intero(lettura, "ColoreCommenti", "&H00009600&"));
    c.coloreSfondo = std::uint32_t(intero(lettura, "ColoreSfondo", "&H00FFFFFF&"));
    c.cartella = lettura(QStringLiteral("Cartella"), cartellaDati);
    return c;
}

QList<QPair<QString, QString>> ConfigurazioneQuillex::voci() const
{
    auto colore = [](std::uint32_t v) { return QString::number(qint32(v)); };
    return {
        {QStringLiteral("AutoComplete"), bit(autoComplete)},
        {QStringLiteral("Suggerimenti"), bit(suggerimenti)},
        {QStringLiteral("FinestraIngrandita"), bit(finestraIngrandita)},
        {QStringLiteral("FontProg"), QString::number(fontProg)},
        {QStringLiteral("FontOut"), QString::number(fontOut)},
        {QStringLiteral("Timeout"), QString::number(timeout)},
        {QStringLiteral("OutPutLocked"), bit(outputLocked)},
        {QStringLiteral("CancellaOutput"), bit(cancellaOutput)},
        {QStringLiteral("ColoreTestoNormale"), colore(coloreTestoNormale)},
        {QStringLiteral("ColoreParoleVB"), colore(coloreParoleVB)},
        {QStringLiteral("ColoreParoleCv"), colore(coloreParoleCv)},
        {QStringLiteral("ColoreCommenti"), colore(coloreCommenti)},
        {QStringLiteral("ColoreSfondo"), colore(coloreSfondo)},
        {QStringLiteral("Cartella"), cartella},
    };
}

QStringList ConfigurazioneQuillex::sceltaTimeout()
{
    QStringList l = {QStringLiteral("No timeout"), QStringLiteral("Controllo continuo")};
    for (int i = 1; i <= 30; ++i)
        l << QString::number(i * 10) + QStringLiteral(" secondi");
    return l;
}

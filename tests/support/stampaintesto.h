// What a window's print button writes with the print output set to a text file and no print
// driver installed: the lines ("\r\n" apart) of the file named after the printed title in the
// documents folder, which is removed; empty when no such file was written. The print output
// setting is put back after the click.
#pragma once

#include <core/impostazioni.h>
#include <platform/ansicodec.h>
#include <print/cl_stampa.h>

#include <QAbstractButton>
#include <QFile>
#include <QString>
#include <QStringList>

inline QStringList stampaInTesto(QAbstractButton &stampa, const QString &titolo)
{
    const QString prima = Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("StampaOutput"), QStringLiteral("0"));
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("StampaOutput"), QStringLiteral("2"));
    PilotaStampa *pilota = cl_stampa::impostaPilota(nullptr);
    stampa.click();
    cl_stampa::impostaPilota(pilota);
    Principale::ScriviIni(QStringLiteral("Stampa"), QStringLiteral("StampaOutput"), prima);
    QFile testo(Principale::CartellaDocumenti() + titolo);
    if (!testo.open(QIODevice::ReadOnly))
        return {};
    const QStringList righe = Ansi::decode(testo.readAll()).split(QStringLiteral("\r\n"));
    testo.remove();
    return righe;
}

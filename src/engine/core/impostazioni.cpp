#include "impostazioni.h"

#include "principale.h"

#include <platform/inifile.h>

#include <QDir>

void IniManag::setNome(const QString &nome)
{
    QString n = QDir::fromNativeSeparators(nome);
    if (!n.contains(QLatin1Char('.')))
        n += QLatin1String(".ini");
    if (!n.contains(QLatin1Char('/')))
        n = Principale::CartellaDati() + n;
    m_nome = n;
}

QString IniManag::leggi(const QString &chiave, const QString &predefinito) const
{
    return IniFile::read(m_nome, m_sezione, chiave, Principale::kLunghezzaValoreIni)
        .value_or(predefinito.left(Principale::kLunghezzaValoreIni));
}

std::int32_t IniManag::scrivi(const QString &chiave, const QString &valore, QString *errore) const
{
    return IniFile::write(m_nome, m_sezione, chiave, valore, errore) ? 1 : 0;
}

namespace Principale {

QString FileIni() { return CartellaDati() + QLatin1String("cerulvane.ini"); }

QString LeggiIni(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    IniManag ini;
    ini.setNome(FileIni());
    ini.setSezione(sezione);
    const QString v = ini.leggi(chiave, predefinito);
    return v.isEmpty() ? predefinito : v;
}

std::int32_t ScriviIni(const QString &sezione, const QString &chiave, const QString &valore,
                       QString *errore)
{
    IniManag ini;
    ini.setNome(FileIni());
    ini.setSezione(sezione);
    return ini.scrivi(chiave, valore, errore);
}

QString CartellaDocumenti()
{
    QString c = QDir::fromNativeSeparators(LeggiIni(QStringLiteral("Generale"),
        QStringLiteral("CartellaDocumenti"), CartellaDati() + QLatin1String("documenti/")));
    if (!c.endsWith(QLatin1Char('/')))
        c += QLatin1Char('/');
    if (!QDir(c).exists())
        QDir().mkdir(c);
    return c;
}

} // namespace Principale

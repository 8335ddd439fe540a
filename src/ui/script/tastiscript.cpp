#include "tastiscript.h"

#include <QHash>

namespace TastiScript {

namespace {

int tastoNominato(const QString &nome)
{
    static const QHash<QString, int> nomi = {
        {QStringLiteral("ENTER"), Qt::Key_Return}, {QStringLiteral("TAB"), Qt::Key_Tab},
        {QStringLiteral("ESC"), Qt::Key_Escape}, {QStringLiteral("ESCAPE"), Qt::Key_Escape},
        {QStringLiteral("BACKSPACE"), Qt::Key_Backspace}, {QStringLiteral("BS"), Qt::Key_Backspace},
        {QStringLiteral("BKSP"), Qt::Key_Backspace}, {QStringLiteral("DEL"), Qt::Key_Delete},
        {QStringLiteral("DELETE"), Qt::Key_Delete}, {QStringLiteral("INS"), Qt::Key_Insert},
        {QStringLiteral("INSERT"), Qt::Key_Insert}, {QStringLiteral("HOME"), Qt::Key_Home},
        {QStringLiteral("END"), Qt::Key_End}, {QStringLiteral("PGUP"), Qt::Key_PageUp},
        {QStringLiteral("PGDN"), Qt::Key_PageDown}, {QStringLiteral("LEFT"), Qt::Key_Left},
        {QStringLiteral("RIGHT"), Qt::Key_Right}, {QStringLiteral("UP"), Qt::Key_Up},
        {QStringLiteral("DOWN"), Qt::Key_Down},
    };
    if (nome.size() >= 2 && nome.startsWith(QLatin1Char('F'))) {
        bool ok = false;
        const int n = nome.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 16)
            return Qt::Key_F1 + n - 1;
    }
    return nomi.value(nome, 0);
}

Tasto carattere(QChar c, Qt::KeyboardModifiers m)
{
    const QChar u = c.toUpper();
    const QString testo = m & (Qt::ControlModifier | Qt::AltModifier) ? QString()
                        : m & Qt::ShiftModifier                       ? QString(u)
                                                                       : QString(c);
    return Tasto{u.unicode() < 128 ? int(u.unicode()) : 0, m, testo};
}

} // namespace

QList<Tasto> leggi(const QString &s)
{
    QList<Tasto> out;
    Qt::KeyboardModifiers m;
    bool gruppo = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('+') || c == QLatin1Char('^') || c == QLatin1Char('%')) {
            m |= c == QLatin1Char('+') ? Qt::ShiftModifier : c == QLatin1Char('^') ? Qt::ControlModifier : Qt::AltModifier;
            continue;
        }
        if (c == QLatin1Char('(') && m) {
            gruppo = true;
            continue;
        }
        if (c == QLatin1Char(')') && gruppo) {
            gruppo = false;
            m = {};
            continue;
        }
        if (c == QLatin1Char('{')) {
            const int fine = int(s.indexOf(QLatin1Char('}'), i + 2));
            if (fine > i) {
                const QString nome = s.mid(i + 1, fine - i - 1);
                const int k = tastoNominato(nome.toUpper());
                if (k)
                    out.append(Tasto{k, m, QString()});
                else if (nome.size() == 1)
                    out.append(carattere(nome[0], m));
                i = fine;
                if (!gruppo)
                    m = {};
                continue;
            }
        }
        if (c == QLatin1Char('~'))
            out.append(Tasto{Qt::Key_Return, m, QString()});
        else
            out.append(carattere(c, m));
        if (!gruppo)
            m = {};
    }
    return out;
}

} // namespace TastiScript

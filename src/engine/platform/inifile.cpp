#include "inifile.h"

#include "ansicodec.h"
#include "safefile.h"

#include <cerrno>

namespace IniFile {
namespace {

QStringList linesOf(const QByteArray &bytes)
{
    QString text = Ansi::decode(bytes);
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines of a file; a missing or unreadable file has none.
QStringList readLines(const QString &path)
{
    QByteArray bytes;
    return SafeFile::load(path, &bytes) ? linesOf(bytes) : QStringList();
}

// The lines of a file about to be rewritten: none for a missing file, false (and *error)
// when the file is there but cannot be read, so that a rewrite cannot lose its keys.
bool readForRewrite(const QString &path, QStringList *lines, QString *error)
{
    QByteArray bytes;
    QString why;
    lines->clear();
    if (SafeFile::load(path, &bytes, &why)) {
        *lines = linesOf(bytes);
        return true;
    }
    if (SafeFile::lastOsError() == ENOENT)
        return true;
    if (error)
        *error = why;
    return false;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QString text;
    for (const QString &l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return SafeFile::save(path, Ansi::encode(text), error);
}

// The section name of a "[name]" line, or nullopt for other lines.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key of a "key=value" line, or nullopt.
std::optional<QString> keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

// A line end inside a section, key or value would split its line in two.
bool interrompeLaRiga(QStringView t)
{
    return t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'));
}

bool same(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Line range [begin, end) of a section's body; begin = -1 when the section is missing.
struct Span
{
    qsizetype header = -1;
    qsizetype end = -1;
};

Span findSection(const QStringList &lines, QStringView section)
{
    Span s;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (!name)
            continue;
        if (s.header >= 0) {
            s.end = i;
            return s;
        }
        if (same(*name, section))
            s.header = i;
    }
    if (s.header >= 0)
        s.end = lines.size();
    return s;
}

qsizetype findKey(const QStringList &lines, const Span &s, QStringView key)
{
    for (qsizetype i = s.header + 1; i < s.end; ++i) {
        const auto k = keyOf(lines[i]);
        if (k && same(*k, key))
            return i;
    }
    return -1;
}

} // namespace

std::optional<QString> read(const QString &path, QStringView section, QStringView key, int cap)
{
    const QStringList lines = readLines(path);
    const Span s = findSection(lines, section);
    if (s.header < 0)
        return std::nullopt;
    const qsizetype i = findKey(lines, s, key);
    if (i < 0)
        return std::nullopt;
    const QString &line = lines[i];
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (cap >= 0 && value.size() > cap)
        value.truncate(cap);
    return value;
}

bool write(const QString &path, QStringView section, QStringView key, QStringView value,
           QString *error)
{
    if (interrompeLaRiga(section) || interrompeLaRiga(key) || interrompeLaRiga(value)) {
        if (error)
            *error = QStringLiteral("Impossibile scrivere la chiave %1 della sezione [%2] nel "
                                    "file %3: il testo va a capo, e diventerebbe più righe del file.")
                         .arg(key.toString(), section.toString(), path);
        return false;
    }
    QStringList lines;
    if (!readForRewrite(path, &lines, error))
        return false;
    const QString entry = key.toString() + QLatin1Char('=') + value.toString();
    const Span s = findSection(lines, section);
    if (s.header < 0) {
        lines << QLatin1Char('[') + section.toString() + QLatin1Char(']') << entry;
        return writeLines(path, lines, error);
    }
    const qsizetype i = findKey(lines, s, key);
    if (i >= 0) {
        lines[i] = entry;
        return writeLines(path, lines, error);
    }
    // After the last line of the section that is not blank.
    qsizetype at = s.end;
    while (at - 1 > s.header && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, entry);
    return writeLines(path, lines, error);
}

bool remove(const QString &path, QStringView section, QStringView key, QString *error)
{
    QStringList lines;
    if (!readForRewrite(path, &lines, error))
        return false;
    const Span s = findSection(lines, section);
    if (s.header < 0)
        return true;
    const qsizetype i = findKey(lines, s, key);
    if (i < 0)
        return true;
    lines.removeAt(i);
    return writeLines(path, lines, error);
}

QStringList sections(const QString &path)
{
    QStringList out;
    for (const QString &l : readLines(path)) {
        if (const auto name = sectionOf(l))
            out << *name;
    }
    return out;
}

QStringList keys(const QString &path, QStringView section)
{
    const QStringList lines = readLines(path);
    const Span s = findSection(lines, section);
    QStringList out;
    for (qsizetype i = s.header + 1; s.header >= 0 && i < s.end; ++i) {
        if (const auto k = keyOf(lines[i]))
            out << *k;
    }
    return out;
}

} // namespace IniFile

// Merges language fragments (UTF-8 INI text) into one language file in Windows-1252 with
// CR LF line ends, gathering the keys of each section under a single header. A key given
// twice in one section is an error, so two fragments cannot silently disagree.
// Usage: cerulvane_mergelang OUTPUT FRAGMENT...
#include <platform/ansicodec.h>
#include <platform/safefile.h>

#include <QFile>
#include <QMap>
#include <QStringList>

#include <cstdio>

namespace {

struct Sezione
{
    QString nome;
    QStringList righe;
    QStringList chiavi;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: cerulvane_mergelang OUTPUT FRAGMENT...\n");
        return 2;
    }
    QList<Sezione> sezioni;
    QMap<QString, int> indice;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        int corrente = -1;
        const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (QString riga : righe) {
            riga.remove(QLatin1Char('\r'));
            const QString t = riga.trimmed();
            if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
                continue;
            if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
                const QString nome = t.mid(1, t.size() - 2).trimmed();
                const QString id = nome.toLower();
                if (!indice.contains(id)) {
                    indice.insert(id, int(sezioni.size()));
                    sezioni.append(Sezione{nome, {}, {}});
                }
                corrente = indice.value(id);
                continue;
            }
            if (corrente < 0 || !t.contains(QLatin1Char('=')))
                continue;
            const QString chiave = t.left(t.indexOf(QLatin1Char('='))).trimmed().toLower();
            Sezione &s = sezioni[corrente];
            if (s.chiavi.contains(chiave)) {
                std::fprintf(stderr, "%s: key %s of section %s given twice\n", argv[i],
                             qPrintable(chiave), qPrintable(s.nome));
                return 1;
            }
            s.chiavi << chiave;
            s.righe << t;
        }
    }
    QString out;
    for (const Sezione &s : sezioni) {
        out += QLatin1Char('[') + s.nome + QLatin1String("]\r\n");
        for (const QString &r : s.righe)
            out += r + QLatin1String("\r\n");
    }
    QString errore;
    if (!SafeFile::save(QString::fromLocal8Bit(argv[1]), Ansi::encode(out), &errore)) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return 1;
    }
    return 0;
}

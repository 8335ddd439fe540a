#include "excelfile.h"

#include "ansicodec.h"
#include "gridsnapshot.h"
#include "progress.h"
#include "safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

void putU16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// ANSI bytes of a text, at most 255 of them (the length byte's limit).
QByteArray ansi255(const QString &text)
{
    QByteArray bytes = Ansi::encode(text);
    if (bytes.size() > 255)
        bytes.truncate(255);
    return bytes;
}

} // namespace

ExcelFile::ExcelFile() = default;

ExcelFile::~ExcelFile() = default;

int ExcelFile::fail(int code, const QString &description)
{
    m_error = code;
    m_description = description;
    return code;
}

int ExcelFile::writeRecord(quint16 number, const QByteArray &body)
{
    if (m_path.isEmpty())
        return fail(FileNonAperto, QStringLiteral("Nome o numero di file non valido"));
    QByteArray rec;
    rec.reserve(4 + body.size());
    putU16(rec, number);
    putU16(rec, quint16(body.size()));
    rec.append(body);
    ++m_writes;
    if (m_failAt > 0 && m_writes == m_failAt) {
        m_path.clear();
        m_data.clear();
        return fail(DiscoPieno, QStringLiteral("Disco pieno"));
    }
    m_data.append(rec);
    return Ok;
}

int ExcelFile::CreateFile(const QString &FileName)
{
    m_path.clear();
    m_data.clear();
    m_writes = 0;
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || info.fileName().isEmpty())
        return fail(FileNonAperto, QStringLiteral("Nome di file non valido"));
    if (!info.absoluteDir().exists())
        return fail(PercorsoNonTrovato, QStringLiteral("Impossibile trovare il percorso"));
    if (info.isDir())
        return fail(ErroreAccesso, QStringLiteral("Errore di accesso al percorso/file"));
    QString why;
    if (!SafeFile::canWriteIn(info.absolutePath(), &why))
        return fail(PermessoNegato, QStringLiteral("Permesso negato: %1").arg(why));
    m_path = info.absoluteFilePath();
    QByteArray bof;
    putU16(bof, 0x0002);
    putU16(bof, 0x000A);
    return writeRecord(0x0009, bof);
}

int ExcelFile::SetFont(const QString &FontName, int FontHeight, int FontFormat)
{
    const QByteArray name = ansi255(FontName);
    QByteArray body;
    putU16(body, quint16(FontHeight * 20));
    putU16(body, quint16(FontFormat));
    body.append(char(name.size()));
    body.append(name);
    return writeRecord(0x0031, body);
}

int ExcelFile::SetColumnWidth(int FirstColumn, int LastColumn, int WidthValue)
{
    QByteArray body;
    body.append(char((FirstColumn - 1) & 0xFF));
    body.append(char((LastColumn - 1) & 0xFF));
    putU16(body, quint16(WidthValue * 256));
    return writeRecord(0x0024, body);
}

int ExcelFile::SetHeader(const QString &HeaderText)
{
    const QByteArray t = ansi255(HeaderText);
    QByteArray body;
    body.append(char(t.size()));
    body.append(t);
    return writeRecord(0x0014, body);
}

int ExcelFile::SetFooter(const QString &FooterText)
{
    const QByteArray t = ansi255(FooterText);
    QByteArray body;
    body.append(char(t.size()));
    body.append(t);
    return writeRecord(0x0015, body);
}

int ExcelFile::WriteValue(int ValueType, int CellFontUsed, int Alignment, int HiddenLocked,
                          int lrow, int lcol, const QVariant &Value)
{
    if (lrow < 1 || lrow > 65536 || lcol < 1 || lcol > 65536)
        return fail(Overflow, QStringLiteral("Overflow"));
    QByteArray body;
    putU16(body, quint16(lrow - 1));
    putU16(body, quint16(lcol - 1));
    body.append(char(HiddenLocked & 0xFF));
    body.append(char(CellFontUsed & 0xFF));
    body.append(char(Alignment & 0xFF));
    switch (ValueType) {
    case Intero: {
        bool ok = false;
        const double v = Value.toDouble(&ok);
        if (!ok)
            return fail(TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"));
        const double r = std::nearbyint(v); // halves to even, the default rounding mode
        if (r < -32768 || r > 32767)
            return fail(Overflow, QStringLiteral("Overflow"));
        putU16(body, quint16(qint16(r)));
        return writeRecord(0x0002, body);
    }
    case Numero: {
        bool ok = false;
        const double v = Value.toDouble(&ok);
        if (!ok)
            return fail(TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"));
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            body.append(char((bits >> (8 * i)) & 0xFF));
        return writeRecord(0x0003, body);
    }
    case Etichetta: {
        const QByteArray t = ansi255(Value.toString());
        body.append(char(t.size()));
        body.append(t);
        return writeRecord(0x0004, body);
    }
    default:
        return fail(TipoNonCorrispondente, QStringLiteral("Tipo di valore non valido"));
    }
}

int ExcelFile::CloseFile()
{
    if (m_path.isEmpty())
        return fail(FileNonAperto, QStringLiteral("Nome o numero di file non valido"));
    if (const int e = writeRecord(0x000A, QByteArray()))
        return e;
    QString why;
    const bool saved = SafeFile::save(m_path, m_data, &why);
    m_path.clear();
    m_data.clear();
    if (saved)
        return Ok;
    const int err = SafeFile::lastOsError();
    if (err == ENOSPC || err == EDQUOT || err == EFBIG)
        return fail(DiscoPieno, QStringLiteral("Disco pieno: %1").arg(why));
    return fail(ErroreAccesso, QStringLiteral("Errore di accesso al percorso/file: %1").arg(why));
}

namespace EsportaExcel {

QString valoreCella(const QString &text)
{
    if (!text.contains(QLatin1Char('/')) && text.contains(QLatin1Char('.')))
        return QLatin1Char('\'') + text;
    return text;
}

int esportaGriglia(const GridSnapshot &grid, const QString &path, const QString &footer,
                   Progress &progress, QString *description, ExcelFile *writer)
{
    ExcelFile own;
    ExcelFile &xl = writer ? *writer : own;
    auto done = [&](int e) {
        if (e && description)
            *description = xl.errorDescription();
        return e;
    };
    const bool mergeHeader = grid.mergeCells() != GridSnapshot::MergeNever && grid.mergeRow(0);
    if (int e = xl.CreateFile(path))
        return done(e);
    const struct { const char *name; int h, f; } fonts[] = {
        {"Arial", 10, 0}, {"Arial", 10, 1}, {"Arial", 10, 5}, {"Courier", 12, 2}};
    for (const auto &f : fonts)
        if (int e = xl.SetFont(QString::fromLatin1(f.name), f.h, f.f))
            return done(e);
    if (int e = xl.SetColumnWidth(1, 5, 18))
        return done(e);
    if (int e = xl.SetHeader(QString::fromLatin1(kIntestazione)))
        return done(e);
    if (int e = xl.SetFooter(footer))
        return done(e);
    if (grid.rows() > 0) {
        for (int c = 0; c < grid.cols(); ++c) {
            const QString &t = grid.textRef(0, c);
            if (mergeHeader && c > 0 && t == grid.textRef(0, c - 1))
                continue;
            if (int e = xl.WriteValue(2, 64, 1, 0, 1, c + 1, t))
                return done(e);
        }
    }
    for (int r = 2; r <= grid.rows(); ++r) {
        if (r % 30 == 0)
            (void)progress.doPercent(1, grid.rows(), r);
        for (int k = 1; k <= grid.cols(); ++k) {
            if (int e = xl.WriteValue(2, 0, 3, 0, r, k, valoreCella(grid.textRef(r - 1, k - 1))))
                return done(e);
        }
    }
    return done(xl.CloseFile());
}

} // namespace EsportaExcel

#include "gdiplusapi.h"

#include <core/avvisi.h>
#include <platform/safefile.h>

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <cstring>

namespace GDIPlusAPI {
namespace {

// Error codes reported in the message (the imaging library's status numbers).
constexpr int kParametroNonValido = 2;
constexpr int kErroreFile = 7;

int scriviCon(const QImage &immagine, const QString &percorso, const char *formato, int qualita, QString *errore)
{
    if (immagine.isNull())
        return kParametroNonValido;
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, formato);
    if (qualita >= 0)
        w.setQuality(qualita);
    QImage img = immagine;
    if (img.hasAlphaChannel())
        img = img.convertToFormat(QImage::Format_RGB32);
    if (!w.write(img))
        return kParametroNonValido;
    return SafeFile::save(percorso, bytes, errore) ? 0 : kErroreFile;
}

// The error code, then the file and the cause when the file itself could not be written.
bool conMessaggio(int codice, const QString &causa)
{
    if (codice == 0)
        return true;
    QString testo = QStringLiteral("Errore GDIPLUS nel salvataggio del file. Codice errore: %1").arg(codice);
    if (!causa.isEmpty())
        testo += QStringLiteral("\r\n") + causa;
    Avvisi::mostra(QStringLiteral("Cerulvane"), testo, Avvisi::Icona::Errore);
    return false;
}

int scriviBuffer(GifFileType *gif, const GifByteType *data, int len)
{
    auto *out = static_cast<QByteArray *>(gif->UserData);
    out->append(reinterpret_cast<const char *>(data), len);
    return len;
}

} // namespace

QByteArray codificaGif(const QImage &immagine)
{
    if (immagine.isNull())
        return QByteArray();
    const QImage img = immagine.convertToFormat(QImage::Format_RGB32)
                           .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither
                                                                         | Qt::AvoidDither);
    QByteArray out;
    int err = 0;
    GifFileType *gif = EGifOpen(&out, scriviBuffer, &err);
    if (!gif)
        return QByteArray();
    GifColorType colori[256];
    std::memset(colori, 0, sizeof colori);
    const QList<QRgb> tabella = img.colorTable();
    for (int i = 0; i < tabella.size() && i < 256; ++i) {
        colori[i].Red = GifByteType(qRed(tabella[i]));
        colori[i].Green = GifByteType(qGreen(tabella[i]));
        colori[i].Blue = GifByteType(qBlue(tabella[i]));
    }
    ColorMapObject *mappa = GifMakeMapObject(256, colori);
    bool ok = mappa && EGifPutScreenDesc(gif, img.width(), img.height(), 8, 0, mappa) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < img.height(); ++y) {
        auto *riga = const_cast<GifPixelType *>(img.constScanLine(y));
        ok = EGifPutLine(gif, riga, img.width()) == GIF_OK;
    }
    if (EGifCloseFile(gif, &err) != GIF_OK)
        ok = false;
    if (mappa)
        GifFreeMapObject(mappa);
    return ok ? out : QByteArray();
}

int scriviJpeg(const QImage &immagine, const QString &percorso, QString *errore)
{
    return scriviCon(immagine, percorso, "jpg", 100, errore);
}

int scriviBmp(const QImage &immagine, const QString &percorso, QString *errore)
{
    return scriviCon(immagine, percorso, "bmp", -1, errore);
}

int scriviGif(const QImage &immagine, const QString &percorso, QString *errore)
{
    const QByteArray bytes = codificaGif(immagine);
    if (bytes.isEmpty())
        return kParametroNonValido;
    return SafeFile::save(percorso, bytes, errore) ? 0 : kErroreFile;
}

bool salvaJpeg(const QImage &immagine, const QString &percorso)
{
    QString causa;
    return conMessaggio(scriviJpeg(immagine, percorso, &causa), causa);
}

bool salvaGif(const QImage &immagine, const QString &percorso)
{
    QString causa;
    return conMessaggio(scriviGif(immagine, percorso, &causa), causa);
}

bool salvaBmp(const QImage &immagine, const QString &percorso)
{
    QString causa;
    return conMessaggio(scriviBmp(immagine, percorso, &causa), causa);
}

std::int32_t coloreARGB(int alfa, int rosso, int verde, int blu)
{
    const std::uint32_t v = (std::uint32_t(alfa & 0xFF) << 24) | (std::uint32_t(rosso & 0xFF) << 16)
                            | (std::uint32_t(verde & 0xFF) << 8) | std::uint32_t(blu & 0xFF);
    return std::int32_t(v);
}

} // namespace GDIPlusAPI

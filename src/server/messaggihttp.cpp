#include "messaggihttp.h"

#include <QBuffer>

namespace {

bool token(const QByteArray &t)
{
    static const QByteArray ammessi("!#$%&'*+-.^_`|~");
    if (t.isEmpty())
        return false;
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) != 0 || ammessi.contains(c)))
            return false;
    }
    return true;
}

bool valoreAmmesso(const QByteArray &v)
{
    for (char c : v) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t') || u == 127)
            return false;
    }
    return true;
}

} // namespace

QByteArray RichiestaHttp::valore(const QByteArray &nome) const
{
    for (const auto &[n, v] : intestazioni) {
        if (n == nome)
            return v;
    }
    return {};
}

bool RichiestaHttp::restaAperta() const
{
    const QList<QByteArray> opzioni = valore("connection").toLower().split(',');
    auto dice = [&](const char *o) {
        return std::any_of(opzioni.begin(), opzioni.end(), [o](const QByteArray &x) { return x.trimmed() == o; });
    };
    return versioneMinore >= 1 ? !dice("close") : dice("keep-alive");
}

std::optional<RichiestaHttp> RichiestaHttp::leggi(const QByteArray &testata)
{
    QList<QByteArray> righe = testata.split('\n');
    for (QByteArray &r : righe) {
        if (r.endsWith('\r'))
            r.chop(1);
    }
    const QList<QByteArray> prima = righe.value(0).split(' ');
    if (prima.size() != 3 || !token(prima[0]) || !prima[1].startsWith('/') || !valoreAmmesso(prima[1]))
        return std::nullopt;
    RichiestaHttp r;
    r.metodo = prima[0];
    if (prima[2] == "HTTP/1.1")
        r.versioneMinore = 1;
    else if (prima[2] == "HTTP/1.0")
        r.versioneMinore = 0;
    else
        return std::nullopt;
    r.url = QUrl::fromEncoded(prima[1], QUrl::StrictMode);
    if (!r.url.isValid())
        return std::nullopt;
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const qsizetype dp = righe[i].indexOf(':');
        const QByteArray nome = righe[i].left(dp).toLower();
        const QByteArray valore = righe[i].mid(dp + 1).trimmed();
        if (dp <= 0 || !token(nome) || !valoreAmmesso(valore))
            return std::nullopt;
        r.intestazioni.append({nome, valore});
    }
    // The server reads no body: a request that sends one cannot be told from the next.
    const QByteArray lunghezza = r.valore("content-length");
    if (!r.valore("transfer-encoding").isEmpty() || (!lunghezza.isEmpty() && lunghezza != "0"))
        return std::nullopt;
    return r;
}

RispostaHttp RispostaHttp::dati(int stato, const QByteArray &dati, const QByteArray &tipo)
{
    RispostaHttp r;
    r.stato = stato;
    r.tipo = tipo;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(dati);
    buffer->open(QIODevice::ReadOnly);
    r.lunghezza = dati.size();
    r.corpo = std::move(buffer);
    return r;
}

QByteArray RispostaHttp::motivo(int stato)
{
    switch (stato) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

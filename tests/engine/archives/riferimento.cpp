#include "riferimento.h"

#include <platform/vbnumerics.h>

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace Riferimento {

Messaggi::Messaggi()
{
    m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { m_testi << m.testo; });
}

Messaggi::~Messaggi() { Avvisi::imposta(m_prima); }

std::vector<EstrazioneLotto> leggiLottoStorico(const QString &percorso)
{
    return LottoStorico::leggi(percorso);
}

QString recordAggiornamento(const EstrazioneLotto &e)
{
    QString s = QStringLiteral("%1,%2,%3,").arg(e.data.day()).arg(e.data.month()).arg(e.data.year());
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            s += QString::number(e.n[std::size_t(w)][std::size_t(p)]) + QLatin1Char(',');
    return s;
}

QStringList testiAggiornamento(const std::vector<EstrazioneLotto> &estrazioni, int perTesto)
{
    QStringList testi;
    QString t;
    int dentro = 0;
    for (const auto &e : estrazioni) {
        t += recordAggiornamento(e);
        if (++dentro == perTesto) {
            testi << t;
            t.clear();
            dentro = 0;
        }
    }
    if (dentro > 0)
        testi << t;
    return testi;
}

std::vector<EstrazioneSuper> leggiSuperEnalotto(const QString &percorso)
{
    std::vector<EstrazioneSuper> out;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() < 8)
            continue;
        EstrazioneSuper e;
        e.data = QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd"));
        for (int p = 1; p <= 8 && p < c.size(); ++p)
            e.n[std::size_t(p)] = c[p].trimmed().toInt();
        out.push_back(e);
    }
    return out;
}

int indiceTerno(int a, int b, int c)
{
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    if (v[0] < 1 || v[2] > 90 || v[0] == v[1] || v[1] == v[2])
        return 0;
    int rango = 0;
    for (int i = 1; i <= 90; ++i)
        for (int j = i + 1; j <= 90; ++j)
            for (int k = j + 1; k <= 90; ++k) {
                ++rango;
                if (i == v[0] && j == v[1] && k == v[2])
                    return rango;
            }
    return 0;
}

void Riga::aggiungi(int d, const std::vector<std::vector<int>> &gruppi)
{
    const int k = ++m_contate;
    static std::vector<int> rango; // triple rank table built once, independent of the engine
    if (rango.empty()) {
        rango.assign(91 * 91 * 91, 0);
        int r = 0;
        for (int i = 1; i <= 90; ++i)
            for (int j = i + 1; j <= 90; ++j)
                for (int l = j + 1; l <= 90; ++l)
                    rango[std::size_t((i * 91 + j) * 91 + l)] = ++r;
    }
    auto segna = [&](std::map<int, Uscite> &m, int chiave) {
        auto &u = m[chiave];
        u.ordinali.push_back(k);
        u.estrazioni.push_back(d);
    };
    for (const auto &g : gruppi) {
        std::vector<int> s;
        for (int x : g)
            if (x > 0)
                s.push_back(x);
        for (int x : s)
            segna(m_numeri, x);
        std::vector<int> o = s;
        std::sort(o.begin(), o.end());
        for (std::size_t i = 0; i < o.size(); ++i)
            for (std::size_t j = i + 1; j < o.size(); ++j) {
                segna(m_ambi, o[i] * 100 + o[j]);
                for (std::size_t l = j + 1; l < o.size(); ++l)
                    segna(m_terni, rango[std::size_t((o[i] * 91 + o[j]) * 91 + o[l])]);
            }
    }
}

Statistica Riga::calcola(const Uscite *u) const
{
    Statistica s;
    s.rit = m_contate;
    if (!u)
        return s;
    s.fre = int(u->ordinali.size());
    int precedente = 0;
    for (int o : u->ordinali) {
        s.sto = std::max(s.sto, o - precedente - 1);
        precedente = o;
    }
    s.rit = m_contate - precedente;
    s.ult = u->estrazioni.back();
    return s;
}

Statistica Riga::numero(int n) const
{
    auto it = m_numeri.find(n);
    return calcola(it == m_numeri.end() ? nullptr : &it->second);
}

Statistica Riga::ambo(int a, int b) const
{
    auto it = m_ambi.find(a * 100 + b);
    return calcola(it == m_ambi.end() ? nullptr : &it->second);
}

Statistica Riga::terno(int id) const
{
    auto it = m_terni.find(id);
    return calcola(it == m_terni.end() ? nullptr : &it->second);
}

void Filtri::applica(cl_archivio &a) const
{
    for (int g = 1; g <= 7; ++g)
        a.setFiltroSett(g, sett[std::size_t(g)]);
    for (int i = 0; i <= 1; ++i) {
        a.setFiltroPD(i, pd[std::size_t(i)]);
        a.setFiltroAnniPD(i, anniPD[std::size_t(i)]);
    }
    for (int m = 1; m <= 12; ++m)
        a.setFiltroMesi(m, mesi[std::size_t(m)]);
    for (int o = 1; o <= a.dimFiltroMensili(); ++o)
        a.setFiltroMensili(o, std::find(mensiliEsclusi.begin(), mensiliEsclusi.end(), o) == mensiliEsclusi.end());
    a.ricalcolaAttive();
}

std::vector<bool> Filtri::attive(const cl_archivio &a) const
{
    std::vector<bool> v(std::size_t(a.NumeroEstrazioni) + 1, false);
    int mens = 0;
    QDate prima;
    for (int d = 1; d <= a.NumeroEstrazioni; ++d) {
        const QDate q = Vb::toDate(a.getData(d));
        mens = (d > 1 && q.month() == prima.month()) ? mens + 1 : 1;
        prima = q;
        v[std::size_t(d)] = sett[std::size_t(q.dayOfWeek())] && pd[std::size_t(d % 2)] &&
                            anniPD[std::size_t(q.year() % 2)] && mesi[std::size_t(q.month())] &&
                            std::find(mensiliEsclusi.begin(), mensiliEsclusi.end(), mens) == mensiliEsclusi.end();
    }
    return v;
}

} // namespace Riferimento

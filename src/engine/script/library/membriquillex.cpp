#include "membriquillex.h"

#include <core/stringtable.h>
#include <script/interpreter/convert.h>

#include <QRegularExpression>
#include <QStringList>

namespace MembriQuillex {

const std::vector<Membro> &tabella()
{
    static const std::vector<Membro> t = {
    {"addErrore", "mess: text", Risultato::Nessuno, Stile::Passa, 0, false},
    {"AMBATA_", "", Risultato::Int16, Stile::Trappola, 102, false},
    {"AMBETTO_", "", Risultato::Int16, Stile::Trappola, 138, false},
    {"AMBO_", "", Risultato::Int16, Stile::Trappola, 103, false},
    {"AmboFrequenza", "ruo, n1, n2, [iniz=0], [fine=0], [inter: Boolean = False], [jolly: Boolean = False]", Risultato::Int16, Stile::Trappola, 120, false},
    {"AmboRitardo", "r, n1, n2, [iniz=0], [fine=0], [inter: Boolean = False], [jolly: Boolean = False]", Risultato::Int16, Stile::Passa, 118, false},
    {"AmboStorico", "r, n1, n2, [iniz=0], [fine=0], [inter: Boolean = False], [jolly: Boolean = False]", Risultato::Int16, Stile::Trappola, 119, false},
    {"anno", "e, [tipogioco=0]", Risultato::Int16, Stile::Trappola, 6, false},
    {"AvanzamentoElab", "I, f, v", Risultato::Nessuno, Stile::Passa, 34, false},
    {"BA_", "", Risultato::Int16, Stile::Trappola, 59, false},
    {"CA_", "", Risultato::Int16, Stile::Trappola, 60, false},
    {"Cadenza", "n", Risultato::Int16, Stile::Passa, 1, false},
    {"CicloTeorico", "num, sorte, [nruo=1], [posattive=5], [numerigioco=90]", Risultato::Double, Stile::Passa, 51, false},
    {"CINQUINA_", "", Risultato::Int16, Stile::Trappola, 106, false},
    {"ColoreTesto", "nc", Risultato::Nessuno, Stile::Trappola, 99, false},
    {"Combinazioni", "num, sorte", Risultato::Int32, Stile::Passa, 49, false},
    {"Controfigura", "n", Risultato::Int16, Stile::Passa, 95, false},
    {"dataestrazione", "e, [esteso=False], [tipogioco=0]", Risultato::Testo, Stile::Trappola, 9, false},
    {"Decina", "n", Risultato::Int16, Stile::Passa, 2, false},
    {"DecinaCabalistica", "n", Risultato::Int16, Stile::Passa, 97, false},
    {"DecinaNaturale", "n", Risultato::Int16, Stile::Passa, 94, false},
    {"Diametrale", "n", Risultato::Int16, Stile::Passa, 10, false},
    {"DiametraleD", "n", Risultato::Int16, Stile::Passa, 40, false},
    {"Distanza", "n1, n2, [numerigioco: int16 = 90]", Risultato::Int16, Stile::Passa, 11, false},
    {"e_", "", Risultato::Double, Stile::Trappola, 71, false},
    {"EDET1_", "", Risultato::Int16, Stile::Trappola, 137, false},
    {"EDET2_", "", Risultato::Int16, Stile::Trappola, 128, false},
    {"EDET3_", "", Risultato::Int16, Stile::Trappola, 136, false},
    {"EDET4_", "", Risultato::Int16, Stile::Trappola, 129, false},
    {"EDET5_", "", Risultato::Int16, Stile::Trappola, 132, false},
    {"EliminaRipetuti", "numeri", Risultato::Nessuno, Stile::Passa, 79, false},
    {"Esito", "n", Risultato::Int16, Stile::Trappola, 81, true},
    {"EsitoEconomico", "n, s, [netto=True]", Risultato::Valuta, Stile::Trappola, 133, true},
    {"EsitoEconomicoX", "n, s, [netto=True]", Risultato::Valuta, Stile::Trappola, 142, true},
    {"EsitoX", "n", Risultato::Int16, Stile::Trappola, 141, true},
    {"estratto", "n, r, I, [tipogioco=0]", Risultato::Int16, Stile::Trappola, 12, false},
    {"EstrazioneAttivata", "n, [tipogioco=0]", Risultato::Booleano, Stile::Trappola, 58, false},
    {"EstrazioneFin", "[tipogioco=0]", Risultato::Int16, Stile::Trappola, 46, false},
    {"EstrazioneIni", "[tipogioco=0]", Risultato::Int16, Stile::Trappola, 45, false},
    {"EstrazioniArchivio", "[tipogioco=0]", Risultato::Int16, Stile::Trappola, 47, false},
    {"EstrazioniRicerca", "[soloattive=False], [tipogioco=0]", Risultato::Int16, Stile::Trappola, 48, false},
    {"FI_", "", Risultato::Int16, Stile::Trappola, 61, false},
    {"Figura", "n", Risultato::Int16, Stile::Trappola, 89, false},
    {"Format2", "n", Risultato::Testo, Stile::Trappola, 33, false},
    {"FormatSpace", "n, ns, [dx=False]", Risultato::Testo, Stile::Trappola, 39, false},
    {"FormattaStringa", "valore, formato", Risultato::Variante, Stile::Trappola, 121, false},
    {"Fuori20", "n", Risultato::Int16, Stile::Trappola, 123, false},
    {"Fuori40", "n", Risultato::Int16, Stile::Trappola, 124, false},
    {"Fuori50", "n", Risultato::Int16, Stile::Trappola, 126, false},
    {"Fuori55", "n", Risultato::Int16, Stile::Trappola, 125, false},
    {"Fuori90", "n", Risultato::Int16, Stile::Trappola, 127, false},
    {"GE_", "", Risultato::Int16, Stile::Trappola, 62, false},
    {"Gemello", "n", Risultato::Booleano, Stile::Passa, 16, false},
    {"GeneraAnalitico", "e", Risultato::Nessuno, Stile::Passa, 38, false},
    {"Gioca", "e, [solopos=False], [keepgio=False]", Risultato::Nessuno, Stile::Trappola, 17, true},
    {"GiocaX", "e, [solopos=False], [keepgio=False]", Risultato::Nessuno, Stile::Trappola, 140, true},
    {"GIOCO_10ELOTTO_", "", Risultato::Int16, Stile::Trappola, 114, false},
    {"GIOCO_EUROJACKPOT_", "", Risultato::Int16, Stile::Trappola, 134, false},
    {"GIOCO_LOTTO_", "", Risultato::Int16, Stile::Trappola, 112, false},
    {"GIOCO_MILLIONDAY_", "", Risultato::Int16, Stile::Trappola, 100, false},
    {"GIOCO_SIVINCETUTTO_", "", Risultato::Int16, Stile::Trappola, 122, false},
    {"GIOCO_SUPERENALOTTO_", "", Risultato::Int16, Stile::Trappola, 113, false},
    {"GIOCO_VINCICASA_", "", Risultato::Int16, Stile::Trappola, 130, false},
    {"GIOCO_WINFORLIFE_", "", Risultato::Int16, Stile::Trappola, 0, false},
    {"Giorno", "e, [tipogioco=0]", Risultato::Int16, Stile::Trappola, 8, false},
    {"Grafico", "valori, [tipo=1], [titolo=empty text], [titolox=empty text], [titoloy=empty text], [datiinpila=False]", Risultato::Nessuno, Stile::Passa, 92, false},
    {"ImpostaChiamante", "fcaller: window object", Risultato::Nessuno, Stile::Passa, 0, false},
    {"ImpostaEstrazione", "e, v, [codgioco=0]", Risultato::Nessuno, Stile::Trappola, 56, false},
    {"ImpostaGiocata", "ng, numeri, ruote, poste, [durata=1], [sorteint=0], [attesa=0]", Risultato::Nessuno, Stile::Trappola, 18, true},
    {"ImpostaGiocataX", "ng, numeri, gioco, gestore, jolly, poste, [durata=1], [sorteint=0], [attesa=0]", Risultato::Nessuno, Stile::Trappola, 143, true},
    {"ImpostaInterruzioni", "gdaint, gsorte, sorte, [inter: Boolean = False]", Risultato::Nessuno, Stile::Trappola, 73, true},
    {"ImpostaNessunaEstrazione", "[codgioco=0]", Risultato::Nessuno, Stile::Trappola, 57, false},
    {"ImpostaProgressione", "g, m, [inter: Boolean = False]", Risultato::Nessuno, Stile::Trappola, 75, true},
    {"ImpostaProgressioneFile", "g, sorte, p, [inter: Boolean = False]", Risultato::Nessuno, Stile::Trappola, 35, true},
    {"Includi", "percorso", Risultato::Nessuno, Stile::Passa, 101, false},
    {"IndiceAnnuale", "e, [tipogioco=0]", Risultato::Int16, Stile::Trappola, 19, false},
    {"IndiceMensile", "e, [tipogioco=0]", Risultato::Int16, Stile::Trappola, 20, false},
    {"inizializza", "", Risultato::Nessuno, Stile::Passa, 0, false},
    {"massimo", "n1, n2", Risultato::Variante, Stile::Trappola, 82, false},
    {"MassimoE", "e, [r=0], [gioco: int32 = 0]", Risultato::Int16, Stile::Trappola, 86, false},
    {"MassimoV", "v", Risultato::Int16, Stile::Trappola, 84, false},
    {"Mese", "e, [tipogioco=0]", Risultato::Int16, Stile::Trappola, 7, false},
    {"MeseNome", "I", Risultato::Testo, Stile::Trappola, 110, false},
    {"Messaggio", "mess", Risultato::Nessuno, Stile::Passa, 41, false},
    {"MI_", "", Risultato::Int16, Stile::Trappola, 63, false},
    {"minimo", "n1, n2", Risultato::Variante, Stile::Trappola, 83, false},
    {"MinimoE", "e, [r=0], [gioco: int32 = 0]", Risultato::Int16, Stile::Trappola, 87, false},
    {"MinimoV", "v", Risultato::Int16, Stile::Trappola, 85, false},
    {"NA_", "", Risultato::Int16, Stile::Trappola, 64, false},
    {"NomeRuota", "r", Risultato::Testo, Stile::Trappola, 4, false},
    {"NumeriDispari", "numeri", Risultato::Int16, Stile::Trappola, 53, false},
    {"NumeriNulli", "numeri", Risultato::Int16, Stile::Trappola, 55, false},
    {"NumeriPari", "numeri", Risultato::Int16, Stile::Trappola, 52, false},
    {"NumeriPrimi", "numeri", Risultato::Int16, Stile::Trappola, 54, false},
    {"NumeriRipetuti", "numeri", Risultato::Booleano, Stile::Trappola, 78, false},
    {"NumeroCasuale", "inf, sup", Risultato::Int16, Stile::Trappola, 96, false},
    {"NumeroPosRit", "e, r, p", Risultato::Int16, Stile::Passa, 111, false},
    {"NZ_", "", Risultato::Int16, Stile::Trappola, 32, false},
    {"OrdinaMatrice", "numeri, [criterio=1], [colonna=1]", Risultato::Nessuno, Stile::Trappola, 21, false},
    {"OrdinaNumeriDec", "numeri", Risultato::Nessuno, Stile::Passa, 0, false},
    {"Output", "ng, valore, [inter: Boolean = False]", Risultato::Nessuno, Stile::Trappola, 22, true},
    {"PA_", "", Risultato::Int16, Stile::Trappola, 65, false},
    {"Pari", "n", Risultato::Booleano, Stile::Trappola, 23, false},
    {"PI_", "", Risultato::Double, Stile::Trappola, 70, false},
    {"PiuRitardatario", "e, r", Risultato::Int16, Stile::Trappola, 24, false},
    {"posizione", "e, r, n", Risultato::Int16, Stile::Trappola, 25, false},
    {"PosNumeroRit", "e, r, num", Risultato::Int16, Stile::Passa, 131, false},
    {"PrimaPrecedente", "D", Risultato::Int16, Stile::Trappola, 42, false},
    {"PrimaSuccessiva", "D", Risultato::Int16, Stile::Trappola, 43, false},
    {"primo", "n", Risultato::Booleano, Stile::Trappola, 44, false},
    {"Prob", "num, sorte, [nr=1], [posattive=5], [numerigioco=90]", Risultato::Double, Stile::Trappola, 50, false},
    {"QUATERNA_", "", Risultato::Int16, Stile::Trappola, 105, false},
    {"Radicale", "numero", Risultato::Int16, Stile::Trappola, 116, false},
    {"ResetInterruzioni", "", Risultato::Nessuno, Stile::Trappola, 0, true},
    {"ResettaGiocate", "[inter: Boolean = False]", Risultato::Nessuno, Stile::Trappola, 80, true},
    {"Ripetizioni", "numero, estraz, [anchenz: Boolean = False]", Risultato::Int16, Stile::Trappola, 117, false},
    {"RitEstrazione", "e, r, p", Risultato::Int16, Stile::Trappola, 93, false},
    {"RitPos", "numero, ruota, estr", Risultato::Int16, Stile::Trappola, 108, false},
    {"RO_", "", Risultato::Int16, Stile::Trappola, 66, false},
    {"RuotaDiametrale", "r", Risultato::Int16, Stile::Passa, 135, false},
    {"Scambia", "v1, v2", Risultato::Nessuno, Stile::Passa, 36, false},
    {"ScegliNumeri", "numeri, [gioco: int32 = 0]", Risultato::Int16, Stile::Trappola, 74, false},
    {"ScegliRuota", "", Risultato::Int16, Stile::Trappola, 115, false},
    {"scrivi", "[testo=empty text], [fontbold=False], [acapo: Boolean = True]", Risultato::Nessuno, Stile::Trappola, 27, false},
    {"ScriviEstrazione", "e, [ConnomiRuote: Boolean = True], [naz: Boolean = True]", Risultato::Nessuno, Stile::Trappola, 91, false},
    {"ScriviFile", "nomefile, [testo=empty text], [nonappendere: Boolean = False]", Risultato::Nessuno, Stile::Trappola, 98, false},
    {"ScriviMatrice", "matrice, [nd=0], [lu=6]", Risultato::Nessuno, Stile::Trappola, 77, false},
    {"ScriviResoconto", "[g=0], [Grafico=False]", Risultato::Nessuno, Stile::Trappola, 28, true},
    {"ScriviResocontoX", "[g=0]", Risultato::Nessuno, Stile::Trappola, 139, true},
    {"SequenzaTasti", "StringA", Risultato::Nessuno, Stile::Trappola, 90, false},
    {"SerieEstrazioneStorico", "inizioin, finein, numeriin, ruotein, sortein, [tipogioco=0], [anchejolly=False]", Risultato::Int16, Stile::Passa, 14, false},
    {"SerieFreq", "inizioin, finein, numeriin, ruotein, sortein, [tipogioco=0], [anchejolly=False]", Risultato::Int32, Stile::Passa, 26, false},
    {"SeriePrima", "inizioin, finein, numeriin, ruotein, sortein, [tipogioco=0], [anchejolly=False]", Risultato::Int16, Stile::Passa, 88, false},
    {"SerieRitardo", "inizioin, finein, numeriin, ruotein, sortein, [tipogioco=0], [anchejolly=False]", Risultato::Int32, Stile::Passa, 5, false},
    {"SerieStorico", "inizioin, finein, numeriin, ruotein, sortein, [tipogioco=0], [anchejolly=False]", Risultato::Int32, Stile::Passa, 13, false},
    {"SerieUltima", "inizioin, finein, numeriin, ruotein, sortein, [tipogioco=0], [anchejolly=False]", Risultato::Int16, Stile::Passa, 31, false},
    {"SiglaRuota", "nruo", Risultato::Testo, Stile::Trappola, 15, false},
    {"SommaEstratti", "e, r, [inter: Boolean = False], [jolly: Boolean = False]", Risultato::Int16, Stile::Trappola, 29, false},
    {"StringaEstratti", "n, r, [separatore=\".\"], [tipogioco=0]", Risultato::Testo, Stile::Trappola, 3, false},
    {"StringaNumeri", "numeri", Risultato::Testo, Stile::Trappola, 30, false},
    {"TabellaGiocate", "[v=True]", Risultato::Nessuno, Stile::Trappola, 107, true},
    {"TabelloneAnalitico", "rit, r, I", Risultato::Int16, Stile::Trappola, 37, false},
    {"TERNO_", "", Risultato::Int16, Stile::Trappola, 104, false},
    {"TO_", "", Risultato::Int16, Stile::Trappola, 67, false},
    {"Trasposizione", "n1, n2", Risultato::Int16, Stile::Trappola, 109, false},
    {"TU_", "", Risultato::Int16, Stile::Trappola, 69, false},
    {"VE_", "", Risultato::Int16, Stile::Trappola, 68, false},
    {"Vert", "n", Risultato::Int16, Stile::Trappola, 76, false},
    {"Vincita", "NN, s", Risultato::Double, Stile::Trappola, 72, false},
    };
    return t;
}

namespace {

Quillex::Type tipoFisso(const QString &t)
{
    if (t == QLatin1String("Boolean"))
        return Quillex::Type::Boolean;
    if (t == QLatin1String("int16"))
        return Quillex::Type::Integer;
    if (t == QLatin1String("int32"))
        return Quillex::Type::Long;
    if (t == QLatin1String("text"))
        return Quillex::Type::String;
    return Quillex::Type::Empty; // variants, and the caller window (any value)
}

Quillex::Value valoreDefault(const QString &t)
{
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return Quillex::Value::boolean(true);
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return Quillex::Value::boolean(false);
    if (t == QLatin1String("empty text"))
        return Quillex::Value::string(QString());
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        return Quillex::Value::string(t.mid(1, t.size() - 2));
    return Quillex::Value::integer(std::int16_t(t.toInt()));
}

} // namespace

std::vector<Quillex::HostParam> parametri(const Membro &m)
{
    std::vector<Quillex::HostParam> out;
    const QString testo = QString::fromLatin1(m.parametri);
    if (testo.trimmed().isEmpty())
        return out;
    // name[: type][ = default], optional ones between brackets
    static const QRegularExpression re(QStringLiteral(R"(^\s*(\[)?\s*(\w+)\s*(?::\s*([\w ]+?))?\s*(?:=\s*(.+?))?\s*\]?\s*$)"));
    for (const QString &parte : testo.split(QLatin1Char(','))) {
        const QRegularExpressionMatch x = re.match(parte);
        Quillex::HostParam p;
        p.name = x.captured(2);
        p.optional = !x.captured(1).isEmpty();
        p.fixedType = tipoFisso(x.captured(3));
        if (p.optional) {
            p.defaultValue = valoreDefault(x.captured(4));
            if (p.fixedType != Quillex::Type::Empty)
                p.defaultValue = Quillex::convertTo(p.defaultValue, p.fixedType);
        }
        out.push_back(std::move(p));
    }
    return out;
}

Quillex::Value neutro(Risultato r)
{
    switch (r) {
    case Risultato::Int16:
        return Quillex::Value::integer(0);
    case Risultato::Int32:
        return Quillex::Value::lng(0);
    case Risultato::Double:
        return Quillex::Value::dbl(0);
    case Risultato::Testo:
        return Quillex::Value::string(QString());
    case Risultato::Booleano:
        return Quillex::Value::boolean(false);
    case Risultato::Valuta:
        return Quillex::Value::currency(0);
    case Risultato::Nessuno:
    case Risultato::Variante:
        break;
    }
    return {};
}

QString suggerimento(const Membro &m)
{
    return m.suggerimento > 0 ? StringTable::testo(m.suggerimento).value_or(QString()) : QString();
}

} // namespace MembriQuillex

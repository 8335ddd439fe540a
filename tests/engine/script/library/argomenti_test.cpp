// Every member of the library called with bad arguments (wrong types, Empty, Null, arrays,
// texts, numbers out of range): each answers a neutral result or a run-time error, never
// crashes nor reads outside a table; and the 10eLotto's draw text joins its numbers.
#include "qxlibreria.h"

#include "support/tempdatafolder.h"

#include <archives/cl_02_10elotto.h>
#include <script/library/membriquillex.h>

#include <QSet>

namespace argomenti_test {

using namespace qxlibreria;

class ArgomentiCattivi : public ArchiviVeri
{
};

TEST_F(ArgomentiCattivi, EveryMemberAnswersNeutrallyOrWithARunTimeError)
{
    TempDataFolder cartella; // ScriviFile writes into its documents folder
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral("Dim vettore(3), tabella(2, 2), vuota\nvettore(1) = \"x\"\n")), 0);
    const QStringList cattivi = {QStringLiteral("Null"), QStringLiteral("Empty"), QStringLiteral("\"abc\""),
                                 QStringLiteral("vettore"), QStringLiteral("tabella"), QStringLiteral("-32768"),
                                 QStringLiteral("32767"), QStringLiteral("2147483647"), QStringLiteral("1E+300"),
                                 QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("vuota")};
    const QSet<int> erroriAmmessi = {5, 6, 9, 11, 13, 53, 91, 94, 450, 1002};
    int chiamate = 0;
    for (const MembriQuillex::Membro &m : MembriQuillex::tabella()) {
        if (m.simulazione || QString::fromLatin1(m.nome) == QLatin1String("Includi"))
            continue;
        const auto parametri = MembriQuillex::parametri(m);
        for (const QString &x : cattivi) {
            QStringList args;
            for (std::size_t i = 0; i < parametri.size(); ++i)
                args << x;
            const QString chiamata = QString::fromLatin1(m.nome)
                                   + (args.isEmpty() ? QString() : QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')'));
            Quillex::Value v;
            ++chiamate;
            if (a.engine.eval(chiamata, &v)) {
                if (m.stile == MembriQuillex::Stile::Trappola && m.risultato != MembriQuillex::Risultato::Variante
                    && m.risultato != MembriQuillex::Risultato::Nessuno && !v.isEmpty()) {
                    EXPECT_NE(v.type(), Quillex::Type::Error) << chiamata.toStdString();
                }
            } else {
                EXPECT_TRUE(erroriAmmessi.contains(a.engine.error().number))
                    << chiamata.toStdString() << " error " << a.engine.error().number;
                if (m.stile == MembriQuillex::Stile::Trappola) {
                    EXPECT_TRUE(std::any_of(parametri.begin(), parametri.end(),
                                            [](const auto &p) { return p.fixedType != Quillex::Type::Empty; }))
                        << chiamata.toStdString() << ": a trapping member raised " << a.engine.error().number;
                }
            }
        }
    }
    EXPECT_GT(chiamate, 1000);
    prepara(*s->lotto, false);
    prepara(*s->superena, false);
}

TEST_F(ArgomentiCattivi, TheDrawTextOfThe10eLottoJoinsItsNumbersWithTheSeparator)
{
    cl_02_10elotto dieci(s->lotto.get());
    dieci.calcola();
    ASSERT_GT(dieci.NumeroEstrazioni, 0);
    Principale::ImpostaArchivio(2, &dieci);
    Ambiente a;
    for (int e : {1, dieci.NumeroEstrazioni / 2, dieci.NumeroEstrazioni}) {
        QStringList numeri;
        for (int p = 1; p <= dieci.getNE(); ++p)
            numeri << QStringLiteral("%1").arg(dieci.getEstratto(e, p), 2, 10, QLatin1Char('0'));
        EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(%1, 0, \"-\", GIOCO_10ELOTTO_)").arg(e)), numeri.join(QLatin1Char('-')));
        EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(%1, 0, , 2)").arg(e)), numeri.join(QLatin1Char('.')));
    }
    EXPECT_EQ(a.testo(QStringLiteral("StringaEstratti(0, 0, \"-\", 2)")), QString());
    Principale::ImpostaArchivio(2, nullptr);
}

} // namespace argomenti_test

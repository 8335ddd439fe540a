// Helpers of the Quillex tests: an engine with a small host object that collects output.
#pragma once

#include <script/interpreter/convert.h>
#include <script/interpreter/scriptapi.h>

#include <QString>
#include <QStringList>

#include <memory>

// Parameters of test host members: required, or optional with a default (and a fixed type).
inline Quillex::HostParam req(const char *name)
{
    return Quillex::HostParam{QString::fromLatin1(name), false, Quillex::Value(), Quillex::Type::Empty};
}
inline Quillex::HostParam opt(const char *name, Quillex::Value def, Quillex::Type fixed = Quillex::Type::Empty)
{
    return Quillex::HostParam{QString::fromLatin1(name), true, std::move(def), fixed};
}

struct QxFixture {
    Quillex::Engine engine;
    QStringList out;
    std::shared_ptr<Quillex::HostObject> host;

    QxFixture()
    {
        using namespace Quillex;
        host = std::make_shared<HostObject>(QStringLiteral("TestHost"));
        host->addMember(QStringLiteral("Scrivi"),
                        {HostParam{QStringLiteral("testo"), true, Value::string(QString()), Type::Empty}},
                        [this](HostCall &c) {
                            out << HostCall::text(c.arg(0));
                            return Value();
                        });
        engine.addObject(QStringLiteral("Quillex"), host, true);
    }

    // Evaluates an expression and returns "TypeName:text" or "ERR n".
    QString eval(const QString &expr)
    {
        Quillex::Value v;
        if (!engine.eval(expr, &v))
            return QStringLiteral("ERR %1").arg(engine.error().number);
        QString text;
        if (v.isArray())
            text = QStringLiteral("<array>");
        else if (v.isObject())
            text = QStringLiteral("<object>");
        else if (v.isNull())
            text = QStringLiteral("Null");
        else
            text = Quillex::HostCall::text(v);
        return Quillex::typeNameOf(v) + QLatin1Char(':') + text;
    }

    // Adds code and runs Main when there is one; returns the output joined by "|" or "ERR n@line".
    QString run(const QString &code)
    {
        out.clear();
        if (!engine.addCode(code))
            return QStringLiteral("ERR %1@%2").arg(engine.error().number).arg(engine.error().line);
        if (engine.hasProcedure(QStringLiteral("main")) && !engine.run(QStringLiteral("main")))
            return out.join(QLatin1Char('|')) + (out.isEmpty() ? QString() : QStringLiteral("|"))
                + QStringLiteral("ERR %1@%2").arg(engine.error().number).arg(engine.error().line);
        return out.join(QLatin1Char('|'));
    }
};

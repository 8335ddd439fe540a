// Window subclassing: clients see the events they registered for, in the order they came,
// with the widget's own handling before, after or instead of them.
#include <controls/subclass.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace subclass_test {

// A widget that writes down when its own handling of the user's event runs.
class Osservata : public QWidget
{
public:
    explicit Osservata(QStringList &diario) : m_diario(diario) {}

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            m_diario << QStringLiteral("proprio");
            return true;
        }
        return QWidget::event(e);
    }

private:
    QStringList &m_diario;
};

class Cliente : public ISubclass
{
public:
    Cliente(QString nome, int risposta, QStringList &diario) : m_nome(std::move(nome)), m_risposta(risposta), m_diario(diario) {}
    int MsgResponse() const override { return m_risposta; }
    void setMsgResponse(int r) override { m_risposta = r; }
    bool WindowProc(QObject *, QEvent *e) override
    {
        m_diario << m_nome;
        EXPECT_EQ(MSubclass::CurrentMessage(), e->type());
        if (dopo)
            dopo();
        return true;
    }
    std::function<void()> dopo;

private:
    QString m_nome;
    int m_risposta;
    QStringList &m_diario;
};

QStringList invia(QWidget &w, QStringList &diario)
{
    diario.clear();
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&w, &e);
    return diario;
}

} // namespace subclass_test

using namespace subclass_test;

TEST(Subclass, OwnHandlingRunsWhereTheFirstAndLastClientsAsk)
{
    const QString p = QStringLiteral("proprio");
    struct Caso
    {
        QList<int> risposte;
        QStringList atteso;
    };
    const Caso casi[] = {
        {{ISubclass::Prima}, {p, "a"}},
        {{ISubclass::Dopo}, {"a", p}},
        {{ISubclass::AlPosto}, {"a"}},
        {{ISubclass::Prima, ISubclass::AlPosto}, {p, "a", "b"}},
        {{ISubclass::AlPosto, ISubclass::Dopo}, {"a", "b", p}},
        // Only the first can ask for before and only the last for after.
        {{ISubclass::AlPosto, ISubclass::Prima}, {"a", "b"}},
        {{ISubclass::Dopo, ISubclass::AlPosto, ISubclass::Prima}, {"a", "b", "c"}},
    };
    for (const Caso &c : casi) {
        QStringList diario;
        Osservata w(diario);
        std::vector<std::unique_ptr<Cliente>> clienti;
        for (int i = 0; i < c.risposte.size(); ++i) {
            clienti.push_back(std::make_unique<Cliente>(QString(QChar('a' + i)), c.risposte.at(i), diario));
            ASSERT_EQ(MSubclass::AttachMessage(clienti.back().get(), &w, QEvent::User), 0);
        }
        EXPECT_EQ(invia(w, diario), c.atteso) << c.risposte.size();
    }
}

TEST(Subclass, RegistrationsAreCountedAndGoWithWidgetOrClient)
{
    QStringList diario;
    auto w = std::make_unique<Osservata>(diario);
    Cliente a(QStringLiteral("a"), ISubclass::Dopo, diario);
    Cliente b(QStringLiteral("b"), ISubclass::Dopo, diario);
    auto c = std::make_unique<Cliente>(QStringLiteral("c"), ISubclass::Dopo, diario);
    ASSERT_EQ(MSubclass::AttachMessage(&a, w.get(), QEvent::User), 0);
    ASSERT_EQ(MSubclass::AttachMessage(&b, w.get(), QEvent::User), 0);
    ASSERT_EQ(MSubclass::AttachMessage(c.get(), w.get(), QEvent::User), 0);
    ASSERT_EQ(MSubclass::AttachMessage(&a, w.get(), QEvent::Show), 0);
    EXPECT_EQ(MSubclass::registrazioni(w.get()), 4);
    EXPECT_EQ(MSubclass::clienti(w.get(), QEvent::User), 3);
    // The same client twice for one event: refused, nothing changes.
    EXPECT_EQ(MSubclass::AttachMessage(&a, w.get(), QEvent::User), MSubclass::GiaGestito);
    EXPECT_EQ(MSubclass::registrazioni(w.get()), 4);
    EXPECT_EQ(MSubclass::AttachMessage(&a, nullptr, QEvent::User), MSubclass::FinestraNonValida);
    // Detaching the middle one keeps the order; one never attached changes nothing.
    MSubclass::DetachMessage(&b, w.get(), QEvent::User);
    MSubclass::DetachMessage(&b, w.get(), QEvent::User);
    EXPECT_EQ(invia(*w, diario), (QStringList{"a", "c", "proprio"}));
    EXPECT_EQ(MSubclass::registrazioni(w.get()), 3);
    // A client that goes away leaves by itself.
    c.reset();
    EXPECT_EQ(invia(*w, diario), (QStringList{"a", "proprio"}));
    // The last detach unhooks the widget: the event goes straight to it.
    MSubclass::DetachMessage(&a, w.get(), QEvent::User);
    MSubclass::DetachMessage(&a, w.get(), QEvent::Show);
    EXPECT_EQ(MSubclass::registrazioni(w.get()), 0);
    EXPECT_EQ(invia(*w, diario), QStringList{"proprio"});
    // A widget that goes away takes its registrations with it.
    ASSERT_EQ(MSubclass::AttachMessage(&a, w.get(), QEvent::User), 0);
    const QObject *vecchia = w.get();
    w.reset();
    EXPECT_EQ(MSubclass::registrazioni(vecchia), 0);
}

TEST(Subclass, AClientLeavingDuringADispatchLeavesItsPlaceToTheWidget)
{
    QStringList diario;
    Osservata w(diario);
    Cliente a(QStringLiteral("a"), ISubclass::AlPosto, diario);
    Cliente b(QStringLiteral("b"), ISubclass::AlPosto, diario);
    a.dopo = [&] { MSubclass::DetachMessage(&b, &w, QEvent::User); };
    ASSERT_EQ(MSubclass::AttachMessage(&a, &w, QEvent::User), 0);
    ASSERT_EQ(MSubclass::AttachMessage(&b, &w, QEvent::User), 0);
    EXPECT_EQ(invia(w, diario), (QStringList{"a", "proprio"}));
    EXPECT_EQ(invia(w, diario), QStringList{"a"});
}

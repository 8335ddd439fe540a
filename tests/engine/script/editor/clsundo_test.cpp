// The undo history of a text box: grouping by keys and timer ticks, the kinds of steps,
// undo and redo against a plain list of whole texts, and the prefix/suffix bisection.
#include <script/editor/clsundo.h>

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace clsundo_test {

// A box holding a string; typing goes through it as the real box's events arrive.
class Casella : public CasellaUndo
{
public:
    QString t;
    int s = 0, n = 0, riga = 0;
    clsUndo *u = nullptr;

    QString testo() const override { return t; }
    void sostituisci(int l, int r, const QString &b) override
    {
        t = t.left(l) + b + t.right(r);
        if (u)
            u->testoCambiato();
    }
    int selStart() const override { return s; }
    int selLength() const override { return n; }
    void seleziona(int a, int b) override { s = a; n = b; }
    int primaRigaVisibile() const override { return riga; }
    void mostraDallaRiga(int r) override { riga = r; }

    // A key as the box sees it: the history first, then the edit.
    void tasto(int k, const QString &testoTasto = QString(), Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (u->tastoPremuto(k, m))
            return;
        if (k == Qt::Key_Backspace) {
            if (n == 0 && s > 0) {
                --s;
                n = 1;
            }
            modifica(QString());
        } else if (k == Qt::Key_Delete) {
            if (n == 0)
                n = 1;
            modifica(QString());
        } else if (!testoTasto.isEmpty()) {
            modifica(testoTasto);
        }
    }
    void modifica(const QString &nuovo)
    {
        t = t.left(s) + nuovo + t.mid(s + n);
        u->testoCambiato();
        s += static_cast<int>(nuovo.size());
        n = 0;
        u->selezioneCambiata();
    }
    void digita(const QString &parola)
    {
        for (QChar c : parola)
            tasto(c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
    }
    void selezionaDa(int a, int b)
    {
        s = a;
        n = b;
        u->selezioneCambiata();
    }
};

struct Banco
{
    clsUndo u;
    Casella c;
    explicit Banco(const QString &iniziale = QString())
    {
        c.t = iniziale;
        c.u = &u;
        u.Attach(&c, 250);
    }
};

TEST(ClsUndo, KeysGroupTypingIntoSteps)
{
    Banco b;
    b.c.digita(QStringLiteral("abc"));
    EXPECT_TRUE(b.u.inAttesa());
    b.u.tempoScaduto();
    EXPECT_EQ(b.u.UndoCount(), 1);
    b.u.tempoScaduto(); // a tick with the text unchanged records nothing
    EXPECT_EQ(b.u.UndoCount(), 1);
    EXPECT_TRUE(b.u.Undo(1));
    EXPECT_EQ(b.c.t, QString());

    Banco d;
    d.c.digita(QStringLiteral("ab cd"));
    d.u.tempoScaduto();
    ASSERT_EQ(d.u.UndoCount(), 2);
    EXPECT_EQ(d.u.passiAnnulla()[1].TextBlock_AfterChange, QStringLiteral("ab"));
    EXPECT_EQ(d.u.passiAnnulla()[2].TextBlock_AfterChange, QStringLiteral(" cd"));

    // Which keys close a pending group at once, and which leave it open.
    struct Caso { int tasto; bool chiude; };
    const Caso casi[] = {
        {Qt::Key_Return, true}, {Qt::Key_Left, true}, {Qt::Key_Down, true}, {Qt::Key_Home, true},
        {Qt::Key_End, true}, {Qt::Key_PageUp, true}, {Qt::Key_PageDown, true}, {Qt::Key_F1, true},
        {Qt::Key_F12, true}, {Qt::Key_Delete, false}, {Qt::Key_Backspace, false}, {Qt::Key_Tab, false},
        {Qt::Key_Insert, false}, {Qt::Key_A, false},
    };
    for (const Caso &k : casi) {
        Banco e(QStringLiteral("xyz"));
        e.c.selezionaDa(3, 0);
        e.c.digita(QStringLiteral("q"));
        e.u.tastoPremuto(k.tasto, Qt::NoModifier);
        EXPECT_EQ(e.u.UndoCount(), k.chiude ? 1 : 0) << k.tasto;
        EXPECT_EQ(e.u.inAttesa(), !k.chiude) << k.tasto;
    }
    Banco m;
    m.c.digita(QStringLiteral("q"));
    m.u.mousePremuto();
    EXPECT_EQ(m.u.UndoCount(), 1);
}

TEST(ClsUndo, CtrlAloneUndoesAndRedoes)
{
    struct Caso { int tasto; Qt::KeyboardModifiers m; const char *dopo; };
    const Caso casi[] = {
        {Qt::Key_Z, Qt::ControlModifier, ""},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "abZ"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, "abZ"},
        {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, "abY"},
    };
    for (const Caso &k : casi) {
        Banco b;
        b.c.digita(QStringLiteral("ab"));
        b.c.tasto(k.tasto, QString(QChar(k.tasto)), k.m);
        EXPECT_EQ(b.c.t, QLatin1String(k.dopo)) << k.dopo;
    }
    Banco b;
    b.c.digita(QStringLiteral("ab"));
    b.c.tasto(Qt::Key_Z, QString(), Qt::ControlModifier);
    b.c.tasto(Qt::Key_Y, QString(), Qt::ControlModifier);
    EXPECT_EQ(b.c.t, QStringLiteral("ab"));
}

TEST(ClsUndo, KindsOfSteps)
{
    Banco b(QStringLiteral("uno due tre"));
    b.c.selezionaDa(3, 0);
    b.c.digita(QStringLiteral("x"));          // typed at the caret
    b.u.tempoScaduto();
    b.c.selezionaDa(5, 3);
    b.c.tasto(Qt::Key_Delete);               // a selection deleted
    b.u.tempoScaduto();
    b.c.selezionaDa(0, 3);
    b.c.digita(QStringLiteral("k"));          // typed over a selection
    b.u.tempoScaduto();
    ASSERT_EQ(b.u.UndoCount(), 3);
    EXPECT_EQ(b.u.UndoKind(1), clsUndo::Digitato);
    EXPECT_EQ(b.u.UndoKind(2), clsUndo::Rimosso);
    EXPECT_EQ(b.u.UndoKind(3), clsUndo::Sostituito);
    EXPECT_EQ(b.u.UndoKind(0), clsUndo::Nessuno);
    EXPECT_EQ(b.u.UndoKind(4), clsUndo::Nessuno);
    EXPECT_FALSE(b.u.UndoTime(4).isValid());
    EXPECT_TRUE(b.u.UndoTime(3).isValid());
    EXPECT_EQ(b.u.RedoKind(1), clsUndo::Nessuno);
    b.u.Undo(1);
    EXPECT_EQ(b.u.RedoKind(1), clsUndo::Sostituito);
    // The selection comes back as it was before the step, then as recorded after it.
    EXPECT_EQ(b.c.s, 0);
    EXPECT_EQ(b.c.n, 3);
    b.u.Redo(1);
    EXPECT_EQ(b.c.s, 1);
    EXPECT_EQ(b.c.n, 0);
}

TEST(ClsUndo, UndoBeyondTheStepsAndPendingTyping)
{
    Banco b(QStringLiteral("base"));
    b.c.selezionaDa(4, 0);
    b.c.digita(QStringLiteral(" uno"));
    b.u.tempoScaduto();
    b.c.riga = 7;
    b.c.digita(QStringLiteral("x"));
    // Still pending: the undo records it first, then takes it away.
    EXPECT_TRUE(b.u.Undo(1));
    EXPECT_EQ(b.c.t, QStringLiteral("base uno"));
    EXPECT_EQ(b.c.riga, 7);
    EXPECT_EQ(b.u.RedoCount(), 1);
    EXPECT_TRUE(b.u.Undo(99));
    EXPECT_EQ(b.c.t, QStringLiteral("base"));
    EXPECT_EQ(b.u.UndoCount(), 0);
    EXPECT_FALSE(b.u.CanUndo());
    EXPECT_FALSE(b.u.Undo(1));
    EXPECT_EQ(b.u.RedoCount(), 2);
    // A new edit empties the redo list when it is recorded, not before.
    b.c.digita(QStringLiteral("!"));
    EXPECT_EQ(b.u.RedoCount(), 2);
    b.u.tempoScaduto();
    EXPECT_EQ(b.u.RedoCount(), 0);
}

TEST(ClsUndo, RedoRecordsPendingTypingInsteadOfSplicingIntoIt)
{
    Banco b(QStringLiteral("abcdef"));
    b.c.selezionaDa(6, 0);
    b.c.digita(QStringLiteral("XYZ"));
    b.u.tempoScaduto();
    b.u.Undo(1);
    b.c.selezionaDa(0, 0);
    b.c.digita(QStringLiteral("q"));
    EXPECT_FALSE(b.u.Redo(1));
    EXPECT_EQ(b.c.t, QStringLiteral("qabcdef"));
    EXPECT_EQ(b.u.UndoCount(), 1);
}

TEST(ClsUndo, PausedChangesBecomeOneStepAndMergedSteps)
{
    Banco b(QStringLiteral("a"));
    b.u.setPaused(true);
    b.c.selezionaDa(1, 0);
    b.c.digita(QStringLiteral("bc"));
    EXPECT_FALSE(b.u.inAttesa());
    b.c.digita(QStringLiteral(" de"));
    b.u.setPaused(false);
    EXPECT_EQ(b.u.UndoCount(), 1);
    b.c.digita(QStringLiteral("f"));
    EXPECT_TRUE(b.u.TakeUndoSnapShot2());
    ASSERT_EQ(b.u.UndoCount(), 1);
    EXPECT_EQ(b.u.passiAnnulla()[1].TextBlock_AfterChange, QStringLiteral("bc def"));
    b.u.Undo(1);
    EXPECT_EQ(b.c.t, QStringLiteral("a"));
}

// Random edits: every undo brings back the text before its step, every redo the one after,
// compared with the whole texts kept by the test.
TEST(ClsUndo, RandomEditsUndoAndRedoToTheKeptTexts)
{
    QRandomGenerator g(31);
    for (int prova = 0; prova < 40; ++prova) {
        Banco b(QStringLiteral("Sub main()\nEnd Sub\n"));
        QStringList testi = {b.c.t};
        const int passi = 1 + int(g.bounded(12));
        for (int i = 0; i < passi; ++i) {
            const int s = int(g.bounded(b.c.t.size() + 1));
            b.c.selezionaDa(s, int(g.bounded(b.c.t.size() - s + 1)) % 4);
            QString nuovo;
            for (int k = int(g.bounded(4)); k > 0; --k)
                nuovo += QChar(u"ab \n"[g.bounded(4)]);
            b.c.modifica(nuovo);
            b.u.tempoScaduto();
            if (b.c.t != testi.last())
                testi.append(b.c.t);
        }
        ASSERT_EQ(b.u.UndoCount(), testi.size() - 1);
        for (qsizetype k = testi.size() - 2; k >= 0; --k) {
            b.u.Undo(1);
            ASSERT_EQ(b.c.t, testi[k]);
        }
        for (qsizetype k = 1; k < testi.size(); ++k) {
            b.u.Redo(1);
            ASSERT_EQ(b.c.t, testi[k]);
        }
    }
}

TEST(ClsUndo, BisectionFindsTheCommonPrefixAndSuffix)
{
    auto prefisso = [](const QString &a, const QString &b) {
        int i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return i;
    };
    auto rovescia = [](QString s) {
        std::reverse(s.begin(), s.end());
        return s;
    };
    QRandomGenerator g(7);
    for (int i = 0; i < 2000; ++i) {
        QString a, b;
        for (int k = int(g.bounded(20)); k > 0; --k)
            a += QChar(u"xy"[g.bounded(2)]);
        for (int k = int(g.bounded(20)); k > 0; --k)
            b += QChar(u"xy"[g.bounded(2)]);
        ASSERT_EQ(clsUndo::MatchingChars(a, b, false), prefisso(a, b)) << qPrintable(a + u'|' + b);
        ASSERT_EQ(clsUndo::MatchingChars(a, b, true), prefisso(rovescia(a), rovescia(b)));
    }
    clsUndo u;
    EXPECT_FALSE(u.Reset());
    EXPECT_FALSE(u.Undo(1));
    EXPECT_FALSE(u.TakeUndoSnapShot());
}

} // namespace clsundo_test

// The hash of the tables a running script looks names and keys up in: texts one unit apart
// hash apart, a run of similar keys fills the low bits that pick a bucket, and the seed counts.
#include <script/interpreter/textkey.h>

#include <gtest/gtest.h>

#include <set>

using namespace Quillex;

namespace textkey_test {

TEST(TextKeyHash, TextsOneUnitApartHashApart)
{
    const QString base = QStringLiteral("abcdefghijklmnopq"); // 34 bytes: whole words and a tail
    std::set<std::size_t> seen{hashText(base, 7)};
    for (qsizetype i = 0; i < base.size(); ++i) {
        QString changed = base;
        changed[i] = QChar(changed[i].unicode() ^ 1);
        EXPECT_TRUE(seen.insert(hashText(changed, 7)).second) << "unit " << i;
    }
    // Trailing zero units are part of the text.
    for (const QString &t : {QString(), QString(QChar(0)), QString(2, QChar(0)), QString(4, QChar(0)),
                             QStringLiteral("a"), QStringLiteral("a") + QChar(0)})
        EXPECT_TRUE(seen.insert(hashText(t, 7)).second) << t.size();
    EXPECT_NE(hashText(base, 7), hashText(base, 8));
}

TEST(TextKeyHash, SimilarKeysSpreadOverTheBuckets)
{
    // 20,000 keys over 32,768 buckets picked by the low bits: a random spread fills about
    // 14,970 of them; a weak mix of the last units fills far fewer.
    std::set<std::size_t> buckets;
    for (int i = 0; i < 20000; ++i)
        buckets.insert(hashText(QStringLiteral("w%1").arg(i), 0x5407c95748f19987ULL) & 0x7fff);
    EXPECT_GT(buckets.size(), 14500u);
}

TEST(TextKeyHash, IndexFindsByText)
{
    TextIndex<int> index;
    for (int i = 0; i < 1000; ++i)
        index.insert(QString::number(i), i);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(index.value(QString::number(i), -1), i);
    EXPECT_FALSE(index.contains(QStringLiteral("1000")));
}

} // namespace textkey_test

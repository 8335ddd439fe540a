#include "qxtest.h"
#include <gtest/gtest.h>
#include "support/qtprinters.h"

TEST(QuillexSmoke, Basics)
{
    QxFixture f;
    EXPECT_EQ(f.eval("1+2"), "Integer:3");
    EXPECT_EQ(f.run("Sub main()\nDim i, s\nFor i = 1 To 3\ns = s & i\nNext\nScrivi s\nEnd Sub"), "123");
}

// Quillex expression cache: parsed once per text.
#include "expressioncache.h"

#include "parser.h"

namespace Quillex {

std::shared_ptr<Expr> ExpressionCache::tree(const QString &text)
{
    const auto it = m_trees.constFind(text);
    if (it != m_trees.constEnd())
        return *it;
    std::shared_ptr<Expr> parsed = parseExpression(text);
    if (text.size() <= kLongestText) {
        if (m_trees.size() >= kMostTexts)
            m_trees.clear();
        m_trees.insert(text, parsed);
    }
    return parsed;
}

} // namespace Quillex

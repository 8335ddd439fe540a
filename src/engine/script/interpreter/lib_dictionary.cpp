// Quillex builtins: CreateObject with the Scripting.Dictionary object; GetObject.
#include "lib.h"

#include <QHash>

namespace Quillex {

namespace {

class Dictionary final : public Object
{
public:
    QString typeName() const override { return QStringLiteral("Dictionary"); }

    enum Member { Item, Add, Exists, Items, Keys, Remove, RemoveAll, Count, CompareMode, Key };

    int findMember(const QString &n) override
    {
        static const char *names[] = {"item", "add", "exists", "items", "keys", "remove",
                                      "removeall", "count", "comparemode", "key"};
        for (int i = 0; i < 10; ++i)
            if (n == QLatin1String(names[i]))
                return i;
        return kNoMember;
    }
    int defaultMember() const override { return Item; }

    Value invoke(int member, const CallArgs &args) override
    {
        auto need = [&](int k) {
            if (args.size() != k)
                raiseError(ErrWrongArgCount);
        };
        switch (member) {
        case Item: {
            need(1);
            const QString k = keyOf(args[0]);
            const auto it = m_index.constFind(k);
            if (it != m_index.constEnd())
                return m_items[size_t(*it)];
            // Reading a missing key adds it with an empty item.
            add(k, args[0], Value());
            return Value();
        }
        case Add: {
            need(2);
            const QString k = keyOf(args[0]);
            if (m_index.contains(k))
                raiseError(ErrKeyExists);
            add(k, args[0], args[1]);
            return Value();
        }
        case Exists: need(1); return Value::boolean(m_index.contains(keyOf(args[0])));
        case Items: need(0); return listOf(m_items);
        case Keys: need(0); return listOf(m_keys);
        case Remove: {
            need(1);
            const QString k = keyOf(args[0]);
            const auto it = m_index.constFind(k);
            if (it == m_index.constEnd())
                raiseError(ErrElementNotFound);
            const size_t pos = size_t(*it);
            m_keys.erase(m_keys.begin() + long(pos));
            m_items.erase(m_items.begin() + long(pos));
            reindex();
            return Value();
        }
        case RemoveAll:
            need(0);
            m_keys.clear();
            m_items.clear();
            m_index.clear();
            return Value();
        case Count: need(0); return Value::lng(std::int32_t(m_keys.size()));
        case CompareMode: need(0); return Value::lng(m_textCompare ? 1 : 0);
        default: raiseError(ErrNoSuchMember);
        }
    }

    void assign(int member, const CallArgs &args, const Value &value, bool) override
    {
        switch (member) {
        case Item: {
            if (args.size() != 1)
                raiseError(ErrWrongArgCount);
            const QString k = keyOf(args[0]);
            const auto it = m_index.constFind(k);
            if (it != m_index.constEnd())
                m_items[size_t(*it)] = value;
            else
                add(k, args[0], value);
            return;
        }
        case Key: {
            if (args.size() != 1)
                raiseError(ErrWrongArgCount);
            const QString oldKey = keyOf(args[0]);
            const auto it = m_index.constFind(oldKey);
            if (it == m_index.constEnd())
                raiseError(ErrElementNotFound);
            const QString newKey = keyOf(value);
            if (m_index.contains(newKey))
                raiseError(ErrKeyExists);
            m_keys[size_t(*it)] = value;
            reindex();
            return;
        }
        case CompareMode: {
            if (!m_keys.empty())
                raiseError(ErrInvalidCall);
            const std::int32_t m = toLong(value);
            if (m < 0)
                raiseError(ErrInvalidCall);
            m_textCompare = m == 1;
            return;
        }
        default: raiseError(ErrNoSuchMember);
        }
    }

    bool items(std::vector<Value> &out) override
    {
        out = m_keys;
        return true;
    }

    void takeValues(std::vector<Value> &out) override
    {
        for (std::vector<Value> *list : {&m_keys, &m_items})
            for (Value &v : *list)
                out.push_back(std::move(v));
        m_keys.clear();
        m_items.clear();
        m_index.clear();
    }

private:
    QString keyOf(const Value &v) const
    {
        switch (v.type()) {
        case Type::String:
            return QLatin1Char('s') + (m_textCompare ? v.rawString().toLower() : v.rawString());
        case Type::Object:
            return QStringLiteral("o%1").arg(quintptr(v.rawObject()));
        case Type::Empty: return QStringLiteral("e");
        case Type::Null: return QStringLiteral("n");
        case Type::Array: raiseError(ErrTypeMismatch);
        default: return QLatin1Char('d') + QString::number(toDouble(v), 'g', 17);
        }
    }
    void add(const QString &k, const Value &key, const Value &item)
    {
        if ((long long)m_keys.size() >= Runtime::s_maxDictionaryItems)
            raiseError(ErrOutOfMemory);
        m_index.insert(k, int(m_keys.size()));
        m_keys.push_back(key.isObject() ? key : key);
        m_items.push_back(item);
    }
    void reindex()
    {
        m_index.clear();
        for (size_t i = 0; i < m_keys.size(); ++i)
            m_index.insert(keyOf(m_keys[i]), int(i));
    }
    static Value listOf(const std::vector<Value> &v)
    {
        auto *arr = new ArrayObj;
        arr->m_dims.push_back({0, std::int32_t(v.size())});
        arr->m_data = v;
        return Value::array(arr);
    }

    std::vector<Value> m_keys;
    std::vector<Value> m_items;
    QHash<QString, int> m_index;
    bool m_textCompare = false;
};

Value fnCreateObject(Runtime &rt, Value *a, int)
{
    const QString progId = toString(a[0]);
    if (progId.compare(QLatin1String("Scripting.Dictionary"), Qt::CaseInsensitive) == 0) {
        auto *d = new Dictionary;
        d->listIn(rt.m_listed);
        return Value::object(d);
    }
    raiseError(ErrCantCreateObject,
               errorDescription(ErrCantCreateObject) + QStringLiteral(": '") + progId + QLatin1Char('\''));
}

Value fnGetObject(Runtime &, Value *, int) { raiseError(ErrCantCreateObject); }

} // namespace

const BuiltinDef kObjectLib[] = {
    {"createobject", 1, 2, fnCreateObject},
    {"getobject", 0, 2, fnGetObject},
    {nullptr, 0, 0, nullptr},
};

} // namespace Quillex

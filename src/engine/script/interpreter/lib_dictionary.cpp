// Quillex builtins: CreateObject with the Scripting.Dictionary object; GetObject.
#include "lib.h"
#include "textkey.h"

#include <algorithm>
#include <new>
#include <vector>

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
            const int last = lastPosition(args[0]);
            if (last >= 0)
                return m_items[size_t(last)];
            const IndexKey k = keyOf(args[0]);
            const int pos = find(k);
            if (pos >= 0) {
                remember(args[0], pos);
                return m_items[size_t(pos)];
            }
            // Reading a missing key adds it with an empty item.
            add(k, args[0], Value());
            return Value();
        }
        case Add: {
            need(2);
            const IndexKey k = keyOf(args[0]);
            if (find(k) >= 0)
                raiseError(ErrKeyExists);
            add(k, args[0], args[1]);
            return Value();
        }
        case Exists: need(1); return Value::boolean(find(keyOf(args[0])) >= 0);
        case Items: need(0); return listOf(m_items);
        case Keys: need(0); return listOf(m_keys);
        case Remove: {
            need(1);
            const int pos = find(keyOf(args[0]));
            if (pos < 0)
                raiseError(ErrElementNotFound);
            forget();
            m_keys.erase(m_keys.begin() + pos);
            m_items.erase(m_items.begin() + pos);
            reindex();
            return Value();
        }
        case RemoveAll:
            need(0);
            forget();
            m_keys.clear();
            m_items.clear();
            m_texts.clear();
            m_others.clear();
            return Value();
        case Count: need(0); return Value::lng(std::int32_t(m_keys.size()));
        case CompareMode: need(0); return Value::lng(m_compareMode);
        default: raiseError(ErrNoSuchMember);
        }
    }

    void assign(int member, const CallArgs &args, const Value &value, bool) override
    {
        switch (member) {
        case Item: {
            if (args.size() != 1)
                raiseError(ErrWrongArgCount);
            const int last = lastPosition(args[0]);
            if (last >= 0) {
                m_items[size_t(last)] = value;
                return;
            }
            const IndexKey k = keyOf(args[0]);
            const int pos = find(k);
            if (pos >= 0) {
                remember(args[0], pos);
                m_items[size_t(pos)] = value;
            } else {
                add(k, args[0], value);
            }
            return;
        }
        case Key: {
            if (args.size() != 1)
                raiseError(ErrWrongArgCount);
            const int pos = find(keyOf(args[0]));
            if (pos < 0)
                raiseError(ErrElementNotFound);
            if (find(keyOf(value)) >= 0)
                raiseError(ErrKeyExists);
            forget();
            m_keys[size_t(pos)] = value;
            reindex();
            return;
        }
        case CompareMode: {
            if (!m_keys.empty())
                raiseError(ErrInvalidCall);
            const std::int32_t m = toLong(value);
            if (m < 0)
                raiseError(ErrInvalidCall);
            m_compareMode = m;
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

    void dropValues() override
    {
        forget();
        m_keys.clear();
        m_items.clear();
        m_texts.clear();
        m_others.clear();
    }

private:
    // A key as its index holds it: a text key under its own text (lower-cased in the text
    // compare mode) in m_texts, any other key under a tagged text in m_others, so that the
    // two kinds never meet (the text "1" and the number 1 are two keys).
    struct IndexKey {
        bool isText;
        QString text;
    };

    IndexKey keyOf(const Value &v) const
    {
        switch (v.type()) {
        case Type::String: return {true, m_compareMode == 1 ? v.rawString().toLower() : v.rawString()};
        case Type::Object: return {false, QStringLiteral("o%1").arg(quintptr(v.rawObject()))};
        case Type::Empty: return {false, QStringLiteral("e")};
        case Type::Null: return {false, QStringLiteral("n")};
        case Type::Array: raiseError(ErrTypeMismatch);
        default: return {false, QLatin1Char('d') + QString::number(toDouble(v), 'g', 17)};
        }
    }
    TextIndex<int> &indexOf(const IndexKey &k) { return k.isText ? m_texts : m_others; }
    // Position of the key, or -1.
    int find(const IndexKey &k)
    {
        const TextIndex<int> &index = indexOf(k);
        const auto it = index.constFind(k.text);
        return it == index.constEnd() ? -1 : *it;
    }
    void add(const IndexKey &k, const Value &key, const Value &item)
    {
        if ((long long)m_keys.size() >= Runtime::s_maxDictionaryItems)
            raiseError(ErrOutOfMemory);
        // All the memory first, where running out of it is error 7 and changes nothing.
        roomForOneMore(m_keys);
        roomForOneMore(m_items);
        TextIndex<int> &index = indexOf(k);
        roomToGrow(index);
        index.insert(k.text, int(m_keys.size()));
        m_keys.push_back(key);
        m_items.push_back(item);
        remember(key, int(m_keys.size()) - 1);
    }
    static void roomForOneMore(std::vector<Value> &list)
    {
        if (list.size() == list.capacity())
            list.reserve(list.size() * 2 + 8);
    }
    // Qt grows an index inside an insertion that cannot throw, so that running out of memory
    // there ends the process (a Dictionary grown without end did): the memory the insertion
    // may take is asked for, and given back, before it. That is a span's storage (at most
    // 4 KB) and, when the index is half full, a table of twice the buckets (about 24 bytes
    // each, counted large).
    static void roomToGrow(const TextIndex<int> &index)
    {
        std::size_t need = 8 * 1024;
        if (index.size() >= index.capacity())
            need += std::size_t(std::max<qsizetype>(index.capacity(), 64)) * 4 * 24;
        void *room = ::operator new(need);
        asm volatile("" : : "r"(room) : "memory"); // asked for indeed, not optimised away
        ::operator delete(room);
    }
    // The last text key looked up, by its very text cell (d(w) = d(w) + 1 finds w once). The
    // cell is held, so no other text takes its place and it is not appended to in place.
    int lastPosition(const Value &key) const
    {
        return m_lastPos >= 0 && key.isString() && key.stringObj() == m_lastKey.stringObj() ? m_lastPos : -1;
    }
    void remember(const Value &key, int pos)
    {
        if (!key.isString())
            return;
        m_lastKey = key;
        m_lastPos = pos;
    }
    void forget()
    {
        m_lastKey = Value();
        m_lastPos = -1;
    }
    void reindex()
    {
        m_texts.clear();
        m_others.clear();
        for (size_t i = 0; i < m_keys.size(); ++i) {
            const IndexKey k = keyOf(m_keys[i]);
            indexOf(k).insert(k.text, int(i));
        }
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
    TextIndex<int> m_texts;
    TextIndex<int> m_others;
    std::int32_t m_compareMode = 0; // as set: 1 compares keys as text, any other value as binary
    Value m_lastKey;
    int m_lastPos = -1;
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

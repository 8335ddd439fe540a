// Quillex builtins: CreateObject with the Scripting.Dictionary object; GetObject.
#include "lib.h"
#include "textkey.h"

#include <QHashSeed>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace Quillex {

namespace {

// Positions of the text keys of a dictionary by their text: open addressing with linear
// probing, each slot keeping the key's whole hash beside its position, so that a probe compares
// texts only when the hashes agree and growing the table hashes no text again. The texts stay
// with the dictionary, which gives them by position (textAt).
class TextSlots
{
public:
    static constexpr int kNone = -1;

    std::size_t hashOf(QStringView text) const { return hashText(text, m_seed); }
    // The position of the text of the given hash, or kNone.
    template <typename TextAt>
    int find(QStringView text, std::size_t hash, const TextAt &textAt) const
    {
        if (m_slots.empty())
            return kNone;
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot &s = m_slots[i];
            if (s.pos == kNone)
                return kNone;
            if (s.hash == hash && sameText(textAt(s.pos), text))
                return s.pos;
        }
    }
    // A text known to be absent, at position pos.
    void insert(std::size_t hash, int pos)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        place(hash, pos);
        ++m_count;
    }
    void clear()
    {
        m_slots.clear();
        m_mask = 0;
        m_count = 0;
    }

private:
    static bool sameText(QStringView a, QStringView b)
    {
        return a.size() == b.size() && std::memcmp(a.utf16(), b.utf16(), size_t(a.size()) * sizeof(char16_t)) == 0;
    }
    struct Slot {
        std::size_t hash = 0;
        int pos = kNone;
    };
    void place(std::size_t hash, int pos)
    {
        std::size_t i = hash & m_mask;
        while (m_slots[i].pos != kNone)
            i = (i + 1) & m_mask;
        m_slots[i] = Slot{hash, pos};
    }
    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(16, m_slots.size() * 2));
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        for (const Slot &s : old)
            if (s.pos != kNone)
                place(s.hash, s.pos);
    }

    std::vector<Slot> m_slots; // a power of two of them, at most half full
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
    std::size_t m_seed = QHashSeed::globalSeed(); // collisions differ from run to run
};

class Dictionary final : public Object
{
public:
    explicit Dictionary(Runtime &rt) : m_rt(&rt) { listIn(rt.m_listed); }

    QString typeName() const override { return QStringLiteral("Dictionary"); }

    enum Member { Item, Add, Exists, Items, Keys, Remove, RemoveAll, Count, CompareMode, Key };

    int findMember(const QString &n) override
    {
        // By length first: a member call looks its name up at every call.
        const auto is = [&n](const char16_t *name) { return QStringView(n) == QStringView(name); };
        switch (n.size()) {
        case 3: return is(u"add") ? Add : is(u"key") ? Key : kNoMember;
        case 4: return is(u"item") ? Item : is(u"keys") ? Keys : kNoMember;
        case 5: return is(u"items") ? Items : is(u"count") ? Count : kNoMember;
        case 6: return is(u"exists") ? Exists : is(u"remove") ? Remove : kNoMember;
        case 9: return is(u"removeall") ? RemoveAll : kNoMember;
        case 11: return is(u"comparemode") ? CompareMode : kNoMember;
        default: return kNoMember;
        }
    }
    int defaultMember() const override { return Item; }
    const void *memberSpace() const override
    {
        static const char space = 0;
        return &space;
    }

    Value invoke(int member, const CallArgs &args) override
    {
        auto need = [&](int k) {
            if (args.size() != k)
                raiseError(ErrWrongArgCount);
        };
        switch (member) {
        case Item: {
            need(1);
            const int pos = position(args[0]);
            if (pos >= 0)
                return m_items[size_t(pos)];
            // Reading a missing key adds it with an empty item.
            add(args[0], Value());
            return Value();
        }
        case Add: {
            need(2);
            if (position(args[0]) >= 0)
                raiseError(ErrKeyExists);
            add(args[0], args[1]);
            return Value();
        }
        case Exists: need(1); return Value::boolean(position(args[0]) >= 0);
        case Items: need(0); return listOf(m_items);
        case Keys: need(0); return listOf(m_keys);
        case Remove: {
            need(1);
            const int pos = find(args[0]);
            if (pos < 0)
                raiseError(ErrElementNotFound);
            charge(m_keys.size()); // the keys after it move, all are indexed again
            forget();
            m_keys.erase(m_keys.begin() + pos);
            m_items.erase(m_items.begin() + pos);
            reindex();
            return Value();
        }
        case RemoveAll:
            need(0);
            charge(m_keys.size());
            forget();
            m_keys.clear();
            m_items.clear();
            reindex();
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
            const int pos = position(args[0]);
            if (pos >= 0)
                m_items[size_t(pos)] = value;
            else
                add(args[0], value);
            return;
        }
        case Key: {
            if (args.size() != 1)
                raiseError(ErrWrongArgCount);
            const int pos = find(args[0]);
            if (pos < 0)
                raiseError(ErrElementNotFound);
            if (find(value) >= 0)
                raiseError(ErrKeyExists);
            charge(m_keys.size());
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
            forget();
            m_compareMode = m;
            return;
        }
        default: raiseError(ErrNoSuchMember);
        }
    }

    bool items(std::vector<Value> &out) override
    {
        charge(m_keys.size());
        out = m_keys;
        return true;
    }

    void dropValues() override
    {
        forget();
        m_keys.clear();
        m_items.clear();
        reindex();
    }

private:
    static constexpr int kNone = TextSlots::kNone;

    bool foldsCase() const { return m_compareMode == 1; }
    // The text a text key at pos is found by: its own, or lower-cased in the text compare mode.
    QStringView textAt(int pos) const
    {
        return foldsCase() ? QStringView(m_folded[size_t(pos)]) : QStringView(m_keys[size_t(pos)].rawString());
    }
    int findText(QStringView text) const
    {
        return m_texts.find(text, m_texts.hashOf(text), [this](int pos) { return textAt(pos); });
    }
    // Any key but a text, under a tagged text of its own, so that the two kinds never meet
    // (the text "1" and the number 1 are two keys).
    static QString otherKey(const Value &v)
    {
        switch (v.type()) {
        case Type::Object: return QStringLiteral("o%1").arg(quintptr(v.rawObject()));
        case Type::Empty: return QStringLiteral("e");
        case Type::Null: return QStringLiteral("n");
        case Type::Array: raiseError(ErrTypeMismatch);
        default: return QLatin1Char('d') + QString::number(toDouble(v), 'g', 17);
        }
    }
    // Position of the key, or kNone.
    int find(const Value &key) const
    {
        if (!key.isString())
            return m_others.value(otherKey(key), kNone);
        if (foldsCase())
            return findText(key.rawString().toLower());
        return findText(key.rawString());
    }
    // As find, remembering the answer for the same text cell: Exists followed by a read or a
    // write of the key, and d(w) = d(w) + 1, look w up once.
    int position(const Value &key)
    {
        if (key.isString() && key.stringObj() == m_lastKey.stringObj())
            return m_lastPos;
        const int pos = find(key);
        remember(key, pos);
        return pos;
    }
    // A key known to be absent, with its item.
    void add(const Value &key, const Value &item)
    {
        if ((long long)m_keys.size() >= Runtime::s_maxDictionaryItems)
            raiseError(ErrOutOfMemory);
        const int pos = int(m_keys.size());
        // Qt's hash of the other keys grows inside an insertion that cannot throw: its memory
        // is asked for first, where running out of it is error 7 and changes nothing.
        if (!key.isString())
            roomToGrow(m_others);
        m_keys.push_back(key);
        try {
            m_items.push_back(item);
            index(pos);
        } catch (...) {
            m_keys.resize(size_t(pos));
            m_items.resize(size_t(pos));
            m_folded.resize(std::min(m_folded.size(), size_t(pos)));
            throw;
        }
        remember(key, pos);
    }
    // Qt grows an index inside an insertion that cannot throw, so that running out of memory
    // there ends the process (a Dictionary of numbers grown without end did): the memory the
    // insertion may take is asked for, and given back, before it. That is a span's storage (at
    // most 4 KB) and, when the index is half full, a table of twice the buckets (about 24 bytes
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
    // Enters the key at pos, the last one entered so far, in the index.
    void index(int pos)
    {
        const Value &key = m_keys[size_t(pos)];
        if (foldsCase())
            m_folded.push_back(key.isString() ? key.rawString().toLower() : QString());
        if (key.isString())
            m_texts.insert(m_texts.hashOf(textAt(pos)), pos);
        else
            m_others.insert(otherKey(key), pos);
    }
    // The last text key looked up, by its very text cell, and its position (kNone when it was
    // absent). The cell is held, so no other text takes its place and it is not appended to in
    // place; any change of the keys forgets it (adding a key remembers that one).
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
        m_lastPos = kNone;
    }
    void reindex()
    {
        m_texts.clear();
        m_others.clear();
        m_folded.clear();
        for (size_t i = 0; i < m_keys.size(); ++i)
            index(int(i));
    }
    // Elements of its lists copied or walked, as work of the run under way (none when the
    // host calls it between runs or its engine has gone).
    void charge(std::size_t n) const
    {
        if (listed() && m_rt->m_frame)
            m_rt->chargeElements(qint64(n));
    }
    Value listOf(const std::vector<Value> &v) const
    {
        charge(v.size());
        auto *arr = new ArrayObj;
        arr->m_dims.push_back({0, std::int32_t(v.size())});
        arr->m_data = v;
        return Value::array(arr);
    }

    Runtime *m_rt; // the engine it was made in, while it is listed there
    std::vector<Value> m_keys;
    std::vector<Value> m_items;
    std::vector<QString> m_folded; // in the text compare mode: each key's text lower-cased
    TextSlots m_texts;
    TextIndex<int> m_others;
    std::int32_t m_compareMode = 0; // as set: 1 compares keys as text, any other value as binary
    Value m_lastKey;
    int m_lastPos = kNone;
};

Value fnCreateObject(Runtime &rt, Value *a, int)
{
    const QString progId = toString(a[0]);
    if (progId.compare(QLatin1String("Scripting.Dictionary"), Qt::CaseInsensitive) == 0) {
        return Value::object(new Dictionary(rt));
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

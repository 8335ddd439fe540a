// Quillex objects: the interface of every object a script can hold (class instances,
// dictionaries, the Err object, host objects) and the argument list of a member call.
#pragma once

#include "value.h"

#include <QString>

namespace Quillex {

// Arguments of a call: each one a reference, so that a member may write back into the
// script's variable (arguments that are not variables refer to temporaries).
struct CallArgs {
    Value **m_refs = nullptr;
    int m_count = 0;

    int size() const { return m_count; }
    Value &operator[](int i) const { return *m_refs[i]; }
    // An argument left out (f 1, , 3) or beyond the count.
    bool missing(int i) const { return i >= m_count || m_refs[i]->isMissing(); }
};

class Object : public RefCounted
{
public:
    // Member ids below 0 mean "no such member". Names arrive lower-case.
    static constexpr int kNoMember = -1;

    virtual QString typeName() const = 0;
    virtual int findMember(const QString &lowerName) = 0;
    // Reads a property or calls a method.
    virtual Value invoke(int member, const CallArgs &args) = 0;
    // Assigns a property (Let, or Set when isSet); the default raises error 438.
    virtual void assign(int member, const CallArgs &args, const Value &value, bool isSet);
    // Objects that answer every name with the same member id, whoever calls, share a space
    // (any address of their kind), which lets a member call keep the member it found; nullptr
    // has each call look its name up.
    virtual const void *memberSpace() const { return nullptr; }
    // The member used when the object itself is read as a value or indexed (obj(1)).
    virtual int defaultMember() const { return kNoMember; }
    // For Each: the items, or false when the object is no collection.
    virtual bool items(std::vector<Value> &out) { (void)out; return false; }

    // Objects that hold values are listed in their engine, so that objects holding each other
    // (Set a.b = a) are freed when the engine drops its variables: dropValues then lets go of
    // all the values the object holds, where they are, asking for no memory (it may have run
    // out). The engine holds every listed object meanwhile, so that none is freed by it.
    ~Object() override { unlist(); }
    virtual void dropValues() {}
    void listIn(Object *&head)
    {
        m_head = &head;
        m_next = head;
        if (head)
            head->m_prev = this;
        head = this;
    }
    Object *nextListed() const { return m_next; }
    bool listed() const { return m_head != nullptr; }
    void unlist()
    {
        if (!m_head)
            return;
        if (m_prev)
            m_prev->m_next = m_next;
        else
            *m_head = m_next;
        if (m_next)
            m_next->m_prev = m_prev;
        m_head = nullptr;
        m_prev = m_next = nullptr;
    }

private:
    Object **m_head = nullptr;
    Object *m_prev = nullptr;
    Object *m_next = nullptr;
};

} // namespace Quillex

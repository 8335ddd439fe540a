// Quillex calls made from outside the instruction loop (an object's method or property, a
// host member, a GetRef reference, Engine::run): the value stack slots their arguments take.
#pragma once

#include "errors.h"
#include "object.h"
#include "runtime.h"

namespace Quillex {

// The arguments of one such call, for the length of a scope: argc slots above everything in
// use (Runtime::freeTop), with the spare room of any call beyond them (error 28 when the
// stack has none); the stack top covers them while the call runs. At the end, whether the
// call returned or failed, the slots are emptied while the stack top still covers them (an
// object released there may run its Class_Terminate, whose frame goes above), and then the
// stack top goes back to where it was.
class OuterCall
{
public:
    OuterCall(Runtime &rt, int argc) : m_rt(rt), m_outer(rt.m_sp), m_args(rt.freeTop()), m_argc(argc)
    {
        if (!rt.m_stack.reserve(m_args + argc + kCallSpare))
            raiseError(ErrStackOverflow);
        rt.m_sp = m_args + argc;
    }
    ~OuterCall()
    {
        for (int i = 0; i < m_argc; ++i)
            m_args[i] = Value();
        m_rt.m_sp = m_outer;
    }
    OuterCall(const OuterCall &) = delete;
    OuterCall &operator=(const OuterCall &) = delete;

    Value *args() const { return m_args; }
    int count() const { return m_argc; }
    // The first args.size() slots refer to the caller's arguments, which the callee may
    // write back through.
    void refer(const CallArgs &args)
    {
        for (int i = 0; i < args.size(); ++i)
            m_args[i] = Value::ref(&args[i]);
    }

private:
    Runtime &m_rt;
    Value *const m_outer;
    Value *const m_args;
    const int m_argc;
};

} // namespace Quillex

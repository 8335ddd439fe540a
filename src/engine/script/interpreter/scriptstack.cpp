// Quillex script stack: a stack of its own for each engine, entered with a stack switch on
// the calling thread (annotated for AddressSanitizer, which must know the stack in use).
#include "scriptstack.h"

#include "stackswitch.h"

#include <new>
#include <utility>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QX_ASAN 1
#endif
#endif
#ifdef QX_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace Quillex {

namespace {

// Below this address, on the script stack in use, no further script call level starts.
thread_local const char *t_limit = nullptr;

// The reserve below the deepest call level: an eighth of the stack.
size_t reserveOf(size_t size) { return size / 8; }

// The frames a stack still holds when it is given back (the entry's own, below the others)
// stay marked in AddressSanitizer's shadow: the memory, used again as a stack or mapped again
// for something else, must not carry their marks into code that is not instrumented.
void forgetFrames(char *memory, size_t size)
{
#ifdef QX_ASAN
    __asan_unpoison_memory_region(memory, size);
#else
    (void)memory, (void)size;
#endif
}

// The stack of the last engine that ended on this thread, kept for the next one: reserving
// and giving back 64 MiB costs more than a short evaluation.
struct SpareStack {
    char *memory = nullptr;
    size_t size = 0;
    ~SpareStack()
    {
        if (memory)
            munmap(memory, size);
    }
};
thread_local SpareStack t_spare;

char *reserveStack(size_t size)
{
    if (t_spare.memory && t_spare.size == size)
        return std::exchange(t_spare.memory, nullptr);
    void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char *>(p);
}

void giveBackStack(char *memory, size_t size)
{
    forgetFrames(memory, size);
    if (!t_spare.memory) {
        t_spare.memory = memory;
        t_spare.size = size;
        return;
    }
    munmap(memory, size);
}

void startSwitch(void **fakeStack, const void *bottom, size_t size)
{
#ifdef QX_ASAN
    __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#else
    (void)fakeStack, (void)bottom, (void)size;
#endif
}

void finishSwitch(void *fakeStack, const void **bottom, size_t *size)
{
#ifdef QX_ASAN
    __sanitizer_finish_switch_fiber(fakeStack, bottom, size);
#else
    (void)fakeStack, (void)bottom, (void)size;
#endif
}

} // namespace

struct ScriptStack::Switch {
    StackSwitch::Point caller = nullptr;
    StackSwitch::Point script = nullptr;
    void (*fn)(void *) = nullptr;
    void *task = nullptr;
    std::exception_ptr error;
    void *fakeStack = nullptr; // the caller's, kept by AddressSanitizer across the switch
    const void *callerBottom = nullptr;
    size_t callerSize = 0;
};

ScriptStack::ScriptStack(size_t size) : m_size(size) {}

ScriptStack::~ScriptStack()
{
    if (m_memory)
        giveBackStack(m_memory, m_size);
}

bool ScriptStack::nearEnd() noexcept
{
    const char *limit = t_limit;
    return limit && static_cast<const char *>(__builtin_frame_address(0)) < limit;
}

void ScriptStack::runTask(void (*fn)(void *), void *task)
{
    if (!m_memory) {
        m_switch = std::make_unique<Switch>();
        m_memory = reserveStack(m_size);
    }
    Switch &s = *m_switch;
    s.fn = fn;
    s.task = task;
    s.error = nullptr;
    // Each run starts afresh at the top of the stack: the last one left nothing there.
    s.script = StackSwitch::prepare(m_memory, m_size, &ScriptStack::entry, this);
    const char *outerLimit = t_limit;
    t_limit = m_memory + reserveOf(m_size);
    startSwitch(&s.fakeStack, m_memory, m_size);
    StackSwitch::jump(&s.caller, s.script);
    finishSwitch(s.fakeStack, nullptr, nullptr);
    t_limit = outerLimit;
    if (s.error)
        std::rethrow_exception(std::exchange(s.error, nullptr));
}

void ScriptStack::entry(void *stack)
{
    Switch &s = *static_cast<ScriptStack *>(stack)->m_switch;
    finishSwitch(nullptr, &s.callerBottom, &s.callerSize);
    try {
        s.fn(s.task);
    } catch (...) {
        s.error = std::current_exception();
    }
    // This stack's frames end here: nothing of them is kept.
    startSwitch(nullptr, s.callerBottom, s.callerSize);
    StackSwitch::leave(s.caller);
}

} // namespace Quillex

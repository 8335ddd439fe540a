// Quillex script stack: the engine runs scripts on a stack of its own, of a size it sets, so
// that how deep script calls may nest is bounded by the room left on that stack (error 28)
// and not by whatever stack the caller happens to have, also in a sanitizer build, whose
// frames are larger. The switch happens on the calling thread: host members, message boxes
// and callbacks still run on the caller's thread.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>

namespace Quillex {

class ScriptStack
{
public:
    static constexpr size_t kDefaultSize = size_t(64) << 20;

    // The memory is reserved on the first run (pages are used as the stack grows).
    explicit ScriptStack(size_t size = kDefaultSize);
    ~ScriptStack();
    ScriptStack(const ScriptStack &) = delete;
    ScriptStack &operator=(const ScriptStack &) = delete;

    // Runs task() on this stack and returns when it ends; what it throws is thrown again here.
    // Throws std::bad_alloc when the stack cannot be reserved.
    template <typename F>
    void run(F &task)
    {
        runTask([](void *t) { (*static_cast<F *>(t))(); }, &task);
    }

    // True when the script stack in use (on this thread) has less room left than the reserve
    // kept for the host, the parser and the library: one more script call level is refused.
    static bool nearEnd() noexcept;

private:
    struct Switch;
    void runTask(void (*fn)(void *), void *task);
    static void entry(void *stack);

    size_t m_size;
    char *m_memory = nullptr;
    std::unique_ptr<Switch> m_switch;
};

} // namespace Quillex

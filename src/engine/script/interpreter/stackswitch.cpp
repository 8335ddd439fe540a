// Quillex stack switch: a hand-written switch on x86-64 and AArch64, ucontext elsewhere.
#include "stackswitch.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__aarch64__)
#define QX_OWN_SWITCH 1
#else
#include <new>
#include <ucontext.h>
#endif

#ifdef QX_OWN_SWITCH

// quillex_stack_jump(Point *from, Point to): pushes the callee-saved registers and the
// control words, stores the stack pointer in *from, takes to as the stack pointer and pops
// what the other side pushed (or what prepare() laid out), returning where that side called
// from. quillex_stack_start: where a prepared stack begins; it calls fn(arg), kept in two
// callee-saved registers, and must never see it return. Its unwinding information ends the
// chain of callers there. Both lie in a section of their own, so that the code compiled with
// this file keeps its own placement (the instruction loop's speed depends on it).
#if defined(__x86_64__)
#ifdef __CET__
#define QX_LANDING "endbr64\n"
#else
#define QX_LANDING ""
#endif
asm(R"(
    .pushsection .text.quillex_stack_switch, "ax", %progbits
    .globl quillex_stack_jump
    .hidden quillex_stack_jump
    .type quillex_stack_jump, @function
    .p2align 4
quillex_stack_jump:
    )" QX_LANDING R"(
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $8, %rsp
    stmxcsr (%rsp)
    fnstcw 4(%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    ldmxcsr (%rsp)
    fldcw 4(%rsp)
    addq $8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size quillex_stack_jump, .-quillex_stack_jump

    .globl quillex_stack_start
    .hidden quillex_stack_start
    .type quillex_stack_start, @function
    .p2align 4
quillex_stack_start:
    .cfi_startproc
    .cfi_undefined rip
    movq %r12, %rdi
    callq *%r13
    ud2
    .cfi_endproc
    .size quillex_stack_start, .-quillex_stack_start
    .popsection
)");
#else
asm(R"(
    .pushsection .text.quillex_stack_switch, "ax", %progbits
    .globl quillex_stack_jump
    .hidden quillex_stack_jump
    .type quillex_stack_jump, %function
    .p2align 4
quillex_stack_jump:
    hint #34
    sub sp, sp, #176
    stp x19, x20, [sp, #0]
    stp x21, x22, [sp, #16]
    stp x23, x24, [sp, #32]
    stp x25, x26, [sp, #48]
    stp x27, x28, [sp, #64]
    stp x29, x30, [sp, #80]
    stp d8, d9, [sp, #96]
    stp d10, d11, [sp, #112]
    stp d12, d13, [sp, #128]
    stp d14, d15, [sp, #144]
    mrs x9, fpcr
    str x9, [sp, #160]
    mov x9, sp
    str x9, [x0]
    mov sp, x1
    ldr x9, [sp, #160]
    msr fpcr, x9
    ldp x19, x20, [sp, #0]
    ldp x21, x22, [sp, #16]
    ldp x23, x24, [sp, #32]
    ldp x25, x26, [sp, #48]
    ldp x27, x28, [sp, #64]
    ldp x29, x30, [sp, #80]
    ldp d8, d9, [sp, #96]
    ldp d10, d11, [sp, #112]
    ldp d12, d13, [sp, #128]
    ldp d14, d15, [sp, #144]
    add sp, sp, #176
    ret
    .size quillex_stack_jump, .-quillex_stack_jump

    .globl quillex_stack_start
    .hidden quillex_stack_start
    .type quillex_stack_start, %function
    .p2align 4
quillex_stack_start:
    .cfi_startproc
    .cfi_undefined x30
    mov x0, x19
    blr x20
    brk #0
    .cfi_endproc
    .size quillex_stack_start, .-quillex_stack_start
    .popsection
)");
#endif

extern "C" void quillex_stack_jump(void **from, void *to);
extern "C" void quillex_stack_start();

#endif // QX_OWN_SWITCH

namespace Quillex::StackSwitch {

#ifdef QX_OWN_SWITCH

namespace {

void put(unsigned char *at, std::uint64_t value) { std::memcpy(at, &value, sizeof value); }

} // namespace

Point prepare(char *memory, std::size_t size, void (*fn)(void *), void *arg)
{
    // The top, aligned to 16 bytes: the stack pointer once the first jump has popped the frame
    // laid out below it (the alignment a call expects before it pushes its return address).
    const auto top = (reinterpret_cast<std::uintptr_t>(memory) + size) & ~std::uintptr_t(15);
    const auto fnBits = reinterpret_cast<std::uint64_t>(fn);
    const auto argBits = reinterpret_cast<std::uint64_t>(arg);
    const auto startBits = reinterpret_cast<std::uint64_t>(&quillex_stack_start);
#if defined(__x86_64__)
    // From the point up: MXCSR and the x87 control word (8 bytes), r15, r14, r13 (fn), r12
    // (arg), rbx, rbp, the return address. The new stack starts with the caller's controls.
    auto *p = reinterpret_cast<unsigned char *>(top - 64);
    std::memset(p, 0, 64);
    std::uint32_t mxcsr = 0;
    std::uint16_t fpucw = 0;
    asm volatile("stmxcsr %0\n\tfnstcw %1" : "=m"(mxcsr), "=m"(fpucw));
    std::memcpy(p, &mxcsr, sizeof mxcsr);
    std::memcpy(p + 4, &fpucw, sizeof fpucw);
    put(p + 24, fnBits);
    put(p + 32, argBits);
    put(p + 56, startBits);
#else
    // From the point up: x19 (arg), x20 (fn), x21..x28, x29 (no frame), x30 (the start),
    // d8..d15, FPCR, padding.
    auto *p = reinterpret_cast<unsigned char *>(top - 176);
    std::memset(p, 0, 176);
    std::uint64_t fpcr = 0;
    asm volatile("mrs %0, fpcr" : "=r"(fpcr));
    put(p, argBits);
    put(p + 8, fnBits);
    put(p + 88, startBits);
    put(p + 160, fpcr);
#endif
    return p;
}

void jump(Point *from, Point to) { quillex_stack_jump(from, to); }

void leave(Point to)
{
    static thread_local Point left = nullptr;
    quillex_stack_jump(&left, to);
    __builtin_unreachable();
}

#else

namespace {

struct Start {
    void (*fn)(void *);
    void *arg;
};

void startOn(unsigned high, unsigned low)
{
    const auto *s = reinterpret_cast<const Start *>((static_cast<unsigned long long>(high) << 32) | low);
    s->fn(s->arg);
}

} // namespace

Point prepare(char *memory, std::size_t size, void (*fn)(void *), void *arg)
{
    // The context and what it starts with lie at the top of the stack, the stack below them.
    constexpr std::size_t kHead = (sizeof(ucontext_t) + sizeof(Start) + 63) & ~std::size_t(63);
    const auto top = (reinterpret_cast<std::uintptr_t>(memory) + size - kHead) & ~std::uintptr_t(63);
    auto *context = new (reinterpret_cast<void *>(top)) ucontext_t();
    auto *start = new (reinterpret_cast<void *>(top + sizeof(ucontext_t))) Start{fn, arg};
    getcontext(context);
    context->uc_stack.ss_sp = memory;
    context->uc_stack.ss_size = top - reinterpret_cast<std::uintptr_t>(memory);
    context->uc_link = nullptr;
    const auto bits = reinterpret_cast<unsigned long long>(start);
    makecontext(context, reinterpret_cast<void (*)()>(&startOn), 2, unsigned(bits >> 32),
                unsigned(bits & 0xffffffffu));
    return context;
}

void jump(Point *from, Point to)
{
    ucontext_t here;
    *from = &here;
    swapcontext(&here, static_cast<ucontext_t *>(to));
}

void leave(Point to)
{
    setcontext(static_cast<ucontext_t *>(to));
    __builtin_unreachable();
}

#endif

} // namespace Quillex::StackSwitch

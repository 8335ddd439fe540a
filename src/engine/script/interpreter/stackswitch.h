// Quillex stack switch: moves the running thread from one stack to another, keeping only what
// a function call keeps (the callee-saved registers and the floating-point control words). On
// x86-64 and AArch64 it is a few instructions and no system call, unlike ucontext's switch,
// which sets the signal mask each time; elsewhere it falls back to ucontext.
#pragma once

#include <cstddef>

namespace Quillex::StackSwitch {

// Where a stack was left: what jump() saved there, or what prepare() made.
using Point = void *;

// Prepares the stack [memory, memory + size) so that the first jump to the point returned
// calls fn(arg) on it. fn must never return: it ends by jumping elsewhere.
Point prepare(char *memory, std::size_t size, void (*fn)(void *), void *arg);

// Saves where the running code is in *from and goes on at to; returns when some code jumps
// back to *from.
void jump(Point *from, Point to);

// Goes on at to for good: the running stack is left as it is, never to be resumed (nothing of
// its last frame is kept where it could be mistaken for a live one).
[[noreturn]] void leave(Point to);

} // namespace Quillex::StackSwitch

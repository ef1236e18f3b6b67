// Calls an export as a 32-bit caller does, and sees how far the call moved the stack pointer.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "surface/arguments.h"

extern "C" int32 surfaceCallOnStack(void (*function)(), const uInt32* words, uInt32 count,
                                    int32* moved);

// surfaceCallOnStack(function, words, count, moved): pushes words[count - 1] down to words[0],
// so that words[0] is the first argument, with the stack pointer 16-byte aligned at the call;
// calls; stores in *moved how many bytes the callee took off the stack; returns its result.
// ESI, EDI and EBP survive the callee under either convention; EBP restores the stack after.
__asm__(
    ".text\n"
    ".globl _surfaceCallOnStack\n"
    "_surfaceCallOnStack:\n"
    "  pushl %ebp\n"
    "  movl %esp, %ebp\n"
    "  pushl %esi\n"
    "  pushl %edi\n"
    "  movl 12(%ebp), %esi\n"
    "  movl 16(%ebp), %ecx\n"
    "  leal (,%ecx,4), %eax\n"
    "  movl %esp, %edx\n"
    "  subl %eax, %edx\n"
    "  andl $15, %edx\n"
    "  subl %edx, %esp\n"
    "1:\n"
    "  testl %ecx, %ecx\n"
    "  jz 2f\n"
    "  pushl -4(%esi,%ecx,4)\n"
    "  decl %ecx\n"
    "  jmp 1b\n"
    "2:\n"
    "  movl %esp, %edi\n"
    "  call *8(%ebp)\n"
    "  movl %esp, %ecx\n"
    "  subl %edi, %ecx\n"
    "  movl 20(%ebp), %edx\n"
    "  movl %ecx, (%edx)\n"
    "  leal -8(%ebp), %esp\n"
    "  popl %edi\n"
    "  popl %esi\n"
    "  popl %ebp\n"
    "  ret\n");

namespace surface {
namespace {

// The export in the call, which a fault names before the process ends.
const char* volatile calling = nullptr;

void nameTheFault(int signal) {
  std::fprintf(stderr, "\nfault %d in a call of %s\n", signal, calling ? calling : "no export");
  std::fflush(stderr);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void nameFaults() {
  static const bool installed = [] {
    for (int signal : {SIGSEGV, SIGILL, SIGFPE}) std::signal(signal, nameTheFault);
    return true;
  }();
  (void)installed;
}

}  // namespace

int32 tArguments::onStack(const char* name, void (*function)(), bool calleePops,
                          const uInt32* words, size_t count) const {
  nameFaults();
  calling = name;
  int32 moved = 0;
  const int32 result = surfaceCallOnStack(function, words, static_cast<uInt32>(count), &moved);
  calling = nullptr;
  const int32 expected = calleePops ? static_cast<int32>(4 * count) : 0;
  EXPECT_EQ(moved, expected) << name << ": bytes taken off the stack; the declaration gives "
                             << 4 * count << " bytes of arguments, "
                             << (calleePops ? "popped by the callee" : "left to the caller");
  return result;
}

}  // namespace surface

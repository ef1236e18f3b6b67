// Linked into each DLL of the win32 build. Each links its own copy of the C++ runtime (-static),
// which takes a reserve at load for the exceptions thrown when no memory is left (about 18 KB)
// and never gives it back: a program that loads and frees the DLL would keep it at every cycle.
// This object goes with the module's other static objects at its detach, when nothing of the
// module runs any more, and gives the reserve back then.
namespace __gnu_cxx {  // NOLINT(bugprone-reserved-identifier): the runtime's own name
void __freeres();      // NOLINT(bugprone-reserved-identifier)
}  // namespace __gnu_cxx

namespace {

struct tRuntimeReserve {
  tRuntimeReserve() = default;
  tRuntimeReserve(const tRuntimeReserve&) = delete;
  tRuntimeReserve& operator=(const tRuntimeReserve&) = delete;
  ~tRuntimeReserve() { __gnu_cxx::__freeres(); }
} runtimeReserve;

}  // namespace

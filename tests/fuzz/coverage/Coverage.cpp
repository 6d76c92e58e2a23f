#include "tests/fuzz/coverage/Coverage.h"

namespace {

fuzz::Counters passes;

}  // namespace

fuzz::Counters& fuzz::counters() {
    return passes;
}

extern "C" {

// libFuzzer defines the unwrapped name itself, only to refuse it.
void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++passes[(place ^ (place >> 16)) % passes.size()];
}

// GCC also reports comparisons of floats, which neither libFuzzer nor the sanitizers know.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"

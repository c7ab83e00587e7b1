#include "ui/vector_registers.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace quorastel {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// VZEROUPPER, compiled for AVX alone, and called only where it exists.
__attribute__((target("avx"))) void ZeroUpperHalves()
{
    _mm256_zeroupper();
}

} // namespace

void ClearUpperVectorHalves()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        ZeroUpperHalves();
}

#else

void ClearUpperVectorHalves()
{}

#endif

} // namespace quorastel

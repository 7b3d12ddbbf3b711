// Loads a module in this fresh process and prints the nanoseconds from dlopen to its first
// attribute-calculation object, as a host meets the module at start-up.
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

#include "frame/interface.h"

namespace {
long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    const long long start = nowNs();
    void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const auto get = reinterpret_cast<GetAttributeCalculationFn>(dlsym(handle, "GetAttributeCalculation"));
    AttributeCalculationBase* calc = get ? get() : nullptr;
    const long long end = nowNs();
    if (!calc) return 1;
    std::printf("%lld\n", end - start);
    delete calc;
    dlclose(handle);
    return 0;
}

// A process that has nothing of the library loaded before the module: loads the module file
// given, unloads it, and exits 0 when it is gone, 1 when it stayed, 2 when it did not load.
#include <dlfcn.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    void* module = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module || !::dlsym(module, "GetAttributeCalculation")) return 2;
    ::dlclose(module);
    void* again = ::dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD);
    return again ? 1 : 0;
}

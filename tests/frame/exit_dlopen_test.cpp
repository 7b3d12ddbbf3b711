// Exit and unloading as a host does them: the module loaded from its file with dlopen, so
// that its exit handlers and finalizers run in the order they do in a host.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "exit_scene.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' own allocator, which mallinfo2 knows nothing of, tells its figure here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

void* gModule = nullptr;

template <class Fn>
Fn resolved(const char* name) {
    auto fn = reinterpret_cast<Fn>(::dlsym(gModule, name));
    if (!fn) std::abort();
    return fn;
}

exittest::Exports load() {
    gModule = ::dlopen(DTM_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!gModule) std::abort();
    return {resolved<GetAttributeCalculationFn>("GetAttributeCalculation"),
            resolved<GetAttributeCalcDataCategoryFn>("GetAttributeCalcDataCategory"),
            resolved<GetInformationFn>("GetInformation"), resolved<DllRegisterServerFn>("DllRegisterServer"),
            resolved<DllUnregisterServerFn>("DllUnregisterServer")};
}

// The handler is registered before the module is loaded, as a host's own handlers are: the
// module's exit handlers run first, its finalizers after.
[[noreturn]] void loadThenExitWithARequestInside() {
    std::atexit(exittest::letTheWorkerFinish);
    exittest::exitWithARequestInside(load(), testing::TempDir() + "exit_dlopen_registry.reg");
}

TEST(ProcessExitLoaded, RequestInsideTheModuleFinishesAndEveryExportAnswers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadThenExitWithARequestInside(), testing::ExitedWithCode(0), "every answer whole");
}

// ---- Unloading from an exit handler ----

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return ::mallinfo2().uordblks;
#endif
}
std::size_t gHeapBeforeLoad = 0;

// Every item calculated once, so that every table and text the module makes per process is made.
void calculateEverything(const exittest::Exports& exports) {
    refhost::ReferenceHost host;
    const std::unique_ptr<AttributeCalculationBase> module(exports.calculation());
    module->attachHost(&host);
    module->buildCatalogue();
    for (DDLong id : host.prototypeOrder()) {
        const std::unique_ptr<CDDObject> object(host.prototype(id)->clone());
        module->calculateAttributes(0, object.get());
    }
    module->detachHost();
}

void unloadAndWeigh() {
    ::dlclose(gModule);
    const std::size_t now = heapInUse();
    const std::size_t kept = now > gHeapBeforeLoad ? now - gHeapBeforeLoad : 0;
    // The module's tables are over a megabyte; what stays besides them (the allocator keeps
    // small freed blocks for reuse and counts them in use) is a fraction of that.
    std::fprintf(stderr, "unloaded, %s (%zu bytes kept)\n", kept < 512 * 1024 ? "tables released" : "tables kept", kept);
}

enum class Handler { RegisteredAfterLoad, RegisteredBeforeLoad };

[[noreturn]] void sweepThenExit(Handler handler) {
    if (handler == Handler::RegisteredBeforeLoad) {
#if defined(__SANITIZE_ADDRESS__)
        // What the module keeps here is documented, not a leak this test looks for.
        __lsan_disable();
#endif
        std::atexit(unloadAndWeigh);
    }
    gHeapBeforeLoad = heapInUse();
    const exittest::Exports exports = load();
    if (handler == Handler::RegisteredAfterLoad) std::atexit(unloadAndWeigh);
    calculateEverything(exports);
    std::exit(0);
}

// The outcome on a line of its own, so that "unloaded" does not match "unloaded, tables released".
std::string unloadedLine(const std::string& outcome) {
    return "(^|\n)unloaded, " + outcome + " \\([0-9]+ bytes kept\\)\n";
}

// A host that unloads the module from an exit handler registered after loading it gets every
// table back (in the sanitizer build, the leak check at exit sees to it as well).
TEST(UnloadAtExit, AHandlerRegisteredAfterLoadingReleasesTheTables) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sweepThenExit(Handler::RegisteredAfterLoad), testing::ExitedWithCode(0),
                unloadedLine("tables released"));
}

// Registered before the module was loaded, the handler runs after the module's exit handlers:
// the module cannot tell this unload from the end of the process, when a host thread may
// still be inside a request, and keeps its tables. The unload itself is safe.
TEST(UnloadAtExit, AHandlerRegisteredBeforeLoadingUnloadsSafelyAndKeepsTheTables) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sweepThenExit(Handler::RegisteredBeforeLoad), testing::ExitedWithCode(0),
                unloadedLine("tables kept"));
}

}  // namespace

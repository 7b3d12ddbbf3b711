// Memory of a host holding the catalogue, measured in this fresh process: the heap bytes in
// use before the module is loaded, once the host holds the catalogue, and after a full sweep
// (every item calculated from a fresh copy of its prototype and released), which leaves
// whatever the module keeps per process. Also the resident set at the same points.
// Prints one line: "heapStart heapHeld heapSwept rssStart rssHeld rssSwept" (bytes).
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench_host.h"
#include "module_loader.h"

namespace {

// Bytes handed out by malloc and not yet freed: the same for every run of the same code.
long long heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

long long residentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

void calculate(AttributeCalculationBase& m, CDDObject* o) {
    switch (o->getDefinition().getKind()) {
    case ddObjectKindVariable:
        m.calculateAttributes(0, static_cast<CDDVariable*>(o));
        m.calcVariableValidity(0, static_cast<CDDVariable*>(o));
        break;
    case ddObjectKindCommand: m.calculateAttributes(0, static_cast<CDDCommand*>(o)); break;
    case ddObjectKindMenu:
        m.calculateAttributes(0, static_cast<CDDMenu*>(o));
        m.calcMenuValidity(0, static_cast<CDDMenu*>(o));
        break;
    case ddObjectKindMethod:
        m.calculateAttributes(0, static_cast<CDDMethod*>(o));
        m.calcMethodValidity(0, static_cast<CDDMethod*>(o));
        break;
    case ddObjectKindCollection: m.calculateAttributes(0, static_cast<CDDCollection*>(o)); break;
    case ddObjectKindUnit: m.calculateAttributes(0, static_cast<CDDUnit*>(o)); break;
    case ddObjectKindRefresh: m.calculateAttributes(0, static_cast<CDDRefresh*>(o)); break;
    case ddObjectKindBlock: m.calculateAttributes(0, static_cast<CDDBlock*>(o)); break;
    default: m.calculateAttributes(0, o); break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    const long long heapStart = heapInUse(), rssStart = residentBytes();
    try {
        dtmhost::LoadedModule loaded(argv[1]);
        bench::RecordingHost host;
        std::unique_ptr<AttributeCalculationBase> calc(loaded.getAttributeCalculation());
        calc->attachHost(&host);
        calc->buildCatalogue();
        const long long heapHeld = heapInUse(), rssHeld = residentBytes();
        for (const bench::BuildCall& call : host.calls)
            if (const auto* p = std::get_if<bench::PrototypeCall>(&call)) {
                const std::unique_ptr<CDDObject> o(p->prototype->clone());
                calculate(*calc, o.get());
            }
        const long long heapSwept = heapInUse(), rssSwept = residentBytes();
        std::printf("%lld %lld %lld %lld %lld %lld\n", heapStart, heapHeld, heapSwept, rssStart, rssHeld, rssSwept);
        calc->detachHost();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

#include "frame/lasting.h"

#include <atomic>

namespace dtm::lasting {

namespace {

std::atomic<Entry*> gMade{nullptr};
bool gExiting = false;

// Destroyed by the exit handlers, which run before the module's finalizer when the process
// ends; when the module is unloaded, the finalizer runs first.
struct ExitWatch {
    ~ExitWatch() { gExiting = true; }
} gExitWatch;

__attribute__((destructor)) void releaseAtUnload() {
    if (gExiting) return;
    for (Entry* e = gMade.exchange(nullptr); e;) {
        Entry* next = e->next;
        e->release(e->table);
        e = next;
    }
}

}  // namespace

void enlist(Entry* entry) {
    entry->next = gMade.load();
    while (!gMade.compare_exchange_weak(entry->next, entry)) {
    }
}

}  // namespace dtm::lasting

#include "frame/table_texts.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <map>
#include <utility>

#include "frame/lasting.h"

namespace dtm {

namespace {

struct Made {
    std::string_view where;
    CStrPP text;
};

// Open addressing without locks: a slot, once filled, never changes until the module is
// unloaded. The module's tables hold some three thousand distinct texts; the slots are five
// times as many, so that a text is found within a probe or two.
constexpr unsigned kSlotBits = 14;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
constexpr std::size_t kMaxProbes = 64;
std::atomic<Made*> gSlots[kSlots];
std::atomic<std::size_t> gMade{0};
std::atomic<std::size_t> gAsked{0};

// Where the slots run out (never with today's tables), texts go to a map under a lock.
struct Overflow {
    std::mutex lock;
    std::map<std::pair<const char*, std::size_t>, CStrPP> texts;
};
std::atomic<Overflow*> gOverflow{nullptr};

void releaseAll(void*) {
    for (auto& slot : gSlots) delete slot.exchange(nullptr);
    delete gOverflow.exchange(nullptr);
}
lasting::Entry gRelease{nullptr, releaseAll, nullptr};

std::size_t slotOf(std::string_view text) {
    const auto key = reinterpret_cast<std::uintptr_t>(text.data()) ^ (std::uintptr_t{text.size()} << 48);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
}

const CStrPP& overflow(std::string_view text) {
    Overflow* table = gOverflow.load(std::memory_order_acquire);
    if (!table) {
        auto* mine = new Overflow;
        if (gOverflow.compare_exchange_strong(table, mine, std::memory_order_acq_rel)) table = mine;
        else delete mine;
    }
    const std::lock_guard<std::mutex> hold(table->lock);
    auto [at, made] = table->texts.try_emplace({text.data(), text.size()});
    if (made) {
        at->second = CStrPP(text);
        gMade.fetch_add(1, std::memory_order_relaxed);
    }
    return at->second;
}

}  // namespace

const CStrPP& tableText(std::string_view text) {
    static const Lasting<CStrPP> empty([] { return CStrPP(); });
    if (text.empty()) return empty.get();
    gAsked.fetch_add(1, std::memory_order_relaxed);
    static const bool enlisted = (lasting::enlist(&gRelease), true);
    (void)enlisted;
    std::size_t slot = slotOf(text);
    for (std::size_t probe = 0; probe < kMaxProbes; ++probe, slot = (slot + 1) % kSlots) {
        Made* made = gSlots[slot].load(std::memory_order_acquire);
        if (!made) {
            auto* mine = new Made{text, CStrPP(text)};
            if (gSlots[slot].compare_exchange_strong(made, mine, std::memory_order_acq_rel)) {
                gMade.fetch_add(1, std::memory_order_relaxed);
                return mine->text;
            }
            delete mine;  // another thread filled the slot first: `made` is its text
        }
        if (made->where.data() == text.data() && made->where.size() == text.size()) return made->text;
    }
    return overflow(text);
}

std::size_t tableTextsMade() { return gMade.load(std::memory_order_relaxed); }
std::size_t tableTextRequests() { return gAsked.load(std::memory_order_relaxed); }

}  // namespace dtm

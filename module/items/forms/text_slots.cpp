/*
 * Keeps every slot array and every row record that TextSlots and storeRowWithTexts hand out in one
 * static store, appended under a single mutex. Deques keep their existing elements at fixed
 * addresses as more are added, so the pointers returned here stay valid while later calls grow the
 * store.
 */
#include "items/forms/text_slots.h"

#include <deque>
#include <memory>
#include <mutex>

#include "frame/lasting.h"

namespace dtm::forms {

namespace {

struct SlotStorage {
    struct Slots {
        std::vector<std::uint32_t> first;
        std::unique_ptr<std::atomic<const CStrPP*>[]> slots;  // all empty until a request asks
    };
    std::mutex lock;
    std::deque<Slots> slots;
    std::deque<RowWithTexts> rows;
};

SlotStorage& storage() {
    static Lasting<SlotStorage> stored([] { return SlotStorage(); });
    return stored.get();
}

}  // namespace

TextSlots TextSlots::allocateSlots(std::vector<std::uint32_t> first, std::size_t count) {
    SlotStorage& stored = storage();
    const std::lock_guard<std::mutex> hold(stored.lock);
    // make_unique value-initializes the array, so every slot starts null, which filledSlot reads
    // as empty and fills at the first request.
    SlotStorage::Slots& s =
        stored.slots.emplace_back(SlotStorage::Slots{std::move(first), std::make_unique<Slot[]>(count)});
    return TextSlots(s.first.data(), s.slots.get());
}

const RowWithTexts* storeRowWithTexts(const void* row, TextSlots texts) {
    SlotStorage& stored = storage();
    const std::lock_guard<std::mutex> hold(stored.lock);
    return &stored.rows.emplace_back(RowWithTexts{row, texts});
}

}  // namespace dtm::forms

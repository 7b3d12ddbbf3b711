#include "items/forms/text_slots.h"

#include <deque>
#include <memory>
#include <mutex>

#include "frame/lasting.h"

namespace dtm::forms {

namespace {

struct Kept {
    struct Slots {
        std::vector<std::uint32_t> first;
        std::unique_ptr<std::atomic<const CStrPP*>[]> slots;  // all empty until a request asks
    };
    std::mutex lock;
    std::deque<Slots> slots;
    std::deque<RowWithTexts> rows;
};

Kept& storage() {
    static Lasting<Kept> kept([] { return Kept(); });
    return kept.get();
}

}  // namespace

TextSlots TextSlots::keep(std::vector<std::uint32_t> first, std::size_t count) {
    Kept& k = storage();
    const std::lock_guard<std::mutex> hold(k.lock);
    Kept::Slots& s = k.slots.emplace_back(Kept::Slots{std::move(first), std::make_unique<Slot[]>(count)});
    return TextSlots(s.first.data(), s.slots.get());
}

const RowWithTexts* keepRow(const void* row, TextSlots texts) {
    Kept& k = storage();
    const std::lock_guard<std::mutex> hold(k.lock);
    return &k.rows.emplace_back(RowWithTexts{row, texts});
}

}  // namespace dtm::forms

#include "frame/table_texts.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "frame/lasting.h"

namespace dtm {

namespace {

// Every text made, known by where it lies and how long it is. The engines keep the texts they
// are handed (items/forms/text_slots.h), so the lock is taken at an item's first requests only.
struct Texts {
    std::mutex lock;
    std::map<std::pair<std::uintptr_t, std::size_t>, CStrPP> made;
    std::size_t asked = 0;
};

Texts& texts() {
    static Lasting<Texts> texts([] { return Texts(); });
    return texts.get();
}

}  // namespace

const CStrPP& tableText(std::string_view text) {
    static const Lasting<CStrPP> empty([] { return CStrPP(); });
    if (text.empty()) return empty.get();
    Texts& t = texts();
    const std::lock_guard<std::mutex> hold(t.lock);
    ++t.asked;
    // Made in its entry: a text that cannot be made leaves no entry behind.
    return t.made.try_emplace({reinterpret_cast<std::uintptr_t>(text.data()), text.size()}, text).first->second;
}

std::size_t tableTextsMade() {
    Texts& t = texts();
    const std::lock_guard<std::mutex> hold(t.lock);
    return t.made.size();
}

std::size_t tableTextRequests() {
    Texts& t = texts();
    const std::lock_guard<std::mutex> hold(t.lock);
    return t.asked;
}

}  // namespace dtm

// The item list at compile time: kind and name by id, so that tables naming items can
// check them with static_assert (right kind, commands named read_ or write_).
#pragma once

#include <array>
#include <string_view>

#include "catalogue/items.h"

namespace dtm::facts {

struct Fact {
    ItemKind kind = ItemKind::None;
    std::string_view name;
};

// clang-format off
inline constexpr std::array<Fact, kTableSize> kFacts = [] {
    using namespace std::string_view_literals;
    std::array<Fact, kTableSize> facts{};
#define DD_VARIABLE(id, name, type, mask) facts[id] = {ItemKind::Variable, #name ""sv};
#define DD_COMMAND(id, name) facts[id] = {ItemKind::Command, #name ""sv};
#define DD_MENU(id, name) facts[id] = {ItemKind::Menu, #name ""sv};
#define DD_METHOD(id, name) facts[id] = {ItemKind::Method, #name ""sv};
#define DD_BLOCK(id, name) facts[id] = {ItemKind::Block, #name ""sv};
#define DD_COLLECTION(id, name) facts[id] = {ItemKind::Collection, #name ""sv};
#define DD_UNIT(id, name) facts[id] = {ItemKind::Unit, #name ""sv};
#define DD_REFRESH(id, name) facts[id] = {ItemKind::Refresh, #name ""sv};
#include "catalogue/item_list.inc"
#undef DD_VARIABLE
#undef DD_COMMAND
#undef DD_MENU
#undef DD_METHOD
#undef DD_BLOCK
#undef DD_COLLECTION
#undef DD_UNIT
#undef DD_REFRESH
    return facts;
}();
// clang-format on

constexpr const Fact& fact(Id id) {
    return isItemId(num(id)) ? kFacts[static_cast<std::size_t>(num(id))] : kFacts[0];
}
constexpr ItemKind kind(Id id) { return fact(id).kind; }
constexpr std::string_view name(Id id) { return fact(id).name; }
constexpr bool isRead(Id command) { return kind(command) == ItemKind::Command && name(command).starts_with("read_"); }
constexpr bool isWrite(Id command) { return kind(command) == ItemKind::Command && name(command).starts_with("write_"); }

}  // namespace dtm::facts

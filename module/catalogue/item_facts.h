// The item list at compile time: kind and name by id, so that tables naming items can
// check them with static_assert (right kind, commands named read_ or write_).
#pragma once

#include <string_view>

#include "catalogue/items.h"

namespace dtm::facts {

constexpr const ItemRow& fact(Id id) {
    return isItemId(num(id)) ? kItems[static_cast<std::size_t>(num(id))] : kItems[0];
}
constexpr ItemKind kind(Id id) { return fact(id).kind; }
constexpr std::string_view name(Id id) { return fact(id).name; }
constexpr bool isRead(Id command) { return kind(command) == ItemKind::Command && name(command).starts_with("read_"); }
constexpr bool isWrite(Id command) { return kind(command) == ItemKind::Command && name(command).starts_with("write_"); }

}  // namespace dtm::facts

// The item catalogue: ids, names, kinds, registered types and class masks of all items.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dd/basics.h"

namespace dtm {

inline constexpr DDLong kMaxItemId = 2819;
inline constexpr std::size_t kTableSize = kMaxItemId + 1;

enum class Id : DDLong {
#define DD_VARIABLE(id, name, type, mask) name = id,
#define DD_ITEM(id, name) name = id,
#define DD_COMMAND DD_ITEM
#define DD_MENU DD_ITEM
#define DD_METHOD DD_ITEM
#define DD_BLOCK DD_ITEM
#define DD_COLLECTION DD_ITEM
#define DD_UNIT DD_ITEM
#define DD_REFRESH DD_ITEM
#include "catalogue/item_list.inc"
#undef DD_VARIABLE
#undef DD_ITEM
#undef DD_COMMAND
#undef DD_MENU
#undef DD_METHOD
#undef DD_BLOCK
#undef DD_COLLECTION
#undef DD_UNIT
#undef DD_REFRESH
};

constexpr DDLong num(Id id) { return static_cast<DDLong>(id); }

enum class ItemKind : std::uint8_t { None, Block, Variable, Command, Menu, Method, Collection, Unit, Refresh };

struct ItemRow {
    DDLong id = 0;
    std::string_view name;
    ItemKind kind = ItemKind::None;
    enumDDVariableType registeredType = ddVariableTypeFloat;  // variables only
    std::uint32_t classMask = 0;                               // variables only
};

// Indexed by id; row 0 belongs to no item.
extern const std::array<ItemRow, kTableSize> kItems;

constexpr bool isItemId(DDLong id) { return id >= 1 && id <= kMaxItemId; }
const ItemRow& itemRow(Id id);
std::string_view itemName(Id id);
ItemKind itemKind(DDLong id);
enumDDObjectKind objectKind(ItemKind kind);
std::string_view kindName(ItemKind kind);
// The id of the item with that name, 0 when there is none.
DDLong findItem(std::string_view name);

}  // namespace dtm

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
#define DD_ROW(id, name, kind, type, mask) name = id,
#include "catalogue/item_rows.h"
#undef DD_ROW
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

// Indexed by id; row 0 belongs to no item. Usable at compile time.
inline constexpr std::array<ItemRow, kTableSize> kItems = {{
    ItemRow{},
#define DD_ROW(id, name, kind, type, mask) \
    ItemRow{id, std::string_view(#name, sizeof(#name) - 1), ItemKind::kind, static_cast<enumDDVariableType>(type), mask},
#include "catalogue/item_rows.h"
#undef DD_ROW
}};

constexpr bool isItemId(DDLong id) { return id >= 1 && id <= kMaxItemId; }
const ItemRow& itemRow(Id id);
std::string_view itemName(Id id);
ItemKind itemKind(DDLong id);
enumDDObjectKind objectKind(ItemKind kind);
std::string_view kindName(ItemKind kind);
// The id of the item with that name, 0 when there is none.
DDLong findItem(std::string_view name);

}  // namespace dtm

/*
 * Checks the compiled item table and looks items up by id, kind or name. The static_asserts fail
 * the build unless ids 1 to 2819 each fill their own row in order and every per-kind count
 * matches. The lookups then index kItems directly. findItem builds a name-to-id map on first use
 * and answers 0 for an unknown name.
 */
#include "catalogue/items.h"

#include <algorithm>
#include <unordered_map>

#include "frame/lasting.h"

namespace dtm {

using namespace std::string_view_literals;

namespace {
// Row 0 is skipped: it belongs to no item and keeps kind None.
constexpr bool denseInIdOrder(const std::array<ItemRow, kTableSize>& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].id != static_cast<DDLong>(i) || rows[i].kind == ItemKind::None) return false;
    return true;
}

constexpr std::size_t countKind(const std::array<ItemRow, kTableSize>& rows, ItemKind kind) {
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [kind](const ItemRow& r) { return r.kind == kind; }));
}
}  // namespace


static_assert(denseInIdOrder(kItems), "every id from 1 to 2819 has exactly one row, in id order");
static_assert(countKind(kItems, ItemKind::Variable) == 1185);
static_assert(countKind(kItems, ItemKind::Command) == 858);
static_assert(countKind(kItems, ItemKind::Menu) == 583);
static_assert(countKind(kItems, ItemKind::Method) == 121);
static_assert(countKind(kItems, ItemKind::Collection) == 31);
static_assert(countKind(kItems, ItemKind::Unit) == 28);
static_assert(countKind(kItems, ItemKind::Refresh) == 1);
static_assert(countKind(kItems, ItemKind::Block) == 12);

// Indexes without a range check, unlike itemKind, so the id has to lie within 0 to 2819.
const ItemRow& itemRow(Id id) { return kItems[static_cast<std::size_t>(num(id))]; }
std::string_view itemName(Id id) { return itemRow(id).name; }

ItemKind itemKind(DDLong id) { return isItemId(id) ? kItems[static_cast<std::size_t>(id)].kind : ItemKind::None; }

enumDDObjectKind objectKind(ItemKind kind) {
    switch (kind) {
    case ItemKind::Block: return ddObjectKindBlock;
    case ItemKind::Command: return ddObjectKindCommand;
    case ItemKind::Menu: return ddObjectKindMenu;
    case ItemKind::Method: return ddObjectKindMethod;
    case ItemKind::Collection: return ddObjectKindCollection;
    case ItemKind::Unit: return ddObjectKindUnit;
    case ItemKind::Refresh: return ddObjectKindRefresh;
    // Any other kind, None included, maps to the variable object kind.
    default: return ddObjectKindVariable;
    }
}

std::string_view kindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Block: return "block";
    case ItemKind::Variable: return "variable";
    case ItemKind::Command: return "command";
    case ItemKind::Menu: return "menu";
    case ItemKind::Method: return "method";
    case ItemKind::Collection: return "collection";
    case ItemKind::Unit: return "unit";
    case ItemKind::Refresh: return "refresh";
    default: return "none";
    }
}

DDLong findItem(std::string_view name) {
    // The map holds views of the names in kItems, which refer to string literals; row 0 is left
    // out by its id 0.
    static const Lasting<std::unordered_map<std::string_view, DDLong>> table([] {
        std::unordered_map<std::string_view, DDLong> m;
        for (const auto& r : kItems)
            if (r.id) m.emplace(r.name, r.id);
        return m;
    });
    const auto& byName = table.get();
    const auto it = byName.find(name);
    // An unknown name gives 0, an id no item has.
    return it == byName.end() ? 0 : it->second;
}

}  // namespace dtm

// Expands the item list through one macro, DD_ROW(id, name, kind, registeredType, classMask),
// which the includer defines; kinds are ItemKind enumerators.
// clang-format off
#define DD_VARIABLE(id, name, type, mask) DD_ROW(id, name, Variable, type, mask)
#define DD_COMMAND(id, name) DD_ROW(id, name, Command, 0, 0)
#define DD_MENU(id, name) DD_ROW(id, name, Menu, 0, 0)
#define DD_METHOD(id, name) DD_ROW(id, name, Method, 0, 0)
#define DD_BLOCK(id, name) DD_ROW(id, name, Block, 0, 0)
#define DD_COLLECTION(id, name) DD_ROW(id, name, Collection, 0, 0)
#define DD_UNIT(id, name) DD_ROW(id, name, Unit, 0, 0)
#define DD_REFRESH(id, name) DD_ROW(id, name, Refresh, 0, 0)
#include "catalogue/item_list.inc"
#undef DD_VARIABLE
#undef DD_COMMAND
#undef DD_MENU
#undef DD_METHOD
#undef DD_BLOCK
#undef DD_COLLECTION
#undef DD_UNIT
#undef DD_REFRESH
// clang-format on

// Library objects as JSON, as the reference tool shows them: every attribute the object
// holds, named after the operation that set it; texts converted to UTF-8.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "dd/objects.h"

namespace dtmhost {

using Json = nlohmann::ordered_json;

// A value in its own kind: integers as integers, floating values as numbers with a fraction
// or exponent, texts as strings, empty as null.
Json valueJson(const CDDCommonVariant& value);

// "variable", "command", "menu", "method", "collection", "unit", "refresh", "block";
// "other" for the kinds without items.
std::string_view kindName(enumDDObjectKind kind);

// What the host knows of an item beside the object: the validity answer and the sets it
// received while the catalogue was built.
struct ItemFacts {
    std::optional<bool> valid;                                 // variables, menus, methods
    const std::vector<CDDDefinition>* requestSet = nullptr;    // commands
    const std::vector<CDDDefinition>* replySet = nullptr;      // commands
    const std::vector<CDDDefinition>* dependentRelations = nullptr;  // variables
};

// {"id","name","kind","calculated"} followed by the object's attributes.
Json itemJson(const CDDObject& object, const ItemFacts& facts = {});

}  // namespace dtmhost

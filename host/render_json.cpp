/*
 * Renders library objects as ordered JSON. itemJson writes the common id, name, kind and
 * calculation flag, then finds the first item class the object owns and hands it to one put*
 * function that adds that class's attributes. Optional attributes go through putIf, so an
 * attribute the object does not hold is left out rather than written as null. Lists the host
 * supplies in ItemFacts are written even when absent, as []. Values pass through valueJson, texts
 * through latin1ToUtf8, and bit masks become lists of bit numbers.
 */
#include "render_json.h"

#include <charconv>
#include <cstdlib>

#include "frame/item_classes.h"
#include "texts.h"

namespace dtmhost {

namespace {

// Texts are converted from Latin-1 to UTF-8 because JSON strings must be UTF-8; every text
// attribute goes through here.
Json text(const CStrPP& t) { return latin1ToUtf8(t.str()); }

// A float keeps the digits it shows, not those of its widened double.
Json floatJson(float f) {
    // to_chars writes the shortest digits that read back as the same float, and strtod turns those
    // digits into the nearest double. For 0.1f this gives "0.1" and the double 0.1, where plain
    // widening would print 0.100000001490116... Thirty-two characters hold any float's shortest
    // form.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    return std::strtod(std::string(buf, end).c_str(), nullptr);
}

Json names(const std::vector<CDDDefinition>& defs) {
    Json list = Json::array();
    for (const CDDDefinition& d : defs) list.push_back(d.getName().str());
    return list;
}

// A null set, meaning the host recorded none for the item, still gives an empty list, so the
// caller's key is always written.
Json names(const std::vector<CDDDefinition>* defs) { return defs ? names(*defs) : Json::array(); }

// Lists the set bits from lowest to highest; a mask of 0x5 gives [0, 2], and 0 gives [].
Json bits(std::uint32_t mask) {
    Json list = Json::array();
    for (int bit = 0; bit < 32; ++bit)
        if ((mask >> bit) & 1u) list.push_back(bit);
    return list;
}

// Writes the key only when the optional holds a value, passed through convert; an empty optional
// leaves the key absent, not null.
template <class T, class Convert>
void putIf(Json& j, const char* key, const std::optional<T>& v, Convert convert) {
    if (v) j[key] = convert(*v);
}

// Shortcut for values the JSON library converts without help.
template <class T>
void putIf(Json& j, const char* key, const std::optional<T>& v) {
    putIf(j, key, v, [](const T& x) { return Json(x); });
}

void putTexts(Json& j, const CDDTexts& t) {
    putIf(j, "label", t.label(), text);
    putIf(j, "help", t.help(), text);
}

// Action lists by key, only those that were set.
template <std::size_t N>
void putActions(Json& j, const CDDDefinitionList* const (&lists)[N], const char* const (&keys)[N]) {
    // lists[i] pairs with keys[i] by position. A null list means that action was never set and is
    // skipped, and "actions" itself is left out when none was set.
    Json actions = Json::object();
    for (std::size_t i = 0; i < N; ++i)
        if (lists[i]) actions[keys[i]] = names(lists[i]->items());
    if (!actions.empty()) j["actions"] = std::move(actions);
}

Json accessName(enumDDAccessType a) {
    switch (a) {
    case ddAccessTypeOnline: return "online";
    case ddAccessTypeOffline: return "offline";
    }
    // Enum values other than the two named ones fall out of the switch and show as their number.
    return static_cast<int>(a);
}

// The range bounds are kept per range index; a single range 0 shows as its value.
Json rangeJson(const std::map<int, CDDCommonVariant>& bounds) {
    // Example: {0: 5} gives 5, while {0: 1, 1: 10} gives {"0": 1, "1": 10}; a lone range with
    // index 1 still shows as an object.
    if (bounds.size() == 1 && bounds.begin()->first == 0) return valueJson(bounds.begin()->second);
    Json j = Json::object();
    for (const auto& [index, value] : bounds) j[std::to_string(index)] = valueJson(value);
    return j;
}

template <class Entry, class Value>
Json describedList(const std::vector<Entry>& entries, Value value) {
    Json list = Json::array();
    for (const Entry& e : entries) {
        // One row per entry, in the entries' order; the caller's value function decides how the
        // value itself renders.
        Json row = {{"value", value(e)}, {"description", text(e.getDescription())}, {"help", text(e.getHelp())}};
        list.push_back(std::move(row));
    }
    return list;
}

Json typeJson(const CDDType& t) {
    // The type code shows as its number; "min" and "max" appear only when the type holds a bound
    // for at least one range.
    Json j = {{"code", static_cast<int>(t.getCode())}};
    putIf(j, "size", t.size());
    putIf(j, "scalingFactor", t.scalingFactor());
    putIf(j, "displayFormat", t.displayFormat(), text);
    putIf(j, "editFormat", t.editFormat(), text);
    putIf(j, "maxRangeNo", t.maxRangeNo());
    if (!t.minValues().empty()) j["min"] = rangeJson(t.minValues());
    if (!t.maxValues().empty()) j["max"] = rangeJson(t.maxValues());
    putIf(j, "default", t.defaultValue(), valueJson);
    putIf(j, "initial", t.initialValue(), valueJson);
    putIf(j, "maxEnumIndex", t.maxEnumIndex());
    putIf(j, "maxBitEnumIndex", t.maxBitEnumIndex());
    const auto plain = [](const auto& e) { return Json(e.getValue()); };
    if (!t.enumerators().items().empty()) j["enumerators"] = describedList(t.enumerators().items(), plain);
    if (!t.bitEnumerators().items().empty()) {
        Json list = describedList(t.bitEnumerators().items(), plain);
        // The rows were built from the same item vector in order, so row i belongs to item i; a
        // method with ID 0 adds no "method" key.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const CDDDefinition& method = t.bitEnumerators().items()[i].getMethod();
            if (method.getID() != 0) list[i]["method"] = method.getName().str();
        }
        j["bitEnumerators"] = std::move(list);
    }
    if (!t.dedicatedValues().items().empty())
        j["dedicatedValues"] =
            describedList(t.dedicatedValues().items(), [](const CDDDedicatedValue& d) { return valueJson(d.getValue()); });
    return j;
}

void putVariable(Json& j, const CDDVariable& v, const ItemFacts& facts) {
    putTexts(j, v);
    j["class"] = bits(v.classBits().mask());
    if (const CDDType* t = v.getTypeInfo()) j["type"] = typeJson(*t);
    const auto& read = v.handling(ddVariableHandlingTypeRead);
    const auto& write = v.handling(ddVariableHandlingTypeWrite);
    // "handling" appears once either flag was set at all, and lists only the flags set true, so
    // both set to false gives [].
    if (read || write) {
        Json handling = Json::array();
        if (read.value_or(false)) handling.push_back("read");
        if (write.value_or(false)) handling.push_back("write");
        j["handling"] = std::move(handling);
    }
    putActions(j,
               {v.actions(CDDVariable::PreEdit), v.actions(CDDVariable::PostEdit), v.actions(CDDVariable::PostRead),
                v.actions(CDDVariable::PreWrite), v.actions(CDDVariable::PostWrite)},
               {"preEdit", "postEdit", "postRead", "preWrite", "postWrite"});
    putIf(j, "constantUnit", v.constantUnit(), text);
    // Always present; empty when the host recorded no dependent relations for this variable.
    j["dependentRelations"] = names(facts.dependentRelations);
}

Json dataItemJson(const CDDDataItem& item) {
    Json j = Json::object();
    // The two known kinds show as names, any other kind as its number.
    putIf(j, "kind", item.kind(), [](int k) -> Json {
        if (k == ddDataItemTypeConstant) return "constant";
        if (k == ddDataItemTypeReference) return "reference";
        return k;
    });
    putIf(j, "variable", item.reference().definition(), [](const CDDDefinition& d) { return d.getName().str(); });
    putIf(j, "mask", item.mask());
    putIf(j, "constant", item.constantValue(), valueJson);
    return j;
}

Json dataItems(const CDDDataItemList* list) {
    Json j = Json::array();
    if (list)
        for (const CDDDataItem& item : list->items()) j.push_back(dataItemJson(item));
    return j;
}

void putCommand(Json& j, const CDDCommand& c, const ItemFacts& facts) {
    putIf(j, "block", c.block(), [](const CDDDefinition& d) { return d.getName().str(); });
    if (c.slot()) j["slot"] = c.slot()->getValue();
    if (c.index()) j["index"] = c.index()->getValue();
    putIf(j, "operation", c.operation(), [](enumDDCommandOperationType op) -> Json {
        if (op == ddCommandOperationTypeRead) return "read";
        if (op == ddCommandOperationTypeWrite) return "write";
        return static_cast<int>(op);
    });
    // Each transaction keeps its number and its request and reply data items; a missing list shows
    // as [].
    if (const CDDTransactionSet* set = c.getTransactionSet()) {
        Json list = Json::array();
        for (const CDDTransaction& t : set->items())
            list.push_back({{"number", t.getNumber()}, {"request", dataItems(t.getRequest())}, {"reply", dataItems(t.getReply())}});
        j["transactions"] = std::move(list);
    }
    // Written for every command, empty when the host received no sets for it.
    j["requestSet"] = names(facts.requestSet);
    j["replySet"] = names(facts.replySet);
}

void putMenu(Json& j, const CDDMenu& m) {
    putTexts(j, m);
    putIf(j, "access", m.access(), accessName);
    if (const CDDMenuItemList* items = m.getMenuItems()) {
        Json list = Json::array();
        for (const CDDMenuItem& item : items->items()) {
            Json row = Json::object();
            putIf(row, "item", item.definition(), [](const CDDDefinition& d) { return d.getName().str(); });
            // Qualification bits are written for every row, even when none is set.
            row["qualification"] = bits(item.qualification().mask());
            putIf(row, "description", item.description(), text);
            putIf(row, "help", item.help(), text);
            list.push_back(std::move(row));
        }
        j["items"] = std::move(list);
    }
    putActions(j,
               {m.actions(CDDMenu::PreRead), m.actions(CDDMenu::PostRead), m.actions(CDDMenu::PreWrite),
                m.actions(CDDMenu::PostWrite)},
               {"preRead", "postRead", "preWrite", "postWrite"});
}

void putMethod(Json& j, const CDDMethod& m) {
    putTexts(j, m);
    putIf(j, "access", m.access(), accessName);
    j["class"] = bits(m.classBits().mask());
    putIf(j, "validity", m.validity());
}

void putCollection(Json& j, const CDDCollection& c) {
    putTexts(j, c);
    if (const CDDMemberSet* members = c.memberSet()) {
        Json list = Json::array();
        for (const CDDMember& m : members->items())
            list.push_back({{"name", m.getName().str()},
                            {"item", m.getDefinition().getName().str()},
                            {"description", text(m.getDescription())},
                            {"help", text(m.getHelp())}});
        j["members"] = std::move(list);
    }
}

// A null set leaves the key out entirely, unlike names(), which would write [].
void putRereads(Json& j, const char* key, const CDDVariableDefinitionSet* set) {
    if (set) j[key] = names(set->items());
}

}  // namespace

// Int and Long both come out through getLong, so they render alike. Floats go through floatJson to
// keep their printed digits.
Json valueJson(const CDDCommonVariant& value) {
    using K = CDDCommonVariant::Kind;
    switch (value.kind()) {
    case K::Empty: return nullptr;
    case K::Int:
    case K::Long: return value.getLong();
    case K::Bool: return value.getBool();
    case K::Float: return floatJson(value.getFloat());
    case K::Double: return value.getDouble();
    case K::String: return text(value.getString());
    }
    // Reached only for a kind outside the cases listed above.
    return nullptr;
}

std::string_view kindName(enumDDObjectKind kind) {
    switch (kind) {
    case ddObjectKindVariable: return "variable";
    case ddObjectKindCommand: return "command";
    case ddObjectKindMenu: return "menu";
    case ddObjectKindMethod: return "method";
    case ddObjectKindCollection: return "collection";
    case ddObjectKindUnit: return "unit";
    case ddObjectKindRefresh: return "refresh";
    case ddObjectKindBlock: return "block";
    default: return "other";
    }
}

// Each part of a host's object of several item classes renders as its own class.
Json itemJson(const CDDObject& object, const ItemFacts& facts) {
    const CDDDefinition& def = object.getDefinition();
    Json j = {{"id", def.getID()},
              {"name", def.getName().str()},
              {"kind", kindName(def.getKind())},
              {"calculated", object.getAttributesAvailable()}};
    // "valid" appears only when the caller passed a validity answer in facts.
    if (facts.valid) j["valid"] = *facts.valid;
    if (const auto* v = dtm::ownPartAs<const CDDVariable>(&object)) {
        putVariable(j, *v, facts);
    } else if (const auto* c = dtm::ownPartAs<const CDDCommand>(&object)) {
        putCommand(j, *c, facts);
    } else if (const auto* m = dtm::ownPartAs<const CDDMenu>(&object)) {
        putMenu(j, *m);
    } else if (const auto* m = dtm::ownPartAs<const CDDMethod>(&object)) {
        putMethod(j, *m);
    } else if (const auto* b = dtm::ownPartAs<const CDDBlock>(&object)) {
        putIf(j, "blockType", b->blockType());
        putIf(j, "number", b->number());
        j["blockKind"] = static_cast<int>(b->blockKind());
    } else if (const auto* c = dtm::ownPartAs<const CDDCollection>(&object)) {
        putCollection(j, *c);
    } else if (const auto* u = dtm::ownPartAs<const CDDUnit>(&object)) {
        putIf(j, "unit", u->unit(), [](const CDDDefinition& d) { return d.getName().str(); });
        putRereads(j, "reread", u->getReread());
    } else if (const auto* r = dtm::ownPartAs<const CDDRefresh>(&object)) {
        putRereads(j, "reread", r->getReread());
        putRereads(j, "changed", r->getChanged());
    }
    return j;
}

}  // namespace dtmhost

#include "frame/attribute_calculation.h"

#include <type_traits>
#include <typeinfo>

#include "frame/helpers.h"
#include "frame/item_classes.h"
#include "frame/lasting.h"
#include "validity/validity.h"

namespace dtm {

namespace {

constexpr const char* kReportPrefix = ":   0,  0 : ";

// The library defines each class's type information once, so an object of exactly the class is
// told by one comparison; a host's own class derived from it takes the full check, which counts
// only the class that contains this very part, as the engines fill the part they were handed.
template <class C>
bool isObjectOf(const CDDObject& object) {
    return &typeid(object) == &typeid(C) || ownPartAs<const C>(&object);
}

// The engines fill the object as their item's class; an object of another class is left alone.
bool isObjectOfKind(const CDDObject& object, ItemKind kind) {
    return withClassOf(kind, [&]<class C>(C*) { return isObjectOf<C>(object); });
}

}  // namespace

AttributeCalculation::AttributeCalculation() = default;

AttributeCalculation::~AttributeCalculation() { host_ = nullptr; }

// Another host, or the same one after a detach, has received nothing yet: its build
// registers the whole catalogue again (the definitions are made once).
void AttributeCalculation::attachHost(HostContext* host) {
    if (host != host_) {
        ++hostChanges_;
        delivered_ = false;
    }
    host_ = host;
}

void AttributeCalculation::detachHost() {
    host_ = nullptr;
    ++hostChanges_;
    delivered_ = false;
}

// Plain data, which the exit handlers leave alone; the rows it points to are lasting too.
const std::array<ItemBinding, kTableSize>& AttributeCalculation::callbacks() {
    static const std::array<ItemBinding, kTableSize> table = [] {
        std::array<ItemBinding, kTableSize> byId{};
        for (const ItemBinding& b : allBindings())
            if (isItemId(b.id)) byId[static_cast<std::size_t>(b.id)] = b;
        return byId;
    }();
    return table;
}

const std::vector<CDDDefinition>& AttributeCalculation::definitions() {
    static const Lasting<std::vector<CDDDefinition>> table([] {
        std::vector<CDDDefinition> byId(kTableSize);
        for (const ItemRow& row : kItems)
            if (row.id) byId[static_cast<std::size_t>(row.id)] = CDDDefinition(row.id, CStrPP(row.name), objectKind(row.kind));
        return byId;
    });
    return table.get();
}

void AttributeCalculation::calculate(DDLong context, CDDObject* object) {
    const CDDDefinition* def = object ? object->getcDefinition() : nullptr;
    // Ids outside the catalogue, objects without a definition or of another class than their
    // item's, and requests without a host or a catalogue, are answered like a negative id: item
    // functions need all of them.
    if (!def || !isItemId(def->getID()) || !servesRequests() || !isObjectOfKind(*object, itemKind(def->getID())))
        return;
    // A host that asks, from inside a callback of a request, for the very object that request
    // is filling would have its parts replaced under the outer request: refused.
    for (const Filling* f = filling_; f; f = f->outer)
        if (f->object == object) return;
    const ItemBinding& b = callbacks()[static_cast<std::size_t>(def->getID())];
    // Every item is bound (the dispatch tests walk the catalogue); a lost binding must still
    // not bring the host down.
    if (!b.calc) {
        object->putAttributesAvailable(false);
        return;
    }
    const Filling filling(*this, object);
    try {
        b.calc(*this, context, object, b.row);
    } catch (const HostAnswerMissing&) {
        // Partly filled from what the host did answer: not to be used.
        object->putAttributesAvailable(false);
    } catch (...) {
        // The host's own failure, or memory that ran out, goes back to the host; the object is
        // partly filled all the same.
        object->putAttributesAvailable(false);
        throw;
    }
}

CDDPersistent* AttributeCalculation::calculateAttributes(DDLong context, CDDPersistent* object) {
    if (auto* item = ownPartAs<CDDObject>(object)) calculate(context, item);
    return object;
}

// A host without a log, or one that has detached itself, is not told.
void AttributeCalculation::reportFailure(const CStrPP& text) const {
    if (!host_) return;
    if (HostLog* log = host_->getHostLog()) log->logMessage(text);
}

bool AttributeCalculation::validity(DDLong context, CDDObject* object, ItemKind kind, const char* message) {
    const CDDDefinition* def = object ? object->getcDefinition() : nullptr;
    if (!def) return false;
    const DDLong id = def->getID();
    if (id < 0 || !servesRequests()) return false;
    if (itemKind(id) != kind || !isObjectOfKind(*object, kind)) {
        const CStrPP withMessage = concatStrings(CStrPP(kReportPrefix), CStrPP(message));
        // The name comes from the object's definition asked again, as the host may answer anew.
        const CDDDefinition* again = object->getcDefinition();
        reportFailure(again ? concatStrings(withMessage, again->getName()) : withMessage);
        return false;
    }
    try {
        return validity::evaluate(*this, context, id);
    } catch (const HostAnswerMissing&) {
        return false;
    }
}

bool AttributeCalculation::calcVariableValidity(DDLong context, CDDVariable* variable) {
    return validity(context, variable, ItemKind::Variable,
                    "illegal object ID (calculate Variable validity) for object ");
}

bool AttributeCalculation::calcMethodValidity(DDLong context, CDDMethod* method) {
    return validity(context, method, ItemKind::Method, "illegal object ID (calculate Method validity) for object ");
}

bool AttributeCalculation::calcMenuValidity(DDLong context, CDDMenu* menu) {
    return validity(context, menu, ItemKind::Menu, "illegal object ID (calculate Menu validity) for object ");
}

DDLong AttributeCalculation::executeMethod(DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort) {
    // Used as a library object until its class is checked: a host may cast another class to a method.
    const CDDObject* object = method;
    const CDDDefinition* def = object ? object->getcDefinition() : nullptr;
    if (!def) return -1;
    const DDLong id = def->getID();
    if (id < 0 || !servesRequests()) return -1;
    if (itemKind(id) != ItemKind::Method || !isObjectOfKind(*object, ItemKind::Method)) {
        reportFailure(CStrPP(":   0,  0 : illegal method ID (execute)"));
        return -1;
    }
    const ItemBinding& b = callbacks()[static_cast<std::size_t>(id)];
    if (!b.exec) return -1;
    try {
        return b.exec(*this, context, method, callArgument, suppressAbort, b.row);
    } catch (const HostAnswerMissing&) {
        return -1;  // before the run began; a run itself answers through its end
    }
}

// ---- Catalogue build ----

void AttributeCalculation::buildCatalogue() {
    // A second build for the same host would register everything twice; one asked for from
    // inside a host callback of the build would do the same.
    if (!host_ || delivered_ || building_) return;
    building_ = true;
    buildHostChanges_ = hostChanges_;
    try {
        registerAllBlocks();
        registerAllVariables();
        registerAllCommands();
        registerAllMenus();
        registerAllMethods();
        registerAllCollections();
        registerAllRelations();
        registerTransactionSets();
        registerRelationDependencies();
    } catch (const HostAnswerMissing&) {
        // The host went away or gave no container: the module stays as before the build.
        building_ = false;
        return;
    } catch (...) {
        // The host's own failure goes back to it; a later call builds anew.
        building_ = false;
        throw;
    }
    building_ = false;
    built_ = delivered_ = true;
}

void AttributeCalculation::stillBuilding() const {
    if (!host_ || hostChanges_ != buildHostChanges_) throw HostAnswerMissing{};
}

void AttributeCalculation::registerItem(const ItemRow& row) {
    const CDDDefinition& def = definitions()[static_cast<std::size_t>(row.id)];
    withClassOf(row.kind, [&]<class C>(C*) {
        // The container copies what it keeps, so a prototype lives only for its registration.
        C prototype = [&] {
            if constexpr (std::is_same_v<C, CDDBlock>)
                return C(def, ddBlockKind0);
            else
                return C(def);
        }();
        if constexpr (std::is_same_v<C, CDDVariable>) {
            prototype.setTypeInfo(new CDDType(row.registeredType));
            // A new class has every bit off: only the bits that are on need setting.
            for (int bit = 0; bit <= 18; ++bit)
                if ((row.classMask >> bit) & 1u) prototype.getClass()->putClassInfo(bit, true);
        }
        container().registerPrototype(&prototype);
        return true;
    });
    stillBuilding();
}

void AttributeCalculation::registerAllOf(ItemKind kind, ItemKind alsoKind) {
    for (const ItemRow& row : kItems)
        if (row.id && (row.kind == kind || row.kind == alsoKind)) registerItem(row);
}

void AttributeCalculation::registerAllBlocks() { registerAllOf(ItemKind::Block); }
void AttributeCalculation::registerAllVariables() { registerAllOf(ItemKind::Variable); }
void AttributeCalculation::registerAllCommands() { registerAllOf(ItemKind::Command); }
void AttributeCalculation::registerAllMenus() { registerAllOf(ItemKind::Menu); }
void AttributeCalculation::registerAllMethods() { registerAllOf(ItemKind::Method); }
void AttributeCalculation::registerAllCollections() { registerAllOf(ItemKind::Collection); }
// Unit and refresh relations register together, in id order.
void AttributeCalculation::registerAllRelations() { registerAllOf(ItemKind::Unit, ItemKind::Refresh); }

}  // namespace dtm

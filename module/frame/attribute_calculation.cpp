#include "frame/attribute_calculation.h"

#include "frame/helpers.h"
#include "validity/validity.h"

namespace dtm {

namespace {

// Items whose subsystem is not built yet answer with their attributes not available.
CDDObject* calcNotBuilt(AttributeCalculation&, DDLong, CDDObject* object, const void*) {
    object->putAttributesAvailable(false);
    return object;
}

constexpr const char* kReportPrefix = ":   0,  0 : ";

// The engines fill the object as their item's class; an object of another class is left alone.
bool isObjectOfKind(CDDObject* object, ItemKind kind) {
    switch (kind) {
    case ItemKind::Block: return dynamic_cast<CDDBlock*>(object);
    case ItemKind::Variable: return dynamic_cast<CDDVariable*>(object);
    case ItemKind::Command: return dynamic_cast<CDDCommand*>(object);
    case ItemKind::Menu: return dynamic_cast<CDDMenu*>(object);
    case ItemKind::Method: return dynamic_cast<CDDMethod*>(object);
    case ItemKind::Collection: return dynamic_cast<CDDCollection*>(object);
    case ItemKind::Unit: return dynamic_cast<CDDUnit*>(object);
    case ItemKind::Refresh: return dynamic_cast<CDDRefresh*>(object);
    case ItemKind::None: break;
    }
    return false;
}

}  // namespace

AttributeCalculation::AttributeCalculation() = default;

AttributeCalculation::~AttributeCalculation() {
    for (CDDDefinition* d : definitions_) delete d;
    host_ = nullptr;
}

void AttributeCalculation::attachHost(HostContext* host) {
    host_ = host;
    fillCallbackTable();
}

void AttributeCalculation::fillCallbackTable() {
    for (std::size_t id = 1; id < kTableSize; ++id)
        callbacks_[id] = ItemBinding{static_cast<DDLong>(id), calcNotBuilt, nullptr, nullptr};
    for (const ItemBinding& b : allBindings())
        if (isItemId(b.id)) callbacks_[static_cast<std::size_t>(b.id)] = b;
}

CDDObject* AttributeCalculation::calculate(DDLong context, CDDObject* object) {
    const DDLong id = object->getcDefinition()->getID();
    // Ids outside the catalogue, and requests without a host or a catalogue, are answered like a
    // negative id: item functions need both.
    if (!isItemId(id) || !servesRequests() || !isObjectOfKind(object, itemKind(id))) return object;
    const ItemBinding& b = callbacks_[static_cast<std::size_t>(id)];
    return b.calc(*this, context, object, b.row);
}

CDDPersistent* AttributeCalculation::calculateAttributes(DDLong context, CDDPersistent* object) {
    auto* item = dynamic_cast<CDDObject*>(object);
    return item ? calculate(context, item) : object;
}

void AttributeCalculation::reportFailure(const CStrPP& text) const {
    host_->getHostLog()->logMessage(text);
}

bool AttributeCalculation::validity(DDLong context, CDDObject* object, ItemKind kind, const char* message) {
    const CDDDefinition* def = object->getcDefinition();
    const DDLong id = def->getID();
    if (id < 0 || !servesRequests()) return false;
    if (itemKind(id) != kind) {
        const CStrPP withMessage = concatStrings(CStrPP(kReportPrefix), CStrPP(message));
        // The name comes from the object's definition asked again, as the host may answer anew.
        reportFailure(concatStrings(withMessage, object->getcDefinition()->getName()));
        return false;
    }
    return validity::evaluate(*this, context, id);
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
    const DDLong id = method->getcDefinition()->getID();
    if (id < 0 || !servesRequests()) return -1;
    if (itemKind(id) != ItemKind::Method) {
        reportFailure(CStrPP(":   0,  0 : illegal method ID (execute)"));
        return -1;
    }
    const ItemBinding& b = callbacks_[static_cast<std::size_t>(id)];
    // A method whose procedure is not built yet runs nothing and tells the host nothing.
    if (!b.exec) return -1;
    return b.exec(*this, context, method, callArgument, suppressAbort, b.row);
}

// ---- Catalogue build ----

void AttributeCalculation::buildCatalogue() {
    // A second build would register everything twice and leak the first definitions.
    if (!host_ || definitions_[1]) return;
    registerAllBlocks();
    registerAllVariables();
    registerAllCommands();
    registerAllMenus();
    registerAllMethods();
    registerAllCollections();
    registerAllRelations();
    registerTransactionSets();
    registerRelationDependencies();
}

namespace {
template <class Proto, class... Extra>
void registerPrototype(HostContext* host, const CDDDefinition& def, Extra... extra) {
    Proto* prototype = new Proto(def, extra...);
    host->getDefinitionContainer()->registerPrototype(prototype);
    delete prototype;
}
}  // namespace

void AttributeCalculation::registerItem(const ItemRow& row) {
    auto* def = new CDDDefinition(row.id, CStrPP(row.name), objectKind(row.kind));
    definitions_[static_cast<std::size_t>(row.id)] = def;
    switch (row.kind) {
    case ItemKind::Block: registerPrototype<CDDBlock>(host_, *def, ddBlockKind0); break;
    case ItemKind::Command: registerPrototype<CDDCommand>(host_, *def); break;
    case ItemKind::Menu: registerPrototype<CDDMenu>(host_, *def); break;
    case ItemKind::Method: registerPrototype<CDDMethod>(host_, *def); break;
    case ItemKind::Collection: registerPrototype<CDDCollection>(host_, *def); break;
    case ItemKind::Unit: registerPrototype<CDDUnit>(host_, *def); break;
    case ItemKind::Refresh: registerPrototype<CDDRefresh>(host_, *def); break;
    case ItemKind::Variable: {
        auto* prototype = new CDDVariable(*def);
        prototype->setTypeInfo(new CDDType(row.registeredType));
        for (int bit = 0; bit <= 18; ++bit)
            prototype->getClass()->putClassInfo(bit, ((row.classMask >> bit) & 1u) != 0);
        host_->getDefinitionContainer()->registerPrototype(prototype);
        delete prototype;
        break;
    }
    case ItemKind::None: break;
    }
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

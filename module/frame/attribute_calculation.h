// The module's one working object: the host's context, the callback table and the definitions.
#pragma once

#include <array>
#include <vector>

#include "catalogue/items.h"
#include "frame/bindings.h"
#include "frame/interface.h"

namespace dtm {

// Thrown where the host answers with nothing (no container, no object) or has detached itself
// during the request; the frame answers the request like a failed one.
struct HostAnswerMissing {};

// The host's answer, when there is one.
template <class T>
T& answered(T* answer) {
    if (!answer) throw HostAnswerMissing{};
    return *answer;
}

class AttributeCalculation final : public AttributeCalculationBase {
public:
    AttributeCalculation();
    ~AttributeCalculation() override;
    AttributeCalculation(const AttributeCalculation&) = delete;
    AttributeCalculation& operator=(const AttributeCalculation&) = delete;

    void attachHost(HostContext* host) override;
    bool isReady() override { return true; }
    void detachHost() override;
    void buildCatalogue() override;

    CDDVariable* calculateAttributes(DDLong c, CDDVariable* o) override { return dispatch(c, o); }
    CDDCommand* calculateAttributes(DDLong c, CDDCommand* o) override { return dispatch(c, o); }
    CDDMenu* calculateAttributes(DDLong c, CDDMenu* o) override { return dispatch(c, o); }
    CDDEditDisplay* calculateAttributes(DDLong c, CDDEditDisplay* o) override { return dispatch(c, o); }
    CDDMethod* calculateAttributes(DDLong c, CDDMethod* o) override { return dispatch(c, o); }
    CDDRefresh* calculateAttributes(DDLong c, CDDRefresh* o) override { return dispatch(c, o); }
    CDDUnit* calculateAttributes(DDLong c, CDDUnit* o) override { return dispatch(c, o); }
    CDDWriteAsOne* calculateAttributes(DDLong c, CDDWriteAsOne* o) override { return dispatch(c, o); }
    CDDArray* calculateAttributes(DDLong c, CDDArray* o) override { return dispatch(c, o); }
    bool calcMenuValidity(DDLong context, CDDMenu* menu) override;
    CDDCollection* calculateAttributes(DDLong c, CDDCollection* o) override { return dispatch(c, o); }
    bool calcMethodValidity(DDLong context, CDDMethod* method) override;
    DDLong executeMethod(DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort) override;
    CDDItemArray* calculateAttributes(DDLong c, CDDItemArray* o) override { return dispatch(c, o); }
    CDDConnection* calculateAttributes(DDLong c, CDDConnection* o) override { return dispatch(c, o); }
    CDDBlock* calculateAttributes(DDLong c, CDDBlock* o) override { return dispatch(c, o); }
    CDDRecord* calculateAttributes(DDLong c, CDDRecord* o) override { return dispatch(c, o); }
    CDDVariableList* calculateAttributes(DDLong c, CDDVariableList* o) override { return dispatch(c, o); }
    bool calcVariableValidity(DDLong context, CDDVariable* variable) override;
    CDDResponseCodes* calculateAttributes(DDLong c, CDDResponseCodes* o) override { return dispatch(c, o); }
    CDDObject* calculateAttributes(DDLong c, CDDObject* o) override { return dispatch(c, o); }
    CDDPersistent* calculateAttributes(DDLong c, CDDPersistent* o) override;

    // For item functions.
    HostContext* host() const { return host_; }
    // The host's container, asked anew; throws HostAnswerMissing without host or container.
    DefinitionContainer& container() const { return answered(answered(host_).getDefinitionContainer()); }
    const CDDDefinition& definition(Id id) const { return definitions()[static_cast<std::size_t>(num(id))]; }
    // Null before the catalogue is built and for ids outside it.
    const CDDDefinition* definitionAt(DDLong id) const {
        return isItemId(id) && (built_ || building_) ? &definitions()[static_cast<std::size_t>(id)] : nullptr;
    }
    const ItemBinding& binding(DDLong id) const { return callbacks()[static_cast<std::size_t>(id)]; }
    // The one failure report: ":   0,  0 : " and the message, to the host log.
    void reportFailure(const CStrPP& text) const;
    // After each hand-over of the catalogue build: the build ends (HostAnswerMissing) once the
    // host that asked for it has detached or another host has been attached.
    void stillBuilding() const;

private:
    // The object goes back as it came: one that was refused may not be of the entry's class.
    template <class T>
    T* dispatch(DDLong context, T* object) {
        calculate(context, object);
        return object;
    }
    bool servesRequests() const { return host_ && built_; }
    void calculate(DDLong context, CDDObject* object);
    bool validity(DDLong context, CDDObject* object, ItemKind kind, const char* message);
    // Every item's callbacks and definition by id: the same for every object, made once.
    static const std::array<ItemBinding, kTableSize>& callbacks();
    static const std::vector<CDDDefinition>& definitions();

    // Catalogue build steps.
    void registerAllBlocks();
    void registerAllVariables();
    void registerAllCommands();
    void registerAllMenus();
    void registerAllMethods();
    void registerAllCollections();
    void registerAllRelations();
    void registerAllOf(ItemKind kind, ItemKind alsoKind = ItemKind::None);
    void registerItem(const ItemRow& row);
    void registerTransactionSets();
    void registerRelationDependencies();

    // The objects this object's requests are filling, innermost first: a host may ask for
    // another object from inside a callback of a request.
    struct Filling {
        Filling(AttributeCalculation& ac, const CDDObject* o) : owner(ac), object(o), outer(ac.filling_) {
            ac.filling_ = this;
        }
        ~Filling() { owner.filling_ = outer; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;
        AttributeCalculation& owner;
        const CDDObject* object;
        const Filling* outer;
    };
    const Filling* filling_ = nullptr;

    HostContext* host_ = nullptr;
    bool built_ = false;      // the catalogue was built once: requests are served
    bool building_ = false;
    bool delivered_ = false;  // the attached host received the whole catalogue
    // Counts detaches and changes of host, so that a build learns that its host went.
    unsigned hostChanges_ = 0, buildHostChanges_ = 0;
};

}  // namespace dtm

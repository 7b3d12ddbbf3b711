// The load baseline: a module with the same exports and library dependencies whose
// attribute-calculation object knows no items.
#include "frame/interface.h"

namespace {

// Stub fills every entry of AttributeCalculationBase with a no-op: attribute calculations hand
// back the object they were given unchanged, validity checks answer false, and method runs answer
// -1.
class Stub final : public AttributeCalculationBase {
public:
    void attachHost(HostContext*) override {}
    // Ready at once, since building the catalogue does nothing and no host pointer is kept.
    bool isReady() override { return true; }
    void detachHost() override {}
    void buildCatalogue() override {}
    // Returns the same object it received, with nothing changed; a null object comes back null.
    CDDVariable* calculateAttributes(DDLong, CDDVariable* o) override { return o; }
    CDDCommand* calculateAttributes(DDLong, CDDCommand* o) override { return o; }
    CDDMenu* calculateAttributes(DDLong, CDDMenu* o) override { return o; }
    CDDEditDisplay* calculateAttributes(DDLong, CDDEditDisplay* o) override { return o; }
    CDDMethod* calculateAttributes(DDLong, CDDMethod* o) override { return o; }
    CDDRefresh* calculateAttributes(DDLong, CDDRefresh* o) override { return o; }
    CDDUnit* calculateAttributes(DDLong, CDDUnit* o) override { return o; }
    CDDWriteAsOne* calculateAttributes(DDLong, CDDWriteAsOne* o) override { return o; }
    CDDArray* calculateAttributes(DDLong, CDDArray* o) override { return o; }
    // False for every id and menu.
    bool calcMenuValidity(DDLong, CDDMenu*) override { return false; }
    CDDCollection* calculateAttributes(DDLong, CDDCollection* o) override { return o; }
    bool calcMethodValidity(DDLong, CDDMethod*) override { return false; }
    // -1 for every method run, whatever the id, method or arguments.
    DDLong executeMethod(DDLong, CDDMethod*, DDLong, bool) override { return -1; }
    CDDItemArray* calculateAttributes(DDLong, CDDItemArray* o) override { return o; }
    CDDConnection* calculateAttributes(DDLong, CDDConnection* o) override { return o; }
    CDDBlock* calculateAttributes(DDLong, CDDBlock* o) override { return o; }
    CDDRecord* calculateAttributes(DDLong, CDDRecord* o) override { return o; }
    CDDVariableList* calculateAttributes(DDLong, CDDVariableList* o) override { return o; }
    bool calcVariableValidity(DDLong, CDDVariable*) override { return false; }
    CDDResponseCodes* calculateAttributes(DDLong, CDDResponseCodes* o) override { return o; }
    CDDObject* calculateAttributes(DDLong, CDDObject* o) override { return o; }
    CDDPersistent* calculateAttributes(DDLong, CDDPersistent* o) override { return o; }
};

}  // namespace

// C linkage and default visibility keep the name unmangled and exported, so a loader can find it
// by name; each call allocates a new Stub that the caller then owns.
extern "C" __attribute__((visibility("default"))) AttributeCalculationBase* GetAttributeCalculation() {
    return new Stub;
}

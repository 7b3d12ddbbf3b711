// Hosts for the benchmarks: one whose container keeps nothing and answers every read from a
// fixed device state, and the record of what a catalogue build handed over, to replay it.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "host/interfaces.h"

namespace bench {

// Answers reads from a value per item id (one device state), hands out blocks and
// collections as a host that calculated them earlier, and keeps nothing it is given.
class LightHost : public HostContext, public DefinitionContainer, public HostLog {
public:
    DefinitionContainer* getDefinitionContainer() override { return this; }
    HostLog* getHostLog() override { return this; }
    MethodServices* createMethodServices(DDLong) override { return nullptr; }

    void registerPrototype(CDDObject*) override { ++prototypes; }
    CDDCommonVariant* getVariableValue(DDLong, const CDDDefinition& variable) override {
        ++reads;
        const auto id = static_cast<std::size_t>(variable.getID());
        return id < values.size() ? new CDDCommonVariant(values[id]) : new CDDCommonVariant(0);
    }
    CDDBlock* getBlockObject(DDLong, const CDDDefinition& block) override {
        ++blocks;
        return new CDDBlock(block, ddBlockKind0);
    }
    CDDCollection* getCollectionObject(DDLong, const CDDDefinition& collection) override {
        ++collectionObjects;
        const auto it = collections.find(collection.getID());
        return it != collections.end() ? new CDDCollection(*it->second) : new CDDCollection(collection);
    }
    CDDObject* getCollectionMember(DDLong, CDDCollection* collection, CStrPP memberName) override {
        ++members;
        if (CDDMember* m = collection->getMemberSet()->getItem(memberName)) {
            const auto it = memberObjects.find(m->getDefinition().getID());
            if (it != memberObjects.end()) return it->second->clone();
            return new CDDVariable(m->getDefinition());
        }
        return new CDDVariable(CDDDefinition(0, memberName, ddObjectKindVariable));
    }
    void putTransactionRequestSet(const CDDTransactionRef&, CDDDefinitionSet*) override { ++sets; }
    void putTransactionReplySet(const CDDTransactionRef&, CDDDefinitionSet*) override { ++sets; }
    void putDependentRelations(const CDDDefinition&, CDDDefinitionSet*) override { ++sets; }
    void logMessage(const CStrPP&) override { ++logs; }

    std::vector<CDDCommonVariant> values;                             // by item id
    std::map<DDLong, std::unique_ptr<CDDCollection>> collections;    // calculated, by id
    std::map<DDLong, std::unique_ptr<CDDObject>> memberObjects;      // prototypes, by id
    long reads = 0, prototypes = 0, sets = 0, logs = 0, blocks = 0, collectionObjects = 0, members = 0;
};

// One call of a catalogue build, with copies of what it handed over.
struct PrototypeCall {
    std::unique_ptr<CDDObject> prototype;
};
struct SetCall {
    enum Kind { Request, Reply, Relations } kind;
    int transaction;
    CDDDefinition owner;  // the command, or the variable whose relations these are
    std::vector<CDDDefinition> members;
};
using BuildCall = std::variant<PrototypeCall, SetCall>;

// A container that records the build's calls in order.
class RecordingHost : public LightHost {
public:
    void registerPrototype(CDDObject* prototype) override {
        calls.emplace_back(PrototypeCall{std::unique_ptr<CDDObject>(prototype->clone())});
    }
    void putTransactionRequestSet(const CDDTransactionRef& ref, CDDDefinitionSet* s) override {
        calls.emplace_back(SetCall{SetCall::Request, ref.getNumber(), ref.getCommand(), s->items()});
    }
    void putTransactionReplySet(const CDDTransactionRef& ref, CDDDefinitionSet* s) override {
        calls.emplace_back(SetCall{SetCall::Reply, ref.getNumber(), ref.getCommand(), s->items()});
    }
    void putDependentRelations(const CDDDefinition& variable, CDDDefinitionSet* s) override {
        calls.emplace_back(SetCall{SetCall::Relations, 0, variable, s->items()});
    }
    std::vector<BuildCall> calls;
};

}  // namespace bench

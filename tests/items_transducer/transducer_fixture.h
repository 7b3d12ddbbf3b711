// One module with its catalogue built against the reference host, shared by a test suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "reference_host.h"

namespace transducer_test {

using dtm::Id;

class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host_ = new refhost::ReferenceHost;
        ac_ = new dtm::AttributeCalculation;
        ac_->attachHost(host_);
        ac_->buildCatalogue();
    }
    static void TearDownTestSuite() {
        delete ac_;
        delete host_;
        ac_ = nullptr;
        host_ = nullptr;
    }
    void SetUp() override { host_->transcript.clear(); }

    static const CDDDefinition& def(Id id) { return *ac_->definitionAt(dtm::num(id)); }
    static std::string name(Id id) { return std::string(dtm::itemName(id)); }

    // Calculates a fresh object of the item; the transcript then holds this request's calls.
    template <class T>
    static std::unique_ptr<T> calc(Id id, DDLong context = 0) {
        auto object = std::make_unique<T>(def(id));
        host_->transcript.clear();
        ac_->calculateAttributes(context, object.get());
        return object;
    }
    static std::unique_ptr<CDDVariable> variable(Id id, DDLong context = 0) { return calc<CDDVariable>(id, context); }

    static std::vector<DDLong> enumValues(const CDDVariable& v) {
        std::vector<DDLong> out;
        for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items()) out.push_back(e.getValue());
        return out;
    }
    static std::vector<DDLong> bitValues(const CDDVariable& v) {
        std::vector<DDLong> out;
        for (const CDDBitEnumerator& e : v.getTypeInfo()->bitEnumerators().items()) out.push_back(e.getValue());
        return out;
    }
    static std::vector<std::string> names(const std::vector<CDDDefinition>& definitions) {
        std::vector<std::string> out;
        for (const CDDDefinition& d : definitions) out.push_back(d.getName().str());
        return out;
    }
    // One read of a variable through the definition container, as the host records it.
    static std::vector<refhost::Call> readOf(Id id, DDLong context = 0) {
        return {{"getDefinitionContainer", ""},
                {"getVariableValue", name(id) + (context ? " context=" + std::to_string(context) : "")}};
    }

    static refhost::ReferenceHost* host_;
    static dtm::AttributeCalculation* ac_;
};

inline refhost::ReferenceHost* ModuleTest::host_ = nullptr;
inline dtm::AttributeCalculation* ModuleTest::ac_ = nullptr;

}  // namespace transducer_test

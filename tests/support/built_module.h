// A module with its catalogue built against a recording host, the suite fixture that shares
// one, and views of what the host received.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "reference_host.h"

namespace refhost {
// A transcript that differs prints as calls, not as bytes.
inline void PrintTo(const Call& c, std::ostream* os) { *os << c.op << "(" << c.detail << ")"; }
}  // namespace refhost

namespace testsupport {

using dtm::Id;
using Calls = std::vector<refhost::Call>;

inline std::string nameOf(Id id) { return std::string(dtm::itemName(id)); }

inline std::vector<std::string> names(const std::vector<CDDDefinition>& definitions) {
    std::vector<std::string> out;
    for (const CDDDefinition& d : definitions) out.push_back(d.getName().str());
    return out;
}

// One read of each variable through the definition container, as the host records it.
inline Calls readsOf(const std::vector<Id>& variables, DDLong context = 0) {
    const std::string suffix = context ? " context=" + std::to_string(context) : "";
    Calls calls;
    for (Id v : variables) {
        calls.push_back({"getDefinitionContainer", ""});
        calls.push_back({"getVariableValue", nameOf(v) + suffix});
    }
    return calls;
}

// The values of a variable's enumerators, in order.
inline std::vector<DDLong> enumValues(const CDDVariable& v) {
    std::vector<DDLong> out;
    for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items()) out.push_back(e.getValue());
    return out;
}

// A menu's entries by item name; read-only entries end in " (ro)".
inline std::vector<std::string> entryNames(const CDDMenu& menu) {
    std::vector<std::string> out;
    for (const CDDMenuItem& e : menu.getMenuItems()->items())
        out.push_back(e.definition()->getName().str() +
                      (e.qualification().getBit(ddMenuItemQualificationTypeReadOnly) ? " (ro)" : ""));
    return out;
}

// A value a variable of the type can hold that is neither its default nor 0; the ordinal
// keeps the variables of one record apart. Integers count from firstInteger, so that those
// sharing a narrow bit field still fit.
inline CDDCommonVariant distinctValue(enumDDVariableType type, int ordinal, int firstInteger = 3) {
    switch (type) {
    case ddVariableTypeFloat: return CDDCommonVariant(12.5f + static_cast<float>(ordinal));
    case ddVariableTypeString: return CDDCommonVariant(CStrPP(("V" + std::to_string(ordinal) + " \xE9").c_str()));
    default: return CDDCommonVariant(firstInteger + ordinal);
    }
}

// A report to the host log, and nothing else.
inline Calls logged(const std::string& text) { return {{"getHostLog", ""}, {"logMessage", text}}; }

template <class Host = refhost::ReferenceHost>
struct BuiltModule {
    Host host;
    dtm::AttributeCalculation ac;  // destroyed before the host it is attached to
    Calls buildCalls;              // what the build asked of the host; the transcript starts empty

    BuiltModule() {
        ac.attachHost(&host);
        ac.buildCatalogue();
        buildCalls.swap(host.transcript);
        host.collectionSource = [this](const CDDDefinition& c) -> std::optional<CDDCollection> {
            CDDCollection built(c);
            ac.calculateAttributes(0, &built);
            return built;
        };
    }
};

// The tests of a suite share one built module; each test starts with an empty transcript.
template <class Host = refhost::ReferenceHost>
class SharedModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { built_ = std::make_unique<BuiltModule<Host>>(); }
    static void TearDownTestSuite() { built_.reset(); }
    void SetUp() override { host().transcript.clear(); }

    static Host& host() { return built_->host; }
    static dtm::AttributeCalculation& ac() { return built_->ac; }
    static const Calls& buildCalls() { return built_->buildCalls; }

    static const CDDDefinition& def(Id id) { return ac().definition(id); }
    static std::string name(Id id) { return nameOf(id); }
    static void set(Id variable, const CDDCommonVariant& value) { host().setValue(nameOf(variable), value); }

    // A fresh object of the item, calculated; the transcript then holds this request's calls.
    template <class T>
    static std::unique_ptr<T> calc(Id id, DDLong context = 0) {
        auto object = std::make_unique<T>(def(id));
        host().transcript.clear();
        ac().calculateAttributes(context, object.get());
        return object;
    }

    // The calls of one operation, in order.
    static Calls callsOf(const std::string& op, const Calls& transcript = host().transcript) {
        Calls out;
        for (const refhost::Call& c : transcript)
            if (c.op == op) out.push_back(c);
        return out;
    }

    // The variables this request read through the host, in order.
    static std::vector<std::string> valueReads() {
        std::vector<std::string> out;
        for (const refhost::Call& c : callsOf("getVariableValue")) out.push_back(c.detail);
        return out;
    }

private:
    static inline std::unique_ptr<BuiltModule<Host>> built_;
};

}  // namespace testsupport

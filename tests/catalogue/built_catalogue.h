// A catalogue built on the reference host, and views of what the host received.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "reference_host.h"

namespace catalogue_test {

using dtm::Id;

template <class Host = refhost::ReferenceHost>
struct Built {
    Host host;
    dtm::AttributeCalculation ac;  // destroyed before the host it was attached to
    Built() { ac.attachHost(&host); }
    void build() { ac.buildCatalogue(); }
};

// Tests that only read what one catalogue build handed over share that build.
class OneBuild : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        built_ = new Built<>;
        built_->build();
    }
    static void TearDownTestSuite() {
        delete built_;
        built_ = nullptr;
    }
    static inline Built<>* built_ = nullptr;
};

inline std::string nameOf(Id id) { return std::string(dtm::itemName(id)); }

inline std::vector<Id> idsOf(const std::vector<CDDDefinition>& definitions) {
    std::vector<Id> ids;
    for (const CDDDefinition& d : definitions) ids.push_back(static_cast<Id>(d.getID()));
    return ids;
}

// The calls the module made after it registered its last prototype.
inline std::vector<refhost::Call> afterPrototypes(const std::vector<refhost::Call>& transcript) {
    auto last = std::find_if(transcript.rbegin(), transcript.rend(),
                             [](const refhost::Call& c) { return c.op == "registerPrototype"; });
    return {last.base(), transcript.end()};
}

inline std::vector<refhost::Call> callsOf(const std::vector<refhost::Call>& transcript, const std::string& op) {
    std::vector<refhost::Call> calls;
    std::copy_if(transcript.begin(), transcript.end(), std::back_inserter(calls),
                 [&](const refhost::Call& c) { return c.op == op; });
    return calls;
}

}  // namespace catalogue_test

// The catalogue tests share one build; views of what the host received during it.
#pragma once

#include <algorithm>
#include <vector>

#include "built_module.h"

namespace catalogue_test {

using dtm::Id;
using testsupport::nameOf;

// Tests that only read what one catalogue build handed over share that build.
using OneBuild = testsupport::SharedModuleTest<>;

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

}  // namespace catalogue_test

// A fresh reference host and module per test, with helpers to calculate and run items.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "reference_host.h"

namespace hostitems {

using dtm::Id;
using refhost::Call;
using Calls = std::vector<Call>;

inline std::string nameOf(Id id) { return std::string(dtm::itemName(id)); }

class HostItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<refhost::ReferenceHost>();
        ac_ = std::make_unique<dtm::AttributeCalculation>();
        ac_->attachHost(host_.get());
        ac_->buildCatalogue();
        host_->transcript.clear();
    }

    CDDDefinition def(Id id) const { return *ac_->definitionAt(dtm::num(id)); }
    void set(Id id, const CDDCommonVariant& value) { host_->setValue(nameOf(id), value); }
    CDDCommonVariant stored(Id id) const { return host_->storedValue(nameOf(id)).value_or(CDDCommonVariant()); }

    template <class Object>
    std::unique_ptr<Object> calculate(Id id, DDLong context = 0) {
        auto object = std::make_unique<Object>(def(id));
        ac_->calculateAttributes(context, object.get());
        return object;
    }

    DDLong run(const CDDMethod& method, DDLong context = 0, DDLong argument = 0, bool suppressAbort = false) {
        CDDMethod copy(method);
        return ac_->executeMethod(context, &copy, argument, suppressAbort);
    }
    DDLong run(Id id, DDLong context = 0, DDLong argument = 0, bool suppressAbort = false) {
        return run(CDDMethod(def(id)), context, argument, suppressAbort);
    }

    // The calls of a run between its beginMethod and its endMethod.
    Calls statements() const {
        Calls inner;
        bool inside = false;
        for (const Call& c : host_->transcript) {
            if (c.op == "endMethod") inside = false;
            if (inside) inner.push_back(c);
            if (c.op == "beginMethod") inside = true;
        }
        return inner;
    }

    // The calls of one operation, in order.
    Calls callsOf(const std::string& op) const {
        Calls out;
        for (const Call& c : host_->transcript)
            if (c.op == op) out.push_back(c);
        return out;
    }

    // The frame around a run's statements, as every procedure makes it.
    static Calls framed(Id method, const Calls& inner, DDLong context = 0, DDLong argument = 0) {
        Calls all = {{"createMethodServices", std::to_string(context)},
                     {"beginMethod", nameOf(method) + " context=" + std::to_string(context) +
                                         " argument=" + std::to_string(argument)}};
        all.insert(all.end(), inner.begin(), inner.end());
        all.push_back({"endMethod", "0"});
        return all;
    }

    std::unique_ptr<refhost::ReferenceHost> host_;
    std::unique_ptr<dtm::AttributeCalculation> ac_;
};

}  // namespace hostitems

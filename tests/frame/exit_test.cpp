// The process exits while a host thread is still inside a request: the exit handlers leave the
// module's tables alone, so the request finishes and the process ends normally. A program of
// its own, so that no table is made before the test registers its own exit handler.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "built_module.h"

namespace {

using dtm::Id;

// Holds the first value read of a request until it is let go.
class HoldingHost : public refhost::ReferenceHost {
public:
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        if (!held_.exchange(true)) {
            inside.store(true);
            inside.notify_all();
            letGo.wait(false);
        }
        return ReferenceHost::getVariableValue(context, variable);
    }

    std::atomic<bool> inside{false}, letGo{false};

private:
    std::atomic<bool> held_{false};
};

struct Scene {
    HoldingHost host;
    dtm::AttributeCalculation module;
    std::thread worker;
};

Scene* gScene = nullptr;  // lives to the process's end

// Registered before the module makes any table, so it runs after the exit handlers the
// module's tables would register: the held request goes on once those have run.
void letTheRequestFinish() {
    gScene->host.letGo.store(true);
    gScene->host.letGo.notify_all();
    gScene->worker.join();
}

[[noreturn]] void exitWithARequestInside() {
    std::atexit(letTheRequestFinish);
    gScene = new Scene;
    gScene->module.attachHost(&gScene->host);
    gScene->module.buildCatalogue();
    gScene->worker = std::thread([] {
        // Its validity reads two values; the second read asks the definitions again.
        CDDVariable variable(gScene->module.definition(Id::trans1_gas_type));
        gScene->module.calcVariableValidity(0, &variable);
        CDDVariable other(gScene->module.definition(Id::trans1_calibration_factor));
        gScene->module.calculateAttributes(0, &other);
    });
    gScene->host.inside.wait(false);
    std::exit(0);
}

TEST(ProcessExit, RequestInsideTheModuleFinishes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithARequestInside(), testing::ExitedWithCode(0), "");
}

}  // namespace

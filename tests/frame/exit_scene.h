// The process exits while a host thread is inside a request: the worker, held in the host's
// first value read, is let go only by an exit handler that runs after the module's own exit
// handlers. It then finishes the request and asks every export again; each answer must be
// whole, as nothing a request touches may be destroyed at exit.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "frame/interface.h"
#include "reference_host.h"

namespace exittest {

// The module's exports, linked in or resolved by name.
struct Exports {
    GetAttributeCalculationFn calculation;
    GetAttributeCalcDataCategoryFn dataCategories;
    GetInformationFn information;
    DllRegisterServerFn registerServer;
    DllUnregisterServerFn unregisterServer;
};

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

inline const CDDDefinition& definitionNamed(const refhost::ReferenceHost& host, const std::string& name) {
    for (DDLong id : host.prototypeOrder())
        if (const CDDObject* p = host.prototype(id); p->getcDefinition()->getName().str() == name)
            return *p->getcDefinition();
    std::fprintf(stderr, "no item %s\n", name.c_str());
    std::abort();
}

struct Scene {
    Exports exports;
    HoldingHost host;
    AttributeCalculationBase* module = nullptr;  // lives to the process's end, as the scene
    std::thread worker;
    std::string broken;  // the answers the worker found wrong
};

inline Scene* gScene = nullptr;

inline void expect(bool whole, const char* what) {
    if (!whole) gScene->broken += std::string(what) + "; ";
}

// The worker's part: a validity request held inside (its second read asks the definitions
// again), an attribute request, the data categories, then every text of the information
// object and self-registration.
inline void work() {
    Scene& s = *gScene;
    CDDVariable variable(definitionNamed(s.host, "trans1_gas_type"));
    s.module->calcVariableValidity(0, &variable);
    CDDVariable other(definitionNamed(s.host, "trans1_calibration_factor"));
    s.module->calculateAttributes(0, &other);
    expect(other.getAttributesAvailable() && other.label() && !other.label()->str().empty(), "attributes");
    const std::uint16_t* categories = nullptr;
    DDLong count = 0;
    s.exports.dataCategories(&categories, &count);
    expect(categories && count == 2820, "data categories");

    const std::unique_ptr<DeviceInformationBase> info(s.exports.information());
    expect(info->getManufacturerName().str() == "Varnholt", "manufacturer name");
    expect(info->getDeviceName().str() == "Veredo / 83 / PA / V1.01.xx", "device name");
    expect(info->getDescription().str() == "Flow (Mass)", "description");
    expect(info->getHelpFileName().str() == "REV11_152E_0001.html", "help file");
    expect(info->getVersionCaption().str() == "Version:", "version caption");
    expect(info->getModuleVersion().str() == "1.5.153.348", "module version");
    expect(info->getVersionString().str() == "1.0.1", "version string");
    expect(info->getTechnicalDescription().str() == "1:17;5418,0,1", "technical description");
    expect(info->getBuildTime().str() == "Wed Oct 21 16:38:05 2015", "build time");
    const std::string path = info->getModulePath().str(), base = info->getModuleBasePath().str();
    expect(!path.empty() && path.compare(0, base.size(), base) == 0, "module paths");
    expect(s.exports.registerServer() == 0, "registration");
    expect(s.exports.unregisterServer() == 0, "removal of the registration");
}

// Registered before the module registers any exit handler of its own, so it runs after them.
inline void letTheWorkerFinish() {
    if (!gScene) return;
    gScene->host.letGo.store(true);
    gScene->host.letGo.notify_all();
    gScene->worker.join();
    std::fputs(gScene->broken.empty() ? "every answer whole\n" : ("broken: " + gScene->broken + "\n").c_str(), stderr);
}

// The scene's module and a worker inside a request, then exit. The registry the worker writes
// is a file of the test's own.
[[noreturn]] inline void exitWithARequestInside(Exports exports, const std::string& registryFile) {
    ::setenv("DTM_REGISTRY_FILE", registryFile.c_str(), 1);
    gScene = new Scene{exports};
    gScene->module = exports.calculation();
    gScene->module->attachHost(&gScene->host);
    gScene->module->buildCatalogue();
    gScene->worker = std::thread(work);
    gScene->host.inside.wait(false);
    std::exit(0);
}

}  // namespace exittest

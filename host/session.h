// One run of the reference tool: the module loaded, the reference host attached and the
// catalogue built, as a host frame application does before it shows any item.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "module_loader.h"
#include "pa_device.h"
#include "reference_host.h"
#include "render_json.h"

namespace dtmhost {

struct Calculated {
    std::unique_ptr<CDDObject> object;
    std::optional<bool> valid;  // variables, menus and methods
};

class Session {
public:
    // Loads the module file; BadInput when it is missing or foreign.
    explicit Session(const std::string& modulePath);
    // Works with an attribute-calculation object of a module already in the process.
    explicit Session(std::unique_ptr<AttributeCalculationBase> calc);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    refhost::ReferenceHost& host() { return *host_; }
    AttributeCalculationBase& module() { return *calc_; }
    // The simulated device behind the host; it starts from the variables' defaults.
    refhost::PaDevice& device() { return *device_; }

    // An item by id or name; BadInput when the catalogue has none.
    DDLong resolveItem(const std::string& idOrName) const;
    // Applies "NAME=VALUE" settings; each value must suit the variable's calculated type. All
    // are checked before the first is stored; of a name given twice, the last value counts.
    void applySettings(const std::vector<std::string>& settings);
    // Sets the device's start values from "NAME=VALUE" presets, each in every field that a read
    // command maps the variable to; the value must suit the variable's calculated type, lie in
    // its range (signedness and size) and suit each field. All are checked before the first is
    // stored; of a name given twice, the last value counts. The image is made first, from the
    // defaults under the host's values so far, also when there are no presets.
    void presetDevice(const std::vector<std::string>& presets);

    // A fresh object of the item's kind from its prototype, with attributes calculated
    // and, for variables, menus and methods, its validity.
    Calculated calculate(DDLong id);
    // The validity answer alone; BadInput for an item without validity.
    bool validity(DDLong id);
    Json itemJson(DDLong id);
    std::unique_ptr<CDDMethod> methodObject(DDLong id);

private:
    void start();
    // A fresh copy of the variable with its attributes calculated, as a host learns a variable's
    // type and default; none outside the catalogue, or while its own calculation asks for it.
    std::unique_ptr<CDDVariable> calculatedVariable(const CDDDefinition& variable);
    const CDDObject& prototype(DDLong id) const;
    // "NAME=VALUE" assignments of variables, each value read as the variable's calculated type,
    // an integer also kept `inRange` of its size and signedness; `option` names them in errors.
    std::vector<std::pair<std::string, CDDCommonVariant>> parseAssignments(const std::vector<std::string>& assignments,
                                                                           const std::string& option, bool inRange);

    // Declared first, so that the module is unloaded last, after its own object (whose code is
    // the module's). What the host keeps of what the module handed over is made by the
    // object-model library and may outlive the unload.
    std::unique_ptr<LoadedModule> loaded_;
    std::unique_ptr<refhost::ReferenceHost> host_;
    std::unique_ptr<AttributeCalculationBase> calc_;
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
    std::map<std::string, DDLong, std::less<>> byName_;
    std::set<DDLong> calculationsInProgress_;
};

}  // namespace dtmhost

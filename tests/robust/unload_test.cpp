// A careful host unloads the module while it still holds what the module made or filled: the
// prototypes it kept and their clones, calculated objects of every kind, the sets it received
// and the texts the module returned. All of it stays the host's to read, copy and delete.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

#include "module_loader.h"
#include "reference_host.h"
#include "render_json.h"

namespace {

constexpr std::size_t kItemCount = 2819;

bool inProcess(const std::string& file) {
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);
    return handle != nullptr;
}

std::string viewOf(const CDDObject& object) { return dtmhost::itemJson(object).dump(); }

// Everything a host may read of a definition.
std::string viewOf(const CDDDefinition& d) {
    return std::to_string(d.getID()) + ' ' + d.getName().str() + ' ' + std::to_string(d.getKind());
}

std::vector<CStrPP> informationTexts(DeviceInformationBase& info) {
    CStrPP name("anything");
    return {info.getManufacturerName(), info.getDeviceName(),   info.getDescription(),
            info.getHelpFileName(),     info.getFunctionMenuName(14), info.getParameterNameList(),
            info.getParameterValue(name), info.getHostItemName(2),  info.getModuleBasePath(),
            info.getModulePath(),       info.getVersionCaption(),   info.getModuleVersion(),
            info.getVersionString(),    info.getTechnicalDescription(), info.getBuildTime()};
}

TEST(Unload, WhatTheHostKeptOutlivesTheModule) {
    const std::string file = DTM_MODULE_FILE;
    ASSERT_FALSE(inProcess(file));
    auto host = std::make_unique<refhost::ReferenceHost>();
    std::vector<std::unique_ptr<CDDObject>> kept;  // clones of every prototype, then every item calculated
    std::vector<CDDDefinition> definitions;
    std::vector<CStrPP> texts;
    {
        dtmhost::LoadedModule module(file);
        std::unique_ptr<AttributeCalculationBase> calc(module.getAttributeCalculation());
        calc->attachHost(host.get());
        // Collections as a host calculates them, so that menus find their members.
        host->collectionSource = [&](const CDDDefinition& d) -> std::optional<CDDCollection> {
            CDDCollection collection(d);
            calc->calculateAttributes(0, &collection);
            return collection;
        };
        calc->buildCatalogue();
        ASSERT_EQ(host->prototypeOrder().size(), kItemCount);
        for (DDLong id : host->prototypeOrder()) kept.emplace_back(host->prototype(id)->clone());
        for (DDLong id : host->prototypeOrder()) {
            std::unique_ptr<CDDObject> object(host->prototype(id)->clone());
            EXPECT_EQ(calc->calculateAttributes(0, object.get()), object.get());
            ASSERT_TRUE(object->getAttributesAvailable()) << id;
            definitions.push_back(object->getDefinition());
            texts.push_back(object->getcDefinition()->getName());
            kept.push_back(std::move(object));
        }
        std::unique_ptr<DeviceInformationBase> info(module.getInformation());
        for (CStrPP& text : informationTexts(*info)) texts.push_back(text);
        host->collectionSource = nullptr;
        calc->detachHost();
    }
    ASSERT_FALSE(inProcess(file)) << "the module was not unloaded";

    // The views read now are the ones a loaded module would have given: nothing differs.
    std::vector<std::string> views;
    for (const auto& object : kept) views.push_back(viewOf(*object));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::unique_ptr<CDDObject> clone(kept[i]->clone());
        ASSERT_EQ(viewOf(*clone), views[i]);
        if (const auto* variable = dynamic_cast<const CDDVariable*>(kept[i].get())) {
            CDDVariable copy(*variable);
            ASSERT_EQ(viewOf(copy), views[i]);
            copy = CDDVariable(variable->getDefinition());
            if (variable->getTypeInfo()) {
                const CDDType type(*variable->getTypeInfo());
                EXPECT_EQ(type.getCode(), variable->getTypeInfo()->getCode());
            }
        }
    }
    for (const CDDDefinition& d : definitions) {
        CDDDefinition copy = d;
        ASSERT_EQ(viewOf(copy), viewOf(d));
    }
    for (CStrPP& text : texts) {
        CStrPP copy = text;
        copy.AddStr("!");
        EXPECT_EQ(copy.str(), text.str() + "!");
        text.assignString(copy);
    }
    std::size_t sets = 0;
    for (const auto& [command, set] : host->transactionSets()) sets += !set.request.empty() + !set.reply.empty();
    EXPECT_GT(sets, 0u);
    std::size_t relations = 0;
    for (const auto& [variable, set] : host->dependentRelations()) relations += set.size();
    EXPECT_GT(relations, 0u);

    // Deleting all of it.
    kept.clear();
    definitions.clear();
    texts.clear();
    host.reset();
}

// Loaded where nothing of the library is yet, the module brings the library in; nothing it
// brings may bind to the module, or the module could not go.
TEST(Unload, ModuleGoesFromAProcessWithoutTheLibrary) {
    const char* argv[] = {UNLOAD_PROBE_PATH, DTM_MODULE_FILE, nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, UNLOAD_PROBE_PATH, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the module stayed loaded; 2: it did not load";
}

}  // namespace

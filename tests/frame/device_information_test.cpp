// The information object a host asks about the module, and the data-category table.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "frame_support.h"

namespace {

using dtm::Id;
using dtm::num;

// Wraps the object GetInformation returns, so each test owns it and deletes it on scope exit.
std::unique_ptr<DeviceInformationBase> information() { return std::unique_ptr<DeviceInformationBase>(GetInformation()); }

TEST(DeviceInformation, NumbersAsTheDeviceDeclaresThem) {
    struct Case {
        const char* name;
        // A pointer to a member getter, called through the object with .* in the loop below.
        DDLong (DeviceInformationBase::*get)();
        DDLong expected;
    };
    const Case cases[] = {
        {"InfoNumber1", &DeviceInformationBase::getInfoNumber1, 1},
        {"ManufacturerId", &DeviceInformationBase::getManufacturerId, 17},
        {"InfoNumber3", &DeviceInformationBase::getInfoNumber3, 101},
        {"InfoNumber4", &DeviceInformationBase::getInfoNumber4, 103},
        {"IdentNumber", &DeviceInformationBase::getIdentNumber, 5418},
        {"InfoNumber7", &DeviceInformationBase::getInfoNumber7, 102},
        {"InfoNumber8", &DeviceInformationBase::getInfoNumber8, 104},
        {"InfoNumber11", &DeviceInformationBase::getInfoNumber11, 1},
    };
    const auto info = information();
    // Dereferences the owned object and calls the case's getter on it. The case name is streamed
    // so a failure shows which getter is wrong.
    for (const Case& c : cases) EXPECT_EQ(((*info).*c.get)(), c.expected) << c.name;
}

TEST(DeviceInformation, TextsAsTheDeviceDeclaresThem) {
    struct Case {
        const char* name;
        CStrPP (DeviceInformationBase::*get)();
        const char* expected;
    };
    const Case cases[] = {
        {"ManufacturerName", &DeviceInformationBase::getManufacturerName, "Varnholt"},
        {"DeviceName", &DeviceInformationBase::getDeviceName, "Veredo / 83 / PA / V1.01.xx"},
        {"Description", &DeviceInformationBase::getDescription, "Flow (Mass)"},
        {"HelpFileName", &DeviceInformationBase::getHelpFileName, "REV11_152E_0001.html"},
        {"ParameterNameList", &DeviceInformationBase::getParameterNameList, ""},
        {"VersionCaption", &DeviceInformationBase::getVersionCaption, "Version:"},
        {"ModuleVersion", &DeviceInformationBase::getModuleVersion, "1.5.153.348"},
        {"VersionString", &DeviceInformationBase::getVersionString, "1.0.1"},
        {"TechnicalDescription", &DeviceInformationBase::getTechnicalDescription, "1:17;5418,0,1"},
        {"BuildTime", &DeviceInformationBase::getBuildTime, "Wed Oct 21 16:38:05 2015"},
    };
    const auto info = information();
    for (const Case& c : cases) EXPECT_EQ(((*info).*c.get)().str(), c.expected) << c.name;
}

// A code or index and the name expected for it. An empty expected string means the module gives no
// name for that code.
struct CodeCase {
    DDLong code;
    const char* expected;
};

// Includes gaps in the code ranges, unlisted codes such as 9999, and negative codes. INT32_MIN is
// written as -2147483647 - 1 because 2147483648 does not fit in an int literal.
const CodeCase kFunctionMenus[] = {
    {0, "Tab_s_ident_opunit_ONLINE"},
    {1, "Tab_s_ident_opunit_ONLINE"},
    {2, "DTM_online_root_menu"},
    {3, ""},
    {4, "Tab_s_ident_opunit_ONLINE"},
    {5, ""},
    {6, "DTM_observe_menu"},
    {7, ""},
    {8, "DTM_simulation_menu"},
    {9, "DTM_diagnosis_menu"},
    {10, ""},
    {13, ""},
    {14, "DTM_trend_menu"},
    {15, "__TRV__CommunicationMenu"},
    {16, ""},
    {10001, ""},
    {10002, ""},
    {10003, "Page_system_reset"},
    {10004, "OnlineDialog_write_locking"},
    {10005, ""},
    {10006, ""},
    {10007, "DTM_trend_menu"},
    {10008, ""},
    {9999, ""},
    {-1, ""},
    {-2147483647 - 1, ""},
};

TEST(DeviceInformation, FunctionMenuNamesByCode) {
    const auto info = information();
    for (const CodeCase& c : kFunctionMenus) EXPECT_EQ(info->getFunctionMenuName(c.code).str(), c.expected) << c.code;
}

// Every menu the host is sent to exists in the catalogue, except the host's own communication menu.
TEST(DeviceInformation, FunctionMenusAreCatalogueMenus) {
    // Codes with no name are skipped. The communication menu must not be found in the catalogue
    // (findItem gives 0), and every other name must be a catalogue menu.
    const auto info = information();
    for (const CodeCase& c : kFunctionMenus) {
        const std::string name = info->getFunctionMenuName(c.code).str();
        if (name.empty()) continue;
        const DDLong id = dtm::findItem(name);
        if (name == "__TRV__CommunicationMenu")
            EXPECT_EQ(id, 0);
        else
            EXPECT_EQ(dtm::itemKind(id), dtm::ItemKind::Menu) << name;
    }
}

TEST(DeviceInformation, HostItemNamesByIndex) {
    // Only indices 0 to 2 have names. -1 and 3 fall outside and give empty strings.
    const CodeCase cases[] = {
        {-1, ""}, {0, "__TRV__CommunicationMenu"}, {1, "__TRV__BusAddress"}, {2, "phys_tag_desc"}, {3, ""},
    };
    const auto info = information();
    for (const CodeCase& c : cases) EXPECT_EQ(info->getHostItemName(c.code).str(), c.expected) << c.code;
    // The index-2 name resolves through the catalogue to phys_tag_desc's id.
    EXPECT_EQ(dtm::findItem(info->getHostItemName(2).str()), num(Id::phys_tag_desc));
}

TEST(DeviceInformation, NoParameterHasAValue) {
    const auto info = information();
    // The empty name is included as well; every name gives an empty value.
    for (const char* name : {"", "DLLPATH", "Description", "x"}) {
        CStrPP n(name);
        EXPECT_EQ(info->getParameterValue(n).str(), "") << name;
        // Checks that asking for a value does not alter the CStrPP passed in.
        EXPECT_EQ(n.str(), name) << "the name is left as given";
    }
}

TEST(DeviceInformation, ObjectsAreIndependentAndAnswersAreCopies) {
    auto first = information();
    auto second = information();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The returned name is changed, and the first object is destroyed. The second object must
    // still answer with its own unchanged texts.
    CStrPP name = first->getDeviceName();
    name.AddStr(" changed");
    first.reset();
    EXPECT_EQ(second->getDeviceName().str(), "Veredo / 83 / PA / V1.01.xx");
    EXPECT_EQ(second->getFunctionMenuName(2).str(), "DTM_online_root_menu");
}

// ---- data categories ----

TEST(DataCategories, OneTableOfAllIdsWithTheThreeChannelDiagnostics) {
    const std::uint16_t* table = nullptr;
    DDLong count = 0;
    // Fills a pointer to the table and its length through out-parameters.
    GetAttributeCalcDataCategory(&table, &count);
    ASSERT_NE(table, nullptr);
    // 2820 entries, one per index 0 to 2819, so the table can be indexed directly by item id.
    ASSERT_EQ(count, 2820);

    const std::uint16_t* again = nullptr;
    DDLong againCount = 0;
    // A second call must hand back the same table pointer and count.
    GetAttributeCalcDataCategory(&again, &againCount);
    EXPECT_EQ(again, table);
    EXPECT_EQ(againCount, count);

    EXPECT_EQ(num(Id::func2_TOT_channel_new_DIAGNOSTIC), 2565);
    EXPECT_EQ(num(Id::func4_TOT_channel_new_DIAGNOSTIC), 2567);
    for (Id id : {Id::func2_TOT_channel_new_DIAGNOSTIC, Id::func3_TOT_channel_new_DIAGNOSTIC,
                  Id::func4_TOT_channel_new_DIAGNOSTIC})
        EXPECT_EQ(table[num(id)], 1) << num(id);
    // The neighbours on both sides, and everything else, are 0.
    EXPECT_EQ(table[num(Id::func2_TOT_channel_new_DIAGNOSTIC) - 1], 0);
    EXPECT_EQ(table[num(Id::func4_TOT_channel_new_DIAGNOSTIC) + 1], 0);
    // Only the three DIAGNOSTIC ids (2565 to 2567) hold 1, so a sum of exactly 3 proves every
    // other entry is 0. The uint16 values are summed into an int starting at 0.
    EXPECT_EQ(std::accumulate(table, table + count, 0), 3);
}

}  // namespace

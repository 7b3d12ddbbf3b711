/*
 * Answers the host's questions about the device with fixed numbers and with texts from the strings
 * table. It names function menus and host items by code, and it reports an empty parameter list
 * because the name table holds only its end entry. GetInformation is the export that creates the
 * object.
 */
#include <new>

#include "frame/helpers.h"
#include "frame/interface.h"
#include "frame/static_strings.h"

namespace dtm {

namespace {

// Name/value pairs for the host; this device has none, only the end entry.
const char* const kParameterNames[] = {""};
// Both tables end at the first empty name, and a value pairs with the name at the same index.
const char* const kParameterValues[] = {""};

// strCompare gives zero for equal texts; these wrappers turn that result into the two tests the
// list code needs.
bool textDiffers(const CStrPP& text, const char* literal) { return CStrPP::strCompare(text.textPtr(), literal) != 0; }
bool textEquals(const char* literal, const CStrPP& text) { return CStrPP::strCompare(literal, text.textPtr()) == 0; }

class DeviceInformation final : public DeviceInformationBase {
public:
    DDLong getInfoNumber1() override { return 1; }
    DDLong getManufacturerId() override { return 17; }
    DDLong getInfoNumber3() override { return 101; }
    DDLong getInfoNumber4() override { return 103; }
    CStrPP getManufacturerName() override { return strings::manufacturerName(); }
    DDLong getIdentNumber() override { return 5418; }
    DDLong getInfoNumber7() override { return 102; }
    DDLong getInfoNumber8() override { return 104; }
    CStrPP getDeviceName() override { return strings::deviceName(); }
    CStrPP getDescription() override { return strings::deviceDescription(); }
    DDLong getInfoNumber11() override { return 1; }
    CStrPP getHelpFileName() override { return strings::helpFileName(); }
    CStrPP getFunctionMenuName(DDLong code) override;
    CStrPP getParameterNameList() override;
    CStrPP getParameterValue(CStrPP& name) override;
    CStrPP getHostItemName(DDLong index) override;
    CStrPP getModuleBasePath() override { return strings::moduleBasePath(); }
    CStrPP getModulePath() override { return strings::modulePath(); }
    CStrPP getVersionCaption() override { return strings::versionCaption(); }
    CStrPP getModuleVersion() override { return strings::moduleVersion(); }
    CStrPP getVersionString() override { return strings::versionString(); }
    CStrPP getTechnicalDescription() override { return strings::technicalDescription(); }
    CStrPP getBuildTime() override { return strings::buildTime(); }
};

CStrPP DeviceInformation::getFunctionMenuName(DDLong code) {
    // Several codes share one menu name, and any code not listed gets an empty name.
    switch (code) {
    case 0:
    case 1:
    case 4: return CStrPP("Tab_s_ident_opunit_ONLINE");
    case 2: return CStrPP("DTM_online_root_menu");
    case 6: return CStrPP("DTM_observe_menu");
    case 8: return CStrPP("DTM_simulation_menu");
    case 9: return CStrPP("DTM_diagnosis_menu");
    case 14:
    case 10007: return CStrPP("DTM_trend_menu");
    case 15: return CStrPP("__TRV__CommunicationMenu");
    case 10003: return CStrPP("Page_system_reset");
    case 10004: return CStrPP("OnlineDialog_write_locking");
    default: return CStrPP("");
    }
}

CStrPP DeviceInformation::getParameterNameList() {
    CStrPP list("");
    // Names whose value is empty are left out, and a comma goes before every name but the first:
    // names a and b, each with a value, give "a,b".
    for (std::size_t i = 0; *kParameterNames[i]; ++i) {
        if (!*kParameterValues[i]) continue;
        if (textDiffers(list, "")) list = concatStrings(list, CStrPP(","));
        list = concatStrings(list, CStrPP(kParameterNames[i]));
    }
    return list;
}

CStrPP DeviceInformation::getParameterValue(CStrPP& name) {
    // Matches the exact text; a name that is not in the table answers an empty text.
    for (std::size_t i = 0; *kParameterNames[i]; ++i)
        if (textEquals(kParameterNames[i], name)) return CStrPP(kParameterValues[i]);
    return CStrPP("");
}

CStrPP DeviceInformation::getHostItemName(DDLong index) {
    // Any index other than 0, 1 or 2 answers an empty name.
    switch (index) {
    case 0: return CStrPP("__TRV__CommunicationMenu");
    case 1: return CStrPP("__TRV__BusAddress");
    case 2: return CStrPP("phys_tag_desc");
    default: return CStrPP("");
    }
}

}  // namespace
}  // namespace dtm

// Nothrow new gives null instead of throwing when allocation fails, so the host receives null
// rather than an exception across the C boundary.
extern "C" __attribute__((visibility("default"))) DeviceInformationBase* GetInformation() {
    return new (std::nothrow) dtm::DeviceInformation;
}

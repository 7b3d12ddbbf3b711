// Load-time state: the static strings, in the order they are built, and the application
// object, built last, which computes the module's own path.
#include "frame/static_strings.h"
#include "platform/module_path.h"

namespace dtm {
namespace {

CStrPP gManufacturerName("Varnholt");
CStrPP gDeviceName("Veredo / 83 / PA / V1.01.xx");
CStrPP gDeviceDescription("Flow (Mass)");
CStrPP gHelpFileName("REV11_152E_0001.html");
CStrPP gVersionCaption("Version:");
CStrPP gModuleVersion("1.5.153.348");
CStrPP gVersionString("1.0.1");
CStrPP gTechnicalDescription("1:17;5418,0,1");
CStrPP gBuildTime("Wed Oct 21 16:38:05 2015");
CStrPP gModuleBasePath;
CStrPP gModulePath;

class ModuleApp {
public:
    ModuleApp() { InitInstance(); }

    bool InitInstance() {
        const std::string loaded = platform::loadedModulePath(reinterpret_cast<const void*>(&gModulePath));
        // Paths on this platform have no drive prefix: the walk starts at the first separator.
        gModulePath = CStrPP(platform::longPathName(loaded, '/', 0, platform::posixFileSearch()));
        gModuleBasePath = gModulePath.Left(gModulePath.FindLast(CStrPP(".")));
        return true;
    }
};

ModuleApp gApp;

}  // namespace

namespace strings {
const CStrPP& manufacturerName() { return gManufacturerName; }
const CStrPP& deviceName() { return gDeviceName; }
const CStrPP& deviceDescription() { return gDeviceDescription; }
const CStrPP& helpFileName() { return gHelpFileName; }
const CStrPP& versionCaption() { return gVersionCaption; }
const CStrPP& moduleVersion() { return gModuleVersion; }
const CStrPP& versionString() { return gVersionString; }
const CStrPP& technicalDescription() { return gTechnicalDescription; }
const CStrPP& buildTime() { return gBuildTime; }
const CStrPP& moduleBasePath() { return gModuleBasePath; }
const CStrPP& modulePath() { return gModulePath; }
}  // namespace strings

}  // namespace dtm

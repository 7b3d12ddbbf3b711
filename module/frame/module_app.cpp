// Load-time state: the static strings, in the order they are built, and the application
// object, built last, which computes the module's own path.
#include "frame/lasting.h"
#include "frame/static_strings.h"
#include "platform/module_path.h"

namespace dtm {
namespace {

struct StaticStrings {
    CStrPP manufacturerName{"Varnholt"};
    CStrPP deviceName{"Veredo / 83 / PA / V1.01.xx"};
    CStrPP deviceDescription{"Flow (Mass)"};
    CStrPP helpFileName{"REV11_152E_0001.html"};
    CStrPP versionCaption{"Version:"};
    CStrPP moduleVersion{"1.5.153.348"};
    CStrPP versionString{"1.0.1"};
    CStrPP technicalDescription{"1:17;5418,0,1"};
    CStrPP buildTime{"Wed Oct 21 16:38:05 2015"};
    CStrPP moduleBasePath;
    CStrPP modulePath;
};

// Lasting like the tables: a host thread may still copy a text while the process exits.
Lasting<StaticStrings> gStrings([] { return StaticStrings{}; });

class ModuleApp {
public:
    ModuleApp() { InitInstance(); }

    bool InitInstance() {
        StaticStrings& s = gStrings.get();
        const std::string loaded = platform::loadedModulePath(reinterpret_cast<const void*>(&gStrings));
        // Paths on this platform have no drive prefix: the walk starts at the first separator.
        s.modulePath = CStrPP(platform::longPathName(loaded, '/', 0, platform::posixFileSearch()));
        s.moduleBasePath = s.modulePath.Left(s.modulePath.FindLast(CStrPP(".")));
        return true;
    }
};

ModuleApp gApp;

}  // namespace

namespace strings {
const CStrPP& manufacturerName() { return gStrings.get().manufacturerName; }
const CStrPP& deviceName() { return gStrings.get().deviceName; }
const CStrPP& deviceDescription() { return gStrings.get().deviceDescription; }
const CStrPP& helpFileName() { return gStrings.get().helpFileName; }
const CStrPP& versionCaption() { return gStrings.get().versionCaption; }
const CStrPP& moduleVersion() { return gStrings.get().moduleVersion; }
const CStrPP& versionString() { return gStrings.get().versionString; }
const CStrPP& technicalDescription() { return gStrings.get().technicalDescription; }
const CStrPP& buildTime() { return gStrings.get().buildTime; }
const CStrPP& moduleBasePath() { return gStrings.get().moduleBasePath; }
const CStrPP& modulePath() { return gStrings.get().modulePath; }
}  // namespace strings

}  // namespace dtm

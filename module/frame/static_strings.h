// The module's static strings, built at load; the two paths are set by start-up.
#pragma once

#include "dd/basics.h"

namespace dtm::strings {

const CStrPP& manufacturerName();
const CStrPP& deviceName();
const CStrPP& deviceDescription();
const CStrPP& helpFileName();
const CStrPP& versionCaption();
const CStrPP& moduleVersion();
const CStrPP& versionString();
const CStrPP& technicalDescription();
const CStrPP& buildTime();
const CStrPP& moduleBasePath();
const CStrPP& modulePath();

}  // namespace dtm::strings

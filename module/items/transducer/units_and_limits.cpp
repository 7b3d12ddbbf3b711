// Unit selectors for volume flow, temperature, mass flow and density, and the limits of the
// measuring ranges. A limit's attributes do not follow the selected unit.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/units.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// Every lower limit carries these texts and every upper limit the others, whatever the quantity.
constexpr auto kLowerLabel = "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  |es|Valor inicial mín. "sv;
// Shared by the lower limits of volume flow, mass flow, temperature and density, so editing it
// changes the help text of all four. Languages are separated by |de|, |fr|, |it| and |es|.
constexpr auto kLowerHelp = "Defines the minimum usable value for the measuring range (sensor).  |de|Bestimmt den min. nutzbaren Wert für den Meßbereich (Sensor).  |fr|Définit la valeur min. utilisable pour l'étendue de mesure (capteur).  |it|Determina il valore minimo utilizzabile per il campo di misura (trasduttore).  |es|Define el valor mínimo utilizable para el rango de medida (sensor)"sv;
// Used by every upper limit, in the same way kLowerLabel is used by every lower limit.
constexpr auto kUpperLabel = "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  |es|Valor final máx"sv;
// Paired with kUpperLabel on the same four upper limits.
constexpr auto kUpperHelp = "Defines the maximum usable value for the measuring range (sensor).  |de|Bestimmt den max. nutzbaren Wert für den Meßbereich (Sensor).  |fr|Définit la valeur max. utilisable pour l'étendue de mesure (capteur).  |it|Determina il valore massimo utilizzabile per il campo di misura.   (trasduttore).  |es|Determina el máximo valor utilizable para el rango de medida (sensor)."sv;

// clang-format off
constexpr Step kUnitsAndLimits[] = {
    item(Id::trans1_volume_flow_units),
        label(kUnitLabel), help(kEngineeringUnitHelp), cls(kContained), enumType(2, 0), defaultValue(v(1349)),
        enumerators(kVolumeFlowUnits), handling(Read, Write),
    // The volume flow limits are only read from the device.
    item(Id::trans1_volume_flow_lower_limit),
        label(kLowerLabel), help(kLowerHelp), cls(kClass11, kContained), floatType(-1), defaultValue(v(-26397.9)),
        handling(Read),
    item(Id::trans1_volume_flow_upper_limit),
        label(kUpperLabel), help(kUpperHelp), cls(kClass11, kContained), floatType(-1), defaultValue(v(26397.9)),
        handling(Read),
    item(Id::trans1_temperature_units),
        label("Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura"sv),
        help(kEngineeringUnitHelp), cls(kContained), enumType(2, 0), defaultValue(v(1001)),
        enumerators(kTemperatureUnits), handling(Read, Write),
    item(Id::trans1_mass_flow_units),
        label("Unit massflow  |de|Einheit Massefluss  |fr|Unité débit masse  |it|Unità portata massa"sv),
        help("Unit massflow"sv), cls(kContained), enumType(2, 0), defaultValue(v(1324)),
        enumerators(kMassFlowUnits), handling(Read, Write),
    item(Id::trans1_mass_flow_hi_limit),
        label(kUpperLabel), help(kUpperHelp), cls(kContained), floatType(-1), handling(Read, Write),
    item(Id::trans1_mass_flow_lo_limit),
        label(kLowerLabel), help(kLowerHelp), cls(kContained), floatType(-1), handling(Read, Write),
    // Integer defaults on float limits.
    item(Id::trans1_temperature_hi_limit),
        label(kUpperLabel), help(kUpperHelp), cls(kContained), floatType(-1), defaultValue(v(100)),
        handling(Read, Write),
    item(Id::trans1_temperature_lo_limit),
        label(kLowerLabel), help(kLowerHelp), cls(kContained), floatType(-1), defaultValue(v(0)),
        handling(Read, Write),
    item(Id::trans1_density_units),
        label("Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità"sv),
        help("Unit density"sv), cls(kContained), enumType(2, 0), defaultValue(v(1103)),
        enumerators(kDensityUnits), handling(Read, Write),
    item(Id::trans1_density_hi_limit),
        label(kUpperLabel), help(kUpperHelp), cls(kContained), floatType(-1), defaultValue(v(1)),
        handling(Read, Write),
    item(Id::trans1_density_lo_limit),
        label(kLowerLabel), help(kLowerHelp), cls(kContained), floatType(-1), defaultValue(v(0)),
        handling(Read, Write),
};
// clang-format on

}  // namespace

std::vector<ItemBinding> unitsAndLimits() { return bindSteps(kUnitsAndLimits); }

}  // namespace dtm::items::transducer

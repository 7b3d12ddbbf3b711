// The flow process parameters: calibration factor, low-flow cut-off, flow direction, zero
// point with its adjustment and unit, nominal size with its unit, measurement mode, and the
// mass flow unit procedure.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/units.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr Id kCalibrationFactorSync[] = {
    Id::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor,
    Id::method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor,
};
// The reverse of kOnValueSync in flow_conditioning.cpp.
constexpr Id kLowFlowCutoffSync[] = {Id::method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff};
// Runs after an edit of the flow direction and pairs it with trans1_install_direction_sensor.
constexpr Id kFlowDirectionSync[] = {Id::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor};
// The zero point item itself is read only. The item is the source for the copy to
// trans1_zero_point_qxv.
constexpr Id kZeroPointSync[] = {Id::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qxv};
// Attached as PreWrite, so it runs before the value is written, unlike every other sync in this
// file.
constexpr Id kZeroPointAdjustSync[] = {Id::method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust};
// Runs after the nominal size unit changes.
constexpr Id kDiameterReplace[] = {Id::method_Diameter_replace};

// The flow direction defaults to 0, Positive.
constexpr EnumRow kFlowDirections[] = {
    {0, "Positive  |de|Positiv"sv, ""sv},
    {1, "Negative  |de|Negativ"sv, ""sv},
};
// The third text gives the full unit name. The default value 1013 selects mm.
constexpr EnumRow kLengthUnits[] = {
    {1013, "mm"sv, "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros"sv},
    {1019, "in"sv, "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"sv},
};
// The measurement mode defaults to 1, Bidirectional.
constexpr EnumRow kMeasurementModes[] = {
    {0, "Unidirectional  |de|Unidirektional"sv, ""sv},
    {1, "Bidirectional  |de|Bidirektional"sv, ""sv},
};

// The calibration factor ranges from 0.1 to 9.9. It is writable only when trans1_status_access
// equals 2. Each edit runs two syncs, toward the positive k-factor and toward the k-factor. The
// low-flow cut-off has a lower bound of 0 and no upper bound. The cut-off and the flow direction
// carry no handling step. The zero point unit offers one enumerator, 1062 (mm/s), which is also
// its default. The nominal size defaults to 50, to match the length unit default of mm.
constexpr Step kParameters[] = {
    item(Id::trans1_calibration_factor),
        label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  |it|Fattore di compensazione  |es|Factor de compensación"sv),
        help("Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the manufacturer.  |de|Kompensationsfaktor für Durchflußsensorverstärkung, um die vom Hersteller   angegeben Durchflußanzeige einzustellen.  |fr|Facteur de compensation pour amplification du capteur de débit pour   régler l'indication de débit spécifiée par le constructeur.  |it|Fattore di compensazione per rinforzo trasduttore di portata, per   impostare l'indicazione di portata dichiarata dal produttore.  |es|Factor de compensación para la amplificación del sensor de caudal   a fin de graduar la indicación de caudal especificada por el fabricante."sv),
        cls(kContained), floatType(0), defaultValue(v(1.0)), minValue(v(0.1)), maxValue(v(9.9)),
        editFormat("8.6f"sv), displayFormat(".6f"sv),
        // Writable only at the service access level.
        resetHandlingStep(),
        If(Id::trans1_status_access, Cmp::Eq, 2), grant(Write), grant(Read),
        Else(), grant(Read),
        EndIf(),
        actions(Actions::PostEdit, kCalibrationFactorSync),
    item(Id::trans1_low_flow_cutoff),
        label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  |es|Supresión de flujo lento"sv),
        help("Low flow threshold value underneath which the transmitter indicates   zero flow.  |de|Untere Durchflußschaltschwelle, unterhalb der der Meßumformer keinen   Durchfluß anzeigt.  |fr|Limite inférieure de commutation de débit sous laquelle le transmetteur   affiche un débit nul.  |it|Limite di attivazione inferiore di portata al di sotto del quale   non viene mostrata alcuna portata.  |es|Umbral del caudal lento por debajo del cual el transductor de medida   indica caudal cero. "sv),
        cls(kContained), floatType(0), defaultValue(v(0.0)), minValue(v(0.0)),
        actions(Actions::PostEdit, kLowFlowCutoffSync),
    item(Id::trans1_flow_direction),
        label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  |es|Sentido del flujo"sv),
        help("Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.  |de|Stellt dem Meßwert Durchfluß ein positives oder negatives Vorzeichen voran.  |fr|Assigne un signe positif ou négatif à la valeur de mesure du débit.  |it|Pone davanti al valore di misura della portata il segno positivo   o negativo.  |es|Asigna un signo positivo a negativo al valor medido de la velocidad de flujo"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kFlowDirections),
        actions(Actions::PostEdit, kFlowDirectionSync),
    item(Id::trans1_zero_point),
        label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  |es|Offset punto cero"sv),
        help("Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no flow condition.  |de|Spezifiziert die Nullpunktkompensation, so das ein tatsächlicher   Nulldurchfluß erkannt wird.  |fr|Spécifie la compensation du point zéro de sorte qu'un débit nul réel   est identifié.  |it|Specifica la compensazione del punto zero, cosicchè viene individuato   un reale flusso zero.  |es|Especifica la compensación punto cero para permitir la detección   de un caudal efectivamente nulo."sv),
        // Integer bounds on a float variable, as the device reports them.
        cls(kContained), floatType(0), minValue(v(-1000)), maxValue(v(1000)), displayFormat("4.3f"sv),
        handling(Read),
        actions(Actions::PostEdit, kZeroPointSync),
    item(Id::trans1_zero_point_adjust),
        label("Zeropoint adjust  |de|Nullpunkt abgl."sv),
        help(" trans_zeropoint_adjust_help"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(1)), enumerators(kStartOrAbort),
        handling(Read, Write),
        actions(Actions::PreWrite, kZeroPointAdjustSync),
    item(Id::trans1_zero_point_units),
        label(kUnitLabel), help(kEngineeringUnitHelp),
        cls(kContained), enumType(2, 0), defaultValue(v(1062)),
        enumerator(1062, "mm/s"sv, "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  |it|Millimetri al secondo  |es|Milimetros por segundo"sv),
        handling(Read, Write),
    item(Id::trans1_nominal_size),
        label("Nominal size  |de|Istwert Durchmesser"sv),
        help("Ideal size of the measuring pipe, or process pipe size for insertion type flow transmitter.  |de|Ideale Grösse der Messröhre, oder Arbeitsröhrengrösse des eingesetzten Durchflussmessers."sv),
        cls(kContained), floatType(-1), defaultValue(v(50.0)), handling(Read, Write),
    item(Id::trans1_nominal_size_units),
        label("Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza"sv),
        help("Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow transmitter.  |de|Die Einheit für die ideale Größe des Meßrohrs, oder Größe des Prozessrohrs   für Einsteckdurchflußmeßumformer.  |fr|Unité pour la taille idéale du tuyau de mesure, ou taille du tuyau   de processus pour le transmetteur de débit insérable.  |it|Grandezza ideale del tubo di misurazione oppure grandezza del tubo   di processo per trasduttori di misura portata a innesto.  |es|Unidad-Diámetro nominal: tamaño ideal del tubo medidor o tamaño del   tubo de proceso para el transductor de medida enchufable"sv),
        cls(kContained), enumType(2, 0), defaultValue(v(1013)), enumerators(kLengthUnits), handling(Read, Write),
        actions(Actions::PostEdit, kDiameterReplace),
    item(Id::trans1_measurement_mode),
        label("Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo"sv),
        help("Mode of flow measurement, either unidirectional or bidirectional   measurement.  |de|Art der Durchflußmessung, unidirektionale oder bidirektionale Messung.  |fr|Type de mesure de débit, mesure unidirectionnelle ou bidirectionnelle.  |it|Tipo di misurazione della portata, unidirezionale o bidirezionale.  |es|Modo de medición de caudal, bien unidireccional o bidireccional. "sv),
        cls(kContained), enumType(1, 0), defaultValue(v(1)), enumerators(kMeasurementModes), handling(Read, Write),
};

// Named by no action list or menu: the host runs it by its id alone. It has no statements.
constexpr MethodRow kMethods[] = {
    {.id = Id::mass_flow_units_sync, .label = ""sv},
};
// clang-format on

}  // namespace

// Binds the parameter items first, then the one method row. That row has an empty label and binds
// mass_flow_units_sync.
std::vector<ItemBinding> flowParameters() { return concat({bindSteps(kParameters), bindMethods(kMethods)}); }

}  // namespace dtm::items::transducer

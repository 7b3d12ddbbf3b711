// Unit tables of the transducer's unit selectors: PA profile unit codes (below 32768) and
// the device's own codes (32768 upward). Description: the unit symbol; help: its long name.
// Rows stand in the order the device lists them, not sorted by code.
#pragma once

#include "items/forms/steps.h"

namespace dtm::items::shared {

using forms::EnumRow;
using namespace std::string_view_literals;

// clang-format off

inline constexpr auto kUnitLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad"sv;

// The help of the unit selectors of the digital value's engineering unit.
inline constexpr auto kEngineeringUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  |de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  |fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue de mesure   supérieure.  |it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione.  |es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, límite inferior y límite superior del rango   de medida."sv;

// Volume flow: 38 profile codes and 47 own codes (32788 to 32790 do not exist).
inline constexpr EnumRow kVolumeFlowUnits[] = {
    {1511, "cm³/s"sv, "Cubic centimeter per second  |de|Kubikzentimeter pro Sekunde  |fr|Centimètres cube par seconde  |it|Centimetri cubi al secondo  |es|Centímetros cúbicos por segundo"sv},
    {1512, "cm³/min"sv, "Cubic centimeter per minute  |de|Kubikzentimeter pro Minute  |fr|Centimètres cube par minute  |it|Centimetri cubi al minuto  |es|Centímetros cúbicos por minuto"sv},
    {1513, "cm³/h"sv, "Cubic centimeter per hour  |de|Kubikzentimeter pro Stunde  |fr|Centimètres cube par heure  |it|Centimetri cubi all'ora  |es|Centímetros cúbicos por hora"sv},
    {1514, "cm³/d"sv, "Cubic centimeter per day  |de|Kubikzentimeter pro Tag  |fr|Centimètres cube par jour  |it|Centimetri cubi al giorno  |es|Centímetros cúbicos por día"sv},
    {32768, "dm³/s"sv, "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  |sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"sv},
    {32769, "dm³/min"sv, "cubic decimeter per minute  |de|Kubikdezimeter pro Minute  |fr|Décimètres cube par minute  |sp|Decímetros cúbicos por minuto  |it|Decimetro cubo al minuto"sv},
    {32770, "dm³/h"sv, "cubic decimeter per hour  |de|Kubikdezimeter pro Stunde  |fr|Décimètres cube par heure  |sp|Decímetros cúbicos por hora  |it|Decimetro cubo all'ora"sv},
    {32771, "dm³/d"sv, "cubic decimeter per day  |de|Kubikdezimeter pro Tag  |fr|Décimètres cube par jour  |sp|Decímetros cúbicos por día  |it|Decimetro cubo al giorno"sv},
    {1347, "m³/s"sv, "Cubic meter per second  |de|Kubikmeter pro Sekunde  |fr|Mètres cube par seconde  |it|Metri cubi al secondo  |es|Metros cúbicos por segundo"sv},
    {1348, "m³/min"sv, "Cubic meter per minute  |de|Kubikmeter pro Minute  |fr|Mètres cube par minute  |it|Metri cubi al minuto  |es|Metros cúbicos por minuto"sv},
    {1349, "m³/h"sv, "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètres cube par heure  |it|Metri cubi all'ora  |es|Metros cúbicos por hora"sv},
    {1350, "m³/d"sv, "Cubic meter per day  |de|Kubikmeter pro Tag  |fr|Mètres cube par jour  |it|Metri cubi al giorno  |es|Metros cúbicos por día"sv},
    {32815, "ml/s"sv, "Milliliters per second  |de|Milliliter pro Sekunde  |fr|Millilitres par seconde  |sp|Mililitros por segundo  |it|Millilitri al secondo"sv},
    {32816, "ml/min"sv, "Milliliters per minute  |de|Milliliter pro Minute  |fr|Millilitres par minute  |sp|Mililitros por minuto  |it|Millilitri al minuto"sv},
    {32817, "ml/h"sv, "Milliliters per hour  |de|Milliliter pro Stunde  |fr|Millilitres par heure  |sp|Mililitros por hora  |it|Millilitri all'ora"sv},
    {1355, "ml/d"sv, "Milliliters per day  |de|Milliliter pro Tag  |fr|Millilitres par jour  |sp|Mililitros por día  |it|Millilitri al giorno"sv},
    {1351, "l/s"sv, "Liter per second  |de|Liter pro Sekunde  |fr|Litres par seconde  |it|Litri al secondo  |es|Litros por segundo"sv},
    {1352, "l/min"sv, "Liter per minute  |de|Liter pro Minute  |fr|Litres par minute  |it|Litri al minuto  |es|Litros por minuto"sv},
    {1353, "l/h"sv, "Liter per hour  |de|Liter pro Stunde  |fr|Litres par heure  |it|Litri all'ora  |es|Litros por hora"sv},
    {1354, "l/d"sv, "Liter per day  |de|Liter pro Tag  |fr|Litres par jour  |it|Litri al giorno  |es|Litros por día"sv},
    {32776, "hl/s"sv, "Hectoliters per second  |de|Hektoliter pro Sekunde  |fr|Hectolitres par seconde  |sp|Hectolitros por segundo  |it|Ettolitri al secondo"sv},
    {32777, "hl/min"sv, "Hectoliters per minute  |de|Hektoliter pro Minute  |fr|Hectolitres par minute  |sp|Hectolitros por minuto  |it|Ettolitri al minuto"sv},
    {32778, "hl/h"sv, "Hectoliters per hour  |de|Hektoliter pro Stunde  |fr|Hectolitres par heure  |sp|Hectolitros por hora  |it|Ettolitri all'ora"sv},
    {32779, "hl/d"sv, "Hectoliters per day  |de|Hektoliter pro Tag  |fr|Hectolitres par jour  |sp|Hectolitros por día  |it|Ettolitri al giorno"sv},
    {32772, "Ml/s"sv, "megaliters per second  |de|Megaliter pro Sekunde  |fr|Mégalitres par seconde  |sp|Megalitros por segundo  |it|Megalitri al secondo"sv},
    {32773, "Ml/min"sv, "megaliter per minute  |de|Megaliter pro Minute  |fr|Mégalitres par minute  |sp|Megalitros por minuto  |it|Megalitri al minuto"sv},
    {32774, "Ml/h"sv, "megaliter per hour  |de|Megaliter pro Stunde  |fr|Mégalitres par heure  |sp|Megalitros por hora  |it|Megalitri all'ora"sv},
    {32775, "Ml/d"sv, "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitres par jour  |sp|Megalitros por día  |it|Megalitri al giorno"sv},
    {32780, "cc/s"sv, "cubic centimeter per second  |de|Kubikzentimeter pro Sekunde  |fr|Centimètres cube par seconde  |sp|Centímetros cúbicos por segundo  |it|Centimetro cubo al secondo"sv},
    {32781, "cc/min"sv, "cubic centimeter per minute  |de|Kubikzentimeter pro Minute  |fr|Centimètres cube par minute  |sp|Centímetros cúbicos por minuto  |it|Centimetro cubo al minuto"sv},
    {32782, "cc/h"sv, "cubic centimeter per hour  |de|Kubikzentimeter pro Stunde  |fr|Centimètres cube par heure  |sp|Centímetros cúbicos por hora  |it|Centimetro cubo all'ora"sv},
    {32783, "cc/d"sv, "cubic centimeter per day  |de|Kubikzentimeter pro Tag  |fr|Centimètres cube par jour  |sp|Centímetros cúbicos por día  |it|Centimetro cubo al giorno"sv},
    {32784, "af/s"sv, "Acre foot/sec"sv},
    {32785, "af/min"sv, "Acre foot/min"sv},
    {32786, "af/h"sv, "Acre foot/h"sv},
    {32787, "af/d"sv, "Acre foot/d"sv},
    {1356, "ft³/s"sv, "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al secondo   |es|Pies cúbicos por segundo"sv},
    {1357, "ft³/min"sv, "Cubic feet per minute  |de|Kubikfuss pro Minute  |fr|Pieds cube par minute  |it|Piedi cubi al minuto  |es|Pies cúbicos por minuto"sv},
    {1358, "ft³/h"sv, "Cubic feet per hour  |de|Kubikfuss pro Stunde  |fr|Pieds cube par heure  |it|Piedi cubi all'ora  |es|Pies cúbicos por hora"sv},
    {1359, "ft³/d"sv, "Cubic feet per day  |de|Kubikfuss pro Tag  |fr|Pieds cube par jour  |it|Piedi cubi al giorno  |es|Pies cúbicos por día"sv},
    {32791, "ozf/s"sv, "fluid ounce/sec"sv},
    {32792, "ozf/min"sv, "fluid ounce/min"sv},
    {32793, "ozf/h"sv, "fluid ounce/h"sv},
    {32794, "ozf/d"sv, "fluid ounce/d"sv},
    {1362, "US gal/s"sv, "US gallon per second  |de|US Gallonen pro Sekunde  |fr|Gallons US par seconde  |it|Galloni USA al secondo  |es|Galones US por segundo"sv},
    {1363, "US gal/min"sv, "US gallon per minute  |de|US Gallonen pro Minute  |fr|Gallons US par minute  |it|Galloni USA al minuto  |es|Galones US por minuto"sv},
    {1364, "US gal/h"sv, "US gallon per hour  |de|US Gallonen pro Stunde  |fr|Gallons US par heure  |it|Galloni USA all'ora  |es|Galones US por hora"sv},
    {1365, "US gal/d"sv, "US gallon per day  |de|US Gallonen pro Tag  |fr|Gallons US par jour  |it|Galloni USA al giorno  |es|Galones US por día"sv},
    {1451, "US Mgal/s"sv, "Mega US gallon per second  |de|Mega US Gallonen pro Sekunde  |fr|Mégagallons US par seconde  |it|Megagalloni USA al secondo  |es|Megagalones US/segundo"sv},
    {1455, "US Mgal/min"sv, "Mega US gallon per minute  |de|Mega US Gallonen pro Minute  |fr|Mégagallons US par minute  |it|Megagalloni USA al minuto  |es|Megagalones US/minuto"sv},
    {1459, "US Mgal/h"sv, "Mega US gallon per hour  |de|Milli US Gallonen pro Stunde  |fr|Milligallons US par heure  |it|Megagalloni USA all'ora  |es|Megagalones US/hora"sv},
    {1366, "US Mgal/d"sv, "Mega US gallon per day  |de|Mega US Gallonen pro Tag  |fr|Mégagallons US par jour  |it|Megagalloni USA al giorno  |es|Megagalones US/día"sv},
    {1371, "US bbl/s NORM."sv, "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US Gallonen  |fr|Barils par seconde ; 1 bbl = 42 gallons US  |it|Barile al secondo; 1 bbl = 42 US gallons  |es|Barril/segundo, 1 bbl = 42 galones US"sv},
    {1372, "US bbl/min NORM."sv, "Barrel per minute  |de|Barrel pro Minute  |fr|Barils par minute  |it|Barile al minuto  |es|Barril/minuto"sv},
    {1373, "US bbl/h NORM."sv, "Barrel per hour  |de|Barrel pro Stunde  |fr|Barils par heure  |it|Barile all'ora  |es|Barril/hora"sv},
    {1374, "US bbl/d NORM."sv, "Barrel per day  |de|Barrel pro Tag  |fr|Barils par jour  |it|Barile al giorno  |es|Barril/día"sv},
    {32795, "US bbl/s BEER"sv, "US barrel/sec (beer)"sv},
    {32796, "US bbl/min BEER"sv, "US barrel/min (beer)"sv},
    {32797, "US bbl/h BEER"sv, "US barrel/h (beer)"sv},
    {32798, "US bbl/d BEER"sv, "US barrel/d (beer)"sv},
    {32799, "US bbl/s PETR."sv, "US barrel/sec (petrochemicals)"sv},
    {32800, "US bbl/min PETR."sv, "US barrel/min (petrochemicals)"sv},
    {32801, "US bbl/h PETR."sv, "US barrel/h (petrochemicals)"sv},
    {32802, "US bbl/d PETR."sv, "US barrel/d (petrochemicals)"sv},
    {32803, "US bbl/s TANK"sv, "US barrel/sec (filling tanks)"sv},
    {32804, "US bbl/min TANK"sv, "US barrel/min (filling tanks)"sv},
    {32805, "US bbl/h TANK"sv, "US barrel/h (filling tanks)"sv},
    {32806, "US bbl/d TANK"sv, "US barrel/d (filling tanks)"sv},
    {1367, "Imp gal/s"sv, "Imperial gallon per second  |de|Imperial Gallonen pro Sekunde  |fr|Gallons impériaux par seconde  |it|Galloni imperiali al secondo  |es|Galones imperiales por segundo"sv},
    {1368, "Imp gal/min"sv, "Imperial gallon per minute  |de|Imperial Gallonen pro Minute  |fr|Gallons impériaux par minute  |it|Galloni imperiali al minuto  |es|Galones imperiales por minuto"sv},
    {1369, "Imp gal/h"sv, "Imperial gallon per hour  |de|Imperial Gallonen pro Stunde  |fr|Gallons impériaux par heure  |it|Galloni imperiali all'ora  |es|Galones imperiales por hora"sv},
    {1370, "Imp gal/d"sv, "Imperial gallon per day  |de|Imperial Gallonen pro Tag  |fr|Gallons impériaux par jour  |it|Galloni imperiali al giorno  |es|Galones imperiales por día"sv},
    {1466, "Imp Mgal/s"sv, "Mega imperial gallon per second  |fr|Mégagallons impériaux par seconde  |it|Megagalloni imperiali al secondo  |es|Megagalones imperiales/segundo"sv},
    {1470, "Imp Mgal/min"sv, "Mega imperial gallon per minute  |fr|Mégagallons impériaux par minute  |it|Megagalloni imperiali al minuto  |es|Megagalones imperiales/minuto"sv},
    {1474, "Imp Mgal/h"sv, "Mega imperial gallon per hour  |fr|Mégagallons impériaux par minute  |it|Megagalloni imperiali all'ora  |es|Megagalones imperiales/hora"sv},
    {1478, "Imp Mgal/d"sv, "Mega imperial gallon per day  |fr|Mégagallons impériaux par jour  |it|Megagalloni imperiali al giorno  |es|Megagalones imperiales/día"sv},
    {32807, "Imp bbl/s BEER"sv, "Imp barrel/sec (beer)"sv},
    {32808, "Imp bbl/min BEER"sv, "Imp barrel/min (beer)"sv},
    {32809, "Imp bbl/h BEER"sv, "Imp barrel/h (beer)"sv},
    {32810, "Imp bbl/d BEER"sv, "Imp barrel/d (beer)"sv},
    {32811, "Imp bbl/s PETR."sv, "Imp barrel/sec (petrochemicals)"sv},
    {32812, "Imp bbl/min PETR."sv, "Imp barrel/min (petrochemicals)"sv},
    {32813, "Imp bbl/h PETR."sv, "Imp barrel/h (petrochemicals)"sv},
    {32814, "Imp bbl/d PETR."sv, "Imp barrel/d (petrochemicals)"sv},
    {1998, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"sv, ""sv},
};

// Flow rates in normal cubic metres: the corrected volume flow block adds them to its units,
// and the corrected volume flow unit offers them first.
inline constexpr EnumRow kNormCubicMetreUnits[] = {
    {1522, "Nm³/s"sv, " unit_1522_help"sv},
    {1523, "Nm³/min"sv, " unit_1523_help"sv},
    {1524, "Nm³/h"sv, " unit_1524_help"sv},
    {1525, "Nm³/d"sv, " unit_1525_help"sv},
};

// Temperature: four profile codes and no device codes. The rows run K, °C, °F, °R, which here is
// also ascending code order, 1000 to 1003. As in the other tables, each row is code, symbol and
// multilingual help. The help for °C states that a difference of 1 °C equals a difference of 1 K.
inline constexpr EnumRow kTemperatureUnits[] = {
    {1000, "K"sv, "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"sv},
    {1001, "°C"sv, "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  |fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  |es|Grado Celsius; delta T 1°C = delta T 1K"sv},
    {1002, "°F"sv, "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  |es|Grados Fahrenheit"sv},
    {1003, "°R"sv, "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  |it|Gradi Rankine  |es|Grados Rankine"sv},
};

// Mass flow: the own ounce codes stand between t/d and lb/s.
inline constexpr EnumRow kMassFlowUnits[] = {
    {1318, "g/s"sv, "Gram per second  |de|Gramm pro Sekunde  |fr|Grammes par seconde  |it|Grammi al secondo  |es|Gramo/segundo"sv},
    {1319, "g/min"sv, "Gram per minute  |de|Gramm pro Minute  |fr|Grammes par minute  |it|Grammi al minuto  |es|Gramo/minuto"sv},
    {1320, "g/h"sv, "Gram per hour  |de|Gramm pro Stunde  |fr|Grammes par heure  |it|Grammi all'ora  |es|Gramo/hora"sv},
    {1321, "g/d"sv, "Gram per day  |de|Gramm pro Tag  |fr|Gramme par jour  |it|Grammi al giorno  |es|Gramo/día"sv},
    {1322, "kg/s"sv, "Kilogram per second  |de|Kilogramm pro Sekunde  |fr|Kilogrammes par seconde  |it|Chilogrammo al secondo  |es|Kilogramos por segundo"sv},
    {1323, "kg/min"sv, "Kilogram per minute  |de|Kilogramm pro Minute  |fr|Kilogrammes par minute  |it|Chilogrammo al minuto  |es|Kilogramos por minuto"sv},
    {1324, "kg/h"sv, "Kilogram per hour  |de|Kilogramm pro Stunde  |fr|Kilogrammes par heure  |it|Chilogrammo all'ora  |es|Kilogramos por hora"sv},
    {1325, "kg/d"sv, "Kilogram per day  |de|Kilogramm pro Tag  |fr|Kilogrammes par jour  |it|Chilogrammo al giorno  |es|Kilogramo/día"sv},
    {1326, "t/s"sv, "Metric ton per second; 1 t = 1000 kg  |de|Metrische Tonnen pro Sekunden; 1 t = 1000 kg  |fr|Tonne métrique par seconde ; 1 t = 10³ kg  |it|Tonnellate metriche al secondo;1 t = 10³ kg  |es|Tonelada métrica/segundo; 1 t = 1000 kg"sv},
    {1327, "t/min"sv, "Metric ton per minute; 1 t = 1000 kg  |de|Metrische Tonne pro Minute; 1 t = 1000 kg  |fr|Tonnes métriques par minute  |it|Tonnellate metriche al minuto  |es|Tonelada métrica por minuto; 1 t = 1000 kg"sv},
    {1328, "t/h"sv, "Metric ton per hour; 1 t = 1000 kg  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg  |fr|Tonnes métriques par heure  |it|Tonnellate metriche all'ora  |es|Tonelada métrica por hora; 1 t = 1000 kg"sv},
    {1329, "t/d"sv, "Metric ton per day  |de|Metrische Tonne pro Tag  |fr|Tonnes métriques par jour  |it|Tonnellate metriche al giorno  |es|Tonelada métrica por día"sv},
    {33024, "oz/s (US)"sv, "ounce per second (US)"sv},
    {33025, "oz/min (US)"sv, "ounce per minute (US)"sv},
    {33026, "oz/h (US)"sv, "ounce per hour (US)"sv},
    {33027, "oz/d (US)"sv, "ounce per day (US)"sv},
    {1330, "lb/s"sv, "Pound per second  |de|Pfund pro Sekunde  |fr|Livres par seconde  |it|Libbre al secondo  |es|Libras por segundo"sv},
    {1331, "lb/min"sv, "Pound per minute  |de|Pfund pro Minute  |fr|Livres par minute  |it|Libbre al minuto  |es|Libras por minuto"sv},
    {1332, "lb/h"sv, "Pound per hour  |de|Pfund pro Stunde  |fr|Livres par heure  |it|Libbre all' ora  |es|Libras por hora"sv},
    {1333, "lb/d"sv, "Pound per day  |de|Pfund pro Tag  |fr|Livres par jour  |it|Libbre al giorno  |es|Libra/día"sv},
    {1334, "ton/s"sv, "ton per second (US)"sv},
    {1335, "ton/min"sv, "ton per minute (US)"sv},
    {1336, "ton/h"sv, "ton per hour (US)"sv},
    {1337, "ton/d"sv, "ton per day (US)"sv},
};

// Density: 20 rows, 6 of them profile codes (1097, 1099, 1100, 1103, 1107, 1108) and 14 of them
// the device's own codes from 34817 upward. The own codes skip 34818 to 34820 and 34827 to 34828,
// so no row carries those values. Device order mixes the two ranges: g/cm³ (1100) comes first,
// then g/cc (34817), then kg/dm³ (1099). For the SD, SG and barrel or imperial gallon rows, the
// help only repeats the symbol.
inline constexpr EnumRow kDensityUnits[] = {
    {1100, "g/cm³"sv, "Grams per cubic centimeter  |de|Gramm pro Kubikzentimeter  |fr|Grammes par centimètre cube  |it|Grammi per centimetro cubo  |es|Gramos por centímetro cúbico"sv},
    {34817, "g/cc"sv, "gram per cc"sv},
    {1099, "kg/dm³"sv, "Kilograms per cubic decimeter  |de|Kilogramm pro Kubikdezimeter  |fr|Kilogrammes par décimètre cube  |it|Chilogrammi per decimetro  |es|Kilogramos/decímetro cúbico"sv},
    {1103, "kg/L"sv, "Kilograms per liter  |de|Kilogramm pro Liter  |fr|Kilogrammes par litre  |it|Chilogrammi per litro  |es|Kilogramos por litro"sv},
    {1097, "kg/m³"sv, "Kilograms per cubic meter  |de|Kilogramm pro Kubikmeter  |fr|Kilogrammes par mètre cube  |it|Chilogrammi per metro cubo  |es|Kilogramos por metro cúbico"sv},
    {34821, "SD 4°C"sv, "SD 4°C"sv},
    {34822, "SD 15°C"sv, "SD 15°C"sv},
    {34823, "SD 20°C"sv, "SD 20°C"sv},
    {34824, "SG 4°C"sv, "SG 4°C"sv},
    {34825, "SG 15°C"sv, "SG 15°C"sv},
    {34826, "SG 20°C"sv, "SG 20°C"sv},
    {1107, "lb/ft³"sv, "Pounds per cubic foot  |de|Pfund pro Kubikfuß  |fr|Livres par pied cube  |it|Grammi per piede cubo  |es|Libras/pie cúbico"sv},
    {1108, "lb/gal"sv, "Pounds per US gallon  |de|Pfund pro Kubikgallone  |fr|Livre par gallon US  |it|Libbre per gallone USA  |es|Libras/galón US"sv},
    {34829, "lb/US bbl NORM"sv, "lb/US bbl NORM"sv},
    {34830, "lb/US bbl BEER"sv, "lb/US bbl BEER"sv},
    {34831, "lb/US bbl PETR"sv, "lb/US bbl PETR"sv},
    {34832, "lb/US bbl TANK"sv, "lb/US bbl TANK"sv},
    {34833, "lb/imp.gal"sv, "lb/imp.gal"sv},
    {34834, "lb/imp.bbl BEER"sv, "lb/imp.bbl BEER"sv},
    {34835, "lb/imp.bbl PETR"sv, "lb/imp.bbl PETR"sv},
};

// clang-format on

}  // namespace dtm::items::shared

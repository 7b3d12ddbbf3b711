// Device parameters added late to the blocks: the transducer's overvoltage time and the
// physical block's product designation.
#include "items/device/device_items.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr std::array kItems = {
    item(Id::trans1_shot_time),
        label("Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia"sv),
        help("Overvoltage time"sv), cls(kContained), floatType(0), defaultValue(v(1)),
        minValue(v(0.0)), maxValue(v(100.0)), constantUnit("ms"sv), handling(Read, Write),
    item(Id::phys_device_id),
        label("Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  |es|Nombre del aparato"sv),
        help("References the type of Field Device, usually an advertised model   number, that is unique to a single manufacturer.  |de|Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird.  |fr|Type de l'appareil de terrain, généralement une désignation de type   connue, utilisée par un seul fabricant.  |it|Indica il tipo di apparecchio di campo, si tratta di solito di una   denominazione tipologica conosciuta, che viene utilizzata solamente   da un costruttore.  |es|Tipo del aparato de campo, generalmente un identificador de tipo   conocido que se utiliza por un sólo fabricante."sv),
        cls(kContained), stringType(16), defaultValue(v("VEREDO 83 PBUS"sv)), handling(Read),
};
// clang-format on

}  // namespace

// Binds the two items of kItems. The step list is flat: each property step after an item(...)
// belongs to that item until the next item(...) starts. The overvoltage time is a read-write float
// kept between 0 and 100, shown in ms, with 1 as its default. The product designation is a
// read-only string of size 16. Label and help texts carry their translations inline, each after
// its |de|, |fr|, |it| or |es| marker, and the overvoltage label has no |es| part.
std::vector<ItemBinding> lateParameters() { return bindSteps(kItems); }

}  // namespace dtm::items::device

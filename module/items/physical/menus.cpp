// The physical block's diagnosis and reset pages and its identification tabs.
#include "items/forms/forms.h"
#include "items/physical/ident_tabs.h"
#include "items/physical/physical_items.h"
#include "items/shared/config_tabs.h"

namespace dtm::items::physical {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
// The pages are online menus: their access follows the items.
constexpr auto kOverviewPage = join(
    std::to_array<Step>({item(Id::Page_diagnosis_phys_block), label(kPhysicalBlockText), menuItems()}),
    blockOverviewEntries(kIds),
    std::to_array<Step>({access(ddAccessTypeOnline)}));

constexpr auto kMenus = join(kOverviewPage, std::to_array<Step>({
    // The device-specific reset stays off the page; the host runs it by its id.
    item(Id::Page_reset),
        label("Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro"sv),
        help("Commands the field device electronics to reset.  |de|Veranlasst das Rücksetzen der Elektronik des Feldgeräts.  |fr|Commande la réinitialisation de l'électronique de l'appareil de terrain.  |it|Comanda il reset dell'elettronica dell'apparecchio di campo.  |es|Ordena la reposición de la electrónica del aparato de campo."sv),
        menuItems(),
        entry(Id::phys_diagnosis),
        entry(Id::method_phys_factory_reset_params),
        entry(Id::method_phys_factory_reset_warm),
        entry(Id::method_phys_factory_reset_address),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_ident),
        access(ddAccessTypeOffline),
        label("Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"sv),
        menuItems(),
        entry(Id::Tab_s_ident_opunit),
        entry(Id::Tab_s_ident_device),
    }),
    offlinePage(Id::Tab_s_ident_opunit, kOperationUnitTitle, kOperationUnitEntries),
    offlinePage(Id::Tab_s_certificates, kCertificatesTitle, kCertificatesEntries),
    offlinePage(Id::Tab_s_ident_device, kDeviceTitle, kDeviceEntries));
// clang-format on

}  // namespace

std::vector<ItemBinding> menus() { return bindSteps(kMenus); }

}  // namespace dtm::items::physical

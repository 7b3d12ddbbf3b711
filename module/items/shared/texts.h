// Texts that items of several subsystems carry; each written once.
#pragma once

#include <string_view>

namespace dtm::items::shared {

using namespace std::string_view_literals;

// clang-format off

// The choice between the profile-specific and the manufacturer-specific PROFIBUS ident number.
inline constexpr auto kIdentNumberHelp =
    "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is able to chose one of both using this parameters.  |de|Jedes PROFIBUS-DP-Gerät /EN50170/ muss eine von der PNO vergebene   Ident_Number besitzen. Es gibt profilspezifische Ident_Numbers. Ein   Gerät kann eine profilspezifische und die herstellerspezifische besitzen.   Mit diesem Parameter wählt der Anwender eine der beiden aus.  |fr|Chaque appareil PROFIBUS-DP /EN50170/ doit posséder un Ident_Number   attribué par la PNO. Il existe des Ident_Numbers spécifiques au profil.   Un appareil peut avoir celui spécifique au profil et celui spécifique   au constructeur. Ce paramètre permet à l'utilisateur de choisir l'un   des deux.  |it|Ogni dispositivo PROFIBUS-DP /EN50170/ deve avere un Ident_Number   assegnato dalla PNO. Esistono Ident_Number specifici del profilo. Un   dispositivo può avere sia quello specifico del profilo sia quello   specifico del costruttore. Con questo parametro l'utente sceglie uno   dei due.  |es|Todo aparato PROFIBUS-DP /EN50170/ debe tener un Ident_Number asignado   por la PNO. Existen Ident_Numbers específicos del perfil. Un aparato   puede tener el específico del perfil y el específico del fabricante.   Con este parámetro el usuario puede elegir uno de los dos."sv;
inline constexpr auto kIdentNumberLabel =
    "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  |es|Nº de identificación PROFIBUS"sv;

// Procedures that hand the user's inputs to the device.
inline constexpr auto kTransferLabel = "Transfer  |de|Übertragen"sv;

// Switch states and measured quantities that selectors of several blocks offer.
inline constexpr auto kOffText = "Off  |de|Aus  |fr|fermé  |it|Più distante"sv;
inline constexpr auto kOnText = "On  |de|Ein  |fr|allumé  |it|acceso"sv;
inline constexpr auto kMassFlowText = "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"sv;
inline constexpr auto kVolumeFlowText = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"sv;
inline constexpr auto kCorrVolumeFlowText = "cor. volume flow  |de|Normvolumenfluss"sv;

// What local stand-ins show for a function the bus does not offer.
inline constexpr auto kNotAvailableOverProfibus = "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"sv;
// The physical block's write locking and the host's write-locking dialog.
inline constexpr auto kWriteLockingLabel =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  |es|Cierre de seguridad"sv;
inline constexpr auto kWriteLockingHelp =
    "Storage location for a password used by the host software to check   if the device parameters are accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso.  |es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. "sv;

// The density adjustment's mode selector, and the member and shortcut that stand for it.
inline constexpr auto kDensityAdjustModeText = "Dens.Adj.Mode  |de|Mode Dichteabgleich"sv;

// clang-format on

}  // namespace dtm::items::shared

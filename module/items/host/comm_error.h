// The communication-error choices: one per range of the DP-V1 error code, 0 ignore, 1 check.
// Their dialog, the overall setting and its edit procedures all walk them in id order.
#pragma once

#include <string_view>

#include "catalogue/items.h"

namespace dtm::items {

using namespace std::string_view_literals;

// One row per range of the error code. Each other file that handles the choices reads this table
// rather than its own list of ids, so a row changed here changes the variables, the menus and both
// edit procedures together.
struct CommErrorChoice {
    // The variable that holds this choice's 0 or 1; the asserts below require these ids to span 26
    // numbers from the first row's id.
    Id id;
    // All languages in one string: the English text first, then each translation after its |fr|,
    // |it| or |es| marker.
    std::string_view label;
    // Only 0 or 1. The post-edit procedure writes it into the choice when the setting becomes
    // Default Handling. The pre-edit procedure compares each choice against it to find out whether
    // the choices still match Default Handling. Four rows hold 0: Invalid Index, Invalid Slot,
    // State Conflict and Invalid Parameter.
    int defaultHandling;  // the choice's value under the setting "Default Handling"
};

// clang-format off
inline constexpr CommErrorChoice kCommErrorChoices[] = {
    {Id::CommError_0000_009F, "Error Reserved  |fr|Error Reserved (erreur réservée)  |it|Error Reserved (Riservato per errori)  |es|Error Reserved (Error reservado)"sv, 1},
    {Id::CommError_00A0_00A0, "Read Error  |fr|Read Error (erreur de lecture)  |it|Read Error (Errore di lettura)  |es|Error de lectura"sv, 1},
    {Id::CommError_00A1_00A1, "Write Error  |fr|Write Error (erreur d'écriture)  |it|Write Error (Errore di scrittura)  |es|Write Error (Error de escritura)"sv, 1},
    {Id::CommError_00A2_00A2, "Module Failure  |fr|Erreur de module  |it|Module Failure (Errore nel modulo)  |es|Fallo del módulo"sv, 1},
    {Id::CommError_00A3_00A7, "Application Reserved  |fr|Application réservée  |it|Application Reserved (Applicazione riservata)  |es|Aplicación reservada"sv, 1},
    {Id::CommError_00A8_00A8, "Version Conflict  |fr|Conflit de version  |it|Version Conflict (Versione incompatibile)  |es|Conflicto versión"sv, 1},
    {Id::CommError_00A9_00A9, "Feature Not Supported  |fr|Fonction non supportée  |it|Feature Not Supported (Funzione non supportata)  |es|Función no asistida:"sv, 1},
    {Id::CommError_00AA_00AF, "Application User Specific  |fr|Application spécifique à l'utilisateur  |it|Application User Specific (Applicazione personalizzata)  |es|Aplicación específica usuario"sv, 1},
    {Id::CommError_00B0_00B0, "Invalid Index  |fr|Indice invalide  |it|Invalid Index (Indice non valido)  |es|Invalid Index (Indice no válido)"sv, 0},
    {Id::CommError_00B1_00B1, "Write Length Error  |fr|Write Length Error (Erreur de longueur d'écriture)  |it|Errore di lunghezza di scrittura  |es|Write Length Error (Error longitud de escritura)"sv, 1},
    {Id::CommError_00B2_00B2, "Invalid Slot  |fr|Slot non valide  |it|Invalid Slot (Slot non valido)  |es|Slot no válido"sv, 0},
    {Id::CommError_00B3_00B3, "Type Conflict  |fr|Conflit de type  |it|Conflitto di tipo  |es|Conflicto de tipo"sv, 1},
    {Id::CommError_00B4_00B4, "Invalid Area  |fr|Zone invalide  |it|Area non valida  |es|Área no válida"sv, 1},
    {Id::CommError_00B5_00B5, "State Conflict  |fr|Conflit d'état  |it|State Conflict  |es|Conflicto estado"sv, 0},
    {Id::CommError_00B6_00B6, "Access Denied  |fr|Accès refusé  |it|Access Denied (Accesso non consentito)  |es|Acceso denegado"sv, 1},
    {Id::CommError_00B7_00B7, "Invalid Range  |fr|Plage non valide  |it|Invalid Range  |es|Rango no válido"sv, 1},
    {Id::CommError_00B8_00B8, "Invalid Parameter  |fr|Paramètre non valide  |it|Invalid Parameter (Parametro non valido)  |es|Parámetro no válido"sv, 0},
    {Id::CommError_00B9_00B9, "Invalid Type  |fr|Type non valide  |it|Invalid Type  |es|Tipo no válido"sv, 1},
    {Id::CommError_00BA_00BF, "Access User Specific  |fr|Accès spécifique à l'utilisateur  |it|Access User Specific (Accesso personalizzato)  |es|Acceso específico usuario"sv, 1},
    {Id::CommError_00C0_00C0, "Read Constrain Conflict  |fr|Read Constrain Conflict  |it|Read Constrain Conflict  |es|Conflicto forzado lectura"sv, 1},
    {Id::CommError_00C1_00C1, "Write Constrain Conflict  |fr|Conflit contraintes d'écriture  |it|Conflitto di scrittura  |es|Write Constrain Confllict (Conflicto forzado escritura)"sv, 1},
    {Id::CommError_00C2_00C2, "Resource Busy  |fr|Ressource occupée  |it|Resource Busy  |es|Recurso ocupado"sv, 1},
    {Id::CommError_00C3_00C3, "Resource Unavailable  |fr|Ressource non disponible  |it|Resource Unavailable (Risorsa non disponibile)  |es|Recurso inaccesible"sv, 1},
    {Id::CommError_00C4_00C7, "Resource Reserved  |fr|Ressource réservée  |it|Resource Reserved  |es|Recurso reservado"sv, 1},
    {Id::CommError_00C8_00CF, "Resource User Specific  |fr|Ressource spécifique à l'utilisateur  |it|Resource User Specific (Risorsa personalizzata)  |es|Recurso específico usuario"sv, 1},
    {Id::CommError_00D0_00FF, "User Specific  |fr|Spécifique à l'utilisateur  |it|User Specific (Personalizzato)  |es|Personalizado"sv, 1},
};
// clang-format on

// The choices stand in id order with no gap.
static_assert(std::size(kCommErrorChoices) == 26);
// Pins the first row, so the span check below counts from the lowest range.
static_assert(kCommErrorChoices[0].id == Id::CommError_0000_009F);
// With the count fixed at 26, the last id must be exactly 25 above the first: if the first is n,
// the last must be n + 25. A row added, dropped or moved to the end without changing the ids fails
// to compile here, before arrays sized from this table are built.
static_assert(num(kCommErrorChoices[25].id) - num(kCommErrorChoices[0].id) == 25);

}  // namespace dtm::items

// The physical block's serial number, diagnosis with its mask and extension, certification,
// write locking, factory reset, descriptor, message, installation date and hardware write
// protection.
#include <cstdint>
#include <limits>

#include "items/forms/forms.h"
#include "items/physical/physical_items.h"
#include "items/shared/companions.h"

namespace dtm::items::physical {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr std::int32_t kBit31 = std::numeric_limits<std::int32_t>::min();  // 0x80000000

// The diagnosis bits, the four octets read as one number with the first octet highest; the
// mask offers the same bits.
constexpr EnumRow kDiagnosisBits[] = {
    {16777216, "Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  |fr|Erreur du matériel, électronique  |it|Errore elettronica hardware.  |es|Error electrónica del hardware."sv, ""sv},
    {33554432, "Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  |fr|Erreur du matériel, mécanique  |it|Errore meccanica hardware.   |es|Error mecánica del hardware."sv, ""sv},
    {67108864, "Motor temperature too high.  |de|Motortemperatur zu hoch.  |fr|Température moteur trop élevée  |it|Temperatura motore troppo elevata.  |es|Temperatura excesiva del motor."sv, ""sv},
    {134217728, "Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  |fr|Température électronique trop élevée  |it|Temperatura della parte elettronica troppo elevata.  |es|Temperatura excesiva del sistema electrónico."sv, ""sv},
    {268435456, "Memory checksum error.  |de|Speicher Prüfsummenfehler.  |fr|Erreur de total de contrôle mémoire.  |it|Errore cumulativo del controllo della memoria.  |es|Error de suma de control de la memoria."sv, ""sv},
    {536870912, "Failure in measurement.  |de|Fehler in Meßwerterfassung.  |fr|Erreur de mesure  |it|Errore di acquisizione valori di misura.  |es|Error de medición."sv, "  |es|Error de medición. "sv},
    {1073741824, "Device not initialized.  |de|Gerät nicht initialisiert.  |fr|Appareil non initialisé  |it|Apparecchio non inizializzato.  |es|Aparato no inicializado."sv, ""sv},
    {kBit31, "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  |it|Autocompensazione errata.  |es|Error en la autocompensación. "sv, "  |it|Autocompensazione errata.  |es|Error en la autocompensación."sv},
    {65536, "Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  |fr|Erreur de point zéro (fin de course)  |it|Errore punto zero (finecorsa).  |es|Error límite punto cero (posición final)."sv, ""sv},
    {131072, "Power supply failed.  |de|Keine Hilfsenergie.  |fr|Pas d'énergie auxiliaire  |it|Nessuna energia ausiliaria.  |es|Fallo en la fuente de energía."sv, ""sv},
    {262144, "Configuration not valid.  |de|Konfiguration ungültig.  |fr|Configuration non valide  |it|Configurazione non valida.  |es|Configuración no válida."sv, "  |es|Configuración no válida. "sv},
    {524288, "New start-up (warm startup) carried out.  |de|Wiederanlauf (Warmstart) ausgeführt.  |fr|Redémarrage (à chaud) effectué  |it|Riavviamento (avviamento a caldo) eseguito.  |es|Ejecutado reinicio (arranque en caliente) "sv, "  |es|Ejecutado reinicio (arranque en caliente)"sv},
    {1048576, "Restart (cold startup) carried out.  |de|Neuanlauf (Kaltstart) ausgeführt.  |fr|Redémarrage (à froid) effectué  |it|Nuovo avviamento (avviamento a freddo) eseguito.  |es|Ejecutado reinicio (arranque en frío)"sv, ""sv},
    {2097152, "Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance nécessaire  |it|Manutenzione necessaria.  |es|Requiere mantenimiento."sv, ""sv},
    {4194304, "Characterization invalid.  |de|Kennlinie ungültig.  |fr|Caractéristique non valide  |it|Curva caratteristica non valida.  |es|Curva característica no válida. "sv, ""sv},
    {8388608, "Ident Number Violation.  |de|Verletzung der Identnummer.  |fr|Violation du numéro d'identification  |it|Violazione del numero ID.  |es|Violación del n° de identificación."sv, "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.  |de|Verletzung der Identnummer: Meldung im zyklischen Betrieb, wenn die Identnummer azyklisch geändert wird.  |fr|Violation du numéro d'identification : message pendant le fonctionnement cyclique, si le numéro d'identification est modifié de manière acyclique.  |it|Violazione del numero ID: messaggio durante il funzionamento ciclico, se il numero ID viene modificato in modo aciclico.  |es|Violación del n° de identificación: mensaje durante el funcionamiento cíclico, si el n° de identificación se modifica de forma acíclica."sv},
    {128, "More information available.  |de|Weitere Informationen verfügbar.  |fr|Informations supplémentaires disponibles  |it|Ulteriori informazioni disponibili.  |es|Más información disponible."sv, ""sv},
};

// The jumper position values. The rows list On before Off, and the item's default of 0 shows as
// Off.
constexpr EnumRow kHardwareWriteProtection[] = {
    {1, "On  |de|Ein"sv, ""sv},
    {0, "Off  |de|Aus"sv, ""sv},
};

// Diagnosis is a four-octet bit enumeration. A value of 0 shows as Status OK, and each set bit
// adds its text from kDiagnosisBits. For example, 16777216 + 128 = 16777344 shows both "Hardware
// failure electronics." and "More information available.". The mask offers the same bit texts but
// has no Status OK entry and no default. Only diagnosis and its extension carry kDynamic. The
// serial number, diagnosis, mask, extension, certification and hardware write protection are read
// only, as is the installation date.
constexpr Step kDiagnosis[] = {
    item(Id::phys_device_ser_num),
        label("Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  |it|Numero di serie dell'apparecchio  |es|Número de serie del aparato"sv),
        help("Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  |de|Kennzeichnet das Feldgerät eindeutig. Deshalb kann dieser Parameter vom Host nicht verändert werden.  |fr|Identifie l'appareil de terrain de manière univoque. C'est pourquoi ce paramètre ne peut pas être modifié par l'hôte.  |it|Identifica in modo univoco l'apparecchio di campo. Perciò questo parametro non può essere modificato dall'host.  |es|Identifica unívocamente el aparato de campo. Por ello, este parámetro no puede ser modificado por el host. "sv),
        cls(kContained), stringType(16), handling(Read),
    item(Id::phys_diagnosis),
        label("Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato"sv),
        help("Detailed status information about the field device's operating condition.   Health of device (not process).  |de|Detaillierte Zustandsinformation über den Betriebszustand des Feldgeräts. Zustand des Geräts (nicht des Prozesses).  |fr|Informations d'état détaillées sur l'état de fonctionnement de l'appareil de terrain. Etat de l'appareil (et non du process).  |it|Informazioni di stato dettagliate sulle condizioni operative dell'apparecchio di campo. Stato del dispositivo (non del processo).  |es|Información de estado detallada sobre las condiciones de funcionamiento del aparato de campo. Estado del aparato (no del proceso)."sv),
        cls(kDynamic, kContained), bitEnumType(4, 0), defaultValue(v(0)),
        bitEnumerator(0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK"sv),
        bitEnumerators(kDiagnosisBits), handling(Read),
    // The highest index is bit 31, which the library takes as a negative number.
    item(Id::phys_diagnosis_mask),
        label("Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  |es|Máscara de diagnóstico"sv),
        help("Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported.  |de|Diagnosemaske: Festlegung der unterstützten Bits der Diagnoseinformation. 0 = nicht unterstützt, 1 = unterstützt.  |fr|Masque de diagnostic : définition des bits d'information de diagnostic pris en charge. 0 = non pris en charge, 1 = pris en charge.  |it|Maschera di diagnostica: definizione dei bit di informazione diagnostica supportati. 0 = non supportato, 1 = supportato.  |es|Máscara de diagnóstico: definición de los bits de información de diagnóstico soportados. 0 = no soportado, 1 = soportado."sv),
        cls(kContained), bitEnumType(4, kBit31), bitEnumerators(kDiagnosisBits), handling(Read),
    item(Id::phys_diagnosis_extension),
        label("Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  |it|Ulteriori comunicazioni di errore  |es|Estado detallado del aparato"sv),
        help("additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message possible at once.  |de|Zusätzliche herstellerspezifische Informationen des Geräts, bitweise codiert. Mehrere Meldungen gleichzeitig möglich.  |fr|Informations supplémentaires de l'appareil, spécifiques au constructeur et codées bit par bit. Plusieurs messages possibles simultanément.  |it|Informazioni supplementari dell'apparecchio specifiche del costruttore, codificate bit per bit. Sono possibili più messaggi contemporaneamente.  |es|Información adicional del aparato, específica del fabricante y codificada bit a bit. Son posibles varios mensajes a la vez."sv),
        cls(kDynamic, kContained), stringType(6), handling(Read),
    item(Id::phys_diagnosis_extension_mask),
        label("Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  |it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico"sv),
        help("Definition of supported Diagnosis extension bits.  |de|Festlegung der unterstützten Bits der erweiterten Diagnose.  |fr|Définition des bits de diagnostic étendu pris en charge.  |it|Definizione dei bit di diagnostica estesa supportati.  |es|Definición de los bits de diagnóstico ampliado soportados."sv),
        cls(kContained), stringType(6), handling(Read),
    item(Id::phys_device_certification),
        label("Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  |it|Certificato apparecchio  |es|Certificación del aparato"sv),
        help("Certification of the device.  |de|Zertifizierung des Geräts.  |fr|Certification de l'appareil.  |it|Certificazione dell'apparecchio.  |es|Certificación del aparato."sv),
        cls(kContained), stringType(32), defaultValue(v("CE,NE21, Exmarking see plate"sv)), handling(Read),
    // The reset codes 1, 2506 and 2712 of the profile, and any other the user enters.
    item(Id::phys_factory_reset),
        label(kFactoryResetText),
        help("Command for setting device for default value.  |de|Befehl, der das Gerät auf die Standardwerte zurücksetzt.  |fr|Commande de remise de l'appareil aux valeurs par défaut.  |it|Comando per riportare l'apparecchio ai valori predefiniti.  |es|Comando para reponer el aparato a los valores predeterminados."sv),
        cls(kContained), integerType(2), handling(Read, Write),
    item(Id::phys_descriptor),
        label("Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción"sv),
        help("Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use.  |de|Text, der dem Feldgerät zugeordnet ist. Dieser Text kann vom Anwender beliebig verwendet werden. Es gibt keine empfohlene Verwendung.  |fr|Texte associé à l'appareil de terrain. L'utilisateur peut utiliser ce texte librement. Il n'y a pas d'utilisation recommandée.  |it|Testo associato all'apparecchio di campo. L'utente può utilizzare questo testo liberamente. Non esiste un uso raccomandato.  |es|Texto asociado al aparato de campo. El usuario puede utilizar este texto libremente. No existe un uso recomendado."sv),
        cls(kContained), stringType(32), defaultValue(v(""sv)), handling(Read, Write),
    item(Id::phys_message),
        label("Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje"sv),
        help("Text that is associated with the Field Device. This text can be used   by the user in any way. There is no recommended use.  |de|Text, der dem Feldgerät zugeordnet ist. Dieser Text kann vom Anwender beliebig verwendet werden. Es gibt keine empfohlene Verwendung.  |fr|Texte associé à l'appareil de terrain. L'utilisateur peut utiliser ce texte librement. Il n'y a pas d'utilisation recommandée.  |it|Testo associato all'apparecchio di campo. L'utente può utilizzare questo testo liberamente. Non esiste un uso raccomandato.  |es|Texto asociado al aparato de campo. El usuario puede utilizar este texto libremente. No existe un uso recomendado."sv),
        cls(kContained), stringType(32), defaultValue(v(""sv)), handling(Read, Write),
    // Read only here, although the block has a write command for it.
    item(Id::phys_install_date),
        label("Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  |es|Fecha de montaje"sv),
        help("Date, on which the device was installed.  |de|Datum, an dem das Gerät eingebaut wurde.  |fr|Date à laquelle l'appareil a été installé.  |it|Data in cui l'apparecchio è stato installato.  |es|Fecha en la que se montó el aparato."sv),
        cls(kContained), stringType(16), defaultValue(v(""sv)), handling(Read),
    item(Id::phys_hw_write_protection),
        label("HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  |it|Protezione scrittura hardware  |es|Protección contra escritura del hardware"sv),
        help("Indicates the position of a hardware jumper which protects all writeable   parameters of the device.  |de|Zeigt die Stellung einer Hardware-Brücke an, die alle schreibbaren Parameter des Geräts schützt.  |fr|Indique la position d'un cavalier matériel qui protège tous les paramètres modifiables de l'appareil.  |it|Indica la posizione di un ponticello hardware che protegge tutti i parametri scrivibili dell'apparecchio.  |es|Indica la posición de un puente de hardware que protege todos los parámetros modificables del aparato."sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kHardwareWriteProtection), handling(Read),
};
// clang-format on

constexpr auto kWriteLocking = writeLockingVariable(Id::phys_write_locking, kContained);

}  // namespace

// Returns the variables of kDiagnosis followed by the write-locking variable, so write locking
// comes last. Of the kDiagnosis items, only factory reset, descriptor and message allow writing.
// Their string items are sized 16 for serial number and installation date, 6 for the extension and
// its mask, and 32 for certification, descriptor and message. phys_write_locking has both a read
// and a write command at index 18, while its variable comes from writeLockingVariable with
// kContained.
std::vector<ItemBinding> diagnosis() {
    // out starts as the bindings built from the kDiagnosis table.
    auto out = bindSteps(kDiagnosis);
    // The range-for walks the temporary vector from bindSteps, which lives until the loop ends.
    // Each binding is copied onto the end of out, after everything from kDiagnosis. An empty
    // result adds nothing.
    for (ItemBinding& b : bindSteps(kWriteLocking)) out.push_back(b);
    // Returned by value, so the local vector is moved or elided rather than copied.
    return out;
}

}  // namespace dtm::items::physical

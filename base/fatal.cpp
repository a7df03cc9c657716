#include "base/fatal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The texts that the error report writes to standard error, by number.
constexpr const char* kOutputFormat = " - Output format (toernooi) niet compatable\n";
constexpr const char* kInvoerBestand = " - Kan invoer bestand niet openen\n";
constexpr const char* kUitvoerBestand = " - Uitvoer bestand kan niet worden geopened.\n";
// A fault of the program itself: the user learns that the input is not to blame.
constexpr const char* kInterneFout = " - Interne fout in het programma.\n";

constexpr StopCode kStopCodes[] = {
    // The page file and its kind.
    {Stop::pagina_niet_gevonden, 0, "", "het bestand kan niet worden geopend"},
    {Stop::pagina_is_uitslag, 0, "",
     "dit is de uitslag van het hele toernooi, niet je persoonlijk resultaat"},
    {Stop::pagina_onbekende_soort, 0, "",
     "de eerste regel hoort met Toernooiresultaat of Evaluatie Competitieresultaten te beginnen"},
    {Stop::pagina_tekens_onleesbaar, 0, "",
     "de pagina is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken"},
    {Stop::pagina_niet_leesbaar, 9, kInvoerBestand, "de pagina kan niet worden gelezen"},
    // The page header.
    {Stop::header_geen_eigenaar, 34, "", "de pagina heeft geen regel met de naam van de eigenaar"},
    {Stop::header_datum_ontbreekt, 34, "", "de pagina houdt op voor de regel met de datum"},
    {Stop::header_geen_datum, 34, "", "hier hoort de regel met de datum (Datum : dd-mm-jjjj)"},
    {Stop::header_toernooi_ontbreekt, 35, "",
     "de pagina houdt op voor de regel met de naam van het toernooi"},
    {Stop::header_geen_toernooi, 35, "",
     "hier hoort de regel met de naam van het toernooi (Toernooi ...)"},
    {Stop::header_scorevorm_ontbreekt, 36, "", "de pagina houdt op voor de regel met de scorevorm"},
    {Stop::header_geen_scorevorm, 36, "", "hier hoort de regel met de scorevorm (Scorevorm ...)"},
    {Stop::header_scorevorm_onbekend, 37, "", "de scorevorm hoort Paren of Butler te zijn"},
    {Stop::header_resultaat_ontbreekt, 38, "",
     "de pagina houdt op voor de regel met het resultaat"},
    {Stop::header_geen_resultaat, 38, "", "hier hoort de regel met het resultaat (Resultaat ...)"},
    {Stop::header_resultaat_onbekend, 39, "",
     "het resultaat hoort in procenten (%) of in IMP te staan"},
    // A board.
    {Stop::spel_ontbreekt, 3, "", "hier staat geen spel meer op de pagina"},
    {Stop::zetel_letter, 2, "", "hier hoort een windrichting: N, O, Z of W"},
    // The deal diagram.
    {Stop::diagram_marker_ontbreekt, 4, kOutputFormat,
     "de regel met het nummer van het spel ontbreekt"},
    {Stop::diagram_marker_haakje_open, 4, kOutputFormat,
     "na het nummer van het spel ontbreekt een haakje openen"},
    {Stop::diagram_marker_haakje_sluiten, 5, "",
     "na het haakje openen ontbreekt een haakje sluiten"},
    {Stop::diagram_gever_ontbreekt, 55, "",
     "het spel houdt op voor de regel met de gever en de kwetsbaarheid"},
    {Stop::diagram_gever, 55, "",
     "hier horen de gever en de kwetsbaarheid (bijvoorbeeld N Niemand)"},
    {Stop::diagram_kwetsbaar_blank, 55, "", "na de kwetsbaarheid ontbreekt een spatie"},
    {Stop::diagram_zetel_boven, 55, "",
     "de regel houdt op voor de windrichting van de bovenste speler"},
    {Stop::diagram_naam_boven, 55, "",
     "na de windrichting van de bovenste speler ontbreekt het streepje voor de naam"},
    {Stop::diagram_boven_schoppen_ontbreekt, 6, "",
     "het spel houdt op voor de schoppen van de bovenste hand"},
    {Stop::diagram_boven_schoppen_letter, 6, "",
     "hier horen de schoppen van de bovenste hand: S, een spatie en de kaarten"},
    {Stop::diagram_boven_schoppen_kaarten, 6, "",
     "de schoppen van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_boven_schoppen_blank, 7, "",
     "na de schoppen van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_boven_harten_ontbreekt, 8, "",
     "het spel houdt op voor de harten van de bovenste hand"},
    {Stop::diagram_boven_harten_letter, 8, "",
     "hier horen de harten van de bovenste hand: H, een spatie en de kaarten"},
    {Stop::diagram_boven_harten_kaarten, 8, "",
     "de harten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_boven_harten_blank, 9, kInvoerBestand,
     "na de harten van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_boven_ruiten_ontbreekt, 10, "",
     "het spel houdt op voor de ruiten van de bovenste hand"},
    {Stop::diagram_boven_ruiten_letter, 10, "",
     "hier horen de ruiten van de bovenste hand: D, een spatie en de kaarten"},
    {Stop::diagram_boven_ruiten_kaarten, 10, "",
     "de ruiten van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_boven_ruiten_blank, 11, "",
     "na de ruiten van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_boven_klaveren_ontbreekt, 13, "",
     "het spel houdt op voor de regel met de spelers links en rechts"},
    {Stop::diagram_zetel_links, 13, "", "hier hoort de windrichting van de linker speler"},
    {Stop::diagram_naam_links, 13, "",
     "na de windrichting van de linker speler ontbreekt het streepje voor de naam"},
    {Stop::diagram_boven_klaveren_kaarten, 13, "",
     "de klaveren van de bovenste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_boven_klaveren_blank, 13, "",
     "na de klaveren van de bovenste hand ontbreekt een spatie"},
    {Stop::diagram_zetel_rechts, 13, "",
     "de regel houdt op voor de windrichting van de rechter speler"},
    {Stop::diagram_naam_rechts, 13, "",
     "na de windrichting van de rechter speler ontbreekt het streepje voor de naam"},
    {Stop::diagram_zij_schoppen_ontbreekt, 14, "",
     "het spel houdt op voor de schoppen van de linker en de rechter hand"},
    {Stop::diagram_links_schoppen_letter, 14, "",
     "de regel met de schoppen van de linker en de rechter hand hoort met S te beginnen"},
    {Stop::diagram_links_schoppen_kaarten, 14, "",
     "de schoppen van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_links_schoppen_blank, 15, "",
     "na de schoppen van de linker hand ontbreekt een spatie"},
    {Stop::diagram_rechts_schoppen_kaarten, 14, "",
     "de schoppen van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_zij_harten_ontbreekt, 16, "",
     "het spel houdt op voor de harten van de linker en de rechter hand"},
    {Stop::diagram_links_harten_letter, 16, "",
     "de regel met de harten van de linker en de rechter hand hoort met H te beginnen"},
    {Stop::diagram_links_harten_kaarten, 16, "",
     "de harten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_links_harten_blank, 16, "",
     "na de harten van de linker hand ontbreekt een spatie"},
    {Stop::diagram_rechts_harten_kaarten, 16, "",
     "de harten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_zij_ruiten_ontbreekt, 17, "",
     "het spel houdt op voor de ruiten van de linker en de rechter hand"},
    {Stop::diagram_links_ruiten_letter, 17, "",
     "de regel met de ruiten van de linker en de rechter hand hoort met D te beginnen"},
    {Stop::diagram_links_ruiten_kaarten, 17, "",
     "de ruiten van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_links_ruiten_blank, 18, "",
     "na de ruiten van de linker hand ontbreekt een spatie"},
    {Stop::diagram_rechts_ruiten_kaarten, 17, "",
     "de ruiten van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_zij_klaveren_ontbreekt, 19, "",
     "het spel houdt op voor de klaveren van de linker en de rechter hand"},
    {Stop::diagram_links_klaveren_kaarten, 19, "",
     "de klaveren van de linker hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_links_klaveren_blank, 19, "",
     "na de klaveren van de linker hand ontbreekt een spatie"},
    {Stop::diagram_zetel_onder, 19, "",
     "de regel houdt op voor de windrichting van de onderste speler"},
    {Stop::diagram_naam_onder, 19, "", "de regel houdt op voor de naam van de onderste speler"},
    {Stop::diagram_naam_onder_blank, 20, "",
     "na de naam van de onderste speler ontbreekt een spatie"},
    {Stop::diagram_rechts_klaveren_kaarten, 19, "",
     "de klaveren van de rechter hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_onder_schoppen_ontbreekt, 21, "",
     "het spel houdt op voor de schoppen van de onderste hand"},
    {Stop::diagram_onder_schoppen_letter, 21, "",
     "hier horen de schoppen van de onderste hand: S, een spatie en de kaarten"},
    {Stop::diagram_onder_schoppen_kaarten, 21, "",
     "de schoppen van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_onder_schoppen_blank, 22, "",
     "na de schoppen van de onderste hand ontbreekt een spatie"},
    {Stop::diagram_onder_harten_ontbreekt, 23, "",
     "het spel houdt op voor de harten van de onderste hand"},
    {Stop::diagram_onder_harten_letter, 23, "",
     "hier horen de harten van de onderste hand: H, een spatie en de kaarten"},
    {Stop::diagram_onder_harten_kaarten, 23, "",
     "de harten van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_onder_harten_blank, 24, "",
     "na de harten van de onderste hand ontbreekt een spatie"},
    {Stop::diagram_onder_ruiten_ontbreekt, 25, "",
     "het spel houdt op voor de ruiten van de onderste hand"},
    {Stop::diagram_onder_ruiten_letter, 25, "",
     "hier horen de ruiten van de onderste hand: D, een spatie en de kaarten"},
    {Stop::diagram_onder_ruiten_kaarten, 25, "",
     "de ruiten van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_onder_ruiten_blank, 26, "",
     "na de ruiten van de onderste hand ontbreekt een spatie"},
    {Stop::diagram_onder_klaveren_ontbreekt, 27, "",
     "het spel houdt op voor de klaveren van de onderste hand"},
    {Stop::diagram_onder_klaveren_letter, 27, "",
     "hier horen de klaveren van de onderste hand: C, een spatie en de kaarten"},
    {Stop::diagram_onder_klaveren_kaarten, 27, "",
     "de klaveren van de onderste hand ontbreken of bevatten een teken dat geen kaart is"},
    {Stop::diagram_onder_klaveren_blank, 28, "",
     "na de klaveren van de onderste hand ontbreekt een spatie"},
    // The auction, the result line, the score line and the play.
    {Stop::bieding_ontbreekt, 29, "", "de pagina houdt op na het diagram, voor de bieding"},
    {Stop::bieding_onvolledig, 29, "",
     "de pagina houdt op in de bieding: na de bieding hoort een lege regel"},
    {Stop::resultaat_ontbreekt, 29, "", "de pagina houdt op na de bieding"},
    {Stop::resultaat_geen_regel, 29, "", "na de bieding hoort de regel *Resultaat:"},
    {Stop::resultaat_te_kort, 29, "", "de regel met het resultaat houdt op voor het contract"},
    {Stop::resultaat_contract, 29, "", "na het contract ontbreekt een spatie"},
    {Stop::resultaat_slagen, 29, "", "na het aantal slagen (=, +1, -1, ...) ontbreekt een spatie"},
    {Stop::resultaat_door, 29, "", "na het woord door ontbreekt een spatie"},
    {Stop::resultaat_leider, 29, "",
     "na de windrichting van de leider ontbreekt een spatie en de score"},
    {Stop::score_ontbreekt, 29, "", "de pagina houdt op na het resultaat, voor de score"},
    {Stop::score_blank, 29, "", "in de regel met de score ontbreekt een spatie"},
    {Stop::score_is, 29, "", "in de score ontbreekt de datumscore (datum=...)"},
    {Stop::score_datum, 29, "", "na datum= ontbreekt een spatie"},
    {Stop::score_haakje, 29, "", "na de datumscore ontbreekt een haakje sluiten"},
    {Stop::slagen_ontbreekt, 30, "", "na de score ontbreekt de regel *Slagen"},
    {Stop::slag_geen_kaart, 1, "", "hier hoort een kaart: een kleur (S, H, R of K) en een hoogte"},
    {Stop::slag_te_veel_kaarten, 1, "", "de slagen bevatten meer dan 52 kaarten"},
    {Stop::kaart_kleur, 1, "", "een gespeelde kaart heeft geen kleur S, H, R of K"},
    // The analysis of a board.
    {Stop::analyse_leider_zonder_rol, 41, "",
     "de leider is geen van de vier spelers in het diagram (staat een windrichting er twee keer?)"},
    {Stop::analyse_te_veel_slagen, 56, "", "het contract is hoger dan 7"},
    // The PBN writer.
    {Stop::pbn_kwetsbaarheid, 31, "", "de kwetsbaarheid hoort Niemand, NZ, OW of Allen te zijn"},
    {Stop::pbn_leider, 32, "", "de leider hoort N, O, Z of W te zijn"},
    // The settings file.
    {Stop::instellingen_niet_gelezen, 9, kInvoerBestand,
     "het bestand met de instellingen kan niet worden gelezen"},
    {Stop::instellingen_tekens_onleesbaar, 0, "",
     "het bestand is als Unicode (UTF-16) opgeslagen, maar hier staat een half teken"},
    {Stop::instellingen_parameter, 0, "", "na de naam van de parameter ontbreekt ; en de waarde"},
    {Stop::instellingen_velden, 0, "",
     "een regel met een situatie hoort het nummer en de twee keuzes te hebben, gescheiden door ;"},
    {Stop::instellingen_nummer, 0, "",
     "de situaties horen op volgorde te staan, van 0 tot en met 122"},
    // Output files.
    {Stop::uitvoer_niet_geopend, 40, kUitvoerBestand, "het bestand kan niet worden gemaakt"},
    {Stop::uitvoer_onvolledig, 40, kUitvoerBestand,
     "het bestand kan niet volledig worden geschreven"},
    {Stop::uitvoer_niet_op_plaats, 40, kUitvoerBestand,
     "het nieuwe bestand kan de plaats van het oude niet innemen"},
    {Stop::uitvoer_niet_terug_te_lezen, 40, kUitvoerBestand,
     "het bestand is geschreven, maar kan niet worden teruggelezen"},
    // The run itself.
    {Stop::al_bezig, 42, "", "Kaartlens werkt al in deze map; sluit eerst het andere venster"},
    // The partnership totals run.
    {Stop::totalen_bestand_ontbreekt, 1, "",
     "het bestand met de totalen van dit partnership kan niet worden gelezen"},
    {Stop::totalen_scorevorm_onbekend, 55, "",
     "de naam van het bestand hoort te eindigen op _p.dat of _b.dat"},
    // Not a fault of the input.
    {Stop::interne_fout, 99, kInterneFout,
     "dit is een fout in het programma zelf, niet in de pagina's of de instellingen"},
};

constexpr std::size_t kAantal = sizeof kStopCodes / sizeof kStopCodes[0];

// Row i holds the name whose value is i, and every name has a row.
constexpr bool op_volgorde() {
  for (std::size_t i = 0; i < kAantal; ++i)
    if (kStopCodes[i].naam != static_cast<Stop>(i)) return false;
  return kAantal == static_cast<std::size_t>(Stop::interne_fout) + 1;
}
static_assert(op_volgorde(), "the table of stop codes follows the order of the names");

// The text belongs to the number: names that share a number write the same text.
constexpr bool tekst_per_nummer() {
  for (const StopCode& a : kStopCodes)
    for (const StopCode& b : kStopCodes)
      if (a.nummer == b.nummer && std::string_view(a.tekst) != std::string_view(b.tekst))
        return false;
  return true;
}
static_assert(tekst_per_nummer(), "names that share a number share its text");

}  // namespace

std::span<const StopCode> stop_codes() {
  return kStopCodes;
}

const StopCode& stop_code(Stop naam) {
  return kStopCodes[static_cast<std::size_t>(naam)];
}

void fatal(Stop naam) {
  throw FatalError{naam};
}

void fatal(Stop naam, Plaats plaats) {
  throw FatalError{naam, std::move(plaats)};
}

std::string plaatsregel(const FatalError& fout) {
  const Plaats& p = fout.plaats;
  std::string regel = " - ";
  if (!p.bestand.empty()) {
    regel += "Bestand " + p.bestand;
    if (p.spel) regel += ", spel " + std::to_string(*p.spel);
    if (p.regel) regel += ", regel " + std::to_string(*p.regel + 1);
    regel += ": ";
  }
  regel += p.reden.empty() ? stop_code(fout.stop).uitleg : p.reden;
  regel += '\n';
  return regel;
}

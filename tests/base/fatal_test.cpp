#include "base/fatal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using enum Stop;

// The numbers users see, and the faults that show each: the table of error stops read the
// other way round, one number at a time.
const std::map<int, std::vector<Stop>> kNamenPerNummer = {
    {0,
     {pagina_niet_gevonden, pagina_is_uitslag, pagina_onbekende_soort, pagina_tekens_onleesbaar,
      instellingen_tekens_onleesbaar, instellingen_parameter, instellingen_velden,
      instellingen_nummer}},
    {1, {slag_geen_kaart, slag_te_veel_kaarten, kaart_kleur, totalen_bestand_ontbreekt}},
    {2, {zetel_letter}},
    {3, {spel_ontbreekt}},
    {4, {diagram_marker_ontbreekt, diagram_marker_haakje_open}},
    {5, {diagram_marker_haakje_sluiten}},
    {6,
     {diagram_boven_schoppen_ontbreekt, diagram_boven_schoppen_letter,
      diagram_boven_schoppen_kaarten}},
    {7, {diagram_boven_schoppen_blank}},
    {8,
     {diagram_boven_harten_ontbreekt, diagram_boven_harten_letter, diagram_boven_harten_kaarten}},
    {9, {diagram_boven_harten_blank, pagina_niet_leesbaar, instellingen_niet_gelezen}},
    {10,
     {diagram_boven_ruiten_ontbreekt, diagram_boven_ruiten_letter, diagram_boven_ruiten_kaarten}},
    {11, {diagram_boven_ruiten_blank}},
    {13,
     {diagram_boven_klaveren_ontbreekt, diagram_zetel_links, diagram_naam_links,
      diagram_boven_klaveren_kaarten, diagram_boven_klaveren_blank, diagram_zetel_rechts,
      diagram_naam_rechts}},
    {14,
     {diagram_zij_schoppen_ontbreekt, diagram_links_schoppen_letter, diagram_links_schoppen_kaarten,
      diagram_rechts_schoppen_kaarten}},
    {15, {diagram_links_schoppen_blank}},
    {16,
     {diagram_zij_harten_ontbreekt, diagram_links_harten_letter, diagram_links_harten_kaarten,
      diagram_links_harten_blank, diagram_rechts_harten_kaarten}},
    {17,
     {diagram_zij_ruiten_ontbreekt, diagram_links_ruiten_letter, diagram_links_ruiten_kaarten,
      diagram_rechts_ruiten_kaarten}},
    {18, {diagram_links_ruiten_blank}},
    {19,
     {diagram_zij_klaveren_ontbreekt, diagram_links_klaveren_kaarten, diagram_links_klaveren_blank,
      diagram_zetel_onder, diagram_naam_onder, diagram_rechts_klaveren_kaarten}},
    {20, {diagram_naam_onder_blank}},
    {21,
     {diagram_onder_schoppen_ontbreekt, diagram_onder_schoppen_letter,
      diagram_onder_schoppen_kaarten}},
    {22, {diagram_onder_schoppen_blank}},
    {23,
     {diagram_onder_harten_ontbreekt, diagram_onder_harten_letter, diagram_onder_harten_kaarten}},
    {24, {diagram_onder_harten_blank}},
    {25,
     {diagram_onder_ruiten_ontbreekt, diagram_onder_ruiten_letter, diagram_onder_ruiten_kaarten}},
    {26, {diagram_onder_ruiten_blank}},
    {27,
     {diagram_onder_klaveren_ontbreekt, diagram_onder_klaveren_letter,
      diagram_onder_klaveren_kaarten}},
    {28, {diagram_onder_klaveren_blank}},
    {29,
     {bieding_ontbreekt, bieding_onvolledig, resultaat_ontbreekt, resultaat_geen_regel,
      resultaat_te_kort, resultaat_contract, resultaat_slagen, resultaat_door, resultaat_leider,
      score_ontbreekt, score_blank, score_is, score_datum, score_haakje}},
    {30, {slagen_ontbreekt}},
    {31, {pbn_kwetsbaarheid}},
    {32, {pbn_leider}},
    {34, {header_geen_eigenaar, header_datum_ontbreekt, header_geen_datum}},
    {35, {header_toernooi_ontbreekt, header_geen_toernooi}},
    {36, {header_scorevorm_ontbreekt, header_geen_scorevorm}},
    {37, {header_scorevorm_onbekend}},
    {38, {header_resultaat_ontbreekt, header_geen_resultaat}},
    {39, {header_resultaat_onbekend}},
    {40,
     {uitvoer_niet_geopend, uitvoer_onvolledig, uitvoer_niet_op_plaats,
      uitvoer_niet_terug_te_lezen}},
    {41, {analyse_leider_zonder_rol}},
    {42, {al_bezig}},
    {55,
     {diagram_gever_ontbreekt, diagram_gever, diagram_kwetsbaar_blank, diagram_zetel_boven,
      diagram_naam_boven, totalen_scorevorm_onbekend}},
    {56, {analyse_te_veel_slagen}},
    {99, {interne_fout}},
};

}  // namespace

TEST(StopCodes, EveryNameShowsItsDocumentedNumber) {
  std::set<Stop> genoemd;
  for (const auto& [nummer, namen] : kNamenPerNummer) {
    for (Stop naam : namen) {
      EXPECT_EQ(stop_nummer(naam), nummer) << "name " << static_cast<int>(naam);
      EXPECT_TRUE(genoemd.insert(naam).second) << "name " << static_cast<int>(naam) << " twice";
    }
  }
  // Every name of the table has its number above.
  for (const StopCode& rij : stop_codes())
    EXPECT_TRUE(genoemd.count(rij.naam)) << "name " << static_cast<int>(rij.naam) << " missing";
  EXPECT_EQ(genoemd.size(), stop_codes().size());
}

TEST(StopCodes, FourNumbersWriteATextToStandardError) {
  const std::map<int, std::string> teksten = {
      {4, " - Output format (toernooi) niet compatable\n"},
      {9, " - Kan invoer bestand niet openen\n"},
      {40, " - Uitvoer bestand kan niet worden geopened.\n"},
      {99, " - Interne fout in het programma.\n"},
  };
  for (const StopCode& rij : stop_codes()) {
    const auto tekst = teksten.find(rij.nummer);
    EXPECT_EQ(rij.tekst, tekst == teksten.end() ? "" : tekst->second) << "code " << rij.nummer;
  }
}

TEST(StopCodes, EveryNameHasAnExplanationOfItsOwn) {
  std::set<std::string> uitleg;
  for (const StopCode& rij : stop_codes()) {
    const std::string tekst = rij.uitleg;
    EXPECT_FALSE(tekst.empty()) << "name " << static_cast<int>(rij.naam);
    EXPECT_TRUE(uitleg.insert(tekst).second) << "explained twice: " << tekst;
  }
}

TEST(StopCodes, LocationLineSaysWhatIsKnown) {
  const struct {
    FatalError fout;
    std::string regel;
  } gevallen[] = {
      {{header_geen_datum, {.bestand = "p.txt", .regel = 1}},
       " - Bestand p.txt, regel 2: hier hoort de regel met de datum (Datum : dd-mm-jjjj)\n"},
      {{diagram_kwetsbaar_blank, {.bestand = "p.txt", .regel = 9, .spel = 1}},
       " - Bestand p.txt, spel 1, regel 10: na de kwetsbaarheid ontbreekt een spatie\n"},
      {{uitvoer_onvolledig, {.bestand = "output/a.pbn", .reden = "schijf vol"}},
       " - Bestand output/a.pbn: schijf vol\n"},
      {{interne_fout}, std::string(" - ") + stop_code(interne_fout).uitleg + "\n"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(plaatsregel(g.fout), g.regel);
}

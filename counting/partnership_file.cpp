#include "counting/partnership_file.h"

#include "page/session.h"
#include "run/run_state.h"

std::string partnership_bestandsnaam(const Session&) { return {}; }
void partnership_laden(RunState&, const Session&, const Catalogue&, Tallies&) {}
void partnership_opslaan(const Session&, Tallies&) {}
std::string tallies_naar_bytes(const TallyTable&) { return {}; }
TallyTable tallies_uit_bytes(std::string_view) { return {}; }
bool lees_tallies(const std::string&, TallyTable&) { return false; }
void schrijf_tallies(const std::string&, const TallyTable&) {}

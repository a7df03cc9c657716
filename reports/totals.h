// The partnership totals at the end of a batch: output/overzicht.txt with one overview block
// per partnership file whose total count reaches minimum_partnership.
#pragma once

struct RunState;
struct Session;
struct Catalogue;
struct Tallies;

void s0600_alle_totalen_per_paar(RunState& run, Session& sessie, const Catalogue& cat,
                                 Tallies& tal);

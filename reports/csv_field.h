// One field of the ';'-separated files output/details.csv and output/dubbeldummy.csv.
#pragma once

#include <string>
#include <string_view>

// Appends `field` as a spreadsheet reads it back as one cell: as it is, unless it holds the
// separator ';', a double quote or a line end (LF or CR); then between double quotes, each
// double quote in it doubled ("Kwartet;finale" -> "\"Kwartet;finale\"").
void append_csv_field(std::string& out, std::string_view field);

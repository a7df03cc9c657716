// Expected bytes of the situation list and of a fresh settings file, written out in full,
// and of the message that a rebuilt settings file gives. A '|' marks the end of every
// padded description or title, so the trailing spaces stay visible and survive editors;
// without_marker() removes the marks.
#pragma once

#include <string>

// What the program says when it rebuilds a settings file it cannot read, ending in the
// prompt to press Enter.
inline const std::string kRebuildMessage =
    "\nLet op.\n"
    "Parameter bestand is niet correct en wordt opnieuw opgebouwd.\n"
    "Instellingen voor de type spellen waarvoor frequenties en score moeten worden geteld en de "
    "keuze welke\n"
    "type spellen in een selectie bestand moeten worden verzameld, worden teruggezet op de "
    "standaard instelling\n"
    "\nEigen voorkeuren kunnen worden ingesteld in 'Init_Kaartlens.csv'.\n"
    "Je oude instellingen staan in 'Init_Kaartlens.csv.bak'.\n"
    "\n<Enter> om door te gaan ... \n";

// Copies the text byte by byte and leaves out each '|', so spaces and line ends pass through as
// they stand. A row such as '5 Arbitrage' keeps its padding right up to the line end once the mark
// is gone. A '|' that belongs to the expected output itself cannot be written in these literals,
// because it would vanish too. The two constants below call this function while static objects are
// being initialised, so it has to be declared above them and should not come to depend on globals
// that are set up later.
inline std::string without_marker(std::string text) {
  std::string out;
  // Looking at single bytes is enough for UTF-8 text too: '|' is ASCII, and an ASCII value does
  // not occur inside a multi-byte character. The position of a mark does not matter, so '|a|'
  // gives 'a'; a text without marks comes back unchanged and an empty one stays empty.
  for (char c : text)
    if (c != '|') out += c;
  // For the raw literals below the result starts directly with the first row, because the text
  // begins right after the opening parenthesis, and it ends with a line end, because the closing
  // parenthesis stands on a line of its own. Moving either one adds or drops a byte in the
  // comparison. Line ends in a raw literal are plain LF, so text read from disk on Windows must
  // have its CR LF turned into LF before it is compared. A row may not contain a closing
  // parenthesis directly followed by a double quote, which would end the literal early.
  return out;
}

// The expected files stand exactly as on disk, so formatting leaves them alone.
// clang-format off
inline const std::string kExpectedList = without_marker(R"(0 Totaal                                   |
1 Afspel                                   |
2 Tegenspel                                |
3 Rondpas                                  |
4 Stilzit                                  |
5 Arbitrage                                |

Wij openen:                              |
6 Een in een kleur                         |
7 1K                                       |
8 1R                                       |
9 1H                                       |
10 1S                                       |
11 1SA                                      |
12 1SA (<12)                                |
13 1SA (12-14)                              |
14 1SA (15-17)                              |
15 1SA (8-11, niet tegen wel)               |
16 1SA (12-14, niemand kwetsbaar)           |
17 1SA (15-17, kwetsbaar)                   |
18 2K                                       |
19 2K (zwakke twee R)                       |
20 2K (sterk)                               |
21 2R                                       |
22 multi 2R (0-6, niet tegen wel)           |
23 multi 2R (4-6, niemand kwetsbaar)        |
24 multi 2R (8-11, kwetsbaar)               |
25 2H                                       |
26 2S                                       |
27 zwakke 2H/S - 5-krt                      |
28 zwakke 2H/S - 5-krt (0-7) kwets of niem  |
29 zwakke 2H/S - 5-krt (8-11)               |
30 zwakke 2H/S - 6-krt (0-7) niet tegen wel |
31 zwakke 2H/S - 6-krt (0-7) overig         |
32 zwakke 2H/S - 6-krt (8-11)               |
33 Muiderberg (0-11)                        |
34 Muiderberg (0-6, niet tegen wel)         |
35 Muiderberg (4-6, niemand kwetsbaar)      |
36 Muiderberg (8-11, kwetsbaar)             |
37 Muiderberg (8-11, kwetsbaar, 4-krt laag) |
38 2SA                                      |
39 2SA (20-21)                              |
40 Preemptief op 3-hoogte                   |
41 Preemptief op 3-hoogte (niet tegen wel)  |
42 Preemptief op 3-hoogte (gelijke kw)      |
43 Preemptief op 3-hoogte (wel tegen niet)  |
44 Preemptief op 4-hoogte                   |
45 Preemptief op 4-hoogte (niet tegen wel)  |
46 Preemptief op 4-hoogte (gelijke kw)      |
47 Preemptief op 4-hoogte (wel tegen niet)  |

Zij bieden na opening 1 in een kleur:    |
48 Informatie doublet                       |
49 Volgbod op 1-hoogte                      |
50 Volgbod op 2-hoogte                      |
51 Sprongvolgbod op 2-hoogte                |
52 Volgbod van 2 in openingskleur           |
53 2SA volgbod                              |
54 Sprongvolgbod op 3-hoogte                |
55 Volgbod van 3 in openingskleur           |
56 Sprongvolgbod op 4-hoogte of hoger       |
57 Na volgbod biedt Ah 2 kleur boven opening|

Zij bieden na 1SA                        |
58 1SA-(2K)                                 |

Zij openen:                              |
59 Een in een kleur                         |
60 1K                                       |
61 1R                                       |
62 1H                                       |
63 1S                                       |
64 1SA                                      |
65 1SA (<12)                                |
66 1SA (12-14)                              |
67 1SA (15-17)                              |
68 2K                                       |
69 2R                                       |
70 2H/S                                     |
71 2SA                                      |
72 2SA (20-21)                              |
73 Preemptief op 3-hoogte                   |
74 Preemptief op 4-hoogte                   |

Wij bieden na 1 in een kleur:            |
75 Informatie doublet                       |
76 Volgbod op 1-hoogte                      |
77 Volgbod op 2-hoogte                      |
78 Sprongvolgbod op 2-hoogte                |
79 Volgbod op 3-hoogte                      |
80 Volgbod van 2 in openingskleur           |
81 Volgbod van 3 in openingskleur           |
82 2SA volgbod                              |

Wij bieden na 1SA:                       |
83 doublet na 1SA opening                   |
84 2K                                       |
85 2K (54 in de majors)                     |
86 2R                                       |
87 2H/S                                     |
88 2SA                                      |
89 3X                                       |

Wij spelen:                              |
90 Deelscore                                |
91 Deelscore (troef)                        |
92 Deelscore (SA)                           |
93 Gedoubleerde deelscore                   |
94 Gedoubleerde manche                      |
95 Geredoubleerd contract                   |
96 Manche                                   |
97 Manche (troef)                           |
98 Manche (SA)                              |
99 Klein slem                               |
100 Klein slem (gehaald)                     |
101 Klein slem (down)                        |
102 Groot slem                               |
103 Groot slem (gehaald)                     |
104 Groot slem (down)                        |
105 Niet geboden slem (12+ slagen gehaald)   |

Zij spelen:                              |
106 Deelscore                                |
107 Deelscore (troef)                        |
108 Deelscore (SA)                           |
109 Gedoubleerde deelscore                   |
110 Gedoubleerde deelscore (down)            |
111 Gedoubleerde deelscore (gehaald)         |
112 Manche                                   |
113 Manche (troef)                           |
114 Manche (SA)                              |
115 Gedoubleerde manche                      |
116 Klein slem                               |
117 Groot slem                               |
118 Geredoubleerd contract                   |

Overig:                                  |
119 Wij hebben een 7-kaart                   |
120 Wij hebben een 8-kaart  of langer        |
121 Troefstart (door ons)                    |
122 Troefstart (door tegenpartij)            |
)");

// Rows 0 to 122 repeat the numbers and descriptions of kExpectedList in the same order, so a new
// or renamed situation must change in both texts, and an insertion renumbers all rows after it.
// Each row has 'x' in the overview column and one space in the pbn column. Headings start with '-
// ' and have no semicolons; the list has an empty line before them instead. Descriptions are
// padded to 41 characters, which row 57 fills exactly, while numbers are not padded, so the marks
// shift at 10 and at 100. Descriptions repeat ('2K' is 18, 68 and 84): only the number identifies
// a row.
inline const std::string kExpectedSettings = without_marker(R"(parameter 1;24;;Minimum aantal spellen dat een partnership gespeeld moet hebben om een totaaltelling te maken.
parameter 2;1;;Minimum aantal spellen om frequenties en scores van een situatie te printen.
nr;in overzicht;in geselecteerde pbn;omschrijving
0;x; ;Totaal                                   |
1;x; ;Afspel                                   |
2;x; ;Tegenspel                                |
3;x; ;Rondpas                                  |
4;x; ;Stilzit                                  |
5;x; ;Arbitrage                                |
- Wij openen:                              |
6;x; ;Een in een kleur                         |
7;x; ;1K                                       |
8;x; ;1R                                       |
9;x; ;1H                                       |
10;x; ;1S                                       |
11;x; ;1SA                                      |
12;x; ;1SA (<12)                                |
13;x; ;1SA (12-14)                              |
14;x; ;1SA (15-17)                              |
15;x; ;1SA (8-11, niet tegen wel)               |
16;x; ;1SA (12-14, niemand kwetsbaar)           |
17;x; ;1SA (15-17, kwetsbaar)                   |
18;x; ;2K                                       |
19;x; ;2K (zwakke twee R)                       |
20;x; ;2K (sterk)                               |
21;x; ;2R                                       |
22;x; ;multi 2R (0-6, niet tegen wel)           |
23;x; ;multi 2R (4-6, niemand kwetsbaar)        |
24;x; ;multi 2R (8-11, kwetsbaar)               |
25;x; ;2H                                       |
26;x; ;2S                                       |
27;x; ;zwakke 2H/S - 5-krt                      |
28;x; ;zwakke 2H/S - 5-krt (0-7) kwets of niem  |
29;x; ;zwakke 2H/S - 5-krt (8-11)               |
30;x; ;zwakke 2H/S - 6-krt (0-7) niet tegen wel |
31;x; ;zwakke 2H/S - 6-krt (0-7) overig         |
32;x; ;zwakke 2H/S - 6-krt (8-11)               |
33;x; ;Muiderberg (0-11)                        |
34;x; ;Muiderberg (0-6, niet tegen wel)         |
35;x; ;Muiderberg (4-6, niemand kwetsbaar)      |
36;x; ;Muiderberg (8-11, kwetsbaar)             |
37;x; ;Muiderberg (8-11, kwetsbaar, 4-krt laag) |
38;x; ;2SA                                      |
39;x; ;2SA (20-21)                              |
40;x; ;Preemptief op 3-hoogte                   |
41;x; ;Preemptief op 3-hoogte (niet tegen wel)  |
42;x; ;Preemptief op 3-hoogte (gelijke kw)      |
43;x; ;Preemptief op 3-hoogte (wel tegen niet)  |
44;x; ;Preemptief op 4-hoogte                   |
45;x; ;Preemptief op 4-hoogte (niet tegen wel)  |
46;x; ;Preemptief op 4-hoogte (gelijke kw)      |
47;x; ;Preemptief op 4-hoogte (wel tegen niet)  |
- Zij bieden na opening 1 in een kleur:    |
48;x; ;Informatie doublet                       |
49;x; ;Volgbod op 1-hoogte                      |
50;x; ;Volgbod op 2-hoogte                      |
51;x; ;Sprongvolgbod op 2-hoogte                |
52;x; ;Volgbod van 2 in openingskleur           |
53;x; ;2SA volgbod                              |
54;x; ;Sprongvolgbod op 3-hoogte                |
55;x; ;Volgbod van 3 in openingskleur           |
56;x; ;Sprongvolgbod op 4-hoogte of hoger       |
57;x; ;Na volgbod biedt Ah 2 kleur boven opening|
- Zij bieden na 1SA                        |
58;x; ;1SA-(2K)                                 |
- Zij openen:                              |
59;x; ;Een in een kleur                         |
60;x; ;1K                                       |
61;x; ;1R                                       |
62;x; ;1H                                       |
63;x; ;1S                                       |
64;x; ;1SA                                      |
65;x; ;1SA (<12)                                |
66;x; ;1SA (12-14)                              |
67;x; ;1SA (15-17)                              |
68;x; ;2K                                       |
69;x; ;2R                                       |
70;x; ;2H/S                                     |
71;x; ;2SA                                      |
72;x; ;2SA (20-21)                              |
73;x; ;Preemptief op 3-hoogte                   |
74;x; ;Preemptief op 4-hoogte                   |
- Wij bieden na 1 in een kleur:            |
75;x; ;Informatie doublet                       |
76;x; ;Volgbod op 1-hoogte                      |
77;x; ;Volgbod op 2-hoogte                      |
78;x; ;Sprongvolgbod op 2-hoogte                |
79;x; ;Volgbod op 3-hoogte                      |
80;x; ;Volgbod van 2 in openingskleur           |
81;x; ;Volgbod van 3 in openingskleur           |
82;x; ;2SA volgbod                              |
- Wij bieden na 1SA:                       |
83;x; ;doublet na 1SA opening                   |
84;x; ;2K                                       |
85;x; ;2K (54 in de majors)                     |
86;x; ;2R                                       |
87;x; ;2H/S                                     |
88;x; ;2SA                                      |
89;x; ;3X                                       |
- Wij spelen:                              |
90;x; ;Deelscore                                |
91;x; ;Deelscore (troef)                        |
92;x; ;Deelscore (SA)                           |
93;x; ;Gedoubleerde deelscore                   |
94;x; ;Gedoubleerde manche                      |
95;x; ;Geredoubleerd contract                   |
96;x; ;Manche                                   |
97;x; ;Manche (troef)                           |
98;x; ;Manche (SA)                              |
99;x; ;Klein slem                               |
100;x; ;Klein slem (gehaald)                     |
101;x; ;Klein slem (down)                        |
102;x; ;Groot slem                               |
103;x; ;Groot slem (gehaald)                     |
104;x; ;Groot slem (down)                        |
105;x; ;Niet geboden slem (12+ slagen gehaald)   |
- Zij spelen:                              |
106;x; ;Deelscore                                |
107;x; ;Deelscore (troef)                        |
108;x; ;Deelscore (SA)                           |
109;x; ;Gedoubleerde deelscore                   |
110;x; ;Gedoubleerde deelscore (down)            |
111;x; ;Gedoubleerde deelscore (gehaald)         |
112;x; ;Manche                                   |
113;x; ;Manche (troef)                           |
114;x; ;Manche (SA)                              |
115;x; ;Gedoubleerde manche                      |
116;x; ;Klein slem                               |
117;x; ;Groot slem                               |
118;x; ;Geredoubleerd contract                   |
- Overig:                                  |
119;x; ;Wij hebben een 7-kaart                   |
120;x; ;Wij hebben een 8-kaart  of langer        |
121;x; ;Troefstart (door ons)                    |
122;x; ;Troefstart (door tegenpartij)            |
)");
// clang-format on

// The page's letters as numbers: seats, suits, ranks, and the suit order.
#pragma once

// N 0, E or O 1, S or Z 2, W 3; any other letter stops with 2.
int seat2number(char c);
// S 0, H 1, D 2, C 3; any other letter stops with 1.
int suit2nummer(char c);
// A 0, K 1, Q 2, J 3, T 4; any other character c gives 62 - c ('9' 5 .. '2' 12).
int face2nummer(char c);
// 0 when a equals b, 1 when a ranks above b (spades, hearts, diamonds, clubs), else -1.
int kleur_boven(char a, char b);

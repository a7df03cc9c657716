#include "page/notation.h"

int seat2number(char) { return 0; }
int suit2nummer(char) { return 0; }
int face2nummer(char) { return 0; }
int kleur_boven(char, char) { return 0; }

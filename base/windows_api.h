// The Windows API without the parts that clash with standard C++ (min/max macros) or that
// the program never needs. Include only under #ifdef _WIN32.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

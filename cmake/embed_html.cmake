# Writes the C++ header that carries the page sources of output/overzicht.html (the skeleton,
# the style sheet and the script in reports/html/) as byte constants, so that the program
# holds them without string literals in its code. Carriage returns are left out: the page is
# written in text mode, which gives the platform's line ends.
# Run as: cmake -DBRON=<reports/html folder> -DUIT=<header to write> -P embed_html.cmake
set(inhoud "// Made at build time by cmake/embed_html.cmake from reports/html/. Do not edit.\n")
string(APPEND inhoud "#pragma once\n\n#include <string_view>\n")
foreach(paar "overview.html;kOverviewHtml" "overview.css;kOverviewCss"
             "overview.js;kOverviewJs")
  list(GET paar 0 bestand)
  list(GET paar 1 naam)
  file(READ "${BRON}/${bestand}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPLACE "0x0d," "" bytes "${bytes}")
  # Twenty bytes a line.
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n  " bytes "${bytes}")
  string(APPEND inhoud "\n// ${bestand}\ninline constexpr char ${naam}Bytes[] = {\n  ${bytes}0};\n"
         "inline constexpr std::string_view ${naam}(${naam}Bytes, sizeof ${naam}Bytes - 1);\n")
endforeach()
file(WRITE "${UIT}.nieuw" "${inhoud}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${UIT}.nieuw" "${UIT}")
file(REMOVE "${UIT}.nieuw")

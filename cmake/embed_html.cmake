# Writes the C++ header that carries the page sources of output/overzicht.html (the skeleton,
# the style sheets and the script in reports/html/) as byte constants, so that the program
# holds them without string literals in its code. Carriage returns are left out: the page is
# written in text mode, which gives the platform's line ends.
# Run as: cmake -DHTML_DIR=<reports/html folder> -DHEADER=<header to write> -P embed_html.cmake
set(header_text "// Made at build time by cmake/embed_html.cmake from reports/html/. Do not edit.\n")
string(APPEND header_text "#pragma once\n\n#include <string_view>\n")
# Each source file with the name of its constant.
foreach(file_and_constant "overview.html;kOverviewHtml" "overview.css;kOverviewCss"
                          "overview_dd.css;kOverviewDdCss" "overview.js;kOverviewJs"
                          "extras.css;kExtrasCss" "share.js;kShareJs" "study.js;kStudyJs"
                          "filter.js;kFilterJs")
  list(GET file_and_constant 0 html_file)
  list(GET file_and_constant 1 constant)
  file(READ "${HTML_DIR}/${html_file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPLACE "0x0d," "" bytes "${bytes}")
  # Twenty bytes a line.
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n  " bytes "${bytes}")
  string(APPEND header_text
         "\n// ${html_file}\ninline constexpr char ${constant}Bytes[] = {\n  ${bytes}0};\n"
         "inline constexpr std::string_view ${constant}(${constant}Bytes, sizeof ${constant}Bytes - 1);\n")
endforeach()
# Written beside the header first, so that an unchanged header keeps its time stamp and what
# includes it is not rebuilt.
file(WRITE "${HEADER}.new" "${header_text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${HEADER}.new" "${HEADER}")
file(REMOVE "${HEADER}.new")

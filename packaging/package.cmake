# The Windows package: kaartlens-<version>-windows.zip with the program, the players' guide
# LEESMIJ.txt and the example pages in the folder voorbeeld, all at the top of the zip.
#   cmake --build --preset windows --target package
# LEESMIJ.txt gets CR LF line ends, so that every Notepad shows its lines.
configure_file(${CMAKE_CURRENT_LIST_DIR}/LEESMIJ.txt ${CMAKE_BINARY_DIR}/packaging/LEESMIJ.txt
  @ONLY NEWLINE_STYLE CRLF)

install(TARGETS kaartlens RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/packaging/LEESMIJ.txt DESTINATION .)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION voorbeeld
  FILES_MATCHING PATTERN "*.txt")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME kaartlens)
set(CPACK_PACKAGE_FILE_NAME kaartlens-${PROJECT_VERSION}-windows)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Without debug information the program is a fraction of its size.
set(CPACK_STRIP_FILES ON)
include(CPack)

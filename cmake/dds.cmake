# The double-dummy solver DDS 2.9.0 as the target kaartlens::dds, which the counting layer
# links (counting/dds_solver.cpp is the only file that includes its header, <dds/dll.h>).
#   - Native builds (Linux): Debian's package libdds-dev (/usr/include/dds/dll.h and
#     libdds.so); tools/setup demo installs it.
#   - The Windows cross-build: the same release built from Debian's source package as a static
#     library, so that kaartlens.exe stays one file (cmake/dds_windows.cmake).
if(TARGET kaartlens::dds)
  return()
endif()

if(CMAKE_CROSSCOMPILING AND WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/dds_windows.cmake)
  return()
endif()

find_path(KAARTLENS_DDS_INCLUDE_DIR dds/dll.h DOC "The folder that holds dds/dll.h (DDS)")
find_library(KAARTLENS_DDS_LIBRARY NAMES dds DOC "The DDS library (libdds.so)")
if(NOT KAARTLENS_DDS_INCLUDE_DIR OR NOT KAARTLENS_DDS_LIBRARY)
  message(FATAL_ERROR "The double-dummy solver DDS was not found (dds/dll.h: "
    "${KAARTLENS_DDS_INCLUDE_DIR}, library: ${KAARTLENS_DDS_LIBRARY}). Install the Debian "
    "package libdds-dev (tools/setup demo does), or set KAARTLENS_DDS_INCLUDE_DIR and "
    "KAARTLENS_DDS_LIBRARY.")
endif()
file(STRINGS ${KAARTLENS_DDS_INCLUDE_DIR}/dds/dll.h KAARTLENS_DDS_VERSION_LINE
  REGEX "^#define DDS_VERSION ")
if(NOT KAARTLENS_DDS_VERSION_LINE MATCHES "DDS_VERSION 20900")
  message(WARNING "${KAARTLENS_DDS_INCLUDE_DIR}/dds/dll.h is not DDS 2.9.0 "
    "(${KAARTLENS_DDS_VERSION_LINE}); Kaartlens is tested with Debian 12's libdds-dev 2.9.0.")
endif()
# Not linked: counting/dds_solver.cpp loads the library by its soname at the first solve
# (base/platform.h, load_system_library). Loading Debian's libdds.so runs its constructor,
# SetMaxThreads(0), which sets up DDS's memory for a thread per core: on a 15-core machine some
# 100 MB and 0.08 s, which a run that solves nothing (a single-file run, a batch whose boards
# are all in the cache, a run without the analysis) would otherwise pay at every start.
# A CMake built without ELF support reads no soname: then the name of the file that the
# development link points at (Debian: libdds.so -> libdds.so.0), which the runtime package holds.
file(READ_ELF ${KAARTLENS_DDS_LIBRARY} SONAME KAARTLENS_DDS_SONAME)
if(NOT KAARTLENS_DDS_SONAME)
  file(REAL_PATH ${KAARTLENS_DDS_LIBRARY} KAARTLENS_DDS_REAL_FILE)
  get_filename_component(KAARTLENS_DDS_SONAME ${KAARTLENS_DDS_REAL_FILE} NAME)
endif()
add_library(kaartlens_dds_debian INTERFACE)
target_compile_definitions(kaartlens_dds_debian INTERFACE
  KAARTLENS_DDS_LIBRARY="${KAARTLENS_DDS_SONAME}")
target_include_directories(kaartlens_dds_debian SYSTEM INTERFACE ${KAARTLENS_DDS_INCLUDE_DIR})
add_library(kaartlens::dds ALIAS kaartlens_dds_debian)

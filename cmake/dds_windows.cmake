# DDS 2.9.0 for the Windows cross-build (mingw-w64): the library's sources from Debian 12's
# source package, built here as a static library, so that kaartlens.exe needs no DLL.
# Included by cmake/dds.cmake when cross-compiling for Windows; defines kaartlens::dds.
#
# At configure time tools/dds-source fetches and unpacks the sources into the build folder
# (KAARTLENS_DDS_FETCH_DIR) when they are not there yet: "apt-get source dds=2.9.0-9" (needs a
# deb-src entry and dpkg-dev, which tools/setup ci provides), the upstream tarball checked
# against the SHA-256 pinned in that script, Debian's patches applied. That takes a few
# seconds and 15 MB once per build folder. KAARTLENS_DDS_SOURCE_DIR may name an unpacked tree
# instead (for a build without the network).
set(KAARTLENS_DDS_FETCH_DIR ${CMAKE_BINARY_DIR}/_deps/dds CACHE PATH
  "Where tools/dds-source puts DDS's source package for the Windows build")
set(KAARTLENS_DDS_SOURCE_DIR "" CACHE PATH
  "An unpacked DDS 2.9.0 source tree to use instead of fetching one (empty: fetch)")

if(KAARTLENS_DDS_SOURCE_DIR)
  set(kaartlens_dds_dir ${KAARTLENS_DDS_SOURCE_DIR})
else()
  set(kaartlens_dds_dir ${KAARTLENS_DDS_FETCH_DIR}/source)
  if(NOT EXISTS ${kaartlens_dds_dir}/.kaartlens-dds)
    message(STATUS "DDS: fetching Debian's source package dds 2.9.0 into ${KAARTLENS_DDS_FETCH_DIR}")
    execute_process(
      COMMAND bash ${CMAKE_SOURCE_DIR}/tools/dds-source ${KAARTLENS_DDS_FETCH_DIR}
      RESULT_VARIABLE kaartlens_dds_failed)
    if(kaartlens_dds_failed)
      message(FATAL_ERROR "tools/dds-source could not fetch the DDS sources (see above). On "
        "Debian 12 run tools/setup ci (deb-src entry, dpkg-dev), or set "
        "KAARTLENS_DDS_SOURCE_DIR to an unpacked dds 2.9.0 tree.")
    endif()
  endif()
  file(STRINGS ${kaartlens_dds_dir}/.kaartlens-dds kaartlens_dds_kind LIMIT_COUNT 2)
  list(GET kaartlens_dds_kind 1 kaartlens_dds_kind)
  message(STATUS "DDS for Windows: ${kaartlens_dds_kind}")
endif()

# The library's sources, as its own Makefiles list them.
file(READ ${kaartlens_dds_dir}/src/Makefiles/sources.txt kaartlens_dds_list)
string(REGEX MATCHALL "[A-Za-z]+\\.cpp" kaartlens_dds_names "${kaartlens_dds_list}")
set(kaartlens_dds_sources "")
foreach(file_name ${kaartlens_dds_names})
  list(APPEND kaartlens_dds_sources ${kaartlens_dds_dir}/src/${file_name})
endforeach()
list(LENGTH kaartlens_dds_sources kaartlens_dds_count)
if(kaartlens_dds_count LESS 20 OR NOT EXISTS ${kaartlens_dds_dir}/include/dll.h)
  message(FATAL_ERROR "${kaartlens_dds_dir} does not look like the DDS 2.9.0 sources")
endif()
# dds.cpp holds only DllMain, which a static library never gets called; the program calls
# SetResources itself before its first solve (counting/dds_solver.cpp).
list(FILTER kaartlens_dds_sources EXCLUDE REGEX "/dds\\.cpp$")

add_library(kaartlens_dds_windows STATIC ${kaartlens_dds_sources})
# Threading: DDS_THREADS_STL, DDS's std::thread backend. The posix variant of mingw-w64's g++
# (cmake/mingw-w64.cmake) implements std::thread and std::mutex on winpthreads, which -static
# links into the program; DDS's ThreadMgr needs std::mutex whatever the backend, which is why
# the win32-threads variant cannot build it at all. The alternatives: DDS_THREADS_WINAPI
# queues on the Windows thread pool and waits with WaitForMultipleObjects, which takes at most
# 64 handles (so at most 64 threads); OpenMP needs libgomp and Boost is not there for mingw.
# Only one backend is compiled in, so DDS cannot pick another one.
target_compile_definitions(kaartlens_dds_windows PRIVATE DDS_THREADS_STL)
# DDS's own Makefiles build with -O3; the sources are third-party code, so no warnings.
target_compile_options(kaartlens_dds_windows PRIVATE -O3 -w)
find_package(Threads REQUIRED)
target_link_libraries(kaartlens_dds_windows PUBLIC Threads::Threads)

# Consumers include <dds/dll.h>, as on Linux (Debian installs /usr/include/dds/dll.h).
set(kaartlens_dds_include ${CMAKE_BINARY_DIR}/_deps/dds-include)
configure_file(${kaartlens_dds_dir}/include/dll.h ${kaartlens_dds_include}/dds/dll.h COPYONLY)
target_include_directories(kaartlens_dds_windows INTERFACE ${kaartlens_dds_include})
add_library(kaartlens::dds ALIAS kaartlens_dds_windows)

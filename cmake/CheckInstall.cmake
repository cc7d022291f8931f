# Installs the built game into a fresh prefix and starts the installed
# program from another folder: it must find its pictures and its data there,
# and the desktop entry and icon must be in place.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -DBINDIR=bin -DDATADIR=share -P CheckInstall.cmake
foreach(v BUILD_DIR PREFIX BINDIR DATADIR)
  if(NOT ${v})
    message(FATAL_ERROR "CheckInstall.cmake needs -D${v}=")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(f ${BINDIR}/quendara
          ${DATADIR}/applications/quendara.desktop
          ${DATADIR}/icons/hicolor/256x256/apps/quendara.png
          ${DATADIR}/quendara/manual/index.htm)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${PREFIX}/${BINDIR}/quendara --check-install
                WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game does not find what it ships:\n${out}${err}")
endif()
file(REAL_PATH ${PREFIX}/${DATADIR}/quendara data)
string(FIND "${out}" "data: ${data}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game reads its data from elsewhere than ${data}:\n${out}")
endif()
message(STATUS "${out}")

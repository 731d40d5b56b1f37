# The release of each build: on Windows a zip, elsewhere the manual page,
# upstream's documents and the Debian package (cpack -G DEB), which adds
# its own copyright file and changelog.
#
# Every package is reproducible: the same sources give the same bytes,
# whatever the folder, the time, the time zone or the umask. Each time in a
# package is the date of the changelog's latest entry, as SOURCE_DATE_EPOCH
# (cpack sets it from there unless it is set already), and the folders the
# packages hold are made 0755 whatever the umask.
include(GNUInstallDirs)
set(CPACK_PACKAGE_NAME skytally)
configure_file(packaging/debian/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(DPKG_PARSECHANGELOG)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CMAKE_BINARY_DIR}/packaging/changelog -STimestamp
                  OUTPUT_VARIABLE skytally_source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE parsed)
  if(NOT parsed EQUAL 0 OR NOT skytally_source_date_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "packaging/debian/changelog: no date in its latest entry")
  endif()
  # A zip keeps local times: cpack writes them in UTC.
  file(WRITE ${CMAKE_BINARY_DIR}/packaging/cpack_project.cmake
       "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${skytally_source_date_epoch})\nendif()\n"
       "set(ENV{TZ} UTC0)\n")
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/cpack_project.cmake)
else()
  message(STATUS "skytally: without dpkg-parsechangelog (dpkg-dev) the packages carry the time they are made")
endif()
# The source release, from a git checkout: the committed files that a build
# needs (.gitattributes leaves out what only CI and git use), under
# skytally-VERSION/, as cmake --build BUILD --target dist.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  set(skytally_tarball skytally-${PROJECT_VERSION}.tar.gz)
  add_custom_target(dist
    COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz --prefix=skytally-${PROJECT_VERSION}/
            -o ${CMAKE_BINARY_DIR}/${skytally_tarball} HEAD
    COMMENT "The source release ${skytally_tarball}, from the last commit")
endif()

set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # A release for Windows: a zip with skytally.exe and how to run it, in
  # CR LF, named with the version and Windows' name for the processor.
  configure_file(packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/packaging/README.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(skytally_windows_processor x64)
  else()
    set(skytally_windows_processor x86)
  endif()
  set(CPACK_PACKAGE_FILE_NAME "skytally-${PROJECT_VERSION}-windows-${skytally_windows_processor}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  include(CPack)
else()
  # The manual page with the version, compressed as Debian installs it.
  configure_file(man/skytally.1.in ${CMAKE_BINARY_DIR}/man/skytally.1 @ONLY)
  find_program(GZIP gzip REQUIRED)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/skytally.1.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${GZIP} -9n -c ${CMAKE_BINARY_DIR}/man/skytally.1 > ${CMAKE_BINARY_DIR}/man/skytally.1.gz
    COMMAND ${GZIP} -9n -c ${CMAKE_BINARY_DIR}/packaging/changelog
            > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/man/skytally.1 ${CMAKE_BINARY_DIR}/packaging/changelog)
  add_custom_target(manual ALL DEPENDS ${CMAKE_BINARY_DIR}/man/skytally.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/skytally.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Upstream's own documents: its copyright statement and its news.
  install(FILES COPYRIGHT NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The Debian package's own copyright file and changelog are that
  # package's alone: a component that cmake --install leaves out, which
  # cpack installs beside the rest (CPACK_INSTALL_CMAKE_PROJECTS below).
  install(FILES packaging/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

  # The Debian package: cpack -G DEB.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_CONTACT "skytally maintainers <maintainers@users.noreply.c-seed-b8b96864.example>")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tally monthly precipitation figures at the console")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "skytally asks for how many years to collect, announces each year, prompts
for every month's figure, and prints the number of figures, their total
and their average, in fixed formats. Figures are read in a generous
syntax (signs, underscores, exponents, based literals such as 16#FF#),
summed in single precision; a run that cannot go on ends with one report
on standard error and exit status 1.")
  # The architecture is the build's: Debian's name for the machine of
  # the cross toolchain file (linux-machine.cmake), or the machine's own.
  if(SKYTALLY_DEBIAN_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${SKYTALLY_DEBIAN_ARCH})
  endif()
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # A machine built on a root of Debian's packages (linux-machine.cmake)
  # has its libraries' symbols files there.
  if(SKYTALLY_SHLIBDEPS_DIRS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${SKYTALLY_SHLIBDEPS_DIRS})
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # cpack writes the members of the package's archive with modes from the
  # umask: they are set to dpkg-deb's own after.
  find_program(PERL perl)
  if(PERL)
    file(WRITE ${CMAKE_BINARY_DIR}/packaging/member_modes.cmake
         "execute_process(COMMAND ${PERL} ${PROJECT_SOURCE_DIR}/packaging/debian/member-modes.pl \${CPACK_PACKAGE_FILES}\n"
         "                COMMAND_ERROR_IS_FATAL ANY)\n")
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/packaging/member_modes.cmake)
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  # One package: what cmake --install installs, and the debian component.
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};skytally;ALL;/" "${CMAKE_BINARY_DIR};skytally;debian;/")
  include(CPack)
endif()

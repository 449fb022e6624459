# Run by CPack once the files are staged, before the Debian package is made (CPACK_PRE_BUILD_SCRIPTS):
# does for each staged program what Debian's own packaging (dh_strip) does. Its debug symbols go to
# <staging folder>-symbols/usr/lib/debug/.build-id/<xx>/<rest of the build id>.debug, where debuggers
# and crash reporters look them up by the program's build id; the program is stripped of them and of
# the sections a stripped program does not need (.comment, .note), and names its symbols file
# (.gnu_debuglink). The build ids are listed in <staging folder>-symbols.build-ids for the symbols
# package (DebugSymbolsPackage.cmake).
find_program(jurex_objcopy objcopy REQUIRED)
find_program(jurex_strip strip REQUIRED)
find_program(jurex_readelf readelf REQUIRED)

# (Not <staging folder>-dbgsym: CPack's Debian generator empties that folder for its own use.)
set(root "${CPACK_TEMPORARY_DIRECTORY}-symbols")
file(REMOVE_RECURSE "${root}")
file(REMOVE "${root}.build-ids")
file(GLOB staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT staged)
  message(FATAL_ERROR "No program staged in ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin")
endif()

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGV " " command)
    message(FATAL_ERROR "${command}: ${output}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

set(build_ids)
foreach(program IN LISTS staged)
  run(${jurex_readelf} --notes "${program}")
  if(NOT run_output MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build id: link it with --build-id")
  endif()
  set(symbols "${root}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  list(APPEND build_ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  get_filename_component(folder "${symbols}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  run(${jurex_objcopy} --only-keep-debug --compress-debug-sections "${program}" "${symbols}")
  file(CHMOD "${symbols}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  run(${jurex_strip} --remove-section=.comment --remove-section=.note "${program}")
  run(${jurex_objcopy} --add-gnu-debuglink "${symbols}" "${program}")
endforeach()
list(JOIN build_ids " " build_ids)
file(WRITE "${root}.build-ids" "${build_ids}")

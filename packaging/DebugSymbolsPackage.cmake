# Run by CPack once the Debian package is made (CPACK_POST_BUILD_SCRIPTS): makes the package of the
# debug symbols that SplitDebugSymbols.cmake set aside, as Debian names and builds such packages:
# <name>-dbgsym_<version>_<arch>.ddeb beside the package, depending on exactly this version of it,
# its documentation folder a link to the package's own.
find_program(jurex_dpkg dpkg REQUIRED)
find_program(jurex_dpkg_deb dpkg-deb REQUIRED)

set(root "${CPACK_TEMPORARY_DIRECTORY}-symbols")
if(NOT EXISTS "${root}.build-ids")
  message(FATAL_ERROR "No debug symbols were set aside in ${root}")
endif()
file(READ "${root}.build-ids" build_ids)
execute_process(COMMAND ${jurex_dpkg} --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(name "${CPACK_PACKAGE_NAME}-dbgsym")
set(version "${CPACK_PACKAGE_VERSION}")

file(MAKE_DIRECTORY "${root}/usr/share/doc")
file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${name}" SYMBOLIC)

# The md5sums of the files, and the installed size in KiB.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
set(md5sums "")
set(bytes 0)
foreach(file IN LISTS files)
  if(IS_SYMLINK "${root}/${file}")
    continue()
  endif()
  file(MD5 "${root}/${file}" sum)
  string(APPEND md5sums "${sum}  ${file}\n")
  file(SIZE "${root}/${file}" size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")

file(MAKE_DIRECTORY "${root}/DEBIAN")
file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")
file(WRITE "${root}/DEBIAN/control"
"Package: ${name}
Source: ${CPACK_PACKAGE_NAME}
Version: ${version}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${kib}
Depends: ${CPACK_PACKAGE_NAME} (= ${version})
Section: debug
Priority: optional
Description: debug symbols for ${CPACK_PACKAGE_NAME}
Build-Ids: ${build_ids}
")
file(CHMOD "${root}/DEBIAN/md5sums" "${root}/DEBIAN/control"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

execute_process(COMMAND ${jurex_dpkg_deb} --root-owner-group --build "${root}"
                        "${CPACK_PACKAGE_DIRECTORY}/${name}_${version}_${arch}.ddeb"
                COMMAND_ERROR_IS_FATAL ANY)

# Throngfall.asi, the folder that a player copies, and the release archive.

enable_language(RC)

# A player's machine has none of MinGW's DLLs.
add_link_options(-static)

set(loader_imports "${PROJECT_BINARY_DIR}/libScriptHookV-imports.a")
add_custom_command(
  OUTPUT "${loader_imports}"
  COMMAND "${CMAKE_DLLTOOL}" -d "${PROJECT_SOURCE_DIR}/src/host/loader.def" -l "${loader_imports}"
  DEPENDS src/host/loader.def
  VERBATIM)
add_custom_target(loader_imports DEPENDS "${loader_imports}")

configure_file(src/host/version.rc.in version.rc @ONLY)
add_library(version_resource OBJECT "${PROJECT_BINARY_DIR}/version.rc")
set_target_properties(version_resource PROPERTIES COMPILE_OPTIONS "")

add_library(Throngfall MODULE src/host/platform_windows.cpp)
add_dependencies(Throngfall loader_imports)
set_target_properties(Throngfall PROPERTIES PREFIX "" SUFFIX ".asi")
target_link_libraries(Throngfall PRIVATE plugin version_resource "${loader_imports}" shell32 ole32 uuid)
target_link_options(Throngfall PRIVATE -s LINKER:--exclude-all-symbols,--gc-sections,--no-insert-timestamp)

set(dist_dir "${PROJECT_SOURCE_DIR}/build/dist")
set(archive_dir "${PROJECT_BINARY_DIR}/archive")
set(archive "${PROJECT_SOURCE_DIR}/build/Throngfall-${PROJECT_VERSION}.zip")
configure_file(packaging/INSTALL.txt.in INSTALL.txt @ONLY NEWLINE_STYLE CRLF)

# Made anew by every build, so that neither holds anything stale.
add_custom_target(
  dist ALL
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${dist_dir}" "${archive_dir}" "${archive}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/data" "${dist_dir}/throngfall"
  COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:Throngfall>" "${dist_dir}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${dist_dir}" "${archive_dir}"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${libraries_dir}/licences" "${archive_dir}/licences"
  COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_BINARY_DIR}/INSTALL.txt" "${archive_dir}"
  COMMAND "${CMAKE_COMMAND}" -E chdir "${archive_dir}" "${CMAKE_COMMAND}" -E tar cf "${archive}" --format=zip
          Throngfall.asi throngfall INSTALL.txt licences
  DEPENDS Throngfall
  COMMENT "Packaging build/dist and build/Throngfall-${PROJECT_VERSION}.zip"
  VERBATIM)

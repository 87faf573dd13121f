# Both builds compile the same two libraries, from the copies that scripts/setup.sh puts here.
set(libraries_dir "${PROJECT_SOURCE_DIR}/build/libraries")
if(NOT EXISTS "${libraries_dir}/pugixml/src/pugixml.cpp" OR NOT EXISTS "${libraries_dir}/simpleini/SimpleIni.h")
  message(FATAL_ERROR "The libraries are missing: run scripts/setup.sh first.")
endif()

add_library(pugixml STATIC "${libraries_dir}/pugixml/src/pugixml.cpp")
target_include_directories(pugixml SYSTEM PUBLIC "${libraries_dir}/pugixml/src")
target_compile_definitions(pugixml PUBLIC PUGIXML_NO_XPATH PUGIXML_NO_EXCEPTIONS)

add_library(simpleini INTERFACE)
target_include_directories(simpleini SYSTEM INTERFACE "${libraries_dir}/simpleini")
target_compile_definitions(simpleini INTERFACE SI_IMPLEMENTATION SI_NO_CONVERSION)

# One static library per layer of src/, made of every source file in its folder tree.
# A layer whose classes are used from QML (QML_ELEMENT, QML_SINGLETON) is also the
# QML module "Pylo.<Layer>", imported by the screens.
#   pylo_layer(NAME core [QML] DEPENDS ...)
function(pylo_layer)
  cmake_parse_arguments(L "QML" "NAME" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(target pylo_${L_NAME})
  set(units ${sources})
  list(FILTER units INCLUDE REGEX "\\.cpp$")
  if(NOT units)
    # A layer not yet written is only its dependencies.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${L_DEPENDS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${L_DEPENDS})
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  if(L_QML)
    # The generated type registrations include the headers by bare file name.
    set(header_dirs ${sources})
    list(FILTER header_dirs INCLUDE REGEX "\\.h$")
    list(TRANSFORM header_dirs REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES header_dirs)
    target_include_directories(${target} PRIVATE ${header_dirs})
    string(SUBSTRING ${L_NAME} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${L_NAME} 1 -1 rest)
    qt_add_qml_module(${target}
      URI Pylo.${first}${rest}
      VERSION 1.0
      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Pylo/${first}${rest}
      RESOURCE_PREFIX /qt/qml)
  endif()
endfunction()

# Warnings, sanitizers and ccache for every target of the tree.

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

# Unoptimised: the instrumented code generation of -O1 doubles the build, and the tests spend
# their time waiting on files, processes and the event loop rather than computing.
if(PYLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize=vptr -O0)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Qt calls slots through pointers of another function type, which this check stops on.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # ccache reuses objects built on a precompiled header only without clang's timestamp in it.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # lld links the large instrumented test programs in a fraction of the default linker's time.
  add_link_options(-fuse-ld=lld)
endif()

# ccache keyed on paths relative to the source root, so that a clean clone in another
# folder reuses the objects of an earlier build on the same machine.
find_program(PYLO_CCACHE ccache)
if(PYLO_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/scripts/compile-launcher ${PYLO_CCACHE} ${CMAKE_SOURCE_DIR})
endif()

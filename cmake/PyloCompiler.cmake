# Warnings, sanitizers and ccache for every target of the tree.

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

# Unoptimised: the instrumented code generation of -O1 doubles the build, and the tests spend
# their time waiting on files, processes and the event loop rather than computing.
if(PYLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize=vptr -O0)
  add_link_options(-fsanitize=address,undefined)
endif()

# ccache keyed on paths relative to the source root, so that a clean clone in another
# folder reuses the objects of an earlier build on the same machine.
find_program(PYLO_CCACHE ccache)
if(PYLO_CCACHE)
  set(launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${PYLO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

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

# Generated sources written the same on every run, so the compile cache serves their objects:
# rcc stamps each resource with its file's time unless SOURCE_DATE_EPOCH gives one (a fixed time
# here; nothing reads the times of compiled-in resources), and qmlcachegen orders parts of its
# output by memory address, which is steady with address randomisation off.
set(pylo_generator_launcher ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1700000000)
execute_process(COMMAND setarch -R true RESULT_VARIABLE pylo_fixed_addresses OUTPUT_QUIET ERROR_QUIET)
if(pylo_fixed_addresses EQUAL 0)
  list(APPEND pylo_generator_launcher setarch -R)
endif()
list(JOIN pylo_generator_launcher " " pylo_generator_launcher)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${pylo_generator_launcher}")

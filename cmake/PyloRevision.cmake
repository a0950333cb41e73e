# Run on every build (cmake -P): writes the source revision the build is made from into OUT,
# touching it only when the revision moved, so a new commit reaches the program without a
# fresh configure and an unchanged one rebuilds nothing.
execute_process(COMMAND git rev-parse --short=7 HEAD
                WORKING_DIRECTORY ${SOURCE}
                OUTPUT_VARIABLE PYLO_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT PYLO_REVISION MATCHES "^[0-9a-f]+$")
  set(PYLO_REVISION 0000000)
endif()
configure_file(${IN} ${OUT} @ONLY)

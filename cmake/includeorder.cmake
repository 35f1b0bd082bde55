# Keeps every include arrow one way: a file anywhere in a subsystem's folder
# (core/, gui/, pdf/, its modules, its main.cpp) includes only its own
# subsystem and the subsystems listed before it, never one listed after it.
# shell/, last, assembles the program and may include them all; nothing
# includes the shell. Used at configure time, and in script mode by the tests
# that prove the check catches a wrong arrow:
#
#   cmake -DROOT=DIR "-DSUBSYSTEMS=app;pdf;calc;..." -P includeorder.cmake

function(tovel_check_include_order root subsystems)
  set(rank 0)
  foreach(subsystem ${subsystems})
    set(rank_of_${subsystem} ${rank})
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(wrong)
  foreach(subsystem ${subsystems})
    file(GLOB_RECURSE sources ${root}/${subsystem}/*.cpp ${root}/${subsystem}/*.h)
    foreach(source ${sources})
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        string(REGEX REPLACE "/.*" "" target "${included}")
        # Folders that are no subsystem (generated headers, test support)
        # are not ranked.
        if(DEFINED rank_of_${target} AND rank_of_${target} GREATER rank_of_${subsystem})
          file(RELATIVE_PATH shown ${root} ${source})
          list(APPEND wrong "${shown} includes ${included}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(wrong)
    list(JOIN wrong "\n  " text)
    message(FATAL_ERROR "Includes must run downwards (${subsystems}):\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ROOT)
  tovel_check_include_order(${ROOT} "${SUBSYSTEMS}")
endif()

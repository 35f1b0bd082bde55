# Keeps the include arrows between the GUI folders one way: a subsystem's
# gui/ may include the gui/ of the subsystems listed before it, never of one
# listed after it (shell/, last, assembles the program and may include them
# all). Used at configure time, and in script mode by the test that proves the
# check catches a wrong arrow:
#
#   cmake -DROOT=DIR "-DSUBSYSTEMS=app;calc;..." -P guiincludeorder.cmake

function(tovel_check_gui_include_order root subsystems)
  set(rank 0)
  foreach(subsystem ${subsystems})
    set(rank_of_${subsystem} ${rank})
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(wrong)
  foreach(subsystem ${subsystems})
    file(GLOB sources ${root}/${subsystem}/gui/*.cpp ${root}/${subsystem}/gui/*.h)
    foreach(source ${sources})
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/gui/")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/gui/.*" "\\1" target "${line}")
        if(NOT DEFINED rank_of_${target} OR rank_of_${target} GREATER rank_of_${subsystem})
          file(RELATIVE_PATH shown ${root} ${source})
          list(APPEND wrong "${shown} includes ${target}/gui/")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(wrong)
    list(JOIN wrong "\n  " text)
    message(FATAL_ERROR "GUI includes must run downwards (${subsystems}):\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ROOT)
  tovel_check_gui_include_order(${ROOT} "${SUBSYSTEMS}")
endif()

# A machine's row of MACHINES.md, the one table of the machines, for its
# toolchain file: the row whose toolchain file is TRIPLE.cmake, each cell
# into PREFIX_KEY, where KEY is the first word of the cell's column heading
# in lower case (machine, debian, toolchain, processor, libraries,
# emulator, ci, package, tests), without its code marks. A toolchain file
# without a row stops the configuration.
set(skytally_machines_table ${CMAKE_CURRENT_LIST_DIR}/../MACHINES.md)

# The cells of a row of the table, as a list.
function(skytally_machine_cells line out_var)
  string(REGEX REPLACE "^\\|(.*)\\|$" "\\1" line "${line}")
  string(REPLACE "`" "" line "${line}")
  # The cells' own semicolons, which would split a list.
  string(REPLACE ";" "," line "${line}")
  string(REPLACE "|" ";" cells "${line}")
  set(stripped)
  foreach(cell IN LISTS cells)
    string(STRIP "${cell}" cell)
    list(APPEND stripped "${cell}")
  endforeach()
  set(${out_var} "${stripped}" PARENT_SCOPE)
endfunction()

macro(skytally_machine_row triple prefix)
  file(STRINGS ${skytally_machines_table} machine_heading REGEX "^\\| machine \\|")
  file(STRINGS ${skytally_machines_table} machine_line REGEX "^\\|[^|]*\\|[^|]*\\| `${triple}\\.cmake` \\|")
  if(NOT machine_line)
    message(FATAL_ERROR "MACHINES.md has no row for cmake/${triple}.cmake: add the machine's row to its table.")
  endif()
  skytally_machine_cells("${machine_heading}" machine_keys)
  skytally_machine_cells("${machine_line}" machine_cells)
  foreach(machine_key machine_cell IN ZIP_LISTS machine_keys machine_cells)
    string(REGEX REPLACE " .*" "" machine_key "${machine_key}")
    string(TOLOWER "${machine_key}" machine_key)
    set(${prefix}_${machine_key} "${machine_cell}")
  endforeach()
endmacro()

# The unit tests that the machine's row leaves out, from its "tests left
# out" cell of "TEST (REASON)" items: those whose TEST is named as
# GoogleTest names a test, SUITE.TEST, where * stands for any name. Into
# OUT_VAR as one regular expression that matches their names (empty if
# none); into PROBES_VAR the probes their reasons name ("the probe NAME"):
# our own programs that show the fault the tests are left out for.
function(skytally_machine_left_out_unit_tests triple out_var probes_var)
  skytally_machine_row(${triple} machine)
  # A reason may hold commas, an item's name none.
  string(REGEX MATCHALL "[^,()]+\\([^()]*\\)" items "${machine_tests}")
  set(names)
  set(probes)
  foreach(item IN LISTS items)
    if(item MATCHES "^ *([A-Za-z0-9_]+\\.[A-Za-z0-9_*]+) +\\(([^()]*)\\)$")
      set(name "${CMAKE_MATCH_1}")
      set(reason "${CMAKE_MATCH_2}")
      string(REPLACE "." "\\." name "${name}")
      string(REPLACE "*" "[A-Za-z0-9_/]*" name "${name}")
      list(APPEND names "${name}")
      if(reason MATCHES "the probe ([A-Za-z0-9_]+)")
        list(APPEND probes ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  if(names)
    list(JOIN names "|" names)
    set(names "^(${names})$")
  endif()
  set(${out_var} "${names}" PARENT_SCOPE)
  set(${probes_var} "${probes}" PARENT_SCOPE)
endfunction()
